// Buffered text files over the system's files: block reads, the line rule, and outputs that reach
// their real name only by an atomic replace once complete.
#include "survey/TextFile.h"

#include <algorithm>
#include <charconv>
#include <cstring>

#include "survey/OsError.h"

namespace {

// One 64 KiB buffer serves both directions: while reading, the bytes from Pos_ to End_ are still
// to be taken; while writing, the bytes before End_ wait for the system. Readers get their bytes
// through FillBuffer, which asks the system for more only once the buffer is used up. Write
// gathers bytes and FlushBuffer passes them on. An output goes through Rewrite, Write, Close and
// Commit in that order. Assign, Reset, Rewrite and the destructor begin with Discard, so no handle
// or temporary outlives its use.
constexpr std::size_t BufferSize = 64 * 1024;
constexpr char CarriageReturn = '\r';
constexpr char LineFeed = '\n';
constexpr char CtrlZ = '\x1a';

// Where the first carriage return or Ctrl-Z lies in Count bytes, or Count when there is none.
std::size_t StopIn(const char* Bytes, std::size_t Count) {
  const void* Return = std::memchr(Bytes, CarriageReturn, Count);
  if (Return != nullptr)
    Count = static_cast<std::size_t>(static_cast<const char*>(Return) - Bytes);
  // Searching only the bytes before the carriage return makes the earlier of the two win: "ab",
  // Ctrl-Z, "c", return gives 2, not 4.
  const void* Stop = std::memchr(Bytes, CtrlZ, Count);
  return Stop == nullptr ? Count : static_cast<std::size_t>(static_cast<const char*>(Stop) - Bytes);
}

}  // namespace

// A line feed alone ends nothing, so a one-byte Tail cannot show a carriage return and line feed
// pair: "\n" gives false, "\r\n" true.
bool EndsItsLastLine(std::string_view Tail) {
  if (Tail.empty())
    return false;
  const char Last = Tail.back();
  return Last == CarriageReturn || Last == CtrlZ || (Last == LineFeed && Tail.size() >= 2 && Tail[Tail.size() - 2] == CarriageReturn);
}

TTextFile::TTextFile() : Buffer_(new char[BufferSize]) {}

TTextFile::~TTextFile() { Discard(); }

void TTextFile::Assign(std::string Path) {
  Discard();
  Name_ = std::move(Path);
}

void TTextFile::Reset() {
  Discard();
  TOsFile File = NoOsFile;
  if (const int Failure = OsOpenForReading(Name_, File))
    throw InOutErrorFromSystem(Failure, Name_);
  // The members change only after the open succeeded; a failure leaves the object closed.
  File_ = File;
  Mode_ = TFileMode::Input;
  Pos_ = End_ = 0;
  AtEnd_ = false;
  MetCarriageReturn_ = MetLineFeed_ = false;
  LinesRead_ = 0;
}

void TTextFile::Rewrite() {
  Discard();
  TOsFile File = NoOsFile;
  std::string Temporary, Target;
  if (const int Failure = OsCreateTemporaryBeside(Name_, File, Temporary, Target))
    throw CreatingErrorFromSystem(Failure, Name_);
  File_ = File;
  Mode_ = TFileMode::Output;
  TempPath_ = std::move(Temporary);
  TargetPath_ = std::move(Target);
  Pos_ = End_ = 0;
}

void TTextFile::Close() {
  if (Mode_ == TFileMode::Closed)
    throw InOutErrorCode(FileNotOpen);
  if (Mode_ == TFileMode::Output) {
    FlushBuffer();
    if (const int Failure = OsFlushToDisk(File_))
      throw InOutErrorFromSystem(Failure, Name_);
  }
  const TOsFile File = File_;
  // The handle is forgotten before the result is tested, so a failed close is not tried again by
  // Discard.
  File_ = NoOsFile;
  Mode_ = TFileMode::Closed;
  if (const int Failure = OsClose(File))
    throw InOutErrorFromSystem(Failure, Name_);
}

void TTextFile::Commit() {
  if (TempPath_.empty() || Mode_ != TFileMode::Closed)
    throw InOutErrorCode(FileNotOpenForOutput);
  if (const int Failure = OsReplace(TempPath_, TargetPath_))
    throw InOutErrorFromSystem(Failure, Name_);
  // Cleared only after success: a failed replace leaves the temporary for Discard to remove, and a
  // second Commit is refused.
  TempPath_.clear();
}

void TTextFile::Discard() noexcept {
  if (File_ != NoOsFile)
    OsClose(File_);
  File_ = NoOsFile;
  Mode_ = TFileMode::Closed;
  if (!TempPath_.empty())
    OsRemove(TempPath_);
  TempPath_.clear();
  Pos_ = End_ = 0;
}

void TTextFile::OpenCheckedFor(TFileMode Wanted, int FailureCode) const {
  if (Mode_ != Wanted)
    throw InOutErrorCode(FailureCode);
}

