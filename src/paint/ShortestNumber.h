// Sheet coordinates as text for the SVG and DXF files: the fewest digits that read back as the
// same double, in plain decimal notation, so that every reader takes them.
#pragma once

#include <string>

void AppendShortest(std::string& Out, double Value);
