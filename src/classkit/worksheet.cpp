// The worksheet: a self-contained HTML page of cards to print and cut, one a
// variant with its numbers and room for the pupil, then the teacher's key.
#include "classkit/worksheet.h"
#include "classkit/markup_text.h"

#include <algorithm>
#include <cstdio>

#include "classkit/key_table.h"
#include "classkit/qr_code.h"
#include "lang/language.h"
#include "state/problem.h"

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
    // Each cut line is drawn once: a card draws its right and bottom edges, the
    // page its top and left. The card's text is clipped inside, not its ✂.
    ".page{border-top:0.3mm dashed #555;border-left:0.3mm dashed #555}"
    ".card{border-right:0.3mm dashed #555;border-bottom:0.3mm dashed #555;position:relative;"
    "font-size:10pt}"
    ".inside{position:absolute;inset:0;padding:4mm 5mm;overflow:hidden}"
    ".card h2{font-size:14pt;margin:0 0 2mm}"
    ".card p{margin:0 0 1.5mm;font-size:9pt}"
    ".given{font-size:12pt;margin:1mm 0 1mm;border-collapse:collapse;clear:right}"
    ".given td{padding:0 6mm 0 0;white-space:nowrap}"
    ".fill{position:absolute;left:5mm;right:5mm;bottom:4mm}"
    ".line{border-bottom:0.3mm solid #000;height:6mm;margin-bottom:1mm}"
    ".qr-box{float:right;margin:0 0 1mm 2mm;text-align:center;font-size:6pt;width:26mm}"
    ".qr{display:block;margin:0 auto}"
    // The ✂ just below the card's top line: wholly inside the card, so that
    // neither the card nor the printed page's margin clips it.
    ".scissors{position:absolute;left:1mm;top:0.2mm;font-size:9pt;line-height:1;color:#555;z-index:1}"
    ".key{width:190mm;margin:0 auto;break-before:page;page-break-before:always}"
    ".key table{border-collapse:collapse;width:100%;font-size:9pt}"
    ".key th,.key td{border:0.2mm solid #777;padding:0.6mm 1.5mm;text-align:right}"
    "@media print{.note{display:none}}";


// When EncodeQr gives no code the box is left out and the card is still printed.
std::string QrBox(const AnswerKeyRow& r, const WorksheetOptions& o) {
  const std::string url = VariantUrl(o.url, r.n, o.lang, o.exam);
  const auto qr = EncodeQr(url);
  if (!qr) return "";
  return "<div class=\"qr-box\">" + QrSvg(*qr, 24) + MarkupEscaped(WebQuery(r.n)) + "</div>";
}

// The contents lie in an absolutely positioned block, which adds no height of its own, so the card
// needs the explicit height_mm. Text that does not fit is cut off at that height.
std::string Card(const AnswerKeyRow& r, const WorksheetOptions& o, int height_mm) {
  const ClassTexts& t = TextsFor(o.lang);
  const Problem& p = r.problem;
  std::string c = "<div class=\"card\" style=\"height:" + std::to_string(height_mm) + "mm\">";
  c += "<span class=\"scissors\">✂</span><div class=\"inside\">";
  // The box floats right, so it must come before the text that flows beside it; the table of given
  // values clears it and starts below.
  if (!o.url.empty()) c += QrBox(r, o);
  c += "<h2>" + MarkupEscaped(t.variant) + " " + std::to_string(r.n) + "</h2>";
  c += "<p>" + MarkupEscaped(t.statement) + "</p>";
  c += "<table class=\"given\"><tr><td>" + MarkupEscaped(FormatNumbers(t.given_height, p.height)) +
       "</td><td>" + MarkupEscaped(FormatNumbers(t.given_speed, p.speed)) + "</td></tr><tr><td>α = " +
       std::to_string(p.angle) + "°</td><td>" + MarkupEscaped(t.given_gravity) +
       "</td></tr><tr><td>s — ?</td></tr></table>";
  // The card shows the admitted range only; the exact distance and the hit bounds appear in
  // KeyPages.
  c += "<p>" + MarkupEscaped(t.question) + " " +
       MarkupEscaped(FormatNumbers(t.admitted, r.range_min, r.range_max)) + "</p>";
  // The style pins this block to the card's bottom. The last three closing tags end it, the inner
  // block and the card.
  c += "<div class=\"fill\">" + MarkupEscaped(t.name_field) + "<div class=\"line\"></div>" +
       MarkupEscaped(t.answer_field) + "<div class=\"line\"></div></div></div></div>";
  return c;
}

