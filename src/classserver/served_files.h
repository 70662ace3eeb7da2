// What the class server serves as files: the lesson's web build (its pupil
// page with the class's script added) and the server's own pages, all read at
// start; and the Content-Security-Policy that lets exactly these run.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace divebomb {

struct ServedFile {
  std::string type;  // Content-Type
  std::string body;
};

// The class server's own pages and scripts, built into the program (name, text).
struct ClassPage {
  const char* name;
  std::string_view text;
};
extern const ClassPage kClassPages[];
extern const size_t kClassPageCount;

class ServedFiles {
 public:
  // Reads the web build's files from web_dir (index.html, the files it
  // fetches: its language packs, manifest, worker, icons...); index.html
  // gets the pupil's script of the class server before </body>. Throws
  // std::runtime_error naming a missing file.
  explicit ServedFiles(const std::string& web_dir);

  // The file for a path ("/index.html", "/class/join.js"), or nullptr.
  const ServedFile* Find(const std::string& path) const;
  // Every page's policy: scripts and styles of this server only (the web
  // build's inline ones by their hashes), WebAssembly compiled, no frames.
  const std::string& Policy() const { return policy_; }

 private:
  std::map<std::string, ServedFile> files_;
  std::string policy_;
};

// The type a file's name ends in says.
std::string ContentTypeOf(const std::string& name);
// 'sha256-...' of each inline element of the tag ("script" or "style") in
// html, space-separated (a script with a src= is not inline).
std::string InlineHashes(const std::string& html, const std::string& tag);

}  // namespace divebomb
