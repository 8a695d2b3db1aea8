// The clipboard and the printers of Windows, as the map window hands its view on: the view put on
// the clipboard in the formats other programs paste, and the system's print dialog and GDI.
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "map/window/CopyAndPrint.h"

// Picture as a device-independent bitmap: its header (24 bits a pixel, rows from the bottom up) and
// its rows, blue, green and red, each padded to four bytes.
struct TDib {
  BITMAPINFOHEADER Header;
  std::vector<uint8_t> Rows;
};
TDib DibOf(const TPicture& Picture);

// Puts Copied on the clipboard for Owner: CF_DIB, the registered "PNG" (its picture as a PNG file)
// and "image/svg+xml"; false
// when the clipboard could not be had.
bool PutOnClipboard(HWND Owner, const TCopiedView& Copied);
// Puts Text (UTF-8) on the clipboard for Owner as CF_UNICODETEXT, with Windows' line ends; false
// when the clipboard could not be had.
bool PutTextOnClipboard(HWND Owner, const std::string& Text);

// The system's print dialog over Owner, the page across unless the user turns it: the printer
// chosen, printing the document Name; nothing when cancelled, or when no printer could be had (Why
// then says so).
std::unique_ptr<TPagePrinter> RunPrintDialog(HWND Owner, const std::wstring& Name, std::string& Why);
