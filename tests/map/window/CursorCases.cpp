// The depth cursor's cases both windows' tests run.
#include "CursorCases.h"

#include <algorithm>

#include "support/ReportBuilder.h"
#include "verdict/SfLevels.h"
#include "ViewChecks.h"

// SF is distance / (distance - separation): at 1000 GREEN-3 has 90 / 30 = 3.00 with the default
// distance, STOP-1 100 / 125 = 0.80 and AMBER-2 120 / 100 = 1.20. Only GREEN-3 has a station at
// 1050 and only STOP-1 one at 1200, so CursorSteps holds only if the keys step through the
// stations of all wells together.
std::string CursorReport(const char* FirstDistance) {
  return ReportText({"   Survey program"},
                    Lines({WellpathBlock("GREEN-3", {StationRow("1000.00", "270.00", FirstDistance, "60.00"),
                                                     StationRow("1050.00", "275.00", "95.00", "60.00"),
                                                     StationRow("1100.00", "280.00", "100.00", "70.00")}),
                           WellpathBlock("STOP-1", {StationRow("1000.00", "90.00", "100.00", "-25.00"),
                                                    StationRow("1100.00", "95.00", "150.00", "50.00"),
                                                    StationRow("1200.00", "100.00", "200.00", "")}),
                           WellpathBlock("AMBER-2", {StationRow("1000.00", "180.00", "120.00", "20.00"),
                                                     StationRow("1100.00", "185.00", "130.00", "50.00")})}));
}

std::string PanelOrderFault(const TWindowSource& Source, TView View) {
  const std::vector<std::string> Panel = ReadoutTexts(Source, View, 1000);
  // A name that is missing gets the index Panel.size(), so the last comparison below, with the
  // chain before it, proves that all three are there.
  const auto Place = [&Panel](const char* Name) { return std::find(Panel.begin(), Panel.end(), Name) - Panel.begin(); };
  if (Place("STOP-1") < Place("AMBER-2") && Place("AMBER-2") < Place("GREEN-3") &&
      Place("GREEN-3") < static_cast<std::ptrdiff_t>(Panel.size()))
    return {};
  std::string Said = std::string(KindOf(View).Tab) + ": the panel lists";
  for (const std::string& Text : Panel)
    Said += " \"" + Text + "\"";
  return Said;
}

double ClickedDepth(double Depth) { return ParseDecimal(FormatHundredths(Depth)).value(); }
