// kestovar-convert interrupted while it writes a large report's files: the signal ends it with the
// signal's own status, and the folder holds exactly what it held before.
#include <gtest/gtest.h>

#include <csignal>
#include <ostream>
#include <string>
#include <vector>

#include "support/ReportBuilder.h"
#include "support/SignalledRun.h"
#include "support/TempDir.h"

namespace {

// Enough stations that writing the outputs takes far longer than noticing their temporaries.
const std::string& LargeReport() {
  static const std::string Report =
      ReportText({"MWD 0-3000 m"}, WellpathBlock("A", std::vector<std::string>(200000, DataRow({}))));
  return Report;
}

struct TSignalCase {
  const char* Name;
  int Signal;
};

void PrintTo(const TSignalCase& Case, std::ostream* Out) { *Out << Case.Name; }

class InterruptedConversion : public ::testing::TestWithParam<TSignalCase> {};

TEST_P(InterruptedConversion, LeavesTheFolderAsItWas) {
  TTempDir Dir;
  WriteBytes(Dir / "big.txt", LargeReport());
  WriteBytes(Dir / "big.cir", "an earlier CIR file\r\n");
  WriteBytes(Dir / "big.bla", "an earlier side file\r\n");

  const TSignalledRun Run = RunAndSignal(Dir.Path(), KESTOVAR_CONVERT, {"big.txt"}, ".big.", GetParam().Signal);

  ASSERT_TRUE(Run.SawFile) << "the conversion ended before its temporaries appeared";
  EXPECT_EQ(Run.EndingSignal, GetParam().Signal);
  EXPECT_EQ(ListFolder(Dir.Path()), "big.bla big.cir big.txt");
  EXPECT_EQ(ReadBytes(Dir / "big.cir"), "an earlier CIR file\r\n");
  EXPECT_EQ(ReadBytes(Dir / "big.bla"), "an earlier side file\r\n");
  EXPECT_EQ(ReadBytes(Dir / "big.txt"), LargeReport());
}

INSTANTIATE_TEST_SUITE_P(Signals, InterruptedConversion,
                         ::testing::Values(TSignalCase{"Interrupt", SIGINT}, TSignalCase{"Terminate", SIGTERM},
                                           TSignalCase{"HangUp", SIGHUP}),
                         [](const ::testing::TestParamInfo<TSignalCase>& Info) { return Info.param.Name; });

}  // namespace
