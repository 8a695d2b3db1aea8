// A window's drop target: the OLE one, whose answer sets the pointer's shape, and the paths of a
// WM_DROPFILES drop.
#include "survey/os/WindowsFileDrop.h"

#include <ole2.h>

#include "survey/os/WindowsText.h"

namespace {

TFileDropTarget::TPaths PathsOf(HDROP Drop) {
  TFileDropTarget::TPaths Paths;
  const UINT Count = DragQueryFileW(Drop, 0xFFFFFFFF, nullptr, 0);
  for (UINT i = 0; i < Count; ++i) {
    // The length asked for leaves out the terminating null, hence the extra character; the second
    // call returns the length without it and the resize drops it. For C:\a.csv that is 8, a buffer
    // of 9, then 8 again.
    std::wstring Path(DragQueryFileW(Drop, i, nullptr, 0) + 1, L'\0');
    Path.resize(DragQueryFileW(Drop, i, Path.data(), static_cast<UINT>(Path.size())));
    Paths.push_back(WideToUtf8(Path));
  }
  return Paths;
}

// The files a dragged object carries; none when it carries no files.
TFileDropTarget::TPaths PathsOf(IDataObject* Data) {
  FORMATETC Format{CF_HDROP, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
  STGMEDIUM Medium{};
  if (Data == nullptr || Data->GetData(&Format, &Medium) != S_OK)
    return {};
  TFileDropTarget::TPaths Paths;
  if (auto* Drop = static_cast<HDROP>(GlobalLock(Medium.hGlobal))) {
    Paths = PathsOf(Drop);
    GlobalUnlock(Medium.hGlobal);
  }
  // Runs even when the lock failed: once GetData has succeeded, the medium is ours to release.
  ReleaseStgMedium(&Medium);
  return Paths;
}

}  // namespace

// The COM object behind both kinds of drop. Accepts_ also sees an empty list, when what is dragged
// carries no files, so it must cope with one.
class TFileDropTarget::TOleTarget final : public IDropTarget {
public:
  TOleTarget(std::function<bool(const TPaths&)> Accepts, std::function<void(const TPaths&)> Take)
      : Accepts_(std::move(Accepts)), Take_(std::move(Take)) {}

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID Id, void** Object) override {
    if (Object == nullptr)
      return E_POINTER;
    if (IsEqualIID(Id, IID_IUnknown) || IsEqualIID(Id, IID_IDropTarget)) {
      *Object = static_cast<IDropTarget*>(this);
      AddRef();
      return S_OK;
    }
    *Object = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++References_; }
  ULONG STDMETHODCALLTYPE Release() override {
    const ULONG Left = --References_;
    if (Left == 0)
      delete this;
    return Left;
  }

  HRESULT STDMETHODCALLTYPE DragEnter(IDataObject* Data, DWORD, POINTL, DWORD* Effect) override {
    // The paths are judged once, on entry; DragOver gets no data object and repeats this answer
    // for each move.
    Accepted_ = Accepts_(PathsOf(Data));
    return DragOver(0, {}, Effect);
  }
  HRESULT STDMETHODCALLTYPE DragOver(DWORD, POINTL, DWORD* Effect) override {
    // The pointer's shape: copy where the source allows it, else "no".
    *Effect = Accepted_ && (*Effect & DROPEFFECT_COPY) != 0 ? DROPEFFECT_COPY : DROPEFFECT_NONE;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE DragLeave() override {
    Accepted_ = false;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE Drop(IDataObject* Data, DWORD, POINTL, DWORD* Effect) override {
    const TPaths Paths = PathsOf(Data);
    // A drop ends the drag without a DragLeave, so the answer is reset here too.
    Accepted_ = false;
    if (!Accepts_(Paths)) {
      *Effect = DROPEFFECT_NONE;
      return S_OK;
    }
    *Effect = DROPEFFECT_COPY;
    Take_(Paths);
    return S_OK;
  }

  void DroppedFiles(HDROP Drop) {
    const TPaths Paths = PathsOf(Drop);
    // The paths are copies by now, so the handle can go before the callbacks run, whether or not
    // the files are accepted.
    DragFinish(Drop);
    if (Accepts_(Paths))
      Take_(Paths);
  }

private:
  std::function<bool(const TPaths&)> Accepts_;
  std::function<void(const TPaths&)> Take_;
  // Starts at the owner's own reference, which ~TFileDropTarget gives back through Release.
  ULONG References_ = 1;
  bool Accepted_ = false;
};

TFileDropTarget::TFileDropTarget(HWND Window, std::function<bool(const TPaths&)> Accepts,
                                 std::function<void(const TPaths&)> Take)
    : Window_(Window), Ole_(new TOleTarget(std::move(Accepts), std::move(Take))) {
  // OLE's drag and drop needs OLE on the window's thread; where it cannot be had, the window still
  // takes WM_DROPFILES.
  OleReady_ = SUCCEEDED(OleInitialize(nullptr));
  RegisterDragDrop(Window_, Ole_);
  DragAcceptFiles(Window_, TRUE);
}

TFileDropTarget::~TFileDropTarget() {
  // The order matters: revoking drops OLE's reference while OLE is still up, then Release gives
  // back ours, which deletes the target unless someone else still holds it.
  RevokeDragDrop(Window_);
  Ole_->Release();
  // S_FALSE, for a thread that had OLE already, counts as success as well and needs its matching
  // OleUninitialize.
  if (OleReady_)
    OleUninitialize();
}

void TFileDropTarget::DroppedFiles(HDROP Drop) { Ole_->DroppedFiles(Drop); }

IDropTarget& TFileDropTarget::Target() { return *Ole_; }
