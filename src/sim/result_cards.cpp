// Drawing the result cards in the current language into the image set.
#include "sim/result_cards.h"

#include "lang/catalog.h"
#include "lang/language.h"
#include "pc/dos.h"
#include "pc/graph.h"
#include "sim/result_card.h"
#include "sim/sprite_set.h"
#include "textui/words.h"

namespace divebomb {

namespace {

void TakeCard(int index, const CardStyle& style, const char* word, const char* line) {
  DrawResultCard(0, 0, style, PictureWords(word), PictureWords(line));
  const size_t size = pc::imagesize(0, 0, kCardWidth - 1, kCardHeight - 1);
  SpriteImages[size_t(index)] = pc::getmem(size);
  SpriteSizes[size_t(index)].Size = uint16_t(size);
  pc::getimage(0, 0, kCardWidth - 1, kCardHeight - 1, {SpriteImages[size_t(index)].get(), size});
}

}  // namespace

void TakeResultCardsInLanguage() {
  if (&lang::CurrentLanguage() == &lang::Russian()) return;
  // TRANSLATORS: the big word on the card of a hit, in capitals twice the
  // 8x8 font's size, its letters set 2 pixels apart. Room: 84 pixels.
  const char* hit = N_("ПОПАЛ!");
  // TRANSLATORS: the line under "ПОПАЛ!", between two stars. Room: 66 pixels (8 letters).
  const char* praise = N_("Молодец!");
  // TRANSLATORS: the big word on the card of a miss, as "ПОПАЛ!". Room: 84 pixels.
  const char* miss = N_("МИМО!");
  // TRANSLATORS: the line under "МИМО!". Room: 84 pixels (10 letters).
  const char* again = N_("Ещё раз!");
  TakeCard(kYouWonImage, kWonCard, hit, praise);
  TakeCard(kYouLostImage, kLostCard, miss, again);
}

}  // namespace divebomb
