// Writes the CIR file and the side file from the chain of wells, the header boxes and the memo.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "cir/PlotWell.h"
#include "form/FormState.h"
#include "survey/DoubleLinkedList.h"

// 1 when both files are written; 0 when eDXFFile is empty, the report's name is too short to name
// the side file beside it, or the outputs would overwrite the report or each other (the user is
// told which), and nothing was written. A failed file operation raises EInOutError; neither file
// is then replaced, and no temporary file is left. The wells are plotted by Route.
uint8_t WriteCirFile(TFormState& Form, TCWell* Root, TPlotRoute Route);

// Report units per plot unit, the scale every write uses.
inline constexpr double CirPlotScale = 20.0;

// Takes the text of an output piece by piece, each line whole with its line end.
using TTextSink = std::function<void(std::string_view)>;

// The texts of the CIR file and of the side file of the chain from Root, from the header boxes and
// the memo of Window, handed to Cir and Side: what WriteCirFile writes, for a caller that keeps
// them in memory. Raises the arithmetic faults of the plot geometry; raises whatever a sink raises.
void WriteCirText(const TWindowOps& Window, const TCWell* Root, double PlotScale, char DecimalSeparator,
                  TPlotRoute Route, const TTextSink& Cir, const TTextSink& Side);

// The two texts of a conversion kept in memory. A caller that draws from the CIR text alone (the
// map of a report) leaves the side text unwritten, which would cost a sixth of the report's size.
struct TCirTexts {
  std::string Cir, Side;
  bool KeepSide = true;
};

// WriteCirFile for a caller that keeps the texts instead of files: the same stage text and plot
// scale, the texts in Texts, no file touched, so nothing to fail but what raises as WriteCirText
// does.
void WriteCirTexts(TFormState& Form, const TCWell* Root, TPlotRoute Route, TCirTexts& Texts);
