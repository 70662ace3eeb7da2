// The result cards of the bombing run ("hit" and "miss"): a framed card with a
// big word and a friendly line, drawn with the graphics device.
#pragma once

#include <string_view>

namespace divebomb {

constexpr int kCardWidth = 90, kCardHeight = 44;

struct CardStyle {
  int background, frame, word, line;
  int star = -1;  // the colour of the stars beside the line; -1: none
};
extern const CardStyle kWonCard, kLostCard;

// The card with its top-left corner at (x, y); word and line are in the active
// code page.
void DrawResultCard(int x, int y, const CardStyle& style, std::string_view word,
                    std::string_view line);
// The widths in pixels of the big word and of the line as the card sets them.
int CardWordWidth(std::string_view word);
int CardLineWidth(std::string_view line);
// The room the card gives each: the word and the line without stars use the
// inside of the frame; a line between stars, the space between them.
constexpr int kCardWordRoom = kCardWidth - 6;

}  // namespace divebomb
