// A command run without a console.
#include "survey/os/WithoutConsole.h"

#include <filesystem>
#include <iostream>
#include <sstream>

#include "survey/os/MainArguments.h"

namespace {

// While it lives, Stream writes into Kept.
class TKeptStream {
public:
  // rdbuf installs the new buffer and returns the old one, which Own_ keeps for the destructor.
  // Kept must outlive this object, as Stream writes straight into its buffer.
  TKeptStream(std::ostream& Stream, std::ostringstream& Kept) : Stream_(Stream), Own_(Stream.rdbuf(Kept.rdbuf())) {}
  ~TKeptStream() { Stream_.rdbuf(Own_); }
  TKeptStream(const TKeptStream&) = delete;
  TKeptStream& operator=(const TKeptStream&) = delete;

private:
  std::ostream& Stream_;
  std::streambuf* Own_;
};

}  // namespace

int RunWithoutConsole(int (*Main)(int, char**), std::vector<std::string> Arguments,
                      const std::function<void(const std::string& Program, const std::string& Text)>& Tell) {
  // The name is taken before Arguments is moved into CallMain; "bin/mapw.exe" gives "mapw".
  const std::string Program =
      Arguments.empty() ? std::string("Kestovar") : std::filesystem::path(Arguments.front()).stem().string();
  std::ostringstream Output, Errors;
  int Status = 0;
  {
    // The block ends before Tell is called, so both streams have their own buffers back by then.
    // Output and Errors are declared outside it because their text is read afterwards.
    const TKeptStream KeptOutput(std::cout, Output), KeptErrors(std::cerr, Errors);
    Status = CallMain(Main, std::move(Arguments));
  }
  if (Status != 0) {
    const std::string Text = Errors.str();
    Tell(Program, Text.empty() ? Program + " ended with exit status " + std::to_string(Status) + "." : Text);
  }
  return Status;
}
