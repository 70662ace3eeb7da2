// The result cards in the pupil's language: the files hold the Russian cards,
// any other language has its cards drawn at the start of a run.
#pragma once

namespace divebomb {

// After LoadSprites, in graphics mode, before the scene is drawn: in a language
// other than Russian, draws both cards in the screen's corner and takes them as
// the image set's entries 7 and 8 (memory from getmem, as a file's would be).
void TakeResultCardsInLanguage();

}  // namespace divebomb
