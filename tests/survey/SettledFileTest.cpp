// The settle rule on a file and a clock of the test's own: slow writers, a truncation, a writer
// that holds the file open, a change during the read, a file that is not there, and the line
// ends that make a last line whole. Time is simulated: nothing here waits.
#include "survey/SettledFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "survey/TextFile.h"

namespace {

// A file written by a script of steps at given moments, looked at through the rule's eyes.
class TScriptedFile : public TFileEyes {
public:
  // Steps must stand in rising order of At, because Advance stops at the first one that is not yet
  // due. The content <gone> stands for a file that does not exist.
  struct TStep {
    int64_t At;  // ms
    std::string Content;
    bool Held = false;
  };

  explicit TScriptedFile(std::vector<TStep> Steps) : Steps_(std::move(Steps)) {}

  TOsFileLook Look(const std::string&) override {
    Advance();
    TOsFileLook Look;
    Look.Exists = Exists_;
    Look.Size = Content_.size();
    // A change counter serves as the modification time. Two different contents of the same size
    // still look different, and no real clock is involved.
    Look.Modified = Version_;
    // At most the last two bytes, enough to hold a CR LF; a shorter content is given whole.
    Look.Tail = Content_.substr(Content_.size() > 2 ? Content_.size() - 2 : 0);
    return Look;
  }
  bool HeldForWriting(const std::string&) override {
    Advance();
    return Held_;
  }
  int64_t Now() override { return Now_; }
  // Simulated milliseconds become seconds after 14:02:10, so a clock of 3000 reads 14:02:13. Now_
  // must stay below 50000 for the seconds to keep to two digits.
  std::string TimeOfDay() override { return "14:02:" + std::to_string(10 + Now_ / 1000); }

  void SetNow(int64_t Now) { Now_ = Now; }
  const std::string& Content() {
    Advance();
    return Content_;
  }
private:
  void Advance() {
    // Catches up on all steps that are due, so a jump of the clock past several of them ends in
    // the state of the last one, with Version_ raised once for each real change.
    while (Next_ < Steps_.size() && Steps_[Next_].At <= Now_) {
      const TStep& Step = Steps_[Next_++];
      const bool Exists = Step.Content != "<gone>";
      const std::string Content = Exists ? Step.Content : std::string();
      // A writer that lets go without writing leaves the time as it was.
      if (Exists != Exists_ || Content != Content_)
        ++Version_;
      Exists_ = Exists;
      Content_ = Content;
      Held_ = Step.Held;
    }
  }

