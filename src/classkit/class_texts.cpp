// The teacher's tool's texts: their Russian sources, marked for the lesson's
// catalogues, and each language's translations looked up once.
#include "classkit/class_texts.h"

#include <iterator>
#include <cstdio>
#include <vector>

#include "lang/catalog.h"
#include "lang/language.h"

namespace divebomb {

namespace {

// The cards are printed in UTF-8 and never shown on the PC's screen, so none
// of these has a room there; "Card room" is the room on a printed card (six
// cards a page, 95 mm wide), in characters.
const ClassTexts kSource{
    // TRANSLATORS: teacher's tool: the key's column of the variant's number
    // (a short sign such as "N" or "Nr."). No room limit on the lesson's screens.
    .number_column = N_("№"),
    // TRANSLATORS: teacher's tool: the key's column of the release height in
    // metres. No room limit on the lesson's screens.
    .h_column = N_("h, м"),
    // TRANSLATORS: teacher's tool: the key's column of the speed in metres a
    // second. No room limit on the lesson's screens.
    .v_column = N_("v, м/с"),
    // TRANSLATORS: teacher's tool: the key's column of the exact answer, the
    // horizontal distance in metres. No room limit on the lesson's screens.
    .s_column = N_("s, м"),
    // TRANSLATORS: teacher's tool: the key's column of the answers the
    // lesson takes. No room limit on the lesson's screens.
    .admissible_column = N_("допустимые s, м"),
    // TRANSLATORS: teacher's tool: the key's column of the answers that hit
    // the target. No room limit on the lesson's screens.
    .hit_column = N_("попадание, м"),
    // TRANSLATORS: teacher's tool: the key's column of the command and the
    // web address that start the variant. No room limit on the lesson's screens.
    .start_column = N_("запуск"),
    // TRANSLATORS: teacher's worksheet: a card's heading, followed by the
    // variant's number (up to 999), beside the QR code. No room limit on the
    // lesson's screens. Card room: 14 characters.
    .variant = N_("Вариант"),
    // TRANSLATORS: teacher's worksheet: the problem on each card, beside the
    // QR code; the letters are the card's data. No room limit on the lesson's
    // screens. Card room: 150 characters.
    .statement = N_("Бомбардировщик пикирует под углом α с постоянной скоростью v и сбрасывает "
                    "бомбу на высоте h."),
    // TRANSLATORS: teacher's worksheet: the question on each card, below its
    // data. No room limit on the lesson's screens. Card room: 90 characters.
    .question = N_("Найти расстояние s по горизонтали от точки сброса до цели."),
    // TRANSLATORS: teacher's worksheet: after the question; %d are the lowest
    // and highest answer the lesson takes, up to four digits each. No room
    // limit on the lesson's screens. Card room: 60 characters.
    .admitted = N_("Программа принимает s от %d до %d м."),
    // TRANSLATORS: teacher's worksheet: the card's given height; %d is up to
    // four digits. No room limit on the lesson's screens. Card room: 16 characters.
    .given_height = N_("h = %d м"),
    // TRANSLATORS: teacher's worksheet: the card's given speed; %d is up to
    // three digits. No room limit on the lesson's screens. Card room: 16 characters.
    .given_speed = N_("v = %d м/с"),
    // TRANSLATORS: teacher's worksheet: the card's free-fall acceleration, with
    // the language's decimal mark. No room limit on the lesson's screens.
    // Card room: 16 characters.
    .given_gravity = N_("g = 9,81 м/с²"),
    // TRANSLATORS: teacher's worksheet: the label above the line for the
    // pupil's name. No room limit on the lesson's screens. Card room: 40 characters.
    .name_field = N_("Фамилия, имя"),
    // TRANSLATORS: teacher's worksheet: the label above the line for the
    // pupil's answer. No room limit on the lesson's screens. Card room: 40 characters.
    .answer_field = N_("Ответ: s ="),
    // TRANSLATORS: teacher's worksheet: the page's title and its line above
    // the cards. No room limit.
    .sheet_title = N_("Пикирующий бомбардировщик — карточки"),
    // TRANSLATORS: teacher's worksheet: the heading of the key's pages after
    // the cards. No room limit.
    .key_title = N_("Ключ для учителя"),
    // TRANSLATORS: teacher's worksheet: the line below the key's heading. No room limit.
    .key_note = N_("Попадание: бомба падает не дальше 400 м от отметки цели."),
    // TRANSLATORS: teacher's tool: the summary's column of the pupil's name
    // (as the pupil typed it). No room limit on the lesson's screens.
    .pupil_column = N_("ученик"),
    // TRANSLATORS: teacher's tool: the summary's column of a variant's
    // attempts. No room limit on the lesson's screens.
    .attempts_column = N_("попыток"),
    // TRANSLATORS: teacher's tool: the summary's column of a variant's hits.
    // No room limit on the lesson's screens.
    .hits_column = N_("попаданий"),
    // TRANSLATORS: teacher's tool: the summary's column of the attempt that
    // first hit. No room limit on the lesson's screens.
    .first_hit_column = N_("первое попадание"),
    // TRANSLATORS: teacher's tool: the summary's column of the answer that
    // came nearest the target. No room limit on the lesson's screens.
    .closest_column = N_("ближайший ответ, s"),
    // TRANSLATORS: teacher's tool: the summary's column of how far that
    // answer's bomb fell from the target. No room limit on the lesson's screens.
    .off_column = N_("отклонение, м"),
    // TRANSLATORS: teacher's tool: the summary's last line; %s are the
    // attempts and the hits as counted below ("Total: 5 attempts, 1 hit"),
    // then the variants with a hit and all variants. No room limit.
    .summary_totals = N_("Всего %s, %s; вариантов с попаданием: %s из %s.\n"),
    // TRANSLATORS: teacher's tool: below the summary when log lines were
    // malformed; %d is their number. No room limit.
    .summary_bad_lines = N_("Пропущено строк с ошибками: %d\n"),
};

const ClassCounts kCounts{
    // TRANSLATORS: teacher's tool: the attempts in the summary's last line;
    // %d is their number. Russian says "попыток: 1" for any number; give each
    // plural form of your language ("1 attempt", "2 attempts"). No room limit.
    .attempts = NN_("попыток: %d", "попыток: %d"),
    // TRANSLATORS: teacher's tool: the hits in the summary's last line; %d is
    // their number, as for the attempts ("1 hit", "2 hits"). No room limit.
    .hits = NN_("попаданий: %d", "попаданий: %d"),
};

constexpr std::string_view ClassTexts::* kFields[] = {
    &ClassTexts::number_column,   &ClassTexts::h_column,         &ClassTexts::v_column,
    &ClassTexts::s_column,        &ClassTexts::admissible_column, &ClassTexts::hit_column,
    &ClassTexts::start_column,    &ClassTexts::variant,          &ClassTexts::statement,
    &ClassTexts::question,        &ClassTexts::admitted,         &ClassTexts::given_height,
    &ClassTexts::given_speed,     &ClassTexts::given_gravity,    &ClassTexts::name_field,       &ClassTexts::answer_field,
    &ClassTexts::sheet_title,     &ClassTexts::key_title,        &ClassTexts::key_note,
    &ClassTexts::pupil_column,    &ClassTexts::attempts_column,  &ClassTexts::hits_column,
    &ClassTexts::first_hit_column,
    &ClassTexts::closest_column,  &ClassTexts::off_column,       &ClassTexts::summary_totals,
    &ClassTexts::summary_bad_lines,
};
static_assert(sizeof kFields / sizeof kFields[0] * sizeof(std::string_view) == sizeof(ClassTexts),
              "every text of ClassTexts is in kFields");

ClassTexts Translated(std::string_view code) {
  ClassTexts t = kSource;
  for (auto field : kFields) t.*field = lang::TrIn(code, kSource.*field);
  return t;
}

}  // namespace

std::span<const std::string_view ClassTexts::* const> ClassTextFields() {
  return {kFields, std::size(kFields)};
}

const ClassTexts& SourceTexts() { return kSource; }

const ClassCounts& SourceCounts() { return kCounts; }

std::string CountIn(Lang lang, lang::Counted text, int n) {
  return FormatNumbers(lang::NTrIn(lang.code, text, static_cast<unsigned long>(n < 0 ? 0 : n)), n);
}

const ClassTexts& TextsFor(Lang lang) {
  // One table a language, made when first asked for.
  static std::vector<ClassTexts> tables = [] {
    std::vector<ClassTexts> all;
    for (const lang::Language& l : lang::Languages()) all.push_back(Translated(l.code));
    return all;
  }();
  const std::span<const lang::Language> languages = lang::Languages();
  for (size_t i = 0; i < languages.size(); ++i)
    if (languages[i].code == lang.code) return tables[i];
  return kSource;
}

std::optional<Lang> ParseLang(const std::string& code) {
  const lang::Language* l = lang::LanguageOfCode(code);
  if (!l) return std::nullopt;
  return Lang{l->code};
}

std::string OneDecimal(double v, Lang lang) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.1f", v);
  const lang::Language* l = lang::FindLanguage(lang.code);
  if (!l) return buf;
  for (char* c = buf; *c; ++c)
    if (*c == '.') *c = l->decimal;
  return buf;
}

std::string FormatNumbers(std::string_view format, int a, int b, int c, int d) {
  const std::string f(format);
  char buf[512];
  std::snprintf(buf, sizeof buf, f.c_str(), a, b, c, d);
  return buf;
}

}  // namespace divebomb
