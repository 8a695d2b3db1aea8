// Explorer's drops made for the tests: the DROPFILES memory, and a dragged object that carries it.
#include "support/WindowsDrop.h"

#include <ole2.h>
#include <shlobj.h>

#include <cstring>

#include "survey/os/WindowsText.h"

namespace {

// Builds one global memory block: the DROPFILES header, then the paths in UTF-16, each ended by a
// null. For "a" and "bc" the list is a, null, b, c, null, null: 6 characters, 12 bytes behind the
// header. The block is not freed here; whoever receives it has to.
HGLOBAL DropMemory(const std::vector<std::string>& Paths, POINT Point) {
  std::wstring List;
  for (const std::string& Path : Paths) {
    List += Utf8ToWide(Path);
    List += L'\0';
  }
  // A second null in a row ends the whole list; without it a reader would run on past the last
  // path.
  List += L'\0';
  const std::size_t ListBytes = List.size() * sizeof(wchar_t);
  // GHND zeroes the block, so fNC, which is not set below, stays FALSE and Point counts as client
  // coordinates.
  HGLOBAL Memory = GlobalAlloc(GHND, sizeof(DROPFILES) + ListBytes);
  auto* Drop = static_cast<DROPFILES*>(GlobalLock(Memory));
  Drop->pFiles = sizeof(DROPFILES);
  Drop->pt = Point;
  Drop->fWide = TRUE;
  std::memcpy(reinterpret_cast<char*>(Drop) + sizeof(DROPFILES), List.data(), ListBytes);
  GlobalUnlock(Memory);
  return Memory;
}

// What Explorer's drag carries: the files, as CF_HDROP, and nothing else. Lives on the test's stack.
class TDraggedFiles : public IDataObject {
public:
  explicit TDraggedFiles(std::vector<std::string> Paths) : Paths_(std::move(Paths)) {}

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID Id, void** Object) override {
    if (IsEqualIID(Id, IID_IUnknown) || IsEqualIID(Id, IID_IDataObject)) {
      *Object = static_cast<IDataObject*>(this);
      return S_OK;
    }
    *Object = nullptr;
    return E_NOINTERFACE;
  }
  // The counts are fixed because the object lives on the stack: no Release may delete it, and a
  // target must not use it after the drag function returns.
  ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
  ULONG STDMETHODCALLTYPE Release() override { return 1; }

  HRESULT STDMETHODCALLTYPE GetData(FORMATETC* Format, STGMEDIUM* Medium) override {
    if (QueryGetData(Format) != S_OK)
      return DV_E_FORMATETC;
    Medium->tymed = TYMED_HGLOBAL;
    // Each call makes a fresh block. With pUnkForRelease null, the receiver owns it and frees it
    // through ReleaseStgMedium.
    Medium->hGlobal = DropMemory(Paths_, {10, 10});
    Medium->pUnkForRelease = nullptr;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE QueryGetData(FORMATETC* Format) override {
    // tymed is a set of bits, so a request that lists global memory among other media is accepted
    // too.
    return Format->cfFormat == CF_HDROP && (Format->tymed & TYMED_HGLOBAL) != 0 ? S_OK : DV_E_FORMATETC;
  }
  HRESULT STDMETHODCALLTYPE GetDataHere(FORMATETC*, STGMEDIUM*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetCanonicalFormatEtc(FORMATETC*, FORMATETC* Out) override {
    Out->ptd = nullptr;
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE SetData(FORMATETC*, STGMEDIUM*, BOOL) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE EnumFormatEtc(DWORD, IEnumFORMATETC**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*) override {
    return OLE_E_ADVISENOTSUPPORTED;
  }
  HRESULT STDMETHODCALLTYPE DUnadvise(DWORD) override { return OLE_E_ADVISENOTSUPPORTED; }
  HRESULT STDMETHODCALLTYPE EnumDAdvise(IEnumSTATDATA**) override { return OLE_E_ADVISENOTSUPPORTED; }

private:
  std::vector<std::string> Paths_;
};

constexpr DWORD Allowed = DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_LINK;

}  // namespace

void DropFiles(HWND Window, const std::vector<std::string>& Paths, POINT Point) {
  SendMessageW(Window, WM_DROPFILES, reinterpret_cast<WPARAM>(DropMemory(Paths, Point)), 0);
}

DWORD DragEffect(IDropTarget& Target, const std::vector<std::string>& Paths) {
  TDraggedFiles Files(Paths);
  DWORD Effect = Allowed;
  Target.DragEnter(&Files, MK_LBUTTON, {10, 10}, &Effect);
  // The effect goes in as what is allowed and comes out as the answer, so DragOver needs its own
  // full set.
  DWORD Over = Allowed;
  Target.DragOver(MK_LBUTTON, {12, 12}, &Over);
  Target.DragLeave();
  return Effect == Over ? Effect : DROPEFFECT_SCROLL;
}

DWORD DragAndDrop(IDropTarget& Target, const std::vector<std::string>& Paths) {
  TDraggedFiles Files(Paths);
  DWORD Effect = Allowed;
  Target.DragEnter(&Files, MK_LBUTTON, {10, 10}, &Effect);
  // DragEnter has overwritten Effect with its answer; the drop must start from the full set again.
  Effect = Allowed;
  Target.Drop(&Files, 0, {10, 10}, &Effect);
  return Effect;
}
