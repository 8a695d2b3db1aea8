// The paths of a WM_DROPFILES drop.
#include "survey/os/WindowsFileDrop.h"

#include "survey/os/WindowsText.h"

std::vector<std::string> TakeDroppedPaths(HDROP Drop) {
  std::vector<std::string> Paths;
  const UINT Count = DragQueryFileW(Drop, 0xFFFFFFFF, nullptr, 0);
  for (UINT i = 0; i < Count; ++i) {
    std::wstring Path(DragQueryFileW(Drop, i, nullptr, 0) + 1, L'\0');
    Path.resize(DragQueryFileW(Drop, i, Path.data(), static_cast<UINT>(Path.size())));
    Paths.push_back(WideToUtf8(Path));
  }
  DragFinish(Drop);
  return Paths;
}
