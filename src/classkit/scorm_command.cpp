// divebomb-class scorm: the pupil's web page with the platform's adapter and
// its imsmanifest.xml as one SCORM package (a zip), written through the hosts' file writer.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "classkit/class_commands.h"
#include "classkit/scorm_adapter.h"
#include "classkit/scorm_manifest.h"
#include "classkit/web_build.h"
#include "classkit/zip_archive.h"
#include "hosts/common/file_writer.h"

namespace divebomb {

namespace {

bool IsWebPage(const std::string& name) {
  for (size_t i = 0; i < kWebFileCount; ++i)
    if (kWebFiles[i].kind == WebFileKind::kPage && name == kWebFiles[i].name) return true;
  return false;
}

// The web build's files that pupils load (the files its page fetches among
// them), read whole; a missing page is an error, the others are optional.
std::vector<ZipEntry> WebEntries(const std::string& dir) {
  std::vector<ZipEntry> entries;
  std::vector<std::string> names = WebBuildNames(dir);
  for (const std::string& name : names) {
    std::ifstream in(dir + "/" + name, std::ios::binary);
    if (!in) {
      if (IsWebPage(name))
        throw std::runtime_error("the web build in " + dir + " has no " + name);
      continue;
    }
    std::ostringstream s;
    s << in.rdbuf();
    if (in.bad()) throw std::runtime_error("cannot read " + dir + "/" + name);
    entries.push_back({name, s.str()});
  }
  return entries;
}

}  // namespace

std::vector<ZipEntry> ScormEntries(const ClassArgs& a, const std::string& web_dir,
                                   const std::vector<AnswerKeyRow>& key) {
  std::vector<ZipEntry> entries = WebEntries(web_dir);
  ScormAdapterArgs adapter;
  adapter.standard = a.standard_2004 ? ScormStandard::k2004 : ScormStandard::k12;
  adapter.variants = a.variants_given;
  adapter.from = a.from;
  adapter.to = a.to;
  adapter.exam = a.exam;
  if (a.lang_given) adapter.lang = std::string(a.lang.code);
  adapter.mastery = a.mastery;
  adapter.answers = key;
  std::vector<std::string> names;
  for (ZipEntry& e : entries) {
    names.push_back(e.name);
    if (e.name == "index.html") e.data = WithAdapter(e.data);
  }
  adapter.languages = PageLanguages(names);
  entries.push_back({"lms_scorm.js", ScormAdapterScript(adapter)});
  ScormManifestArgs m;
  m.standard = adapter.standard;
  m.title = "divebomb";
  if (a.lang_given) m.parameters = "?lang=" + std::string(a.lang.code);
  m.mastery = a.mastery;
  for (const ZipEntry& e : entries) m.files.push_back(e.name);
  entries.insert(entries.begin(), {"imsmanifest.xml", ScormManifest(m)});
  return entries;
}

int ScormCommand(const ClassArgs& a, const std::string& data_dir, const std::string& exe_dir) {
  const std::string web = WebFolder(a.web, exe_dir);
  if (web.empty()) {
    std::fputs("divebomb-class: no web build found; give its folder with --web DIR "
               "(bash scripts/build-web.sh DIR makes one)\n", stderr);
    return 1;
  }
  // The platform's reports show each flight's correct answers: the key of the
  // package's problems, flown as the key command flies it. A test's package
  // holds none (its page would carry them).
  std::vector<AnswerKeyRow> key;
  if (!a.exam) {
    bool faults = false;
    key = a.variants_given ? KeyRows(a.from, a.to, data_dir, faults) : KeyRows(0, 0, data_dir, faults);
    if (faults) return 1;  // each fault is on standard error
  }
  std::string zip;
  try {
    zip = ZipBytes(ScormEntries(a, web, key));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "divebomb-class: %s\n", e.what());
    return 1;
  }
  const pc::WriteError error = pc::WriteWholeFile(a.out, zip.data(), zip.size());
  if (error) {
    std::fprintf(stderr, "divebomb-class: %s\n", error.message.c_str());
    return 1;
  }
  std::printf("%s\n", a.out.c_str());
  return 0;
}

}  // namespace divebomb
