// A label's width for a text measured in the font in use: the designed width while the text fits,
// the text's width beyond it, never past the free space beside the label.
#include "form/LabelFit.h"

#include <gtest/gtest.h>

namespace {

TEST(LabelFit, GrowsOnlyIntoTheFreeSpaceBesideTheLabel) {
  const struct {
    const char* Label;
    int TextWidth, Dpi, Width;
  } Rows[] = {
      // Fits as designed: the designed width, scaled.
      {"lblRondFile", 100, 96, 105},
      {"lblRondFile", 105, 96, 105},
      {"lblRondFile", 150, 144, 158},
      // Wider: the text's width.
      {"lblRondFile", 117, 96, 117},
      {"lblRondFile", 170, 144, 170},
      // Nothing on its right in its rows (the edit box lies below it): up to the group's frame.
      {"lblRondFile", 400, 96, 337 - 4 - 112},
      {"lblRondFile", 600, 144, 500 - 168},
      // Up to the next label of its row, less the gap.
      {"lblWell", 200, 96, 88 - 4 - 8},
      {"lblTics", 70, 96, 68},
      {"lblTics", 200, 144, 114 - 12},
      // The last of its row: up to the frame.
      {"LClient", 200, 96, 337 - 4 - 248},
      // In the client area: up to the window's edge.
      {"lblSvyPrgm", 1000, 96, 342},
  };
  for (const auto& Row : Rows)
    EXPECT_EQ(FittedLabelWidth(ControlSpec(Row.Label), Row.TextWidth, Row.Dpi), Row.Width)
        << Row.Label << ", " << Row.TextWidth << " wide at " << Row.Dpi;
}

}  // namespace
