// The text file of the reader and the writer: named, opened for reading or writing, read line by
// line by the line rule, written as bytes, closed. Every operation tests its own outcome and raises
// EInOutError at once when it failed, so no failure can pass unnoticed.
//
// Writing never touches the named file until the output is complete: Rewrite creates a temporary
// file beside it, Close flushes and closes that, and Commit renames it over the named file. Discard
// (and the destructor) removes a temporary that was never committed. The OS layer knows every
// temporary while it exists, so that an interrupted program can remove it too.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "survey/os/Os.h"

// A report line holds at most this many characters; the rest of a longer line is skipped.
inline constexpr int MaxLineLength = 130;

// One line as the line rule gives it. A fixed buffer, so reading a line allocates nothing.
struct TReportLine {
  char Text[MaxLineLength];
  int Length = 0;

  std::string_view View() const { return {Text, static_cast<std::size_t>(Length)}; }
};

// The line end the outputs are written with: carriage return, line feed.
inline constexpr std::string_view TextLineEnd = "\r\n";

// Whether a file whose last bytes are Tail has its last line ended, by the line rule: a carriage
// return, with or without its line feed, or a Ctrl-Z, behind which nothing is read. An empty Tail
// ends nothing.
bool EndsItsLastLine(std::string_view Tail);

enum class TFileMode { Closed, Input, Output };

class TTextFile {
public:
  TTextFile();
  ~TTextFile();
  TTextFile(const TTextFile&) = delete;
  TTextFile& operator=(const TTextFile&) = delete;

  // Names the file and leaves it closed; no file on disk is touched. A file still open is closed
  // without a test, and an uncommitted output is discarded.
  void Assign(std::string Path);
  const std::string& Name() const { return Name_; }
  TFileMode Mode() const { return Mode_; }

  // Opens the named file to be read from its first byte, closing it first when open. Others may
  // still read the file; one that another program holds locked for writing cannot be opened. Only
  // a regular file opens: a folder, a pipe or a device gives "File access denied".
  void Reset();
  // Opens a new, empty temporary file beside the named one for writing, closing it first when open.
  // Fails as creating the named file would: a missing folder, a folder or read-only file in its way.
  void Rewrite();
  // Closes the file. An output is flushed and synced first; when that fails the error is raised and
  // the file stays open. Closing a file that is not open fails with 103.
  void Close();

  // Line rule: fills Line with the next line (at most 130 characters) and skips the rest of it.
  // At the end of the input it gives an empty line every time. Needs the file open for reading (104).
  void ReadLine(TReportLine& Line);
  // Appends every byte not read yet to Out, Ctrl-Z and line ends as they are. Needs the file open
  // for reading (104).
  void ReadRest(std::string& Out);
  // The number of lines ReadLine has given since Reset: the line number of the one just read.
  int LineNumber() const { return LinesRead_; }
  // End test: true when no byte is left or the next byte is Ctrl-Z. Needs the file open for reading.
  bool Eof();
  // True when the bytes read since Reset (up to a Ctrl-Z) hold a line feed and no carriage return:
  // a file saved with line-feed line ends, which the line rule reads as one long line.
  bool EndsLinesInLineFeedAlone() const { return MetLineFeed_ && !MetCarriageReturn_; }

  // Writes bytes unchanged. Need the file open for writing (105).
  void Write(std::string_view Text);
  void Write(char Character);
  void WriteInteger(int32_t Value);
  // Writes the line end, TextLineEnd.
  void WriteLn();

  // Puts a closed output in place of the named file. Raises EInOutError when that fails.
  void Commit();
  // Closes the file without a test and removes an output that was not committed. Never throws.
  void Discard() noexcept;

private:
  void OpenCheckedFor(TFileMode Wanted, int FailureCode) const;
  bool FillBuffer();
  void NoteLineEnds();
  void FlushBuffer();

  std::string Name_;
  TFileMode Mode_ = TFileMode::Closed;
  TOsFile File_ = NoOsFile;
  std::unique_ptr<char[]> Buffer_;
  std::size_t Pos_ = 0;   // next byte to read
  std::size_t End_ = 0;   // bytes held (reading) or gathered (writing)
  bool AtEnd_ = false;    // the end of the file or a Ctrl-Z has been met: nothing more is read
  bool MetCarriageReturn_ = false;
  bool MetLineFeed_ = false;
  int LinesRead_ = 0;
  std::string TempPath_;  // the output's temporary file, until committed or discarded
  std::string TargetPath_;
};
