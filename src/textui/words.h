// The lesson's texts as the screens write them: in the pupil's language and in
// the code page of the PC, with the numbers of a text put in its places.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "lang/catalog.h"

namespace divebomb {

// TRANSLATORS: the program's name: the window's title, the web page's
// heading, the title screen's words for screen readers. No room limit.
inline constexpr const char* kProgramName = N_("Пикирующий бомбардировщик");
// TRANSLATORS: the prompt under the statements, help, the title and the
// explanation picture. Room: 54 columns (the windows grow to hold it).
inline constexpr const char* kContinuePrompt = N_("Нажмите [ПРОБЕЛ] для продолжения...");

// For the text screens: α becomes the character whose glyph the menu loads.
std::string Words(std::string_view source);
// For the pictures, where the font shows the code page as it is.
std::string PictureWords(std::string_view source);
// A UTF-8 text for the text screens in the code page (α as in Words).
std::string TextScreenBytes(std::string_view utf8);
// The lines of a text with line ends.
std::vector<std::string> SplitLines(std::string_view text);
using lang::Fill;

}  // namespace divebomb
