// Starting another program and waiting for it, for the commands that hand work to a sibling tool.
// One implementation per system (ChildProgramPosix.cpp here).
#pragma once

#include <optional>
#include <string>
#include <vector>

// The path of Name in the folder this program's own executable lies in, when such a program file
// is there.
std::optional<std::string> SiblingProgram(const std::string& Name);

// Runs Program with Arguments, each passed as it is with no shell between, and waits for it. A
// Program without a folder is looked up on PATH. The child writes to this program's stdout and
// stderr. Gives its exit status (128 + the signal's number when a signal ended it), or nothing
// when it could not be started.
std::optional<int> RunChildProgram(const std::string& Program, const std::vector<std::string>& Arguments);
