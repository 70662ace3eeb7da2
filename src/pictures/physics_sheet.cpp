// The sheet's solution on the right and across its foot, with the problem's
// numbers and intermediate results, and the palette of the whole sheet.
#include "pictures/physics_sheet.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "pc/ega_palette.h"
#include "pc/fixed.h"
#include "pc/graph.h"
#include "pc/vga_state.h"
#include "pictures/sheet_pen.h"
#include "lang/catalog.h"
#include "lang/language.h"
#include "textui/words.h"
#include "sim/variant.h"

namespace divebomb {

using namespace sheet;

namespace {

void SetSheetPalette() {
  struct Reg {
    int reg;
    uint8_t r, g, b;  // levels 0-3
  };
  const Reg regs[] = {
      {kPaper, 3, 3, 3},    {kInk, 0, 0, 0},      {kGrey, 1, 1, 1},     {kAnswer, 0, 0, 2},
      {kVelocity, 2, 0, 0}, {kParts, 0, 2, 0},    {kGround, 2, 1, 0},   {kLight, 2, 2, 2},
      {kPath, 2, 0, 2},     {kPlane, 0, 1, 2},    {kHighlight, 3, 3, 1}, {kGlass, 1, 3, 3},
      {kTarget, 3, 1, 1},   {13, 2, 2, 2},        {14, 2, 2, 2},        {15, 2, 2, 2},
  };
  for (const Reg& r : regs) pc::SetPaletteReg(uint8_t(r.reg), r.r, r.g, r.b);
}

// x to at most `decimals` places with the language's decimal separator,
// trailing zeros dropped.
std::string Num(double x, int decimals) {
  std::string s = pc::FixedOf(x, decimals);
  if (s.find('.') != std::string::npos) {
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
  }
  if (s == "-0") s = "0";
  return lang::Decimal(s);
}

// "=" when Num(x, decimals) is x itself, else "≈".
std::string Eq(double x, int decimals) {
  // 10^decimals by products, exact as pow's is (no pow: its code and tables
  // would weigh some kilobytes in the web page).
  double scale = 1;
  for (int k = 0; k < decimals; ++k) scale *= 10;
  const double scaled = x * scale;
  return std::abs(scaled - std::round(scaled)) < 1e-6 ? "=" : "≈";
}

// The sheet's texts stay UTF-8: the pen draws what the code page lacks.
std::string U(const char* source) { return std::string(lang::Tr(source)); }

constexpr const char* kMetre = N_("м");
constexpr const char* kMetrePerSecond = N_("м/с");

// TRANSLATORS: unit of g on the explanation sheet. Room: 5 columns.
constexpr const char* kAcceleration = N_("м/с²");
// TRANSLATORS: unit of v²·cos²α on the explanation sheet. Room: 6 columns.
constexpr const char* kSquareSpeed = N_("м²/с²");
// TRANSLATORS: the task after the data on the explanation sheet, in the 8x8
// font. Room: 10 columns.
constexpr const char* kFind = N_("Найти s.");
// TRANSLATORS: begins the line of numbers across the foot of the explanation
// sheet ("Here v²·cos²α = ..."); the line takes a shorter form where a long
// word leaves no room. Room: 8 columns.
constexpr const char* kHere = N_("Здесь");

// TRANSLATORS: the tangent's name in the sheet's formulas ("tg α"); the sine
// and cosine keep theirs. Room: 3 columns.
std::string Tg() { return U(N_("tg")); }

constexpr int kNumbersX = 12;
constexpr int kNumbersRight = 628;

bool Fits(int x, std::string_view s) { return x + TextWidth(s) <= kNumbersRight; }

}  // namespace

SheetNumbers SheetNumbersOf(const Problem& p) {
  const double v = p.speed, h = p.height, g = kGravity, alpha = AngleRadians(p);
  const double cos2 = std::cos(alpha) * std::cos(alpha);
  const double a = v * v * cos2;
  const double tan = std::sin(alpha) / std::cos(alpha);
  const double two_gh = 2 * g * h;
  const double ratio = two_gh / a;
  const double root = std::sqrt(tan * tan + ratio);
  const double s = ExactAnswer(p);

  SheetNumbers n;
  n.v2cos2 = Num(a, 1);
  n.tan = Num(tan, 4);
  n.tan2 = Num(tan * tan, 4);
  n.two_gh = Num(two_gh, 2);
  n.ratio = Num(ratio, 4);
  n.factor = Num(a / g, 1);
  n.root = Num(root, 4);
  n.bracket = Num(root - tan, 4);
  n.fall_time = Num(s / (v * std::cos(alpha)), 1);
  n.answer = std::to_string(RoundedAnswer(p));
  n.given1 = "h = " + std::to_string(p.height) + " " + U(kMetre) + ",  v = " +
             std::to_string(p.speed) + " " + U(kMetrePerSecond) + ",";
  n.given2 = "α = " + std::to_string(p.angle) + "°,  g = " + Num(g, 2) + " " +
             U(kAcceleration) + ".   " + U(kFind);

  // The whole chain where it fits the sheet's width; shorter forms otherwise.
  const std::string head = U(kHere) + " v²·cos²α " + Eq(a, 1) + " " + n.v2cos2 + " " +
                           U(kSquareSpeed) + ", " + Tg() + " α " + Eq(tan, 4) + " " + n.tan +
                           ", 2gh/(v²·cos²α) ";
  const std::string full = head + "= " + n.two_gh + "/" + n.v2cos2 + " " + Eq(ratio, 4) + " " +
                           n.ratio + ":";
  n.numbers1 = Eq(a, 1) == "=" && Fits(kNumbersX, full) ? full
                                                        : head + Eq(ratio, 4) + " " + n.ratio + ":";
  const std::string m = " " + U(kMetre);
  const std::string first = "·(√[" + n.tan2 + " + " + n.ratio + "] - " + n.tan + ")" + m + " = ";
  const std::string last = n.factor + "·" + n.bracket + m + ".";
  const std::string middle = n.factor + "·(" + n.root + " - " + n.tan + ")" + m + " = ";
  const int fraction_w = std::max(TextWidth(n.v2cos2), TextWidth(Num(g, 2))) + 4;
  const int x = kNumbersX + TextWidth("s = ") + fraction_w;
  n.numbers2 = Fits(x, first + middle + last) ? first + middle + last : first + last;
  return n;
}

namespace {

// The reasoning on the right of the sheet, from the given data to s = x(t).
void DrawReasoning(const SheetNumbers& n) {
  const int x = 306;
  // TRANSLATORS: the heading of the explanation sheet, in letters 16 pixels
  // wide, centred over the right half. Room: 20 columns.
  const std::string heading = U(N_("Как решить задачу"));
  Text(x + (334 - TextWidth(heading, 2)) / 2, 8, heading, kInk, true, 2);

  int y = 34;
  auto line = [&](std::string_view s, int dx = 0, int color = kInk) {
    Text(x + dx, y, s, color);
    y += 12;
  };
  // Every paragraph of the reasoning is a text with its own line ends.
  auto lines = [&](const char* source) {
    for (const std::string& l : SplitLines(U(source))) line(l);
  };
  // TRANSLATORS: before the problem's data on the explanation sheet; the data
  // follow 8 pixels after it. Room: 5 columns.
  const std::string given = U(N_("Дано:"));
  const int data_dx = std::max(48, TextWidth(given) + 8);
  Text(x, y, given, kInk);
  line(n.given1, data_dx);
  line(n.given2, data_dx);
  y += 6;
  // TRANSLATORS: the reasoning on the explanation sheet, in the 8x8 font on
  // the right half; break the lines yourself, keep the symbols. Room: 6 lines
  // of 40 columns.
  lines(N_("В момент сброса бомба имеет скорость\n"
           "самолёта v, направленную под углом α\n"
           "к горизонту вниз; дальше она движется\n"
           "с ускорением g (воздух не учитываем).\n"
           "Начало координат - на земле под точкой\n"
           "сброса, ось x - к цели, ось y - вверх."));
  // TRANSLATORS: introduces the two equations on the explanation sheet. Room: 40 columns.
  lines(N_("Уравнения движения бомбы:"));
  y += 6;
  line("x = v·cos α·t,", 24);
  y += 2;
  line("y = h - v·sin α·t - g·t²/2.", 24);
  y += 6;
  // TRANSLATORS: explanation sheet, before the quadratic equation. Room: 40 columns.
  lines(N_("Бомба падает на землю, когда y = 0:"));
  y += 2;
  line("g·t²/2 + v·sin α·t - h = 0.", 24);
  y += 6;
  // TRANSLATORS: explanation sheet, before the root of the equation. Room: 40 columns.
  lines(N_("Время падения - положительный корень:"));
  y += 14;
  Fraction(Text(x + 24, y, "t = ", kInk), y, "√[v²·sin²α + 2gh] - v·sin α", "g", kInk);
  y += 28;
  // TRANSLATORS: explanation sheet, before the formula for s; keep the
  // symbols. Room: 2 lines of 40 columns.
  lines(N_("За это время бомба сместится по\n"
           "горизонтали на s = x(t) = v·cos α·t:"));
}

// The formula across the sheet on a highlight, the numbers, and the answer in
// the colour that changes with the prompt.
void DrawFormulaAndAnswer(const SheetNumbers& n) {
  int y = 326;
  {
    const std::string root = "·(√[" + Tg() + "²α + 2gh/(v²·cos²α)] - " + Tg() + " α)";
    const int w = TextWidth("s = ") + TextWidth("v²·cos²α") + 4 + TextWidth(root);
    const int left = (pc::kScreenW - w) / 2;
    pc::setfillstyle(pc::SOLID_FILL, kHighlight);
    pc::bar(left - 14, y - 16, left + w + 14, y + 22);
    Frame(left - 14, y - 16, left + w + 14, y + 22, kGrey);
    Text(Fraction(Text(left, y, "s = ", kInk), y, "v²·cos²α", "g", kInk), y, root, kInk);
  }

  const int nx = kNumbersX;
  y = 362;
  Text(nx, y, n.numbers1, kInk);
  y += 30;
  {
    int cx = Text(nx, y, "s = ", kInk);
    cx = Fraction(cx, y, n.v2cos2, Num(kGravity, 2), kInk);
    Text(cx, y, n.numbers2, kInk);
  }
  y += 30;
  // TRANSLATORS: explanation sheet, the time of fall; %s is the time in
  // seconds with one decimal. Room: 50 columns with a five-character number.
  Text(nx, y + 4, Fill(U(N_("Время падения t = s/(v·cos α) ≈ %s с.")), {n.fall_time}), kInk);
  const std::string answer = "s ≈ " + n.answer + " " + U(kMetre);
  const int aw = TextWidth(answer, 2);
  const int ax = 628 - aw - 12;
  Frame(ax - 12, y - 5, ax + aw + 10, y + 19, kAnswer);
  Text(ax, y, answer, kAnswer, true, 2);
}

// The reasoning, the formula, the numbers and the answer. Rows 445 to 460 stay
// empty for the prompt of the explanation screen.
void DrawSolution(const SheetNumbers& n) {
  DrawReasoning(n);
  DrawFormulaAndAnswer(n);
}

}  // namespace

void DrawPhysicsSheet(const Problem& p) {
  SetSheetPalette();
  DrawPhysicsDiagram(p);
  DrawSolution(SheetNumbersOf(p));
}

}  // namespace divebomb
