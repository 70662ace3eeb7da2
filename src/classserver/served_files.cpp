// The class server's files: the web build's, read once at start, and its own
// built-in pages; the policy with the hashes of the inline scripts and styles.
#include "classserver/served_files.h"

#include <dirent.h>
#include <openssl/evp.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace divebomb {

// Fills a table from URL path to type and body once, in the ServedFiles constructor, after which
// Find only looks paths up and no request reads the disk. The constructor's order counts:
// index.html gets its extra scripts and the built-in pages join the table before the inline hashes
// are taken, so the policy fits the bodies as served. The type given here also decides which files
// are searched for inline scripts and styles.
std::string ContentTypeOf(const std::string& name) {
  const auto ends = [&](const char* e) {
    const std::string s(e);
    // The size test comes first, as the subtraction would wrap round for a name shorter than the
    // ending and compare would throw.
    return name.size() >= s.size() && name.compare(name.size() - s.size(), s.size(), s) == 0;
  };
  if (ends(".html")) return "text/html; charset=utf-8";
  if (ends(".js")) return "text/javascript; charset=utf-8";
  if (ends(".css")) return "text/css; charset=utf-8";
  if (ends(".png")) return "image/png";
  if (ends(".svg")) return "image/svg+xml";
  if (ends(".webmanifest")) return "application/manifest+json";
  return "application/octet-stream";
}

namespace {

std::string Sha256Base64(const std::string& text) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned len = 0;
  EVP_Digest(text.data(), text.size(), digest, &len, EVP_sha256(), nullptr);
  // Base64 makes 4 characters of every 3 bytes begun, plus a closing zero: the 32 bytes of SHA-256
  // take 44 characters and the zero.
  unsigned char b64[4 * ((EVP_MAX_MD_SIZE + 2) / 3) + 1];
  EVP_EncodeBlock(b64, digest, int(len));
  return reinterpret_cast<const char*>(b64);
}

std::string ReadWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The web build's names that pupils load; its teacher's page is not served.
std::vector<std::string> WebBuildNames(const std::string& dir) {
  // These must all exist, since ReadWhole throws for a missing one and the server does not start;
  // the language files below are taken as found.
  std::vector<std::string> names = {"index.html", "index.js", "index.lzma.bin",
                                    "manifest.webmanifest", "sw.js", "icon-192.png",
                                    "icon-512.png"};
  if (DIR* d = opendir(dir.c_str())) {
    while (const dirent* e = readdir(d)) {
      const std::string n = e->d_name;
      // The two fixed parts make 9 characters, so "lang-de.bin" passes and "lang-.bin" does not.
      if (n.rfind("lang-", 0) == 0 && n.size() > 9 && n.compare(n.size() - 4, 4, ".bin") == 0)
        names.push_back(n);
    }
    closedir(d);
  }
  return names;
}

// Loaded by src, so they need no hash: the policy's 'self' admits them.
constexpr const char* kPupilScript =
    "<script src=\"class/class_texts.js\"></script><script src=\"class/class_lang.js\"></script>"
    "<script src=\"class/pupil.js\"></script>";

}  // namespace

std::string InlineHashes(const std::string& html, const std::string& tag) {
  std::string out;
  const std::string open = "<" + tag, close = "</" + tag + ">";
  for (size_t at = html.find(open); at != std::string::npos; at = html.find(open, at + 1)) {
    const size_t gt = html.find('>', at);
    if (gt == std::string::npos) break;
    const std::string head = html.substr(at, gt - at);
    // head stops before the '>', so a bare "<script>" leaves nothing after the name and counts as
    // a match.
    const char next = head.size() > open.size() ? head[open.size()] : ' ';
    if (next != ' ' && next != '>' && next != '\t' && next != '\n') continue;  // <scripts>, <styleX>
    const size_t end = html.find(close, gt);
    if (end == std::string::npos) break;
    if (head.find(" src=") != std::string::npos) continue;
    // A browser hashes the exact text between the tags, spaces and line breaks included, so it
    // must not be trimmed.
    out += (out.empty() ? "" : " ") + std::string("'sha256-") +
           Sha256Base64(html.substr(gt + 1, end - gt - 1)) + "'";
  }
  return out;
}

ServedFiles::ServedFiles(const std::string& web_dir) {
  for (const std::string& n : WebBuildNames(web_dir))
    files_["/" + n] = {ContentTypeOf(n), ReadWhole(web_dir + "/" + n)};
  std::string& index = files_["/index.html"].body;
  // The last one is taken, as a script in the page may hold the same text earlier.
  const size_t body_end = index.rfind("</body>");
  if (body_end == std::string::npos) throw std::runtime_error(web_dir + "/index.html has no </body>");
  index.insert(body_end, std::string(kPupilScript) + "\n");
  std::string scripts, styles;
  for (size_t i = 0; i < kClassPageCount; ++i) {
    const std::string name = kClassPages[i].name;
    files_["/class/" + name] = {ContentTypeOf(name), std::string(kClassPages[i].text)};
  }
  for (const auto& [path, f] : files_) {
    if (f.type.rfind("text/html", 0) != 0) continue;
    for (const auto& [list, tag] : {std::pair{&scripts, "script"}, std::pair{&styles, "style"}}) {
      const std::string h = InlineHashes(f.body, tag);
      // A page whose hashes already stand in the list adds nothing; the space parts them from what
      // comes before.
      if (!h.empty() && list->find(h) == std::string::npos) *list += " " + h;
    }
  }
  // Everything not named here is blocked, so a page that needs a new kind of source needs a new
  // entry.
  policy_ = "default-src 'none'; script-src 'self' 'wasm-unsafe-eval'" + scripts +
            "; style-src 'self'" + styles +
            "; img-src 'self' data: blob:; connect-src 'self'; worker-src 'self'; "
            "manifest-src 'self'; base-uri 'none'; form-action 'none'; frame-ancestors 'none'";
}

const ServedFile* ServedFiles::Find(const std::string& path) const {
  const auto it = files_.find(path);
  // The pointer leads into the table and lasts as long as this object.
  return it == files_.end() ? nullptr : &it->second;
}

}  // namespace divebomb