// All rows go into one table, which the style starts on a new page and the browser breaks as
// needed.
std::string KeyPages(const std::vector<AnswerKeyRow>& rows, Lang lang) {
  const ClassTexts& t = TextsFor(lang);
  std::string k = "<div class=\"key\"><h2>" + MarkupEscaped(t.key_title) + "</h2><p>" +
                  MarkupEscaped(t.key_note) + "</p><table><tr>";
  // The literal is wrapped so that the list has a single element type. The headings must keep the
  // order of the cells printed below.
  for (std::string_view c : {t.variant, t.h_column, t.v_column, std::string_view("α, °"), t.s_column})
    k += "<th>" + MarkupEscaped(c) + "</th>";
  k += "<th>" + MarkupEscaped(t.hit_column) + "</th></tr>";
  char buf[256];
  for (const AnswerKeyRow& r : rows) {
    // The temporary string from OneDecimal lives until the call ends, so its c_str() is valid
    // here. snprintf would cut a row longer than buf, so a new text column needs a look at the
    // size.
    std::snprintf(buf, sizeof buf,
                  "<tr><td>%d</td><td>%d</td><td>%d</td><td>%d</td><td>%s</td><td>%d–%d</td></tr>",
                  r.n, r.problem.height, r.problem.speed, r.problem.angle,
                  OneDecimal(r.exact, lang).c_str(), r.hit_min, r.hit_max);
    k += buf;
  }
  return k + "</table></div>";
}

}  // namespace

// With variant 7, BASE gets ?variant=7 and BASE?x=1 gets &variant=7. The joining character is one
// byte either way, which CardBaseMax relies on.
std::string VariantUrl(const std::string& base, int n, Lang lang, bool exam) {
  const char join = base.find('?') == std::string::npos ? '?' : '&';
  return base + join + "variant=" + std::to_string(n) + "&lang=" + std::string(lang.code) +
         (exam ? "&exam" : "");
}

namespace {

// The length of the longest of the cards' addresses: variant 999 and the
// longest language code.
size_t LongestCardAddress(const std::string& base, bool exam) {
  size_t code = 0;
  for (const lang::Language& l : lang::Languages()) code = std::max(code, l.code.size());
  // The address is built with Ru, then its code's length is exchanged for the longest one: with
  // codes of 2 and 5 bytes the result is 3 more than the address built.
  return VariantUrl(base, kVariantMax, Lang::Ru, exam).size() - Lang::Ru.code.size() + code;
}

}  // namespace

// An empty base is kNotHttp here, although WorksheetHtml takes it to mean no QR codes, so a caller
// must tell the two apart first.
AddressFault CardAddressFault(const std::string& base, bool exam) {
  const size_t colon = base.find(':');
  std::string scheme;
  // Lowers ASCII letters only, whatever the locale, so HTTPS passes as https. Without a colon the
  // whole base is copied, and the test below then refuses it.
  for (char c : base.substr(0, colon)) scheme += char(c >= 'A' && c <= 'Z' ? c + 32 : c);
  if (colon == std::string::npos || (scheme != "http" && scheme != "https") ||
      base.compare(colon, 3, "://") != 0)
    return AddressFault::kNotHttp;
  // An address of exactly kCardAddressMax bytes still passes.
  return LongestCardAddress(base, exam) > kCardAddressMax ? AddressFault::kTooLong : AddressFault::kNone;
}

// What VariantUrl appends does not depend on the base's length, so measuring an empty base gives
// the overhead. If the longest code has 2 bytes that is 18 + 2 = 20, leaving 193 bytes, or 188
// with &exam.
size_t CardBaseMax(bool exam) { return kCardAddressMax - LongestCardAddress("", exam); }

std::string CardAddressError(const std::string& base, bool exam) {
  switch (CardAddressFault(base, exam)) {
    case AddressFault::kNone: return {};
    case AddressFault::kNotHttp: return "the cards' address must be an http:// or https:// address";
    // Leaves the switch for the message below, the only one that needs numbers.
    case AddressFault::kTooLong: break;
  }
  return "too long for the cards' QR codes: a card's address may have at most " +
         std::to_string(kCardAddressMax) + " bytes, so this one at most " +
         std::to_string(CardBaseMax(exam)) + " (it has " + std::to_string(base.size()) + ")";
}

// Rows keep their order on the cards and in the key. With no rows the page holds just the note and
// an empty key table.
std::string WorksheetHtml(const std::vector<AnswerKeyRow>& rows, const WorksheetOptions& o) {
  const ClassTexts& t = TextsFor(o.lang);
  const std::string title = MarkupEscaped(t.sheet_title);
  // The loop below steps by this value, so zero would never end it.
  const int per_page = o.per_page < 1 ? 1 : o.per_page;
  // Two columns, so the row count is rounded up: 6 cards make 3 rows of 85 mm, and 7 make 4 rows
  // of 63 mm. The division rounds down, which keeps the rows within 255 mm.
  const int height_mm = 255 / ((per_page + 1) / 2);
  std::string h = "<!DOCTYPE html><html lang=\"" + std::string(o.lang.code) +
                  "\"><head><meta charset=\"utf-8\"><title>" + title + "</title><style>" + kStyle +
                  "</style></head><body><p class=\"note\">" + title + "</p>";
  for (size_t i = 0; i < rows.size(); i += size_t(per_page)) {
    h += "<div class=\"page\">";
    // The last page may hold fewer cards, hence both bounds.
    for (size_t j = i; j < rows.size() && j < i + size_t(per_page); ++j)
      h += Card(rows[j], o, height_mm);
    h += "</div>";
  }
  return h + KeyPages(rows, o.lang) + "</body></html>\n";
}

}  // namespace divebomb
