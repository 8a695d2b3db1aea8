// The window's two actions, free of any toolkit: Convert and the report picker.
#pragma once

#include "form/FormState.h"

#include <string_view>

// How a conversion ended, besides by an error: what the faces decide success by, where the window
// shows its status text.
enum class TConvertResult { Converted, ReportNotRead, OutputNotWritten };

// Convert: reads the report into a new chain, writes the CIR and side files, reports each stage
// in status panel 0 and releases the chain on every way out. Errors are left to the caller.
TConvertResult BBConvertClick(TFormState& Form);

// The report picker: runs the open-file dialog, then PrefillFromReport.
void SBRondFileClick(TFormState& Form);

// The action a click on the named control runs: Convert for BBConvert, the picker for SBRondFile;
// null for every other control.
using TAction = void (*)(TFormState&);
TAction ClickAction(std::string_view ControlName);

// Proposes the CIR file's path for the report in eRondFile and fills EField, EWell, EFrom and ETo
// from its header; "Status: File Does Not Exist!" when there is no such file.
void PrefillFromReport(TFormState& Form);
