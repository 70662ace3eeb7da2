// The window's keys without a window: which presses are the window's, the title,
// the screenshot in the XDG pictures folder; one line per unreadable data file.
#include "hosts/sdl/host_keys.h"

#include <gtest/gtest.h>

#include <tuple>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "hosts/common/screenshot.h"
#include "hosts/headless/shot.h"
#include "hosts/sdl/sdl_host.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;
using pc::HostAction;

// Alt+Enter, Ctrl+F5, Ctrl+F8, Pause and Alt+P belong to the window; the same keys with other
// modifiers yield None, so the press is left to the program.
TEST(HostKeys, WhichPressesAreTheWindows) {
  struct Case {
    SDL_Keycode sym;
    Uint16 mod;
    HostAction want;
  };
  // Left and right modifiers count alike and a lit Num Lock makes no difference, but an extra
  // Ctrl, Alt or Shift turns a match into None: Ctrl+F5 takes a screenshot, Ctrl+Alt+F5 does not.
  const Case cases[] = {
      {SDLK_RETURN, KMOD_LALT, HostAction::Fullscreen},
      {SDLK_KP_ENTER, KMOD_RALT, HostAction::Fullscreen},
      {SDLK_RETURN, KMOD_NONE, HostAction::None},
      {SDLK_F5, KMOD_LCTRL, HostAction::Screenshot},
      {SDLK_F5, KMOD_RCTRL | KMOD_NUM, HostAction::Screenshot},
      {SDLK_F5, KMOD_NONE, HostAction::None},  // the program's F5
      {SDLK_F5, KMOD_LCTRL | KMOD_LALT, HostAction::None},
      {SDLK_F8, KMOD_LCTRL, HostAction::Mute},
      {SDLK_F8, KMOD_NONE, HostAction::None},
      {SDLK_PAUSE, KMOD_NONE, HostAction::Freeze},
      {SDLK_PAUSE, KMOD_LCTRL, HostAction::None},  // Break
      {SDLK_p, KMOD_LALT, HostAction::Freeze},
      {SDLK_p, KMOD_NONE, HostAction::None},
      {SDLK_p, KMOD_LALT | KMOD_LSHIFT, HostAction::None},
  };
  for (const Case& c : cases)
    EXPECT_EQ(pc::HostActionOf(c.sym, c.mod), c.want) << SDL_GetKeyName(c.sym) << " mod " << c.mod;
}

// The lookup takes the scancode, the key's position, so a national layout that types another
// letter there still gives the same code. Ctrl or the AltGr state rejects the stroke, while Shift,
// Caps Lock and Num Lock are ignored.
TEST(HostKeys, AltWithALetterOrDigitKeyIsThePcsExtendedCodeByTheKeysPlace) {
  struct Case {
    SDL_Scancode key;
    Uint16 mod;
    int scan;  // 0: not an Alt key of the program
  };
  // Letters give their PC keyboard scan code. Digits run on from 120 in keyboard order, with 0 as
  // the tenth: 1 gives 120, 9 gives 120 + 8 = 128, 0 gives 120 + 9 = 129. Alt+Enter gives nothing
  // here because it is the fullscreen key.
  const Case cases[] = {
      {SDL_SCANCODE_D, KMOD_LALT, 32},         {SDL_SCANCODE_D, KMOD_RALT | KMOD_NUM, 32},
      {SDL_SCANCODE_D, KMOD_LALT | KMOD_CAPS, 32}, {SDL_SCANCODE_A, KMOD_LALT, 30},
      {SDL_SCANCODE_Z, KMOD_LALT | KMOD_LSHIFT, 44}, {SDL_SCANCODE_1, KMOD_LALT, 120},
      {SDL_SCANCODE_9, KMOD_LALT, 128},        {SDL_SCANCODE_0, KMOD_LALT, 129},
      {SDL_SCANCODE_D, KMOD_NONE, 0},          {SDL_SCANCODE_D, KMOD_LCTRL | KMOD_LALT, 0},
      {SDL_SCANCODE_D, KMOD_LALT | KMOD_MODE, 0},  // AltGr types the layout's third character
      {SDL_SCANCODE_F1, KMOD_LALT, 0},         {SDL_SCANCODE_RETURN, KMOD_LALT, 0},
  };
  for (const Case& c : cases) {
    const auto got = pc::AltStrokeOf(c.key, c.mod);
    SCOPED_TRACE(std::string(SDL_GetScancodeName(c.key)) + " mod " + std::to_string(c.mod));
    // A row with scan 0 expects an empty result; the checks below run only for the others.
    ASSERT_EQ(got.has_value(), c.scan != 0);
    if (got) {
      // A zero character marks an extended key on the PC, and the scan code then tells which key
      // it was.
      EXPECT_EQ(got->ch, 0);
      EXPECT_EQ(got->scan, c.scan);
    }
  }
}

