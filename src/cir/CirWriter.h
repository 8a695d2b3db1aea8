// Writes the CIR file and the side file from the chain of wells, the header boxes and the memo.
#pragma once

#include <cstdint>

#include "form/FormState.h"
#include "survey/DoubleLinkedList.h"

// 1 when both files are written; 0 when eDXFFile is empty, the report's name is too short to name
// the side file beside it, or the outputs would overwrite the report or each other (the user is
// told which), and nothing was written. A failed file operation raises EInOutError; neither file
// is then replaced, and no temporary file is left.
uint8_t WriteCirFile(TFormState& Form, TCWell* Root);
