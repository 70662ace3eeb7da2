// Code page 866 conversion both ways, including the screen glyphs of the
// control codes that the program shows (arrows, triangle, shading).
#include <gtest/gtest.h>

#include "pc/cp866.h"

namespace {

TEST(Cp866, EveryCodeSurvivesTheRoundTrip) {
  for (int c = 1; c < 256; ++c) {
    const std::string u = pc::Utf8Of(uint8_t(c));
    EXPECT_EQ(pc::Cp866(u), std::string(1, char(c))) << "code " << c;
  }
}

TEST(Cp866, TheProgramsCharacters) {
  struct Case {
    const char* utf8;
    int code;
  } cases[] = {{"А", 128}, {"я", 239}, {"р", 224}, {"Є", 242}, {"°", 248}, {"↑", 24},
               {"↓", 25},  {"►", 16},  {"░", 176}, {"▒", 177}, {"╔", 201}, {"┤", 180},
               {"│", 179}, {"─", 196}, {"Ё", 240}, {"√", 251}};
  for (const auto& c : cases) EXPECT_EQ(pc::Cp866(c.utf8), std::string(1, char(c.code))) << c.utf8;
}

TEST(Cp866, UnknownCharactersBecomeQuestionMarks) {
  EXPECT_EQ(pc::Cp866("a€b"), "a?b");
  EXPECT_EQ(pc::Cp866("\xD0"), "?");  // cut sequence
}

TEST(Cp866, TextsConvertBack) {
  const std::string s = "Нажмите [ПРОБЕЛ] для продолжения...";
  EXPECT_EQ(pc::ToUtf8(pc::Cp866(s)), s);
  EXPECT_EQ(pc::ToUtf8("a\r\n"), "a\r\n");
}

}  // namespace
