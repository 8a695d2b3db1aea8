// The header options (client, rig, plan and map numbers, well, field, depths), taken in the locale's
// character set and written in the code page of the files.
#pragma once

#include <CLI/CLI.hpp>

#include "convert/BatchConvert.h"

// Adds --client --rig --plan --map --well --field --from --to into Options' header texts.
void AddHeaderOptions(CLI::App& App, TBatchOptions& Options);

// Turns every header option given into the files' code page in place, for a command's usage check.
// The first option holding a line break, or a character that the code page cannot hold (or bytes
// that are no text of the locale), raises CLI::ValidationError for that option, saying why.
void CheckHeaderOptions(TBatchOptions& Options);
