// The window's two actions, free of any toolkit: Convert and the report picker; and the one
// conversion sequence that Convert runs and every other caller shares.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "cir/CirWriter.h"
#include "form/FormState.h"
#include "survey/DoubleLinkedList.h"

// How a conversion ended, besides by an error: what the faces decide success by, where the window
// shows its status text. NoWellpath: both texts were written, but the report held no wellpath (the
// user has been told so).
enum class TConvertResult { Converted, NoWellpath, ReportNotRead, OutputNotWritten };

// What a caller adds to the conversion sequence.
struct TConversionSteps {
  // Null: the CIR file and the side file that the window names. Else both texts are kept here and
  // no file is written.
  TCirTexts* InMemory = nullptr;
  // Shown the filled chain once its texts are written, before it is released.
  std::function<void(const TCWell* Root)> LookAtChain;
  // How the stations are placed: the one choice of it, which every conversion takes from here.
  TPlotRoute Route = TPlotRoute::FastWithFallback;
};

// The conversion: reads the report into a new chain, writes the two texts, reports each stage in
// status panel 0, says when the report held no wellpath, and releases the chain on every way out.
// Errors are left to the caller.
TConvertResult RunConversion(TFormState& Form, const TConversionSteps& Steps);

// Convert: the conversion to the two files.
TConvertResult BBConvertClick(TFormState& Form);

// The report picker: runs the open-file dialog, then PrefillFromReport.
void SBRondFileClick(TFormState& Form);
// The report at Path taken as the picker takes a picked one: into eRondFile, then PrefillFromReport.
// The window's program does so with a report named on its command line.
void TakeReport(TFormState& Form, const std::string& Path);

// Whether files dropped on the window are a report that TakeReport takes: one file (UTF-8 path), no
// folder, named as the picker's dialog names reports (".txt", in any case). Anything else dropped is
// refused before it lands, and nothing changes.
bool IsDroppedReport(const std::vector<std::string>& Paths);

// The action a click on the named control runs: Convert for BBConvert, the picker for SBRondFile;
// null for every other control.
using TAction = void (*)(TFormState&);
TAction ClickAction(std::string_view ControlName);

// Proposes the CIR file's path for the report in eRondFile and fills EField, EWell, EFrom and ETo
// from its header; "Status: File Does Not Exist!" when there is no such file.
void PrefillFromReport(TFormState& Form);
