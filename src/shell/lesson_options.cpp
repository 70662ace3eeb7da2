// The lesson's options of a command line: the problem they pose, and whether
// the teacher's numbers can be missed short.
#include "shell/lesson_options.h"

#include "sim/attempt.h"
#include "sim/variant.h"

namespace divebomb {

LessonOptions LessonOptionsOf(const CommandLine& cl) {
  LessonOptions o;
  bool numbers = false;
  const std::pair<Opt, int Problem::*> kNumbers[] = {
      {Opt::kHeight, &Problem::height}, {Opt::kSpeed, &Problem::speed}, {Opt::kAngle, &Problem::angle}};
  for (const auto& [id, field] : kNumbers)
    if (cl.Has(id)) {
      o.problem.*field = cl.Number(id);
      numbers = true;
    }
  if (cl.Has(Opt::kVariant) && cl.Number(Opt::kVariant) != 0)
    o.problem = VariantProblem(cl.Number(Opt::kVariant));
  o.exam = cl.Has(Opt::kExam);
  o.ask_variant = cl.Has(Opt::kAskVariant);
  o.log = cl.Text(Opt::kLog);
  o.pupil = cl.Text(Opt::kPupil);
  // A name the record does not take (control characters, too long) is none.
  if (!o.pupil.empty() && !IsPupilName(o.pupil)) {
    o.warning = "--pupil takes a name of 1 to " + std::to_string(kPupilNameMax) +
                " characters without control characters: the lines name no pupil";
    o.pupil.clear();
  }
  o.answer_key = cl.Has(Opt::kAnswerKey);
  o.key_from = cl.Number(Opt::kAnswerKey);
  o.key_to = cl.To(Opt::kAnswerKey);
  o.csv = cl.Has(Opt::kCsv);
  if (numbers && !CanMissShort(o.problem)) o.warning = ShortMissWarning(o.problem);
  return o;
}

}  // namespace divebomb
