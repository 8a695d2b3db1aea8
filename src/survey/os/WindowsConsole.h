// The commands' standard output and error on Windows. Written to a console, text goes through the
// console's wide-character output, so that every letter shows as it is whatever the console's code
// page; redirected to a file or a pipe, it stays the program's UTF-8, byte for byte.
#pragma once

#include <functional>
#include <memory>
#include <streambuf>
#include <string>
#include <string_view>

// A stream buffer that hands the UTF-8 written to it to Write as UTF-16, whole characters only: a
// sequence that a write cuts waits for its rest. It hands on what it holds at every line end and
// every flush.
class TConsoleText : public std::streambuf {
public:
  explicit TConsoleText(std::function<void(std::wstring_view)> Write) : Write_(std::move(Write)) {}

protected:
  int_type overflow(int_type Character) override;
  std::streamsize xsputn(const char* Text, std::streamsize Count) override;
  int sync() override;

private:
  std::string Pending_;
  std::function<void(std::wstring_view)> Write_;
};

// While it lives, std::cout and std::cerr write to the consoles they are open on through
// TConsoleText; those redirected elsewhere keep their own buffers.
class TConsoleStreams {
public:
  TConsoleStreams();
  // Flushes, and gives the streams their own buffers back.
  ~TConsoleStreams();
  TConsoleStreams(const TConsoleStreams&) = delete;
  TConsoleStreams& operator=(const TConsoleStreams&) = delete;

private:
  std::unique_ptr<TConsoleText> Output_, Errors_;
  std::streambuf* OwnOutput_ = nullptr;
  std::streambuf* OwnErrors_ = nullptr;
};
