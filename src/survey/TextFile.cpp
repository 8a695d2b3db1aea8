// Buffered text files over POSIX descriptors: block reads, the line rule, and outputs that reach
// their real name only by an atomic rename once complete.
#include "survey/TextFile.h"

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "survey/FileSystem.h"
#include "survey/OsError.h"
#include "survey/TempFileRegistry.h"

namespace {

constexpr std::size_t BufferSize = 64 * 1024;
constexpr char CarriageReturn = '\r';
constexpr char LineFeed = '\n';
constexpr char CtrlZ = '\x1a';

// Where the output really goes: through a link to its target, so that the link survives.
std::string ResolveLink(const std::string& Path) {
  struct stat Info {};
  if (lstat(Path.c_str(), &Info) != 0 || !S_ISLNK(Info.st_mode))
    return Path;
  char* Resolved = realpath(Path.c_str(), nullptr);
  if (Resolved == nullptr)
    return Path;
  std::string Result(Resolved);
  free(Resolved);
  return Result;
}

// Where the first carriage return or Ctrl-Z lies in Count bytes, or Count when there is none.
std::size_t StopIn(const char* Bytes, std::size_t Count) {
  const void* Return = std::memchr(Bytes, CarriageReturn, Count);
  if (Return != nullptr)
    Count = static_cast<std::size_t>(static_cast<const char*>(Return) - Bytes);
  const void* Stop = std::memchr(Bytes, CtrlZ, Count);
  return Stop == nullptr ? Count : static_cast<std::size_t>(static_cast<const char*>(Stop) - Bytes);
}

mode_t NewFileMode() {
  const mode_t Mask = umask(0);
  umask(Mask);
  return 0666 & ~Mask;
}

}  // namespace

TTextFile::TTextFile() : Buffer_(new char[BufferSize]) {}

TTextFile::~TTextFile() { Discard(); }

void TTextFile::Assign(std::string Path) {
  Discard();
  Name_ = std::move(Path);
}

