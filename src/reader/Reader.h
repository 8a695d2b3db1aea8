// Reads a travelling cylinder report into the chain of wells: the survey-program block into the
// memo, each wellpath block into a well, each data row into a station.
#pragma once

#include <string>

#include "form/FormState.h"
#include "survey/DoubleLinkedList.h"

// What ReadData tells the user of a report path that names no file.
inline constexpr const char* InputFileNotFound = "Input File not found. Please try again.";

// Checks and opens the report named in eRondFile, names the report, CIR and side files (the side file after the
// report unless Form.SidePath names it), and reads
// the report for the selected data source. False (after telling the user) when the path is empty
// or names no file; true otherwise. Raises the errors of the reading; the report is closed on
// every way out.
bool ReadData(TFormState& Form, TCWell* Root);

// Scans the open report: the survey program into the memo, then every wellpath block.
void ReadCompassData(TFormState& Form, TCWell* Root);

// Reads the body of one wellpath block, just after its wellpath line, into CurrentWell or into a
// new well appended after it when WellName differs from the kept name in status panel 1.
void ReadCompStations(TFormState& Form, const std::string& WellName, TCWell*& CurrentWell);
