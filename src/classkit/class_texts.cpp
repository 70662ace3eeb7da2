// The teacher's tool's texts in Russian and English: the key's columns, the
// worksheet's cards and pages, the summary's headings.
#include "classkit/class_texts.h"

namespace divebomb {

namespace {

// Filled by position, so the order must be that of ClassTexts' fields; they are all const char*,
// and two swapped texts would still compile. SummaryText uses the last two texts as printf
// formats: the totals take four %d in the order attempts, hits, problems with a hit, all problems,
// and the skipped lines take one.
const ClassTexts kRussian{
    "ru",
    "| № | h, м | v, м/с | α, ° | s, м | допустимые s, м | попадание, м | запуск |\n"
    "|---:|---:|---:|---:|---:|---|---|---|\n",
    "Вариант",
    "Бомбардировщик пикирует под углом α с постоянной скоростью v и сбрасывает "
    "бомбу на высоте h.",
    "Найти расстояние s по горизонтали от точки сброса до цели.",
    "Программа принимает s от %d до %d м.",
    "Фамилия, имя",
    "Ответ: s =",
    "Откройте урок с этим вариантом:",
    "Пикирующий бомбардировщик — карточки",
    "Ключ для учителя",
    "Попадание: бомба падает не дальше 400 м от отметки цели.",
    "м",
    "м/с",
    "| № | попыток | попаданий | первое попадание | ближайший ответ, s | отклонение, м |\n"
    "|---:|---:|---:|---:|---:|---:|\n",
    "Всего попыток: %d, попаданий: %d; вариантов с попаданием: %d из %d.\n",
    "Пропущено строк с ошибками: %d\n",
};

// Each %d must stay in the same number and order as in the Russian text, because the calls pass
// the same arguments for both languages. The column rows must likewise match the cells KeyLine and
// SummaryText print: eight and six.
const ClassTexts kEnglish{
    "en",
    "| N | h, m | v, m/s | α, ° | s, m | admissible s, m | hit window, m | start |\n"
    "|---:|---:|---:|---:|---:|---|---|---|\n",
    "Variant",
    "A bomber dives at an angle α with a constant speed v and releases a bomb at "
    "the height h.",
    "Find the horizontal distance s from the point of release to the target.",
    "The program takes s from %d to %d m.",
    "Name",
    "Answer: s =",
    "Open the lesson with this variant:",
    "Dive bomber — cards",
    "Teacher's key",
    "A hit: the bomb comes down within 400 m of the target's mark.",
    "m",
    "m/s",
    "| N | attempts | hits | first hit | closest answer, s | off by, m |\n"
    "|---:|---:|---:|---:|---:|---:|\n",
    "Total: %d attempts, %d hits, variants with a hit: %d of %d.\n",
    "Lines skipped as malformed: %d\n",
};

}  // namespace

// Returns a reference to a constant that lives as long as the program.
const ClassTexts& TextsFor(Lang lang) { return lang == Lang::En ? kEnglish : kRussian; }

// The match is exact, so "EN" gives nothing.
std::optional<Lang> ParseLang(const std::string& code) {
  if (code == "ru") return Lang::Ru;
  if (code == "en") return Lang::En;
  return std::nullopt;
}

}  // namespace divebomb
