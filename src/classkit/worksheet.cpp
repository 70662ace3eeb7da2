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

std::string Escape(std::string_view s) {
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

std::string QrBox(const AnswerKeyRow& r, const WorksheetOptions& o) {
  const std::string url = VariantUrl(o.url, r.n, o.lang);
  const auto qr = EncodeQr(url);
  if (!qr) return "";
  return "<div class=\"qr-box\">" + QrSvg(*qr, 24) + Escape(WebQuery(r.n)) + "</div>";
}

std::string Card(const AnswerKeyRow& r, const WorksheetOptions& o, int height_mm) {
  const ClassTexts& t = TextsFor(o.lang);
  const Problem& p = r.problem;
  std::string c = "<div class=\"card\" style=\"height:" + std::to_string(height_mm) + "mm\">";
  c += "<span class=\"scissors\">✂</span>";
  if (!o.url.empty()) c += QrBox(r, o);
  c += "<h2>" + Escape(t.variant) + " " + std::to_string(r.n) + "</h2>";
  c += "<p>" + Escape(t.statement) + "</p>";
  c += "<table class=\"given\"><tr><td>" + Escape(FormatNumbers(t.given_height, p.height)) +
       "</td><td>" + Escape(FormatNumbers(t.given_speed, p.speed)) + "</td></tr><tr><td>α = " +
       std::to_string(p.angle) + "°</td><td>s — ?</td></tr></table>";
  c += "<p>" + Escape(t.question) + " " +
       Escape(FormatNumbers(t.admitted, r.range_min, r.range_max)) + "</p>";
  c += "<div class=\"fill\">" + Escape(t.name_field) + "<div class=\"line\"></div>" +
       Escape(t.answer_field) + "<div class=\"line\"></div></div></div>";
  return c;
}

std::string KeyPages(const std::vector<AnswerKeyRow>& rows, Lang lang) {
  const ClassTexts& t = TextsFor(lang);
  std::string k = "<div class=\"key\"><h2>" + Escape(t.key_title) + "</h2><p>" +
                  Escape(t.key_note) + "</p><table><tr>";
  for (std::string_view c : {t.variant, t.h_column, t.v_column, std::string_view("α, °"), t.s_column})
    k += "<th>" + Escape(c) + "</th>";
  k += "<th>" + Escape(t.answer_field) + " …</th></tr>";
  char buf[256];
  for (const AnswerKeyRow& r : rows) {
    std::snprintf(buf, sizeof buf,
                  "<tr><td>%d</td><td>%d</td><td>%d</td><td>%d</td><td>%s</td><td>%d–%d</td></tr>",
                  r.n, r.problem.height, r.problem.speed, r.problem.angle,
                  OneDecimal(r.exact, lang).c_str(), r.hit_min, r.hit_max);
    k += buf;
  }
  return k + "</table></div>";
}

}  // namespace

std::string VariantUrl(const std::string& base, int n, Lang lang) {
  const char join = base.find('?') == std::string::npos ? '?' : '&';
  return base + join + "variant=" + std::to_string(n) + "&lang=" + std::string(lang.code);
}

std::string WorksheetHtml(const std::vector<AnswerKeyRow>& rows, const WorksheetOptions& o) {
  const ClassTexts& t = TextsFor(o.lang);
  const std::string title = Escape(t.sheet_title);
  const int per_page = o.per_page < 1 ? 1 : o.per_page;
  const int height_mm = 255 / ((per_page + 1) / 2);
  std::string h = "<!DOCTYPE html><html lang=\"" + std::string(o.lang.code) +
                  "\"><head><meta charset=\"utf-8\"><title>" + title + "</title><style>" + kStyle +
                  "</style></head><body><p class=\"note\">" + title + "</p>";
  for (size_t i = 0; i < rows.size(); i += size_t(per_page)) {
    h += "<div class=\"page\">";
    for (size_t j = i; j < rows.size() && j < i + size_t(per_page); ++j)
      h += Card(rows[j], o, height_mm);
    h += "</div>";
  }
  return h + KeyPages(rows, o.lang) + "</body></html>\n";
}

}  // namespace divebomb
