// Cutting, trimming and comparing the fields of a report line.
#pragma once

#include <string_view>

// Column rule: columns First..Last of Line, counted from 1, both ends included. Columns past the
// end of the line add nothing, so the field may be shorter than asked, or empty.
std::string_view CutField(std::string_view Line, int First, int Last);
// Column rule: column First to the end of the line.
std::string_view CutField(std::string_view Line, int First);

// Removes every character of code 0 to 32 from both ends; bytes 128 to 255 stay.
std::string_view Trim(std::string_view Text);
