// Text between the program and the Windows calls: UTF-8 inside, UTF-16 at the wide calls.
#pragma once

#include <string>

// UTF-8 to UTF-16; false, with the failure in GetLastError, for bytes that are no UTF-8.
bool Widen(const std::string& Text, std::wstring& Wide);
// UTF-16 to UTF-8.
std::string Narrow(const std::wstring& Wide);
