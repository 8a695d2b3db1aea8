// The wells' names as everything shown gives them: told apart however the report names them.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "verdict/Scan.h"
#include "verdict/WellNames.h"
#include "support/ChainRows.h"

namespace {

// Full and Short run parallel to Names: entry i of each is what well i must be called.
struct TNamesCase {
  const char* What;
  std::vector<std::string> Names;
  std::vector<std::string> Full, Short;
};

TEST(UniqueWellNames, EveryWellItsOwnNameInReportOrder) {
  // A repeat takes the next number that no other well holds: in E, E #2, E the last becomes E #3.
  // Later wells count too: the second F (PH) would shorten to F #2, but the third well is itself
  // called that, so the second keeps its design. No name can be settled before the whole list is
  // known.
  const TNamesCase Cases[] = {
      {"names of their own stay as they are, the short one without the design",
       {"ALPHA-1 (Offset Design: ALPHA-1 Plan 2)", "BRAVO-3", "D\xD8LE-2 ST1"},
       {"ALPHA-1 (Offset Design: ALPHA-1 Plan 2)", "BRAVO-3", "D\xD8LE-2 ST1"},
       {"ALPHA-1", "BRAVO-3", "D\xD8LE-2 ST1"}},
      {"a name met again after another well is a second well",
       {"Alpha-4 (PH)", "Bravo-2 (OH)", "Alpha-4 (PH)", "Alpha-4 (PH)"},
       {"Alpha-4 (PH)", "Bravo-2 (OH)", "Alpha-4 (PH) #2", "Alpha-4 (PH) #3"},
       {"Alpha-4", "Bravo-2", "Alpha-4 #2", "Alpha-4 #3"}},
      {"two designs of one well keep their designs in the short name",
       {"Alpha-4 (PH)", "Alpha-4 (OH)", "Alpha-4 (PH)", "Bravo-2 (OH)"},
       {"Alpha-4 (PH)", "Alpha-4 (OH)", "Alpha-4 (PH) #2", "Bravo-2 (OH)"},
       {"Alpha-4 (PH)", "Alpha-4 (OH)", "Alpha-4 (PH) #2", "Bravo-2"}},
      {"an empty name", {"", "C-1", ""}, {"(unnamed well)", "C-1", "(unnamed well) #2"},
       {"(unnamed well)", "C-1", "(unnamed well) #2"}},
      {"a number the report gives a well of its own is skipped", {"E", "E #2", "E"}, {"E", "E #2", "E #3"},
       {"E", "E #2", "E #3"}},
      {"a short name that meets a well's own name takes its design", {"F (PH)", "F (PH)", "F #2"},
       {"F (PH)", "F (PH) #2", "F #2"}, {"F", "F (PH) #2", "F #2"}},
      {"no well", {}, {}, {}},
  };
  for (const TNamesCase& Case : Cases) {
    const std::vector<TWellNames> Names = UniqueWellNames(Case.Names);
    std::vector<std::string> Full, Short;
    for (const TWellNames& N : Names) {
      Full.push_back(N.Full);
      Short.push_back(N.Short);
    }
    EXPECT_EQ(Full, Case.Full) << Case.What;
    EXPECT_EQ(Short, Case.Short) << Case.What;
  }
}

// Every list of four names drawn from names made to meet one another's numbers and brackets.
TEST(UniqueWellNames, NoTwoWellsReadAlikeWhateverTheNames) {
  // A number added to one of these can land on another: a second A #2 would become A #2 #2, which
  // is in the pool too.
  const std::vector<std::string> Pool{"",       "A",       "A #2",          "A (X)",         "A (X) #2",
                                      "A (Y)",  "A #2 #2", "(unnamed well)", "(unnamed well) #2", "A (X) #3"};
  const std::size_t N = Pool.size();
  // Code is read as four digits in base N, lowest first: with N = 10, code 21 gives A, A #2 and
  // two empty names. All 10,000 lists are run, and a larger pool raises that by the fourth power.
  for (std::size_t Code = 0; Code < N * N * N * N; ++Code) {
    std::vector<std::string> Names;
    for (std::size_t Rest = Code, i = 0; i < 4; ++i, Rest /= N)
      Names.push_back(Pool[Rest % N]);
    // Two sets, since a well's short name may equal its full one.
    std::set<std::string> Full, Short;
    for (const TWellNames& Well : UniqueWellNames(Names)) {
      Full.insert(Well.Full);
      Short.insert(Well.Short);
    }
    ASSERT_EQ(Full.size(), 4u) << Names[0] << "|" << Names[1] << "|" << Names[2] << "|" << Names[3];
    ASSERT_EQ(Short.size(), 4u) << Names[0] << "|" << Names[1] << "|" << Names[2] << "|" << Names[3];
  }
}

TEST(UniqueWellNames, TheScanAndTheMapNameTheirWellsAlike) {
  TWellChain Chain;
  AddWell(Chain, "Alpha-4 (PH)", {{1000, 90, 100, 60}});
  AddWell(Chain, "Bravo-2 (OH)", {{1000, 90, 200, 60}});
  AddWell(Chain, "Alpha-4 (PH)", {{1100, 90, 100, 60}});
  const TScan Scan = ScanChain(Chain.Root(), 20);
  ASSERT_EQ(Scan.Wells.size(), 3u);
  TCirMap Map;
  // The map gets the names as the report gives them, without the scan's numbers, so the numbering
  // is worked out anew.
  for (const TScanWell& Well : Scan.Wells)
    Map.Wells.push_back({Well.Name, {}, {}, {}});
  const std::vector<TWellNames> FromMap = UniqueWellNames(Map);
  for (std::size_t i = 0; i < Scan.Wells.size(); ++i)
    EXPECT_EQ(Scan.Wells[i].Names, FromMap[i]) << i;
  // Name stays unnumbered even for a repeated well; the number appears only in Names.
  EXPECT_EQ(Scan.Wells[2].Name, "Alpha-4 (PH)");
  EXPECT_EQ(Scan.Wells[2].Names.Short, "Alpha-4 #2");
}

}  // namespace
