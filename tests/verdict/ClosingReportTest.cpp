// The benchmark generator's closing wells, read as kestovar-map reads a report: each well's
// smallest SF is the one it was made to close in to, so that every band shows.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "ReportGenerator.h"
#include "convert/BatchConvert.h"
#include "support/TempDir.h"
#include "verdict/Scan.h"

namespace {

TEST(ClosingReport, EachWellClosesInToItsSfAndEveryBandShows) {
  TTempDir Dir;
  TReportShape Shape;
  Shape.Wells = 12;
  Shape.Stations = 60;
  Shape.ClosingIn = true;
  WriteBytes(Dir / "closing.txt", GenerateReportText(Shape));
  std::optional<TScan> Scan;
  std::ostringstream Messages;
  ASSERT_TRUE(ConvertReportInMemory(Dir / "closing.txt", TBatchOptions{}, Messages, KeepScan(Scan)));
  ASSERT_TRUE(Scan);
  ASSERT_EQ(Scan->Wells.size(), 12u);
  const std::vector<TClosest> Closest = ClosestApproaches(*Scan);
  const TBand Bands[] = {TBand::Stop, TBand::Caution, TBand::Clear, TBand::Stop, TBand::Caution, TBand::NoErrorModel};
  for (std::size_t i = 0; i < Closest.size(); ++i) {
    const double Target = ClosingSfs[i % std::size(ClosingSfs)];
    const std::optional<double> Sf = Closest[i].Sf ? std::optional(Closest[i].Sf->Value) : std::nullopt;
    EXPECT_EQ(BandOf(Sf, TSfLevels{}), Bands[i % std::size(Bands)]) << i;
    if (Target > 0) {
      EXPECT_NEAR(*Sf, Target, 0.005) << i;
    }
  }
}

}  // namespace
