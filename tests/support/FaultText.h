// The faults a table's run found, as one text for a test's message: the tables both faces of a
// window run give their faults as texts, and each test framework reports them its own way.
#pragma once

#include <string>
#include <vector>

// One fault a line; empty when there is none.
std::string FaultText(const std::vector<std::string>& Faults);
