// A WM_DROPFILES drop made as Explorer makes one.
#include "support/WindowsDrop.h"

#include <shlobj.h>

#include <cstring>

#include "survey/os/WindowsText.h"

void DropFiles(HWND Window, const std::vector<std::string>& Paths, POINT Point) {
  std::wstring List;
  for (const std::string& Path : Paths) {
    List += Utf8ToWide(Path);
    List += L'\0';
  }
  List += L'\0';
  const std::size_t ListBytes = List.size() * sizeof(wchar_t);
  HGLOBAL Memory = GlobalAlloc(GHND, sizeof(DROPFILES) + ListBytes);
  auto* Drop = static_cast<DROPFILES*>(GlobalLock(Memory));
  Drop->pFiles = sizeof(DROPFILES);
  Drop->pt = Point;
  Drop->fWide = TRUE;
  std::memcpy(reinterpret_cast<char*>(Drop) + sizeof(DROPFILES), List.data(), ListBytes);
  GlobalUnlock(Memory);
  SendMessageW(Window, WM_DROPFILES, reinterpret_cast<WPARAM>(Memory), 0);
}