void TTextFile::Reset() {
  Discard();
  // Not blocking, so that a pipe without a writer cannot hold the open up; the flag goes once the
  // file is known to be a regular one.
  const int Fd = open(Name_.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (Fd < 0)
    throw InOutErrorFromErrno(errno, Name_);
  struct stat Info {};
  int Failure = 0;
  if (fstat(Fd, &Info) != 0)
    Failure = errno;
  else if (S_ISDIR(Info.st_mode))
    Failure = EISDIR;
  // A pipe or a device has no end a report could reach: reading one would never finish.
  else if (!S_ISREG(Info.st_mode))
    Failure = EACCES;
  else if (fcntl(Fd, F_SETFL, 0) != 0)
    Failure = errno;
  // Readers share the file; a program that holds it locked for writing keeps us out.
  else if (flock(Fd, LOCK_SH | LOCK_NB) != 0)
    Failure = errno;
  if (Failure != 0) {
    close(Fd);
    throw InOutErrorFromErrno(Failure, Name_);
  }
  Fd_ = Fd;
  Mode_ = TFileMode::Input;
  Pos_ = End_ = 0;
  AtEnd_ = false;
  MetCarriageReturn_ = MetLineFeed_ = false;
  LinesRead_ = 0;
}

void TTextFile::Rewrite() {
  Discard();
  const std::string Target = ResolveLink(Name_);
  struct stat Info {};
  const bool TargetExists = stat(Target.c_str(), &Info) == 0;
  if (TargetExists && S_ISDIR(Info.st_mode))
    throw InOutErrorFromErrno(EISDIR, Name_);
  if (TargetExists && access(Target.c_str(), W_OK) != 0)
    throw InOutErrorFromErrno(errno, Name_);
  if (!TargetExists && BaseNameOf(Target).empty())
    throw InOutErrorFromErrno(ENOENT, Name_);

  std::string Temp = FolderOf(Target) + "/." + BaseNameOf(Target) + ".kestovar-XXXXXX";
  const int Fd = CreateTempFile(Temp.data(), O_CLOEXEC);
  if (Fd < 0)
    throw InOutErrorFromErrno(errno, Name_);
  // A replaced file keeps its permissions; a new one gets those the user's umask allows.
  if (fchmod(Fd, TargetExists ? (Info.st_mode & 07777) : NewFileMode()) != 0) {
    const int Failure = errno;
    close(Fd);
    unlink(Temp.c_str());
    UnregisterTempFile(Temp.c_str());
    throw InOutErrorFromErrno(Failure, Name_);
  }
  Fd_ = Fd;
  Mode_ = TFileMode::Output;
  TempPath_ = std::move(Temp);
  TargetPath_ = Target;
  Pos_ = End_ = 0;
}

void TTextFile::Close() {
  if (Mode_ == TFileMode::Closed)
    throw InOutErrorCode(FileNotOpen);
  if (Mode_ == TFileMode::Output) {
    FlushBuffer();
    if (fdatasync(Fd_) != 0)
      throw InOutErrorFromErrno(errno, Name_);
  }
  const int Fd = Fd_;
  Fd_ = -1;
  Mode_ = TFileMode::Closed;
  if (close(Fd) != 0)
    throw InOutErrorFromErrno(errno, Name_);
}

void TTextFile::Commit() {
  if (TempPath_.empty() || Mode_ != TFileMode::Closed)
    throw InOutErrorCode(FileNotOpenForOutput);
  if (rename(TempPath_.c_str(), TargetPath_.c_str()) != 0)
    throw InOutErrorFromErrno(errno, Name_);
  UnregisterTempFile(TempPath_.c_str());
  TempPath_.clear();
}

void TTextFile::Discard() noexcept {
  if (Fd_ >= 0)
    close(Fd_);
  Fd_ = -1;
  Mode_ = TFileMode::Closed;
  if (!TempPath_.empty()) {
    unlink(TempPath_.c_str());
    UnregisterTempFile(TempPath_.c_str());
  }
  TempPath_.clear();
  Pos_ = End_ = 0;
}

void TTextFile::OpenCheckedFor(TFileMode Wanted, int FailureCode) const {
  if (Mode_ != Wanted)
    throw InOutErrorCode(FailureCode);
}

bool TTextFile::FillBuffer() {
  if (Pos_ < End_)
    return true;
  if (AtEnd_)
    return false;
  ssize_t Count;
  do
    Count = read(Fd_, Buffer_.get(), BufferSize);
  while (Count < 0 && errno == EINTR);
  if (Count < 0)
    throw InOutErrorFromErrno(errno, Name_);
  Pos_ = 0;
  End_ = static_cast<std::size_t>(Count);
  if (Count == 0)
    AtEnd_ = true;
  NoteLineEnds();
  return Count > 0;
}

void TTextFile::NoteLineEnds() {
  if (MetCarriageReturn_)
    return;
  const void* Stop = std::memchr(Buffer_.get(), CtrlZ, End_);
  const std::size_t Count = Stop == nullptr ? End_ : static_cast<std::size_t>(static_cast<const char*>(Stop) - Buffer_.get());
  MetCarriageReturn_ = std::memchr(Buffer_.get(), CarriageReturn, Count) != nullptr;
  MetLineFeed_ = MetLineFeed_ || std::memchr(Buffer_.get(), LineFeed, Count) != nullptr;
}

bool TTextFile::Eof() {
  OpenCheckedFor(TFileMode::Input, FileNotOpenForInput);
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
    const std::size_t Room = std::min(End_ - Pos_, static_cast<std::size_t>(MaxLineLength - Line.Length));
    const std::size_t Taken = StopIn(Start, Room);
    std::memcpy(Line.Text + Line.Length, Start, Taken);
    Line.Length += static_cast<int>(Taken);
    Pos_ += Taken;
    if (Taken < Room) {
      if (Start[Taken] == CtrlZ) {
        AtEnd_ = true;  // nothing behind a Ctrl-Z is ever read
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

void TTextFile::ReadRest(std::string& Out) {
  OpenCheckedFor(TFileMode::Input, FileNotOpenForInput);
  while (FillBuffer()) {
    Out.append(Buffer_.get() + Pos_, End_ - Pos_);
    Pos_ = End_;
  }
}

void TTextFile::FlushBuffer() {
  std::size_t Done = 0;
  while (Done < End_) {
    const ssize_t Count = write(Fd_, Buffer_.get() + Done, End_ - Done);
    if (Count < 0) {
      if (errno == EINTR)
        continue;
      const int Failure = errno;
      // What could not be written is lost with the output; keep the buffer consistent.
      End_ = 0;
      throw InOutErrorFromErrno(Failure, Name_);
    }
    Done += static_cast<std::size_t>(Count);
  }
  End_ = 0;
}

void TTextFile::Write(std::string_view Text) {
  OpenCheckedFor(TFileMode::Output, FileNotOpenForOutput);
  while (!Text.empty()) {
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
  char Digits[16];
  const auto Result = std::to_chars(Digits, Digits + sizeof Digits, Value);
  Write(std::string_view(Digits, static_cast<std::size_t>(Result.ptr - Digits)));
}

void TTextFile::WriteLn() { Write(TextLineEnd); }