// The lab's keys take Ctrl; without it F2, F6, F11 and F12 stay the program's.
TEST(HostKeys, LabKeysNeedCtrl) {
  const std::tuple<SDL_Keycode, HostAction> keys[] = {{SDLK_F2, HostAction::Lab},
                                                      {SDLK_F6, HostAction::Telemetry},
                                                      {SDLK_F11, HostAction::Slower},
                                                      {SDLK_F12, HostAction::Faster}};
  // Each key is tried four ways: either Ctrl works, Num Lock is ignored, and no modifier or an
  // added Alt gives None.
  for (auto [sym, action] : keys) {
    EXPECT_EQ(pc::HostActionOf(sym, KMOD_LCTRL), action) << SDL_GetKeyName(sym);
    EXPECT_EQ(pc::HostActionOf(sym, KMOD_RCTRL | KMOD_NUM), action) << SDL_GetKeyName(sym);
    EXPECT_EQ(pc::HostActionOf(sym, KMOD_NONE), HostAction::None) << SDL_GetKeyName(sym);
    EXPECT_EQ(pc::HostActionOf(sym, KMOD_LCTRL | KMOD_LALT), HostAction::None) << SDL_GetKeyName(sym);
  }
}

// Time is passed in as a number, so the test can step to the exact end of a note without waiting.
// Applying Mute or Freeze a second time switches it off again.
TEST(HostKeys, TitleTellsFrozenMutedAndAFreshNote) {
  testing_support::TestPc pc;
  pc::HostKeys keys;
  EXPECT_EQ(keys.Title("T", 0), "T");
  keys.Apply(HostAction::Mute, pc.m, 0);
  EXPECT_TRUE(keys.muted() && keys.silenced() && !keys.frozen());
  // The title puts the pause before the mute, although the mute was set first.
  keys.Apply(HostAction::Freeze, pc.m, 0);
  EXPECT_EQ(keys.Title("T", 0), "T - пауза (Pause) - без звука (Ctrl+F8)");
  keys.Apply(HostAction::Mute, pc.m, 0);
  // Sound is silenced while either state holds, so unmuting alone does not bring it back; only the
  // end of the freeze does.
  EXPECT_TRUE(keys.silenced());  // frozen still
  keys.Apply(HostAction::Freeze, pc.m, 0);
  EXPECT_FALSE(keys.silenced());
  keys.Note("снимок: x.png", 1000);
  // A note set at 1000 is still shown at 1000 + kNoteUs - 1 and is gone at 1000 + kNoteUs: the end
  // is exclusive.
  EXPECT_EQ(keys.Title("T", 1000 + pc::HostKeys::kNoteUs - 1), "T - снимок: x.png");
  EXPECT_EQ(keys.Title("T", 1000 + pc::HostKeys::kNoteUs), "T");
}

