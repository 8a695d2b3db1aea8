// What Help > About Kestovar says: the version (from project()), the copyright line, and the
// licences of what the programs carry besides their own code.
#pragma once

#include <string>

// "Kestovar 1.2.3": the text the About box's copy button copies.
std::string AboutVersionText();
// The box's whole text. WithQt: the window is built on Qt (on Linux), whose licence it names too.
std::string AboutText(bool WithQt);