// True means that Buffer_[Pos_] is valid. A refill overwrites the buffer from its start, so
// pointers into it do not survive a call.
bool TTextFile::FillBuffer() {
  if (Pos_ < End_)
    return true;
  if (AtEnd_)
    return false;
  std::size_t Count = 0;
  if (const int Failure = OsRead(File_, Buffer_.get(), BufferSize, Count))
    throw InOutErrorFromSystem(Failure, Name_);
  Pos_ = 0;
  End_ = Count;
  if (Count == 0)
    AtEnd_ = true;
  NoteLineEnds();
  return Count > 0;
}

void TTextFile::NoteLineEnds() {
  // One carriage return settles EndsLinesInLineFeedAlone as false, so later blocks need no search.
  if (MetCarriageReturn_)
    return;
  const void* Stop = std::memchr(Buffer_.get(), CtrlZ, End_);
  const std::size_t Count = Stop == nullptr ? End_ : static_cast<std::size_t>(static_cast<const char*>(Stop) - Buffer_.get());
  MetCarriageReturn_ = std::memchr(Buffer_.get(), CarriageReturn, Count) != nullptr;
  MetLineFeed_ = MetLineFeed_ || std::memchr(Buffer_.get(), LineFeed, Count) != nullptr;
}

bool TTextFile::Eof() {
  OpenCheckedFor(TFileMode::Input, FileNotOpenForInput);
  // The Ctrl-Z is looked at but not taken, so asking again gives the same answer.
  return !FillBuffer() || Buffer_[Pos_] == CtrlZ;
}

void TTextFile::ReadLine(TReportLine& Line) {
  OpenCheckedFor(TFileMode::Input, FileNotOpenForInput);
  ++LinesRead_;
  Line.Length = 0;
  // Take characters up to a carriage return, a Ctrl-Z, the end, or a full line.
  bool Ended = false;  // met the carriage return that ends the line
  while (Line.Length < MaxLineLength && FillBuffer()) {
    const char* Start = Buffer_.get() + Pos_;
    // For a line of 200 characters Room is at most 130, so the copy stops there and the second
    // loop skips the other 70. A line of exactly 130 also leaves its carriage return to that loop.
    const std::size_t Room = std::min(End_ - Pos_, static_cast<std::size_t>(MaxLineLength - Line.Length));
    const std::size_t Taken = StopIn(Start, Room);
    std::memcpy(Line.Text + Line.Length, Start, Taken);
    Line.Length += static_cast<int>(Taken);
    Pos_ += Taken;
    if (Taken < Room) {
      if (Start[Taken] == CtrlZ) {
        AtEnd_ = true;  // nothing behind a Ctrl-Z is ever read
        // With the buffer emptied as well as AtEnd_ set, FillBuffer gives false from here on.
        End_ = Pos_;
        return;
      }
      ++Pos_;
      Ended = true;
      break;
    }
  }
  // Skip the rest of a long line, up to and including its carriage return.
  while (!Ended && FillBuffer()) {
    const char* Start = Buffer_.get() + Pos_;
    const std::size_t Held = End_ - Pos_;
    const std::size_t Skipped = StopIn(Start, Held);
    Pos_ += Skipped;
    if (Skipped < Held) {
      if (Start[Skipped] == CtrlZ) {
        AtEnd_ = true;
        End_ = Pos_;
        return;
      }
      ++Pos_;
      Ended = true;
    }
  }
  // A line feed directly after the carriage return belongs to the line end.
  if (Ended && FillBuffer() && Buffer_[Pos_] == LineFeed)
    ++Pos_;
}

// Starts with what ReadLine left in the buffer; after ReadLine has met a Ctrl-Z, nothing is
// appended.
void TTextFile::ReadRest(std::string& Out) {
  OpenCheckedFor(TFileMode::Input, FileNotOpenForInput);
  while (FillBuffer()) {
    Out.append(Buffer_.get() + Pos_, End_ - Pos_);
    Pos_ = End_;
  }
}

void TTextFile::FlushBuffer() {
  const int Failure = OsWrite(File_, Buffer_.get(), End_);
  // What could not be written is lost with the output; keep the buffer consistent.
  End_ = 0;
  if (Failure != 0)
    throw InOutErrorFromSystem(Failure, Name_);
}

void TTextFile::Write(std::string_view Text) {
  OpenCheckedFor(TFileMode::Output, FileNotOpenForOutput);
  while (!Text.empty()) {
    // A full buffer is flushed only when more bytes follow. With 65530 held, a text of 10 puts in
    // 6, flushes, then puts in 4.
    if (End_ == BufferSize)
      FlushBuffer();
    const std::size_t Count = std::min(Text.size(), BufferSize - End_);
    std::memcpy(Buffer_.get() + End_, Text.data(), Count);
    End_ += Count;
    Text.remove_prefix(Count);
  }
}

void TTextFile::Write(char Character) { Write(std::string_view(&Character, 1)); }

void TTextFile::WriteInteger(int32_t Value) {
  // The longest value, -2147483648, takes 11 characters, so the conversion always fits.
  char Digits[16];
  const auto Result = std::to_chars(Digits, Digits + sizeof Digits, Value);
  Write(std::string_view(Digits, static_cast<std::size_t>(Result.ptr - Digits)));
}

void TTextFile::WriteLn() { Write(TextLineEnd); }
