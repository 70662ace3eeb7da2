// The imsmanifest.xml of the lesson's SCORM package for 1.2 or 2004 4th
// Edition: namespaces, schema locations, the item with its passing score.
#include "classkit/scorm_manifest.h"
#include "classkit/markup_text.h"

namespace divebomb {

namespace {

// Builds the manifest as one string, appended from top to bottom. The standard picks three things:
// the constant head, the element that carries the passing score, and the spelling of the
// resource's type attribute; the rest is shared. Each head opens the manifest element and
// completes the metadata, and ScormManifest closes the element at its end. Text taken from the
// arguments is escaped as it goes in.
constexpr const char* kHead12 =
    "<manifest identifier=\"divebomb-lesson\" version=\"1.0\"\n"
    "  xmlns=\"http://www.imsproject.org/xsd/imscp_rootv1p1p2\"\n"
    "  xmlns:adlcp=\"http://www.adlnet.org/xsd/adlcp_rootv1p2\"\n"
    "  xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"\n"
    "  xsi:schemaLocation=\"http://www.imsproject.org/xsd/imscp_rootv1p1p2 imscp_rootv1p1p2.xsd"
    " http://www.imsglobal.org/xsd/imsmd_rootv1p2p1 imsmd_rootv1p2p1.xsd"
    " http://www.adlnet.org/xsd/adlcp_rootv1p2 adlcp_rootv1p2.xsd\">\n"
    "  <metadata>\n    <schema>ADL SCORM</schema>\n    <schemaversion>1.2</schemaversion>\n  </metadata>\n";

// The imsss: elements of the 2004 branch resolve through the prefix declared here, so another
// prefix used there needs its declaration in this head.
constexpr const char* kHead2004 =
    "<manifest identifier=\"divebomb-lesson\" version=\"1.0\"\n"
    "  xmlns=\"http://www.imsglobal.org/xsd/imscp_v1p1\"\n"
    "  xmlns:adlcp=\"http://www.adlnet.org/xsd/adlcp_v1p3\"\n"
    "  xmlns:adlseq=\"http://www.adlnet.org/xsd/adlseq_v1p3\"\n"
    "  xmlns:adlnav=\"http://www.adlnet.org/xsd/adlnav_v1p3\"\n"
    "  xmlns:imsss=\"http://www.imsglobal.org/xsd/imsss\"\n"
    "  xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"\n"
    "  xsi:schemaLocation=\"http://www.imsglobal.org/xsd/imscp_v1p1 imscp_v1p1.xsd"
    " http://www.adlnet.org/xsd/adlcp_v1p3 adlcp_v1p3.xsd"
    " http://www.adlnet.org/xsd/adlseq_v1p3 adlseq_v1p3.xsd"
    " http://www.adlnet.org/xsd/adlnav_v1p3 adlnav_v1p3.xsd"
    " http://www.imsglobal.org/xsd/imsss imsss_v1p0.xsd\">\n"
    "  <metadata>\n    <schema>ADL SCORM</schema>\n    <schemaversion>2004 4th Edition</schemaversion>\n"
    "  </metadata>\n";

// The passing score as 2004's normalized measure: "0.6", "1", "0".
std::string Normalized(int mastery) {
  // Without this limit 100 would become "200", then "00", and end as "0.0".
  if (mastery >= 100) return "1";
  // A negative score must not reach the digits: -5 would give 95, then "5", and read as 0.5.
  if (mastery <= 0) return "0";
  // Adding 100 keeps the leading zero: 5 gives "105", then "05" and 0.05, where plain digits would
  // give 0.5.
  std::string digits = std::to_string(mastery + 100).substr(1);  // two digits
  // 60 gives "60", then "0.6"; one removal is enough, as "00" cannot come here.
  if (digits.back() == '0') digits.pop_back();
  return "0." + digits;
}

}  // namespace

std::string ScormManifest(const ScormManifestArgs& m) {
  const bool s12 = m.standard == ScormStandard::k12;
  const std::string title = MarkupEscaped(m.title);
  std::string x = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  x += s12 ? kHead12 : kHead2004;
  x += "  <organizations default=\"divebomb-org\">\n"
       "    <organization identifier=\"divebomb-org\">\n"
       "      <title>" + title + "</title>\n"
       "      <item identifier=\"divebomb-item\" identifierref=\"divebomb-sco\" isvisible=\"true\"";
  // The item's tag is still open at this point; the next append closes it.
  if (!m.parameters.empty()) x += " parameters=\"" + MarkupEscaped(m.parameters) + "\"";
  x += ">\n        <title>" + title + "</title>\n";
  if (s12) {
    // 1.2 takes the score on its 0 to 100 scale, so it goes in as given.
    x += "        <adlcp:masteryscore>" + std::to_string(m.mastery) + "</adlcp:masteryscore>\n";
  } else {
    // satisfiedByMeasure makes the pass depend on the score reaching the measure below.
    x += "        <imsss:sequencing>\n"
         "          <imsss:objectives>\n"
         "            <imsss:primaryObjective objectiveID=\"hit\" satisfiedByMeasure=\"true\">\n"
         "              <imsss:minNormalizedMeasure>" + Normalized(m.mastery) +
         "</imsss:minNormalizedMeasure>\n"
         "            </imsss:primaryObjective>\n"
         "          </imsss:objectives>\n"
         "        </imsss:sequencing>\n";
  }
  x += "      </item>\n    </organization>\n  </organizations>\n  <resources>\n";
  // The identifier must equal the item's identifierref. XML names are case-sensitive, so the two
  // spellings of the type attribute are not interchangeable.
  x += std::string("    <resource identifier=\"divebomb-sco\" type=\"webcontent\" ") +
       (s12 ? "adlcp:scormtype" : "adlcp:scormType") + "=\"sco\" href=\"" + MarkupEscaped(m.launch) +
       "\">\n";
  // The launch page is listed only if files names it.
  for (const std::string& f : m.files) x += "      <file href=\"" + MarkupEscaped(f) + "\"/>\n";
  x += "    </resource>\n  </resources>\n</manifest>\n";
  return x;
}

}  // namespace divebomb
