// The commands' text on a Windows console.
#include "survey/os/WindowsConsole.h"

#include <windows.h>

#include <iostream>

#include "survey/os/WindowsText.h"

TConsoleText::int_type TConsoleText::overflow(int_type Character) {
  if (traits_type::eq_int_type(Character, traits_type::eof()))
    return traits_type::not_eof(Character);
  const char Byte = traits_type::to_char_type(Character);
  xsputn(&Byte, 1);
  return Character;
}

std::streamsize TConsoleText::xsputn(const char* Text, std::streamsize Count) {
  Pending_.append(Text, static_cast<std::size_t>(Count));
  if (std::string_view(Text, static_cast<std::size_t>(Count)).find('\n') != std::string_view::npos)
    sync();
  return Count;
}

int TConsoleText::sync() {
  // The last character may still be coming: at most three bytes back, a lead byte whose sequence
  // is longer than what follows it.
  std::size_t Whole = Pending_.size();
  for (std::size_t Back = 1; Back <= 3 && Back <= Pending_.size(); ++Back) {
    const auto Byte = static_cast<unsigned char>(Pending_[Pending_.size() - Back]);
    if ((Byte & 0xC0) == 0x80)
      continue;
    if (Utf8SequenceLength(Byte) > Back)
      Whole = Pending_.size() - Back;
    break;
  }
  if (Whole > 0) {
    Write_(Utf8ToWide(std::string_view(Pending_).substr(0, Whole)));
    Pending_.erase(0, Whole);
  }
  return 0;
}

namespace {

// A console's text, or nothing when Handle is no console.
std::unique_ptr<TConsoleText> ConsoleTextOf(DWORD Which) {
  const HANDLE Handle = GetStdHandle(Which);
  DWORD Mode = 0;
  if (Handle == nullptr || Handle == INVALID_HANDLE_VALUE || !GetConsoleMode(Handle, &Mode))
    return nullptr;
  return std::make_unique<TConsoleText>([Handle](std::wstring_view Text) {
    DWORD Written = 0;
    WriteConsoleW(Handle, Text.data(), static_cast<DWORD>(Text.size()), &Written, nullptr);
  });
}

}  // namespace

TConsoleStreams::TConsoleStreams() : Output_(ConsoleTextOf(STD_OUTPUT_HANDLE)), Errors_(ConsoleTextOf(STD_ERROR_HANDLE)) {
  if (Output_)
    OwnOutput_ = std::cout.rdbuf(Output_.get());
  if (Errors_)
    OwnErrors_ = std::cerr.rdbuf(Errors_.get());
}

TConsoleStreams::~TConsoleStreams() {
  std::cout.flush();
  std::cerr.flush();
  if (Output_)
    std::cout.rdbuf(OwnOutput_);
  if (Errors_)
    std::cerr.rdbuf(OwnErrors_);
}
