// A fresh headless machine for one piece of work: no key script, no end for
// idling, nothing recorded beyond that piece; used for long series of flights.
#pragma once

#include <functional>
#include <string>

namespace pc {

// Builds a headless host and machine with the data folder, binds the machine,
// runs body and unbinds it again.
void OnFreshMachine(const std::string& data_dir, const std::function<void()>& body);

}  // namespace pc