  std::vector<TStep> Steps_;
  int64_t Now_ = 0;
  // Only moves forward: setting the clock back does not undo a step already taken.
  std::size_t Next_ = 0;
  // Before its first step the file is not there, so an opening <gone> step leaves Version_ at 0.
  bool Exists_ = false;
  std::string Content_;
  bool Held_ = false;
  int64_t Version_ = 0;
};

constexpr int Settle = 3000;
const std::string Whole = "Wellpath: A\r\n100 1 2\r\n200 3 4\r\nWellpath: B\r\n300 5 6\r\n";

struct TWatchCase {
  const char* What;
  std::vector<TScriptedFile::TStep> Steps;
  int64_t Until;
  // What each read that counts as current found, in order.
  std::vector<std::string> Reads;
};

// Looks every LookEveryMilliseconds up to Until, as a watch does, and gives what each current read
// found.
std::vector<std::string> Watch(TScriptedFile& File, int64_t Until) {
  TSettledFile Settled("watch.txt", Settle, File);
  std::vector<std::string> Reads;
  for (int64_t Now = 0; Now <= Until; Now += Settled.LookEveryMilliseconds()) {
    File.SetNow(Now);
    // Fresh for each look. A file that is not there has empty content, so its one read is recorded
    // as an empty string.
    std::string Read;
    if (Settled.ReadWhenSettled([&] { Read = File.Content(); }).Outcome == TSettleOutcome::Read)
      Reads.push_back(Read);
  }
  return Reads;
}

TEST(SettledFile, AReadCountsOnlyOnceTheFileIsWhole) {
  // Whole has line ends after 13, 22, 31, 44 and 53 bytes. The first 20 bytes stop after "100 1
  // 2", before its CR LF, so the last line is not ended; the first 31 stop just after the CR LF of
  // the second row.
  const std::string CutInRow = Whole.substr(0, 20);
  const std::string CutAtLineEnd = Whole.substr(0, 31);
  ASSERT_EQ(CutAtLineEnd.substr(29), "\r\n");
  // With a settle time of 3000 the limit for a file whose last line is not ended is 9000. A rest
  // that comes at 8500 is therefore in time and only Whole is read, while one at 9500 is too late
  // and the cut text is read first. A truncation at 5000 moves that limit to about 14000, which
  // the rewrite at 13000 still beats.
  const TWatchCase Cases[] = {
      {"a whole file, once it stood still", {{0, Whole}}, 20000, {Whole}},
      {"half cut inside a row, a pause of 2 s, the rest", {{0, CutInRow}, {2000, Whole}}, 20000, {Whole}},
      {"half cut inside a row, a pause longer than the settle time, the rest",
       {{0, CutInRow}, {8500, Whole}},
       20000,
       {Whole}},
      {"half cut inside a row, left for three settle times: read whatever its end",
       {{0, CutInRow}, {9500, Whole}},
       20000,
       {CutInRow, Whole}},
      {"half cut at a line end, a pause shorter than the settle time, the rest",
       {{0, CutAtLineEnd}, {2750, Whole}},
       20000,
       {Whole}},
      {"truncated to 0 bytes after a good read: read only after three settle times",
       {{0, Whole}, {5000, ""}},
       20000,
       {Whole, ""}},
      {"truncated, then written again within three settle times",
       {{0, Whole}, {5000, ""}, {13000, Whole + "400 7 8\r\n"}},
       20000,
       {Whole, Whole + "400 7 8\r\n"}},
      {"held open for writing across a pause longer than the settle time",
       {{0, CutAtLineEnd, true}, {7000, Whole, true}, {12000, Whole, false}},
       20000,
       {Whole}},
      {"a writer that goes on in pauses shorter than the settle time is never read half",
       {{0, Whole.substr(0, 10)}, {2900, Whole.substr(0, 31)}, {5800, Whole.substr(0, 40)}, {8700, Whole}},
       20000,
       {Whole}},
      {"a file not there is read at once, and not again while it stays away", {{0, "<gone>"}}, 20000, {""}},
  };
  for (const TWatchCase& Case : Cases) {
    TScriptedFile File(Case.Steps);
    EXPECT_EQ(Watch(File, Case.Until), Case.Reads) << Case.What;
  }
}

TEST(SettledFile, AHoldIsToldWithTheTimeItWasFirstSeen) {
  // The second step changes only Held, so Version_ stays the same and the quiet time goes on
  // counting from 0.
  TScriptedFile File({{0, Whole, true}, {4000, Whole, false}});
  TSettledFile Settled("watch.txt", Settle, File);
  int Reads = 0;
  const auto Look = [&](int64_t Now) {
    File.SetNow(Now);
    return Settled.ReadWhenSettled([&] { ++Reads; });
  };
  EXPECT_EQ(Look(0).Outcome, TSettleOutcome::Waiting);
  const TSettledRead First = Look(3000);
  EXPECT_EQ(First.Outcome, TSettleOutcome::HeldOpen);
  EXPECT_EQ(First.HeldSince, "14:02:13");
  EXPECT_EQ(Look(3500).HeldSince, "14:02:13");
  // Let go after standing still longer than the settle time: read at once.
  EXPECT_EQ(Look(4000).Outcome, TSettleOutcome::Read);
  // The look that read the file has used up this state, so the callback does not run again and
  // Reads stays at 1.
  EXPECT_EQ(Look(4250).Outcome, TSettleOutcome::Unchanged);
  EXPECT_EQ(Reads, 1);
}

TEST(SettledFile, AFileThatChangesDuringTheReadIsReadAgainOnceItSettles) {
  TScriptedFile File({{0, Whole.substr(0, 31)}, {3500, Whole}});
  TSettledFile Settled("watch.txt", Settle, File);
  File.SetNow(0);
  EXPECT_EQ(Settled.ReadWhenSettled([] {}).Outcome, TSettleOutcome::Waiting);
  // The file has now been quiet for 3000, so the callback runs. It moves the clock to 3500, where
  // the second step is due, and the look after the read finds another content: that read must not
  // count.
  File.SetNow(3000);
  // The writer goes on while the read runs.
  const TSettledRead During = Settled.ReadWhenSettled([&] { File.SetNow(3500); });
  EXPECT_EQ(During.Outcome, TSettleOutcome::Settling);
  // The quiet time starts again at the change seen at 3500: 6250 is only 2750 later, 6500 is the
  // full 3000.
  File.SetNow(6250);
  EXPECT_EQ(Settled.ReadWhenSettled([] {}).Outcome, TSettleOutcome::Settling);
  File.SetNow(6500);
  std::string Read;
  EXPECT_EQ(Settled.ReadWhenSettled([&] { Read = File.Content(); }).Outcome, TSettleOutcome::Read);
  EXPECT_EQ(Read, Whole);
}

TEST(SettledFile, AReadThatFailsIsNotRepeatedUntilTheFileChanges) {
  TScriptedFile File({{0, Whole}, {10000, Whole + "x\r\n"}});
  TSettledFile Settled("watch.txt", Settle, File);
  int Reads = 0;
  // The change at 10000 is first seen at 10500 and has stood for 3000 by 13500. That makes two
  // contents and two reads, however many looks fall between them.
  for (const int64_t Now : {3000, 3250, 9000, 10500, 13500}) {
    File.SetNow(Now);
    try {
      Settled.ReadWhenSettled([&] {
        ++Reads;
        throw std::runtime_error("bad row");
      });
    } catch (const std::runtime_error&) {
    }
  }
  EXPECT_EQ(Reads, 2);
}

TEST(SettledFile, TheLastLineIsEndedByTheLineRule) {
  // A CR or a Ctrl-Z as the last byte ends the line, and so does CR LF. A lone LF does not, which
  // agrees with the text file's rule that LF by itself is an ordinary character.
  const struct {
    const char* Tail;
    bool Ended;
  } Cases[] = {
      {"", false},     {"5", false},   {"\r", true},   {"\r\n", true}, {"5\n", false},
      {"\x1a", true},  {"\r\x1a", true}, {"\n\r", true},
  };
  for (const auto& Case : Cases)
    EXPECT_EQ(EndsItsLastLine(Case.Tail), Case.Ended) << "tail of " << std::string(Case.Tail).size() << " bytes";
}

TEST(SettledFile, ItLooksOftenEnoughToSeeTheQuietEndSoon) {
  TScriptedFile File({});
  // 250 ms gives twelve looks within 3000 and 50 ms gives four within 200. A settle time of 10
  // gets 20, longer than itself, so a tiny setting does not turn the watch into a busy loop.
  EXPECT_EQ(TSettledFile("w.txt", 3000, File).LookEveryMilliseconds(), 250);
  EXPECT_EQ(TSettledFile("w.txt", 200, File).LookEveryMilliseconds(), 50);
  EXPECT_EQ(TSettledFile("w.txt", 10, File).LookEveryMilliseconds(), 20);
}

}  // namespace
