// A map presenter's screen for the tests, with no toolkit: a map area of a set size, and a record
// of what the presenter showed and asked. The dialogs answer from what the test set; the picture
// the drawing thread hands over is taken by Pump, on the test's thread, as a window's loop takes it.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "map/window/MapPresenter.h"

class TFakeMapScreen : public TMapScreen {
public:
  TMapArea Size{800, 600, 1, 1};
  std::string Status, Tooltip;
  std::vector<std::string> Tabs;
  std::size_t ShownTab = 0;
  TPointerShape Pointer = TPointerShape::Arrow;
  int PicturesTaken = 0;
  // The answers the dialogs give; none is a cancel.
  std::function<TSaveAnswer(const TSaveQuestion&)> SaveDialog;
  std::optional<std::string> Depth;
  std::function<std::unique_ptr<TPagePrinter>()> Printer;
  bool ClipboardWorks = true;
  std::optional<TCopiedView> CopiedView;
  std::string CopiedText;
  std::string PrintedName;
  std::optional<std::string> Watched;
  std::optional<int> Timer;
  bool Closed = false;
  // The open dialog's answer, and what it was last asked.
  std::optional<std::string> OpenAnswer;
  std::optional<TOpenQuestion> OpenAsked;
  std::vector<std::string> Messages;
  int AboutBoxes = 0;
  std::string FileName;
  std::vector<TRecentItem> RecentFiles;
  std::vector<std::string> SystemRecent;
  bool BrowserWorks = true;
  std::vector<std::string> Browsed;
  std::string Programs;

  // As a window's loop does until Done holds, at most 20 s: paints what was invalidated (which asks
  // for the sharp picture) and takes the pictures that arrived; false when Done did not come.
  bool Pump(TMapPresenter& Presenter, const std::function<bool()>& Done);

  TMapArea Area() const override { return Size; }
  void Invalidate() override { Invalidated_ = true; }
  void SetStatus(const std::string& Text) override { Status = Text; }
  void SetTooltip(const std::string& Text, TPoint) override { Tooltip = Text; }
  void ShowTabs(const std::vector<std::string>& Names) override { Tabs = Names; }
  void SelectTab(std::size_t Tab) override { ShownTab = Tab; }
  void SetPointer(TPointerShape Shape) override { Pointer = Shape; }
  void WakeForPicture() override { Woken_ = true; }
  void TakePicture(int, int, std::vector<uint8_t>) override { ++PicturesTaken; }
  TSaveAnswer AskSaveName(const TSaveQuestion& Question) override {
    return SaveDialog ? SaveDialog(Question) : TSaveAnswer{{}, Question.Selected};
  }
  std::optional<std::string> AskDepth(const std::string&) override { return Depth; }
  std::optional<std::string> AskOpenName(const TOpenQuestion& Question) override {
    OpenAsked = Question;
    return OpenAnswer;
  }
  void ShowMessage(const std::string& Text) override { Messages.push_back(Text); }
  void ShowAbout() override { ++AboutBoxes; }
  void ShowFileName(const std::string& Path) override { FileName = Path; }
  void ShowRecentFiles(const std::vector<TRecentItem>& Items) override { RecentFiles = Items; }
  void AddToSystemRecent(const std::string& Path) override { SystemRecent.push_back(Path); }
  bool OpenInBrowser(const std::string& Path) override {
    Browsed.push_back(Path);
    return BrowserWorks;
  }
  std::string ProgramFolder() const override { return Programs; }
  bool PutViewOnClipboard(const TCopiedView& Copied) override;
  bool PutTextOnClipboard(const std::string& Text) override;
  std::unique_ptr<TPagePrinter> AskPrinter(const std::string& Name, std::string& Why) override;
  bool WatchFile(const std::string& Path) override {
    Watched = Path;
    return true;
  }
  void StartTimer(int Milliseconds) override { Timer = Milliseconds; }
  void StopTimer() override { Timer.reset(); }
  void Close() override { Closed = true; }

private:
  std::atomic<bool> Woken_ = false;
  bool Invalidated_ = false;
};

// A printer that keeps the pages it is given; FailAt: the page (from 0) it fails on.
class TKeptPages : public TPagePrinter {
public:
  explicit TKeptPages(std::vector<TPicture>& Pages, int FailAt = -1) : Pages_(Pages), FailAt_(FailAt) {}
  TPrinterPage Page() const override { return {842, 595, 72}; }
  bool Print(const TPicture& Picture) override {
    if (static_cast<int>(Pages_.size()) == FailAt_)
      return false;
    Pages_.push_back(Picture);
    return true;
  }

private:
  std::vector<TPicture>& Pages_;
  int FailAt_;
};
