// A run's clash check on the disk: the same file by another spelling or a hard link, an output that
// is an earlier report, and the first clash of the run named when there are several.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "convert/RunFiles.h"
#include "support/TempDir.h"

namespace {

// Checks which clash a run reports when a new pair of outputs meets the reports and outputs it
// already knows. Each case gets its own folder, adds the earlier reports in order to a TRunFiles,
// then asks ClashOf about a new CIR and side file. The answer is compared as whole text, or as
// nullopt where nothing clashes. The order of adding matters, because the clash with the earliest
// report is the one named.
struct TEarlier {
  std::string Report, Cir, Side;
};

TEST(RunFiles, ClashesAreFoundByFileAndTheFirstIsNamed) {
  const struct {
    const char* Name;
    std::vector<TEarlier> Earlier;
    std::string Cir, Side;
    std::optional<std::string> Clash;
  } Cases[] = {
      {"apart", {{"r1.txt", "r1.cir", "r1.bla"}}, "r2.cir", "r2.bla", std::nullopt},
      {"an output is an earlier report", {{"r1.txt", "r1.cir", "r1.bla"}}, "r1.txt", "r2.bla",
       "its CIR file @/r1.txt is the earlier report @/r1.txt"},
      {"another spelling of an output not written", {{"r1.txt", "o.cir", "o.bla"}}, "x.cir", "sub/../o.bla",
       "its side file @/sub/../o.bla is also written for @/r1.txt"},
      {"a hard link to an earlier output", {{"r1.txt", "made.cir", "r1.bla"}}, "link.cir", "r2.bla",
       "its CIR file @/link.cir is also written for @/r1.txt"},
      {"the earliest report first, though by its side file",
       {{"r1.txt", "a.cir", "a.bla"}, {"r2.txt", "b.cir", "b.bla"}}, "b.cir", "a.bla",
       "its side file @/a.bla is also written for @/r1.txt"},
      {"a report before the outputs named for it", {{"m.cir", "m.cir", "m.bla"}}, "m.cir", "x.bla",
       "its CIR file @/m.cir is the earlier report @/m.cir"},
  };
  for (const auto& Case : Cases) {
    TTempDir Dir;
    const auto At = [&](const std::string& Name) { return Dir / Name; };
    std::filesystem::create_directory(At("sub"));
    // o.cir and o.bla are not created, so the case with sub/../o.bla has no file on the disk to
    // compare and must match by path.
    for (const char* Existing : {"r1.txt", "r2.txt", "m.cir", "made.cir"})
      WriteBytes(At(Existing), "x");
    std::filesystem::create_hard_link(At("made.cir"), At("link.cir"));

    TRunFiles Run;
    for (const TEarlier& Earlier : Case.Earlier)
      Run.Add(At(Earlier.Report), At(Earlier.Cir), At(Earlier.Side));
    std::optional<std::string> Expected = Case.Clash;
    // Each @ stands for the folder, so @/r1.txt becomes a full path. The search restarts from the
    // front, so the folder's path must not hold an @ itself or the loop would not end.
    if (Expected)
      for (std::size_t Mark; (Mark = Expected->find('@')) != std::string::npos;)
        Expected->replace(Mark, 1, Dir.Path());
    EXPECT_EQ(Run.ClashOf(At(Case.Cir), At(Case.Side)), Expected) << Case.Name;
  }
}

}  // namespace
