// The web build's list of files as the class kit reads it: which names a
// pattern of the list takes, and the names found in a build's folder.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "classkit/web_build.h"

namespace divebomb {
namespace {

// The star needs at least one character in its place, so "lang-.bin" does not fit. The rest must
// match from the first character to the last, which rules out "xlang-de.bin" and
// "lang-de.bin.part".
TEST(WebBuild, PatternsTakeNamesWithSomethingInPlaceOfTheStar) {
  const struct {
    const char* pattern;
    const char* name;
    bool fits;
  } cases[] = {
      {"index.html", "index.html", true},   {"index.html", "index.htm", false},
      {"index.html", "xindex.html", false}, {"lang-*.bin", "lang-de.bin", true},
      {"lang-*.bin", "lang-.bin", false},   {"lang-*.bin", "lang-de.bin.part", false},
      {"lang-*.bin", "xlang-de.bin", false}, {"lang-*.bin", "lang.bin", false},
      {"icon-*.png", "icon-192.png", true},
  };
  for (const auto& c : cases) EXPECT_EQ(WebNameFits(c.pattern, c.name), c.fits) << c.pattern << " " << c.name;
}

TEST(WebBuild, NamesAreTheListsWithThePatternsFilesOfTheFolder) {
  // mkdtemp writes the folder's name over the X's, so this has to be an array that can be changed.
  char dir[] = "/tmp/web_build_XXXXXX";
  ASSERT_NE(mkdtemp(dir), nullptr);
  for (const char* n : {"lang-fr.bin", "lang-de.bin", "lang-.bin", "teacher.html", "divebomb.html"})
    std::ofstream(std::string(dir) + "/" + n) << n;
  const std::vector<std::string> names = WebBuildNames(dir);
  // Removed before the first check, so that a failed ASSERT does not leave the folder behind.
  std::filesystem::remove_all(dir);
  const auto has = [&](const std::string& n) { return std::find(names.begin(), names.end(), n) != names.end(); };
  // The folder holds none of these three: plain names come from the list whether or not the file
  // exists, and only patterns look into the folder.
  EXPECT_TRUE(has("index.html"));
  EXPECT_TRUE(has("sw.js"));
  EXPECT_TRUE(has("lab_panel.js"));
  const auto de = std::find(names.begin(), names.end(), "lang-de.bin");
  ASSERT_NE(de, names.end());
  // Makes sure there is a next name before de[1] reads it.
  ASSERT_NE(de + 1, names.end());
  EXPECT_EQ(de[1], "lang-fr.bin");  // sorted
  // Lying in the folder is not enough to be named, and the pattern itself must not appear among
  // the names.
  for (const char* not_served : {"lang-.bin", "teacher.html", "divebomb.html", "lang-*.bin"})
    EXPECT_FALSE(has(not_served)) << not_served;
}

}  // namespace
}  // namespace divebomb
