// The clipboard's formats and GDI's pages.
#include "map/window/win32/WinCopyAndPrint.h"

#include <commdlg.h>

#include <cstring>
#include <string_view>

#include "paint/PngFile.h"
#include "survey/os/WindowsText.h"

namespace {

// A movable global block of Bytes, as the clipboard takes them; null when there is no memory.
HGLOBAL GlobalOf(const void* Bytes, std::size_t Size) {
  const HGLOBAL Block = GlobalAlloc(GMEM_MOVEABLE, Size);
  if (!Block)
    return nullptr;
  // A movable block has no address until it is locked, so the copy lies between the lock and the
  // unlock.
  std::memcpy(GlobalLock(Block), Bytes, Size);
  GlobalUnlock(Block);
  return Block;
}

// Hands Bytes to the clipboard, which owns them once it took them.
bool Put(UINT Format, const void* Bytes, std::size_t Size) {
  const HGLOBAL Block = GlobalOf(Bytes, Size);
  if (Block && SetClipboardData(Format, Block))
    return true;
  // A block the clipboard refused still belongs to this program and is freed here; after a
  // successful SetClipboardData it must not be.
  if (Block)
    GlobalFree(Block);
  return false;
}

// A printer's device context, its document begun; each picture a page laid on the printable area.
class TGdiPrinter : public TPagePrinter {
public:
  // Takes over Printer, which the destructor deletes. StartDocW gives a positive job number on
  // success; a failure is kept in Started_ and comes out at the first Print.
  TGdiPrinter(HDC Printer, const std::wstring& Name) : Printer_(Printer) {
    DOCINFOW Document{};
    Document.cbSize = sizeof Document;
    Document.lpszDocName = Name.c_str();
    Started_ = StartDocW(Printer_, &Document) > 0;
  }
  ~TGdiPrinter() override {
    // A document begun must be closed before its device context goes: dropped whole after a failed
    // page, otherwise sent to the printer.
    if (Started_)
      Failed_ ? AbortDoc(Printer_) : EndDoc(Printer_);
    DeleteDC(Printer_);
  }
  TPrinterPage Page() const override {
    return {GetDeviceCaps(Printer_, HORZRES), GetDeviceCaps(Printer_, VERTRES), GetDeviceCaps(Printer_, LOGPIXELSX)};
  }
  bool Print(const TPicture& Picture) override {
    const TDib Dib = DibOf(Picture);
    BITMAPINFO Info{};
    Info.bmiHeader = Dib.Header;
    const TPrinterPage Area = Page();
    // The chain stops at its first failure, and Failed_ then stays set, so no later page is begun.
    // The picture is stretched over the whole printable area; its proportions hold only if it was
    // made in those of Page().
    Failed_ = Failed_ || !Started_ || StartPage(Printer_) <= 0 ||
              StretchDIBits(Printer_, 0, 0, Area.Width, Area.Height, 0, 0, Picture.Width, Picture.Height,
                            Dib.Rows.data(), &Info, DIB_RGB_COLORS, SRCCOPY) == 0 ||
              EndPage(Printer_) <= 0;
    return !Failed_;
  }

private:
  HDC Printer_;
  bool Started_ = false;
  bool Failed_ = false;
};

}  // namespace

TDib DibOf(const TPicture& Picture) {
  TDib Dib{};
  Dib.Header.biSize = sizeof Dib.Header;
  Dib.Header.biWidth = Picture.Width;
  // A positive height means rows from the bottom up, which the row order below follows.
  Dib.Header.biHeight = Picture.Height;
  Dib.Header.biPlanes = 1;
  Dib.Header.biBitCount = 24;
  Dib.Header.biCompression = BI_RGB;
  // Rows end on four-byte boundaries: 5 pixels are 15 bytes, padded to 16; 4 pixels are 12 and
  // need none.
  const std::size_t Stride = (static_cast<std::size_t>(Picture.Width) * 3 + 3) / 4 * 4;
  Dib.Header.biSizeImage = static_cast<DWORD>(Stride * Picture.Height);
  Dib.Rows.assign(Stride * Picture.Height, 0);
  for (int Row = 0; Row < Picture.Height; ++Row) {
    const uint8_t* From = Picture.Pixels.data() + static_cast<std::size_t>(Row) * Picture.Width * 4;
    // The picture's top row goes last: of three rows, row 0 lands in row 2.
    uint8_t* To = Dib.Rows.data() + static_cast<std::size_t>(Picture.Height - 1 - Row) * Stride;
    for (int Column = 0; Column < Picture.Width; ++Column, From += 4, To += 3) {
      To[0] = From[2];
      To[1] = From[1];
      To[2] = From[0];
    }
  }
  return Dib;
}

