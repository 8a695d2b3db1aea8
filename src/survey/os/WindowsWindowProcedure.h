// The window procedure of a window that is a C++ object, for the windows built on the system's own
// controls. The object comes as CreateWindowExW's last argument and is kept in the window's
// GWLP_USERDATA from WM_NCCREATE on; there it learns its handle (Handle, before CreateWindowExW
// returns), and from there on it handles every message (Handler). Messages before WM_NCCREATE get
// the system's default.
#pragma once

#include <windows.h>

template <class TWindow, HWND TWindow::*Handle, LRESULT (TWindow::*Handler)(UINT, WPARAM, LPARAM)>
LRESULT CALLBACK ObjectWindowProcedure(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam) {
  if (Message == WM_NCCREATE) {
    auto* Self = static_cast<TWindow*>(reinterpret_cast<CREATESTRUCTW*>(LParam)->lpCreateParams);
    Self->*Handle = Window;
    SetWindowLongPtrW(Window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(Self));
  }
  auto* Self = reinterpret_cast<TWindow*>(GetWindowLongPtrW(Window, GWLP_USERDATA));
  if (Self == nullptr)
    return DefWindowProcW(Window, Message, WParam, LParam);
  return (Self->*Handler)(Message, WParam, LParam);
}
