// The explanation in words: the same reasoning and numbers as the sheet shows,
// so a pupil who hears the screen follows the same derivation.
#include "pictures/explanation_words.h"

#include "pc/screen_note.h"
#include "pictures/physics_sheet.h"

namespace divebomb {

std::vector<std::string> ExplanationLines(const Problem& p) {
  const SheetNumbers n = SheetNumbersOf(p);
  return {
      "Физическое объяснение. Как решить задачу.",
      "Дано: h = " + std::to_string(p.height) + " м, v = " + std::to_string(p.speed) +
          " м/с, α = " + std::to_string(p.angle) + "°, g = 9,81 м/с². Найти s.",
      "В момент сброса бомба имеет скорость самолёта v, направленную под углом α к горизонту "
      "вниз; дальше она движется с ускорением g.",
      "Уравнения движения бомбы: x = v·cos α·t, y = h - v·sin α·t - g·t²/2.",
      "Бомба падает на землю, когда y = 0: g·t²/2 + v·sin α·t - h = 0, откуда "
      "t = (√[v²·sin²α + 2gh] - v·sin α)/g.",
      "s = v·cos α·t = v²·cos²α/g·(√[tg²α + 2gh/(v²·cos²α)] - tg α).",
      n.numbers1,
      "s = " + n.v2cos2 + "/9,81" + n.numbers2,
      "Время падения t = s/(v·cos α) ≈ " + n.fall_time + " с.",
      "Ответ: s ≈ " + n.answer + " м.",
  };
}

void NoteExplanation(const Problem& p) {
  bool first = true;
  for (const std::string& line : ExplanationLines(p)) {
    if (first)
      pc::DescribeScreen(line);
    else
      pc::AddToDescription(line);
    first = false;
  }
  pc::AddToDescription("Нажмите [ПРОБЕЛ] для продолжения...");
}

}  // namespace divebomb
