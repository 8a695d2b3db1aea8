// The designed window at other pixel densities: lengths and bounds scaled and rounded, the designed
// pixels exact at 96.
#include "form/DisplayScale.h"

#include <gtest/gtest.h>


namespace {

TEST(DisplayScale, ScalesLengthsToTheNearestPixel) {
  const struct {
    int Length, Dpi, Scaled;
  } Rows[] = {{342, 96, 342}, {377, 96, 377}, {342, 144, 513}, {377, 144, 566}, {11, 144, 17},
              {11, 120, 14},  {19, 120, 24},  {13, 192, 26},   {0, 144, 0},     {1, 144, 2}};
  for (const auto& Row : Rows)
    EXPECT_EQ(ScaledLength(Row.Length, Row.Dpi), Row.Scaled) << Row.Length << " at " << Row.Dpi;
}

TEST(DisplayScale, ScalesEdgesNotSizes) {
  const struct {
    TBounds Designed;
    int Dpi;
    TBounds Scaled;
  } Rows[] = {{{8, 16, 97, 21}, 96, {8, 16, 97, 21}},
              {{8, 16, 97, 21}, 144, {12, 24, 146, 32}},
              // A width of 97 from 9 is 145 pixels wide, from 8 146: the right edge is where 106 goes.
              {{9, 16, 97, 21}, 144, {14, 24, 145, 32}},
              {{8, 16, 97, 21}, 120, {10, 20, 121, 26}}};
  for (const auto& Row : Rows)
    EXPECT_EQ(ScaledBounds(Row.Designed, Row.Dpi), Row.Scaled) << Row.Dpi;
}

}  // namespace
