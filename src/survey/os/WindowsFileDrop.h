// Files dropped on a window from Explorer, for both Windows windows. While files are dragged over
// the window (OLE drag and drop), Accepts decides from their paths whether the pointer shows the
// copy shape or "no"; dropped and accepted, they go to Take. A WM_DROPFILES message, which Explorer
// sends to a window that only accepts files (DragAcceptFiles), goes through the same two.
#pragma once

#include <windows.h>

#include <shellapi.h>

#include <functional>
#include <string>
#include <vector>

struct IDropTarget;

class TFileDropTarget {
public:
  // Paths in UTF-8, in the order given.
  using TPaths = std::vector<std::string>;

  TFileDropTarget(HWND Window, std::function<bool(const TPaths&)> Accepts, std::function<void(const TPaths&)> Take);
  // Ends the window's drops: before the window is destroyed.
  ~TFileDropTarget();
  TFileDropTarget(const TFileDropTarget&) = delete;
  TFileDropTarget& operator=(const TFileDropTarget&) = delete;

  // A WM_DROPFILES drop: taken when accepted, and released.
  void DroppedFiles(HDROP Drop);
  // The drop target the system calls while files are dragged over the window.
  IDropTarget& Target();

private:
  class TOleTarget;
  HWND Window_;
  TOleTarget* Ole_;
  bool OleReady_ = false;
};