// The parser gets the file's text, the home folder and the environment value as arguments, so no
// real settings are touched. An empty result means that no usable folder was named.
TEST(Screenshot, PicturesFolderAsXdgUserDirFindsIt) {
  struct Case {
    const char* what;
    const char* user_dirs;
    const char* env;
    std::string want;
  };
  // A valid line in the file beats the environment: "/srv/pics" wins over "/env". Only $HOME or an
  // absolute path is accepted, and the closing quote is required. The results are compared as
  // strings, so the slash kept in "/home/u/" matters.
  const Case cases[] = {
      {"under home", "# comment\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n", nullptr,
       "/home/u/Bilder"},
      {"absolute", "XDG_PICTURES_DIR=\"/srv/pics\"", "/env", "/srv/pics"},
      {"home itself", "XDG_PICTURES_DIR=\"$HOME/\"", nullptr, "/home/u/"},
      {"the last line wins", "XDG_PICTURES_DIR=\"/a\"\nXDG_PICTURES_DIR=\"/b\"", nullptr, "/b"},
      {"relative is not allowed", "XDG_PICTURES_DIR=\"Pictures\"", nullptr, ""},
      {"commented out", "#XDG_PICTURES_DIR=\"/a\"", nullptr, ""},
      {"unterminated", "XDG_PICTURES_DIR=\"/a", nullptr, ""},
      {"from the environment", "", "/env/pics", "/env/pics"},
      {"relative environment", "", "pics", ""},
      {"none", "", nullptr, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(pc::PicturesFolderFrom(c.user_dirs, "/home/u", c.env).string(), c.want) << c.what;
}

// tm_year counts from 1900 and tm_mon from 0, so 126 and 11 mean December 2026. Number 1 adds no
// suffix; 3 adds "-3". Single digits are padded, 9 hours to "09".
TEST(Screenshot, FileNameCarriesDateAndTime) {
  std::tm t{};
  t.tm_year = 126;
  t.tm_mon = 11;
  t.tm_mday = 22;
  t.tm_hour = 9;
  t.tm_min = 5;
  t.tm_sec = 7;
  EXPECT_EQ(pc::ScreenshotFileName(t, 1), "divebomb-20261222-090507.png");
  EXPECT_EQ(pc::ScreenshotFileName(t, 3), "divebomb-20261222-090507-3.png");
}

// Binary mode keeps the bytes untranslated. A file that cannot be opened gives an empty string.
std::string Contents(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

// Ctrl+F5 in text and graphics mode: the same bytes as the headless shot's
// PNG, in the folder that user-dirs.dirs names, a second one beside it.
TEST(Screenshot, GoesIntoThePicturesFolderAsTheHeadlessShot) {
  // The process id keeps test processes running at once out of each other's folders; the removal
  // clears what an earlier process with the same id may have left.
  const fs::path root = fs::temp_directory_path() / ("divebomb_screenshot_" + std::to_string(getpid()));
  fs::remove_all(root);
  fs::create_directories(root / "config");
  // The temporary stream closes at the end of this statement, so the file is complete before
  // PicturesFolder reads it.
  std::ofstream(root / "config/user-dirs.dirs") << "XDG_PICTURES_DIR=\"" << (root / "pics").string() << "\"\n";
  setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
  EXPECT_EQ(pc::PicturesFolder(), root / "pics");

  testing_support::TestPc pc;
  pc.m.Attr(3, 4) = 0x9E;  // a blinking cell: shown as the shot shows it
  pc::HostKeys keys;
  // Text comes first because the loop switches to graphics and never back.
  for (bool graphics : {false, true}) {
    SCOPED_TRACE(graphics ? "graphics" : "text");
    if (graphics) pc.m.SetGraphicsMode(), pc.m.SetPixel(10, 20, 14);
    // Each round starts without the folder, so exactly two files are expected after it. The
    // screenshot has to create it, which it may do because the parent, root, exists.
    fs::remove_all(root / "pics");
    keys.Apply(HostAction::Screenshot, pc.m, 0);
    keys.Apply(HostAction::Screenshot, pc.m, 0);
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(root / "pics")) files.push_back(e.path());
    // Two files show that the second screenshot took a new name instead of overwriting the first.
    ASSERT_EQ(files.size(), 2u);
    EXPECT_NE(keys.Title("T", 0).find((root / "pics").string()), std::string::npos) << keys.Title("T", 0);
    // The reference goes into root, outside the folder whose files were just counted.
    ASSERT_TRUE(pc::WriteShot(pc::TakeShotOf(pc.m, "want", 0), root.string()));
    for (const fs::path& f : files) EXPECT_EQ(Contents(f), Contents(root / "want.png")) << f;
  }
  unsetenv("XDG_CONFIG_HOME");
  fs::remove_all(root);
}

// No pictures folder named: $HOME, as xdg-user-dir has it. A full disk (the
// file size limit) leaves no file and says so in the title.
TEST(Screenshot, FallsBackToHomeAndLeavesNothingOnAFullDisk) {
  const fs::path root = fs::temp_directory_path() / ("divebomb_screenshot_home_" + std::to_string(getpid()));
  fs::remove_all(root);
  fs::create_directories(root / "config");
  fs::create_directories(root / "home");
  // getenv may return null, which a std::string must not be built from. The copy is needed because
  // setenv can invalidate the returned pointer.
  const std::string old_home = std::getenv("HOME") ? std::getenv("HOME") : "";
  setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
  setenv("HOME", (root / "home").c_str(), 1);
  // A value inherited from the user's session would otherwise be taken before HOME.
  unsetenv("XDG_PICTURES_DIR");
  EXPECT_EQ(pc::PicturesFolder(), root / "home");
  testing_support::TestPc pc;
  // Even offsets hold the characters, odd ones the attributes, which stay as they are. The values
  // wrap at 256, for example 40 * 7 = 280 becomes 24; such varied text keeps the PNG from
  // shrinking below the limit.
  for (int i = 0; i < 4000; i += 2) pc.m.text.vram[size_t(i)] = uint8_t(i * 7);  // a PNG of some size
  pc::HostKeys keys;
  testing::internal::CaptureStderr();  // into a file: the limit leaves it room
  {
    // The limit lives only in this block, as the second screenshot further down must succeed.
    testing_support::FileSizeLimit limit(1024);
    keys.Apply(HostAction::Screenshot, pc.m, 0);
  }
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("no space left"), std::string::npos) << err;
  EXPECT_EQ(keys.Title("T", 0), "T - снимок не сохранён");
  EXPECT_TRUE(fs::is_empty(root / "home"));
  // The same HostKeys object recovers after the failure, and the new note replaces the old one.
  keys.Apply(HostAction::Screenshot, pc.m, 0);
  EXPECT_NE(keys.Title("T", 0).find("снимок: " + (root / "home").string() + "/divebomb-"), std::string::npos);
  setenv("HOME", old_home.c_str(), 1);
  unsetenv("XDG_CONFIG_HOME");
  fs::remove_all(root);
}

// A pictures folder whose parent is not there is not made (nor its parents):
// the file goes into $HOME; with HOME unset, into the current folder. Standard
// error says where in both cases.
TEST(Screenshot, MakesNoTreeOfFoldersAndSaysWhereTheFileWent) {
  const fs::path root = fs::temp_directory_path() / ("divebomb_screenshot_where_" + std::to_string(getpid()));
  fs::remove_all(root);
  fs::create_directories(root / "config");
  fs::create_directories(root / "home");
  fs::create_directories(root / "cwd");
  const std::string old_home = std::getenv("HOME") ? std::getenv("HOME") : "";
  // The current folder and the environment belong to the whole process, so both are saved here and
  // put back at the end for the tests that follow.
  const fs::path old_cwd = fs::current_path();
  setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
  fs::current_path(root / "cwd");
  struct Case {
    const char* what;
    bool home;
    fs::path want;
    std::string said;
  };
  // Two levels are absent on purpose: a missing last folder alone would be created, as the test
  // with "pics" shows.
  const std::string missing = (root / "missing" / "x").string();
  const Case cases[] = {
      {"home", true, root / "home",
       "divebomb: the pictures folder " + missing + " is not there; the file goes into " + (root / "home").string()},
      {"no home", false, root / "cwd",
       "divebomb: the pictures folder " + missing + " is not there and HOME is not set; the file goes into "
       "the current folder, " + (root / "cwd").string()},
  };
  testing_support::TestPc pc;
  pc::HostKeys keys;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    setenv("XDG_PICTURES_DIR", missing.c_str(), 1);
    if (c.home)
      setenv("HOME", (root / "home").c_str(), 1);
    else
      unsetenv("HOME");
    testing::internal::CaptureStderr();
    keys.Apply(HostAction::Screenshot, pc.m, 0);
    // The whole of standard error is compared, so one extra line would fail the case.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), c.said + "\n");
    EXPECT_FALSE(fs::exists(root / "missing"));
    EXPECT_NE(keys.Title("T", 0).find("снимок: " + c.want.string() + "/divebomb-"), std::string::npos)
        << keys.Title("T", 0);
  }
  // No pictures folder named and no HOME: the current folder, said too.
  unsetenv("XDG_PICTURES_DIR");
  // The note comes back without the "divebomb: " prefix and line end seen on standard error.
  std::string note;
  EXPECT_EQ(pc::PicturesFolder(&note), root / "cwd");
  EXPECT_EQ(note, "no pictures folder and HOME is not set; the file goes into the current folder, " +
                      (root / "cwd").string());
  // Leave the temporary folder before it is deleted below.
  fs::current_path(old_cwd);
  setenv("HOME", old_home.c_str(), 1);
  unsetenv("XDG_CONFIG_HOME");
  fs::remove_all(root);
}

// The host is told of missing files directly, so no data is read. The third call repeats the first
// name and must add no line; the folder in the message comes from data_dir.
TEST(SdlHost, OneLineForEachUnreadableDataFile) {
  pc::SdlHost host;
  pc::Machine m(host);
  m.data_dir = "/nowhere";
  testing::internal::CaptureStderr();
  host.DataFileMissing(m, "bomb.and");
  host.DataFileMissing(m, "cloud.pxe");
  host.DataFileMissing(m, "bomb.and");
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "divebomb: cannot read bomb.and in /nowhere\ndivebomb: cannot read cloud.pxe in /nowhere\n");
}

}  // namespace
