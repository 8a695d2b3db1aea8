// A command run where nobody can read its console: started from Explorer, "Open with" or a
// shortcut, a window program has none. What it would print is kept, and a failure is told to the
// user some other way (on Windows, a message box), so that a file that cannot be read does not end
// the program in silence.
#pragma once

#include <functional>
#include <string>
#include <vector>

// Runs Main on Arguments (the program first) with std::cout and std::cerr kept in memory. When Main
// ends with a status other than 0, Tell gets the program's name and what it wrote to std::cerr (or
// the status, when it wrote nothing). Main's status.
int RunWithoutConsole(int (*Main)(int, char**), std::vector<std::string> Arguments,
                      const std::function<void(const std::string& Program, const std::string& Text)>& Tell);
