// A verdict's texts in the painters' code page.
#include "map/draw/DrawnVerdict.h"

#include <string>

#include "survey/CodePage1252.h"

namespace {

TSfLevels DrawnLevels(TSfLevels Levels) {
  for (std::string& Name : Levels.Names)
    Name = Utf8ToWindows1252(Name);
  return Levels;
}

}  // namespace

TDrawnVerdict::TDrawnVerdict(const TVerdict* Verdict) {
  if (!Verdict)
    return;
  // A shallow copy: Scan, and until they are replaced below Rules and Against, still point at the
  // caller's objects, which is why those must outlive this one.
  Verdict_ = *Verdict;
  Verdict_->Levels = DrawnLevels(Verdict->Levels);
  if (Verdict->Rules) {
    Rules_ = *Verdict->Rules;
    Rules_->Name = Utf8ToWindows1252(Rules_->Name);
    Rules_->File = Utf8ToWindows1252(Rules_->File);
    Rules_->Levels = DrawnLevels(Rules_->Levels);
    // Without this, views would read the caller's UTF-8 names through Rules.
    Verdict_->Rules = &*Rules_;
  }
  if (Verdict->Against) {
    Against_ = *Verdict->Against;
    Against_->File = Utf8ToWindows1252(Against_->File);
    Verdict_->Against = &*Against_;
  }
}