bool PutOnClipboard(HWND Owner, const TCopiedView& Copied) {
  if (!OpenClipboard(Owner))
    return false;
  // Besides dropping the old contents, this makes Owner the clipboard's owner, which
  // SetClipboardData relies on.
  EmptyClipboard();
  const TDib Dib = DibOf(Copied.Picture);
  const std::string Png = PngFile(Copied.Picture.Width, Copied.Picture.Height, Copied.Picture.Pixels);
  // CF_DIB is one block, the rows straight after the header: at 24 bits a pixel there is no colour
  // table between them.
  std::vector<uint8_t> Packed(sizeof Dib.Header + Dib.Rows.size());
  std::memcpy(Packed.data(), &Dib.Header, sizeof Dib.Header);
  std::memcpy(Packed.data() + sizeof Dib.Header, Dib.Rows.data(), Dib.Rows.size());
  // Stops at the first format refused, leaving those already put. The :: is needed because the
  // local Put hides the function.
  const bool Put = ::Put(CF_DIB, Packed.data(), Packed.size()) &&
                   ::Put(RegisterClipboardFormatW(L"PNG"), Png.data(), Png.size()) &&
                   ::Put(RegisterClipboardFormatW(L"image/svg+xml"), Copied.Svg.data(), Copied.Svg.size());
  CloseClipboard();
  return Put;
}

bool PutTextOnClipboard(HWND Owner, const std::string& Text) {
  std::string Lines;
  for (const char C : Text) {
    if (C == '\n')
      Lines += '\r';
    Lines += C;
  }
  const std::wstring Wide = Utf8ToWide(Lines);
  if (!OpenClipboard(Owner))
    return false;
  EmptyClipboard();
  // The terminating null is part of the format: "ab" takes three characters, six bytes.
  const bool Put = ::Put(CF_UNICODETEXT, Wide.c_str(), (Wide.size() + 1) * sizeof(wchar_t));
  CloseClipboard();
  return Put;
}

std::unique_ptr<TPagePrinter> RunPrintDialog(HWND Owner, const std::wstring& Name, std::string& Why) {
  PRINTDLGW Dialog{};
  Dialog.lStructSize = sizeof Dialog;
  Dialog.hwndOwner = Owner;
  // The default printer's settings first, turned across, so that the dialog offers the page so.
  Dialog.Flags = PD_RETURNDEFAULT;
  // With PD_RETURNDEFAULT no dialog appears; the call only fills hDevMode and hDevNames, which
  // must be null on entry. The second call starts from the same structure.
  if (PrintDlgW(&Dialog) && Dialog.hDevMode) {
    auto* Mode = static_cast<DEVMODEW*>(GlobalLock(Dialog.hDevMode));
    Mode->dmOrientation = DMORIENT_LANDSCAPE;
    // A driver heeds only the members marked in dmFields.
    Mode->dmFields |= DM_ORIENTATION;
    GlobalUnlock(Dialog.hDevMode);
  }
  Dialog.Flags = PD_RETURNDC | PD_NOSELECTION | PD_NOPAGENUMS | PD_USEDEVMODECOPIESANDCOLLATE;
  const bool Chosen = PrintDlgW(&Dialog);
  // Zero after a cancelled dialog, which is how Why stays untouched then.
  const DWORD Error = Chosen ? 0 : CommDlgExtendedError();
  // Both blocks are the caller's to free, whether or not a printer was chosen; the device context
  // does not need them any more.
  if (Dialog.hDevMode)
    GlobalFree(Dialog.hDevMode);
  if (Dialog.hDevNames)
    GlobalFree(Dialog.hDevNames);
  if (!Chosen || !Dialog.hDC) {
    if (Error == PDERR_NODEFAULTPRN || Error == PDERR_NODEVICES)
      Why = "No printer is installed";
    else if (Error != 0)
      Why = "The print dialog failed (error " + std::to_string(Error) + ")";
    return nullptr;
  }
  // From here the device context belongs to the printer object.
  return std::make_unique<TGdiPrinter>(Dialog.hDC, Name);
}
