// UTF-8 and UTF-16 through the system's own conversions.
#include "survey/os/WindowsText.h"

#include <windows.h>

bool Widen(const std::string& Text, std::wstring& Wide) {
  Wide.clear();
  if (Text.empty())
    return true;
  const int Size = static_cast<int>(Text.size());
  const int Count = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, Text.data(), Size, nullptr, 0);
  if (Count == 0)
    return false;
  Wide.resize(static_cast<std::size_t>(Count));
  return MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, Text.data(), Size, Wide.data(), Count) == Count;
}

std::string Narrow(const std::wstring& Wide) {
  if (Wide.empty())
    return {};
  const int Size = static_cast<int>(Wide.size());
  const int Count = WideCharToMultiByte(CP_UTF8, 0, Wide.data(), Size, nullptr, 0, nullptr, nullptr);
  std::string Text(static_cast<std::size_t>(Count > 0 ? Count : 0), '\0');
  WideCharToMultiByte(CP_UTF8, 0, Wide.data(), Size, Text.data(), Count, nullptr, nullptr);
  return Text;
}
