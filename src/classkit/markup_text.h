// Text put into the teacher's HTML and XML files: the five characters markup
// gives a meaning to, written as their entities.
#pragma once

#include <string>
#include <string_view>

namespace divebomb {

// s with &, <, > and " as entities, fit for an element's text or a quoted attribute.
std::string MarkupEscaped(std::string_view s);

}  // namespace divebomb
