// Turns compiled message catalogues (.mo files from msgfmt) into a C++ source
// with one sorted table a language, which src/lang/catalog.cpp searches; with
// --js, into the web pages' own texts (those their scripts mark T('...'),
// keyed by a hash of the source for the pupil's page); with
// --pack, into the index page's language pack (lang-CODE.bin) and with --ids
// into the table of texts the program looks up in such packs. A text with a
// context keeps its .mo key, "context\x04text"; a counted text is keyed by its
// singular and carries its plural forms, with the catalogue's Plural-Forms rule.
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

uint32_t Word(const std::string& d, size_t at, bool swap) {
  if (at + 4 > d.size()) return 0;
  uint32_t v = 0;
  for (int k = 0; k < 4; ++k) v |= uint32_t(uint8_t(d[at + size_t(k)])) << (8 * k);
  return swap ? __builtin_bswap32(v) : v;
}

// A .mo file: magic, revision, count, offsets of the original and translated
// string tables; each table entry is a length and an offset.
bool ReadMo(const char* path, Entries& out, std::string* header = nullptr) {
  std::ifstream f(path, std::ios::binary);
  const std::string d((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  if (d.size() < 28) return false;
  const bool swap = Word(d, 0, false) != 0x950412deu;
  if (Word(d, 0, swap) != 0x950412deu) return false;
  const uint32_t n = Word(d, 8, swap), ids = Word(d, 12, swap), strs = Word(d, 16, swap);
  for (uint32_t i = 0; i < n; ++i) {
    const auto text = [&](uint32_t table) {
      const uint32_t len = Word(d, table + 8 * i, swap), at = Word(d, table + 8 * i + 4, swap);
      return at + uint64_t(len) <= d.size() ? d.substr(at, len) : std::string();
    };
    const std::string id = text(ids), str = text(strs);
    if (id.empty() && header) *header = str;
    if (!id.empty() && !str.empty()) out.emplace_back(id, str);  // the header has an empty id
  }
  std::sort(out.begin(), out.end());
  return true;
}

// A counted text's .mo id is "singular\0plural"; the program looks it up by
// the singular.
bool Counted(const std::string& id) { return id.find('\0') != std::string::npos; }
std::string Key(const std::string& id) { return id.substr(0, id.find('\0')); }
// The plural forms of a counted text's translation, NUL-separated in the .mo.
std::vector<std::string> Forms(const std::string& str) {
  std::vector<std::string> forms;
  for (size_t at = 0;;) {
    const size_t end = str.find('\0', at);
    forms.push_back(str.substr(at, end == std::string::npos ? end : end - at));
    if (end == std::string::npos) return forms;
    at = end + 1;
  }
}

// The C expression of the header's "Plural-Forms: nplurals=N; plural=EXPR;",
// or "" when the header has none or it holds more than a rule of n may.
std::string PluralRule(const std::string& header) {
  const size_t line = header.find("Plural-Forms:");
  const size_t at = line == std::string::npos ? line : header.find("plural=", header.find("nplurals", line) + 1);
  if (at == std::string::npos) return "";
  const size_t end = header.find_first_of(";\n", at);
  const std::string rule = header.substr(at + 7, end == std::string::npos ? end : end - at - 7);
  if (rule.find_first_not_of("n0123456789 ()?:%!=<>&|+-*/") != std::string::npos) return "";
  return rule;
}

// The header's "Last-Translator:" value, or "".
std::string Translator(const std::string& header) {
  const size_t at = header.find("Last-Translator:");
  if (at == std::string::npos) return "";
  const size_t from = header.find_first_not_of(' ', at + 16), end = header.find('\n', at);
  return from == std::string::npos || from >= end ? "" : header.substr(from, end - from);
}

std::string Quoted(const std::string& s) {
  std::string q = "\"";
  for (unsigned char c : s) {
    if (c == '"' || c == '\\') {
      q += '\\';
      q += char(c);
    } else if (c >= 0x20 && c < 0x7F) {
      q += char(c);
    } else {
      char b[8];
      std::snprintf(b, sizeof b, "\\%03o", c);
      q += b;
    }
  }
  return q + "\"";
}

std::string JsQuoted(const std::string& s) {
  std::string q = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') q += '\\';
    if (c == '\n') {
      q += "\\n";
    } else if (static_cast<unsigned char>(c) < 0x20) {  // the context's \x04: JSON wants it escaped
      char b[8];
      std::snprintf(b, sizeof b, "\\u%04x", static_cast<unsigned char>(c));
      q += b;
    } else {
      q += c;
    }
  }
  return q + "\"";
}

// The keys of the texts marked in the scripts, given as one path or as paths
// joined by commas: T('text'), PT('context', 'text') and NT('one', 'other', n)
// (single quotes, no escapes).
std::vector<std::string> MarkedTexts(const char* paths) {
  std::string js;
  const std::string list(paths);
  for (size_t at = 0; at <= list.size();) {
    const size_t comma = std::min(list.find(',', at), list.size());
    std::ifstream f(list.substr(at, comma - at));
    js.append(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    js += '\n';
    at = comma + 1;
  }
  // The quoted text that starts at or after at; "" and npos past the end.
  const auto quoted = [&js](size_t& at) {
    const size_t open = js.find('\'', at);
    const size_t close = open == std::string::npos ? open : js.find('\'', open + 1);
    if (close == std::string::npos) {
      at = close;
      return std::string();
    }
    at = close + 1;
    return js.substr(open + 1, close - open - 1);
  };
  std::vector<std::string> out;
  for (const std::string mark : {"T('", "PT('", "NT('"}) {
    for (size_t at = js.find(mark); at != std::string::npos; at = js.find(mark, at + 1)) {
      if (at > 0 && (std::isalnum(static_cast<unsigned char>(js[at - 1])) || js[at - 1] == '_')) continue;
      size_t next = at;
      std::string key = quoted(next);
      if (mark == "PT('" && next != std::string::npos) key += '\x04' + quoted(next);
      if (next != std::string::npos) out.push_back(key);
    }
  }
  return out;
}

bool SplitCodeAndFile(const std::string& arg, std::string& code, Entries& e,
                      std::string* header = nullptr) {
  const size_t colon = arg.find(':');
  if (colon == std::string::npos || !ReadMo(arg.c_str() + colon + 1, e, header)) {
    std::fprintf(stderr, "mogen: %s is not CODE:FILE.mo of a readable catalogue\n", arg.c_str());
    return false;
  }
  code = arg.substr(0, colon);
  return true;
}

// The key by which the pupil's page looks a text up: FNV-1a over its UTF-8,
// in base 36, as page.js computes it (a pack is then no bigger for its
// Russian keys).
std::string HashKey(const std::string& text) {
  uint32_t h = 2166136261u;
  for (unsigned char c : text) h = (h ^ c) * 16777619u;
  std::string out;
  do {
    out.insert(out.begin(), "0123456789abcdefghijklmnopqrstuvwxyz"[h % 36]);
    h /= 36;
  } while (h);
  return out;
}

// Whether two of the marked texts share a hashed key (the build then stops).
bool KeysCollide(const std::vector<std::string>& marked) {
  std::vector<std::pair<std::string, std::string>> keys;
  for (const std::string& m : marked) keys.emplace_back(HashKey(m), m);
  std::sort(keys.begin(), keys.end());
  for (size_t i = 1; i < keys.size(); ++i)
    if (keys[i].first == keys[i - 1].first && keys[i].second != keys[i - 1].second) {
      std::fprintf(stderr, "mogen: %s and %s have the same key\n", keys[i].second.c_str(),
                   keys[i - 1].second.c_str());
      return true;
    }
  return false;
}

// The page's texts of one catalogue as a JSON object, {"source": "translation",
// "counted source": ["form", ...], ...}, keyed by the source or by its HashKey:
// an entry a line, or with no spaces at all (compact, for a language pack).
std::string PageTextsJson(const Entries& e, const std::vector<std::string>& marked, bool hashed,
                          bool compact = false) {
  const std::string comma = compact ? "," : ", ", colon = compact ? ":" : ": ";
  const std::string line = compact ? "" : "\n    ";
  std::string o = "{";
  const char* sep = "";
  for (const auto& [id, str] : e)
    if (std::find(marked.begin(), marked.end(), Key(id)) != marked.end()) {
      std::string value = JsQuoted(str);
      if (Counted(id)) {
        value = "[";
        for (const std::string& form : Forms(str)) value += (value.size() > 1 ? comma : "") + JsQuoted(form);
        value += "]";
      }
      o += sep + line + JsQuoted(hashed ? HashKey(Key(id)) : Key(id)) + colon + value;
      sep = ",";
    }
  return o + "}";
}

// var DIVEBOMB_PAGE_TEXTS = {"en": {"source": "translation", ...}, ...};
// and, when the scripts count something, each language's plural rule:
// var DIVEBOMB_PLURALS = {"en": function (n) { return +(n != 1); }, ...};
// --page-js keys the texts by their HashKey, for the pupil's page.
int PageTexts(int argc, char** argv) {
  const bool hashed = std::string(argv[1]) == "--page-js";
  const std::vector<std::string> marked = MarkedTexts(argv[3]);
  if (hashed && KeysCollide(marked)) return 1;
  std::ofstream o(argv[2]);
  o << "// Generated by mogen from the compiled catalogues; do not edit.\n"
       "var DIVEBOMB_PAGE_TEXTS = {\n";
  std::string plurals;
  bool counts = false;
  for (int i = 4; i < argc; ++i) {
    std::string code, header;
    Entries e;
    if (!SplitCodeAndFile(argv[i], code, e, &header)) return 1;
    o << "  " << JsQuoted(code) << ": " << PageTextsJson(e, marked, hashed) << (i + 1 < argc ? "," : "") << "\n";
    const std::string rule = PluralRule(header);
    if (!rule.empty())
      plurals += (plurals.empty() ? "\n  " : ",\n  ") + JsQuoted(code) + ": function (n) { return +(" + rule + "); }";
    for (const auto& entry : e)
      counts = counts || (Counted(entry.first) &&
                          std::find(marked.begin(), marked.end(), Key(entry.first)) != marked.end());
  }
  o << "};\n";
  if (counts) o << "var DIVEBOMB_PLURALS = {" << plurals << "\n};\n";
  return o ? 0 : 1;
}

// The C++ tables of the catalogues.
int Tables(const char* out, const std::vector<std::string>& args) {
  std::ofstream o(out);
  o << "// Generated by mogen from the compiled catalogues; do not edit.\n"
       "#include \"lang/catalog.h\"\n\nnamespace lang {\nnamespace {\n";
  std::vector<std::pair<std::string, size_t>> catalogs;
  std::vector<bool> ruled;
  std::vector<std::string> translators;
  for (const std::string& arg : args) {
    std::string code, header;
    Entries e;
    if (!SplitCodeAndFile(arg, code, e, &header)) return 1;
    const std::string rule = PluralRule(header);
    ruled.push_back(!rule.empty());
    translators.push_back(Translator(header));
    if (!rule.empty())
      o << "int Plural_" << code << "(unsigned long n) {\n  return int(" << rule << ");\n}\n";
    o << "const CatalogEntry k_" << code << "[] = {\n";
    for (const auto& [id, str] : e) {
      if (!Counted(id)) {
        o << "    {" << Quoted(id) << ",\n     " << Quoted(str) << "},\n";
        continue;
      }
      // Each form ended by a NUL within the literal (which adds the last's).
      std::string forms;
      for (const std::string& form : Forms(str)) forms += form + '\0';
      forms.pop_back();
      o << "    {" << Quoted(Key(id)) << ",\n     " << Quoted(forms) << ", " << Forms(str).size() << "},\n";
    }
    if (e.empty()) o << "    {\"\", \"\"},\n";
    o << "};\n";
    catalogs.emplace_back(code, e.size());
  }
  o << "}  // namespace\n\nextern const Catalog kCatalogs[] = {\n";
  for (size_t i = 0; i < catalogs.size(); ++i) {
    const auto& [code, n] = catalogs[i];
    o << "    {\"" << code << "\", k_" << code << ", " << n << ", "
      << (ruled[i] ? "Plural_" + code : std::string("nullptr")) << ", " << Quoted(translators[i]) << "},\n";
  }
  if (catalogs.empty()) o << "    {\"\", nullptr, 0},\n";
  o << "};\nextern const size_t kCatalogCount = " << catalogs.size() << ";\n}  // namespace lang\n";
  return o ? 0 : 1;
}

// The sorted texts of all the catalogues given (CODE:FILE.mo each), and their
// hash (FNV-1a over each text and its NUL): a pack fits the program whose
// table has the same.
bool PackIds(char** args, int n, std::vector<std::string>& ids, uint32_t& hash) {
  for (int i = 0; i < n; ++i) {
    std::string code;
    Entries e;
    if (!SplitCodeAndFile(args[i], code, e)) return false;
    for (const auto& entry : e) {
      if (Counted(entry.first)) {
        std::fprintf(stderr, "mogen: a language pack cannot carry the counted text %s\n",
                     Key(entry.first).c_str());
        return false;
      }
      ids.push_back(entry.first);
    }
  }
  std::sort(ids.begin(), ids.end());
  ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
  hash = 2166136261u;
  for (const std::string& id : ids)
    for (size_t k = 0; k <= id.size(); ++k) hash = (hash ^ uint8_t(id.c_str()[k])) * 16777619u;
  return true;
}

void Put32(std::string& o, uint32_t v) {
  for (int k = 0; k < 4; ++k) o += char(v >> (8 * k));
}

// mogen --ids OUT.cpp CODE:WEB.mo...: the table the index page's program keeps.
int IdTable(int argc, char** argv) {
  std::vector<std::string> ids;
  uint32_t hash = 0;
  if (!PackIds(argv + 3, argc - 3, ids, hash)) return 1;
  std::ofstream o(argv[2]);
  o << "// Generated by mogen from the compiled catalogues; do not edit.\n"
       "#include \"hosts/web/language_pack.h\"\n\nnamespace pc {\n"
       "extern const char* const kPackIds[] = {\n";
  for (const std::string& id : ids) o << "    " << Quoted(id) << ",\n";
  o << "    nullptr};\nextern const size_t kPackIdCount = " << ids.size()
    << ";\nextern const uint32_t kPackIdHash = " << hash << "u;\n}  // namespace pc\n";
  return o ? 0 : 1;
}

// mogen --pack OUT.bin PAGE.js FONTS CODE:WEB.mo CODE:FULL.mo CODE:WEB.mo...
// "DBP1", the page's texts (a length and JSON), then what the program reads:
// the ids' hash, the count and one translation a text (NUL-terminated, empty
// when it has none), the fonts' length and the fonts of the language's code
// page as fontpack writes them (FONTS, an empty file for 866).
int Pack(int argc, char** argv) {
  std::vector<std::string> ids;
  uint32_t hash = 0;
  std::string code;
  Entries web, full;
  if (argc < 8 || !SplitCodeAndFile(argv[5], code, web) || !SplitCodeAndFile(argv[6], code, full) ||
      !PackIds(argv + 7, argc - 7, ids, hash))
    return 1;
  std::ifstream f(argv[4], std::ios::binary);
  const std::string fonts((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  const std::vector<std::string> marked = MarkedTexts(argv[3]);
  if (KeysCollide(marked)) return 1;
  const std::string json = PageTextsJson(full, marked, true, true);
  std::string o = "DBP1";
  Put32(o, uint32_t(json.size()));
  o += json;
  Put32(o, hash);
  Put32(o, uint32_t(ids.size()));
  for (const std::string& id : ids) {
    const auto e = std::lower_bound(web.begin(), web.end(), std::make_pair(id, std::string()));
    if (e != web.end() && e->first == id) o += e->second;
    o += '\0';
  }
  Put32(o, uint32_t(fonts.size()));
  o += fonts;
  std::ofstream out(argv[2], std::ios::binary);
  out << o;
  return out ? 0 : 1;
}

}  // namespace

// mogen OUT.cpp CODE:FILE.mo...
// mogen --js OUT.js PAGE.js CODE:FILE.mo...  (--page-js: keyed by HashKey)
// mogen --ids OUT.cpp CODE:WEB.mo...
// mogen --pack OUT.bin PAGE.js FONTS CODE:WEB.mo CODE:FULL.mo CODE:WEB.mo...
int main(int argc, char** argv) {
  if (argc >= 4 && (std::string(argv[1]) == "--js" || std::string(argv[1]) == "--page-js"))
    return PageTexts(argc, argv);
  if (argc >= 3 && std::string(argv[1]) == "--ids") return IdTable(argc, argv);
  if (argc >= 3 && std::string(argv[1]) == "--pack") return Pack(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: mogen OUT.cpp CODE:FILE.mo... | "
                         "mogen --js OUT.js PAGE.js CODE:FILE.mo...\n");
    return 2;
  }
  return Tables(argv[1], std::vector<std::string>(argv + 2, argv + argc));
}
