// The line-end check that every written file must pass.
#pragma once

#include <string_view>

// True when Text ends with CR LF and every carriage return in it is followed by a line feed: each
// line, the last one too, ends with CR LF. A line feed alone is an ordinary character of a report
// line, so it may stand inside a line (a well name may carry one).
bool LinesEndWithCrLf(std::string_view Text);
