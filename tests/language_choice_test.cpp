// How the language is chosen: --lang CODE in both executables (an unknown code
// is one line and exit code 2), and the desktop's language as gettext finds it.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "lang/desktop_language.h"
#include "shell/command_line.h"
#include "test_support.h"

namespace {

// A list of the languages names each by its code and its own name.
void ExpectEveryLanguageIn(const std::string& message) {
  for (const lang::Language& l : lang::Languages())
    EXPECT_NE(message.find(std::string(l.code) + " (" + std::string(l.name) + ")"), std::string::npos)
        << l.code << ": " << message;
}

TEST(DesktopLanguage, GettextsOrderOfVariables) {
  using Env = std::map<std::string, std::string>;
  const struct {
    Env env;
    const char* code;
  } cases[] = {
      {{}, "ru"},
      {{{"LANG", "de_DE.UTF-8"}}, "de"},
      {{{"LANG", "fr_CA.UTF-8@euro"}}, "fr"},
      {{{"LANG", "uk_UA.UTF-8"}, {"LC_MESSAGES", "es_ES.UTF-8"}}, "es"},
      {{{"LC_ALL", "en_GB.UTF-8"}, {"LC_MESSAGES", "es_ES.UTF-8"}, {"LANG", "de_DE"}}, "en"},
      {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "ja_JP:fr:en"}}, "fr"},  // the first one we have
      {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "ja:ko"}}, "de"},         // none: the locale's
      {{{"LANG", "C.UTF-8"}, {"LANGUAGE", "en"}}, "ru"},               // C: LANGUAGE unread
      {{{"LC_ALL", "POSIX"}, {"LANG", "de_DE.UTF-8"}}, "ru"},
      {{{"LANG", "ja_JP.UTF-8"}}, "ru"},                              // a language we lack
      {{{"LC_ALL", ""}, {"LANG", "uk_UA.UTF-8"}}, "uk"},             // empty counts as unset
  };
  for (const auto& c : cases) {
    const lang::Language& l = lang::DesktopLanguage([&](const char* name) -> const char* {
      const auto it = c.env.find(name);
      return it == c.env.end() ? nullptr : it->second.c_str();
    });
    std::string env;
    for (const auto& [k, v] : c.env) env += k + "=" + v + " ";
    EXPECT_EQ(l.code, c.code) << env;
  }
}

TEST(LanguageOption, TakesEveryLanguageInAUsersFormsAndRefusesOthers) {
  for (const lang::Language& l : lang::Languages()) {
    const divebomb::CommandLine c = divebomb::ParseCommandLine(divebomb::kWindow, {"--lang", std::string(l.code)});
    EXPECT_EQ(c.error, "") << l.code;
    ASSERT_TRUE(c.Language()) << l.code;
    EXPECT_EQ(c.Language()->code, l.code);
  }
  for (const char* code : {"DE", "de_DE", "de-DE", "de_AT.UTF-8"}) {
    const divebomb::CommandLine a = divebomb::ParseCommandLine(divebomb::kHeadless, {"--lang", code});
    ASSERT_TRUE(a.Language()) << code;
    EXPECT_EQ(a.Language()->code, "de") << code;
  }
  EXPECT_FALSE(divebomb::ParseCommandLine(divebomb::kWindow, {}).Language());
  for (std::vector<std::string> bad : {std::vector<std::string>{"--lang", "xx"}, {"--lang"}, {"--lang", "-de"}}) {
    const divebomb::CommandLine e = divebomb::ParseCommandLine(divebomb::kWindow, bad);
    EXPECT_FALSE(e.Language());
    ExpectEveryLanguageIn(e.error);
  }
}

// Both executables: an unknown code is refused with one line naming the
// languages and exit code 2, before anything opens.
TEST(LanguageOption, UnknownCodeEndsWithOneLineAndCode2) {
  for (const char* exe : {"divebomb-headless", "divebomb"}) {
    const std::string path = testing_support::TestPc::DataDir() + "/" + exe;
    if (std::system(("test -x " + path).c_str()) != 0) continue;
    std::FILE* p = popen((path + " --lang xx 2>&1").c_str(), "r");
    ASSERT_TRUE(p);
    std::string out;
    char buf[256];
    while (std::fgets(buf, sizeof buf, p)) out += buf;
    const int status = pclose(p);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2) << exe;
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << out;
    ExpectEveryLanguageIn(out);
  }
}

}  // namespace
