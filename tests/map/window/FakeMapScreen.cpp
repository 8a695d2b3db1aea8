// The tests' screen.
#include "FakeMapScreen.h"

#include <chrono>
#include <thread>
#include <utility>

// Done is tested before anything else, so a condition that already holds returns true without a
// paint.
bool TFakeMapScreen::Pump(TMapPresenter& Presenter, const std::function<bool()>& Done) {
  const auto Until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!Done()) {
    if (std::chrono::steady_clock::now() > Until)
      return false;
    // Both flags are cleared before the presenter is called, so a request made during the call
    // stays set for the next round. Woken_ is atomic because the drawing thread may set it.
    if (std::exchange(Invalidated_, false))
      Presenter.Paint();
    if (Woken_.exchange(false))
      Presenter.PictureArrived();
    else
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

bool TFakeMapScreen::PutViewOnClipboard(const TCopiedView& Copied) {
  if (ClipboardWorks)
    CopiedView = Copied;
  return ClipboardWorks;
}

bool TFakeMapScreen::PutTextOnClipboard(const std::string& Text) {
  if (ClipboardWorks)
    CopiedText = Text;
  return ClipboardWorks;
}

std::unique_ptr<TPagePrinter> TFakeMapScreen::AskPrinter(const std::string& Name, std::string&) {
  PrintedName = Name;
  return Printer ? Printer() : nullptr;
}
