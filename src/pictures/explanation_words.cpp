// The explanation in words: the same reasoning and numbers as the sheet shows,
// so a pupil who hears the screen follows the same derivation.
#include "pictures/explanation_words.h"

#include "lang/catalog.h"
#include "lang/language.h"
#include "pc/screen_note.h"
#include "pictures/physics_sheet.h"
#include "textui/words.h"

namespace divebomb {

namespace {
std::string T(const char* source) { return std::string(lang::Tr(source)); }
}  // namespace

// The words are heard, not shown: they have no room limit. The sheet's own
// texts are used where the sheet says the same.
std::vector<std::string> ExplanationLines(const Problem& p) {
  const SheetNumbers n = SheetNumbersOf(p);
  const std::string g = lang::Decimal("9.81"), tg = T("tg");
  return {
      T("Физическое объяснение") + ". " + T("Как решить задачу") + ".",
      T("Дано:") + " h = " + std::to_string(p.height) + " " + T("м") + ", v = " +
          std::to_string(p.speed) + " " + T("м/с") + ", α = " + std::to_string(p.angle) +
          "°, g = " + g + " " + T("м/с²") + ". " + T("Найти s."),
      // TRANSLATORS: the explanation in words for screen readers: the start of
      // the reasoning, in one sentence; keep the symbols. No room limit.
      T(N_("В момент сброса бомба имеет скорость самолёта v, направленную под углом α к горизонту "
           "вниз; дальше она движется с ускорением g.")),
      T("Уравнения движения бомбы:") + " x = v·cos α·t, y = h - v·sin α·t - g·t²/2.",
      // TRANSLATORS: the explanation in words: the fall and its time; keep the
      // symbols. No room limit.
      T(N_("Бомба падает на землю, когда y = 0: g·t²/2 + v·sin α·t - h = 0, откуда "
           "t = (√[v²·sin²α + 2gh] - v·sin α)/g.")),
      "s = v·cos α·t = v²·cos²α/g·(√[" + tg + "²α + 2gh/(v²·cos²α)] - " + tg + " α).",
      n.numbers1,
      "s = " + n.v2cos2 + "/" + g + n.numbers2,
      lang::Fill(T("Время падения t = s/(v·cos α) ≈ %s с."), {n.fall_time}),
      // TRANSLATORS: the explanation in words: the answer; %s is s in whole
      // metres. No room limit.
      lang::Fill(T(N_("Ответ: s ≈ %s м.")), {n.answer}),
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
  pc::AddToDescription(lang::Tr(kContinuePrompt));
}

}  // namespace divebomb
