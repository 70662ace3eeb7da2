// Every host's one definition of the screen in words: what it shows now, and
// what changed since it was last read, for a live region, speech or a log.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "pc/machine.h"

namespace pc {

struct ScreenWords {
  std::string whole;    // all the screen says, one part a line (UTF-8)
  std::string news;     // what to announce: the parts new since the last reading
  bool urgent = false;  // the news holds something to say at once (an outcome)
  std::string where;    // the screen on demand: whole, a menu's choice with its place ("2 из 8")
};

class ScreenDescriber {
 public:
  // Reads the screen when it changed since the last call and no key waits to
  // be read; true when its words changed or there is news. The first such
  // call always reads it. A text screen's own words are news alone: the
  // program's notes there (a refused answer) are said once, and are no part
  // of whole.
  bool Update(const Machine& m);
  const ScreenWords& words() const { return words_; }

 private:
  void ReadText(const Machine& m);
  void ReadNotes(const Machine& m);

  bool read_ = false;
  uint64_t generation_ = 0, serial_ = 0;
  VideoMode mode_ = VideoMode::Text;
  std::string layout_;               // the windows' places and titles, or the mode
  std::string selected_;             // the highlighted entry
  std::vector<std::string> parts_;   // the parts of whole
  std::vector<std::string> menus_;   // the layouts of the menus read so far
  uint64_t notes_added_ = 0;         // the program's notes already read (ScreenNotes::added)
  ScreenWords words_;
};

}  // namespace pc
