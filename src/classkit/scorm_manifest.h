// The imsmanifest.xml of the lesson's SCORM package: one SCO whose resource
// lists every file of the package, in the form SCORM 1.2 or 2004 4th Edition asks.
#pragma once

#include <string>
#include <vector>

namespace divebomb {

enum class ScormStandard { k12, k2004 };

struct ScormManifestArgs {
  ScormStandard standard = ScormStandard::k2004;
  std::string title;                // the organisation's and the item's title
  std::string launch = "index.html";
  std::string parameters;           // the launch's query ("?lang=en"), or ""
  int mastery = 60;                 // the passing score, 0 to 100
  std::vector<std::string> files;   // every file of the package but the manifest
};

std::string ScormManifest(const ScormManifestArgs& m);

}  // namespace divebomb
