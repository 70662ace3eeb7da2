// The worksheet: a self-contained HTML page of cards to print and cut, one a
// variant with its numbers and room for the pupil, then the teacher's key.
#include "classkit/worksheet.h"

#include <cstdio>

#include "classkit/key_table.h"
#include "classkit/qr_code.h"

namespace divebomb {

namespace {

// No page size is set, so the browser's paper (A4 or Letter) is used; the
// cards' sizes fit both: 2 columns within 190 mm, the rows within 255 mm.
const char kStyle[] =
    "@page{margin:10mm}"
    "*{box-sizing:border-box}"
    "body{font-family:'DejaVu Sans',Arial,sans-serif;margin:0;color:#000;background:#fff}"
    ".note{margin:8mm;font-size:11pt}"
    ".page{display:grid;grid-template-columns:95mm 95mm;width:190mm;margin:0 auto;"
    "break-after:page;page-break-after:always}"
    ".card{border:0.3mm dashed #555;padding:4mm 5mm;position:relative;overflow:hidden;"
    "font-size:10pt}"
    ".card h2{font-size:14pt;margin:0 0 2mm}"
    ".card p{margin:0 0 1.5mm;font-size:9pt}"
    ".given{font-size:12pt;margin:1mm 0 1mm;border-collapse:collapse;clear:right}"
    ".given td{padding:0 6mm 0 0;white-space:nowrap}"
    ".fill{position:absolute;left:5mm;right:5mm;bottom:4mm}"
    ".line{border-bottom:0.3mm solid #000;height:6mm;margin-bottom:1mm}"
    ".qr-box{float:right;margin:0 0 1mm 2mm;text-align:center;font-size:6pt;width:26mm}"
    ".qr{display:block;margin:0 auto}"
    ".scissors{position:absolute;left:-1mm;top:-2.6mm;font-size:9pt;color:#555}"
    ".key{width:190mm;margin:0 auto;break-before:page;page-break-before:always}"
    ".key table{border-collapse:collapse;width:100%;font-size:9pt}"
    ".key th,.key td{border:0.2mm solid #777;padding:0.6mm 1.5mm;text-align:right}"
    "@media print{.note{display:none}}";

// Only the four ASCII characters that HTML text and double-quoted attributes give meaning to are
// replaced. UTF-8 text passes through unchanged, since the bytes of a multi-byte character never
// equal an ASCII one.
std::string Escape(const std::string& s) {
  std::string out;
  for (char c : s) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

// The template must take two int conversions at most, as a and b are all that is passed. Text
// beyond 255 bytes is cut off by snprintf, never written past buf.
std::string Format(const char* format, int a, int b) {
  char buf[256];
  std::snprintf(buf, sizeof buf, format, a, b);
  return buf;
}

std::string QrBox(const AnswerKeyRow& r, const WorksheetOptions& o) {
  const std::string url = VariantUrl(o.url, r.n, o.lang);
  const auto qr = EncodeQr(url);
  // An address that EncodeQr gives no code for costs the card its QR box only; the rest of the
  // card is still printed.
  if (!qr) return "";
  return "<div class=\"qr-box\">" + QrSvg(*qr, 24) + Escape(WebQuery(r.n)) + "</div>";
}

// Builds one card of a fixed height. The style hides what does not fit, so longer texts are
// clipped at the border and do not push the rows below onto another sheet.
std::string Card(const AnswerKeyRow& r, const WorksheetOptions& o, int height_mm) {
  const ClassTexts& t = TextsFor(o.lang);
  const Problem& p = r.problem;
  const std::string m = t.m, ms = t.m_s;
  std::string c = "<div class=\"card\" style=\"height:" + std::to_string(height_mm) + "mm\">";
  c += "<span class=\"scissors\">✂</span>";
  // The box floats right, so it must come before the heading for the heading and statement to run
  // beside it. The table of given values has clear:right and starts below it.
  if (!o.url.empty()) c += QrBox(r, o);
  c += "<h2>" + std::string(t.variant) + " " + std::to_string(r.n) + "</h2>";
  c += "<p>" + std::string(t.statement) + "</p>";
  c += "<table class=\"given\"><tr><td>h = " + std::to_string(p.height) + " " + m +
       "</td><td>v = " + std::to_string(p.speed) + " " + ms + "</td></tr><tr><td>α = " +
       std::to_string(p.angle) + "°</td><td>s — ?</td></tr></table>";
  // The pupil sees range_min to range_max here, while the teacher's key prints hit_min to hit_max,
  // so the two ranges must not be swapped.
  c += "<p>" + std::string(t.question) + " " + Format(t.admitted, r.range_min, r.range_max) + "</p>";
  // This block is placed absolutely at the card's bottom edge, so the name and answer lines sit at
  // the same height on every card, whatever the length of the text above.
  c += "<div class=\"fill\">" + std::string(t.name_field) + "<div class=\"line\"></div>" +
       t.answer_field + "<div class=\"line\"></div></div></div>";
  return c;
}

// Starts on a new sheet through the .key style, so the answers can be kept apart from the cards.
// With no rows it is still written, as a title, a note and a table with a header only.
std::string KeyPages(const std::vector<AnswerKeyRow>& rows, const ClassTexts& t) {
  std::string k = "<div class=\"key\"><h2>" + std::string(t.key_title) + "</h2><p>" + t.key_note +
                  "</p><table><tr><th>" + t.variant + "</th><th>h, " + t.m + "</th><th>v, " +
                  t.m_s + "</th><th>α, °</th><th>s, " + t.m + "</th><th>" + t.answer_field +
                  " …</th></tr>";
  char buf[256];
  for (const AnswerKeyRow& r : rows) {
    // The row holds nothing but numbers, so it needs no escaping. The exact distance is rounded to
    // one decimal: 1234.56 prints as 1234.6.
    std::snprintf(buf, sizeof buf,
                  "<tr><td>%d</td><td>%d</td><td>%d</td><td>%d</td><td>%.1f</td><td>%d–%d</td></tr>",
                  r.n, r.problem.height, r.problem.speed, r.problem.angle, r.exact, r.hit_min,
                  r.hit_max);
    k += buf;
  }
  return k + "</table></div>";
}

}  // namespace

// A base without a query gets '?', as in BASE?variant=7&lang=..., and BASE?x=1 becomes
// BASE?x=1&variant=7&lang=... The result is a plain address, not yet escaped for HTML.
std::string VariantUrl(const std::string& base, int n, Lang lang) {
  const char join = base.find('?') == std::string::npos ? '?' : '&';
  return base + join + "variant=" + std::to_string(n) + "&lang=" + TextsFor(lang).code;
}

std::string WorksheetHtml(const std::vector<AnswerKeyRow>& rows, const WorksheetOptions& o) {
  const ClassTexts& t = TextsFor(o.lang);
  // A count below 1 becomes 1. With 0 the height below would divide by zero, and the loop over the
  // pages would never move on.
  const int per_page = o.per_page < 1 ? 1 : o.per_page;
  // Two cards share a row, so the count is halved rounding up: 6 cards make 3 rows of 85 mm, and 7
  // make 4 rows of 63 mm. The division rounds down, so the rows together stay within 255 mm.
  const int height_mm = 255 / ((per_page + 1) / 2);
  std::string h = "<!DOCTYPE html><html lang=\"" + std::string(t.code) +
                  "\"><head><meta charset=\"utf-8\"><title>" + t.sheet_title + "</title><style>" +
                  kStyle + "</style></head><body><p class=\"note\">" + t.sheet_title + "</p>";
  // Each pass fills one printed page, and the last may be short: 14 rows at 6 a page give 6, 6 and
  // 2 cards. The inner loop's test against rows.size() stops it there.
  for (size_t i = 0; i < rows.size(); i += size_t(per_page)) {
    h += "<div class=\"page\">";
    for (size_t j = i; j < rows.size() && j < i + size_t(per_page); ++j)
      h += Card(rows[j], o, height_mm);
    h += "</div>";
  }
  return h + KeyPages(rows, t) + "</body></html>\n";
}

}  // namespace divebomb
