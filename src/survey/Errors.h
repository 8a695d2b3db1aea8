// The errors that end an action: raised where a file operation, a number conversion or the
// arithmetic fails, caught by nothing in the core, and shown by the face's one error handler.
#pragma once

#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

class EKestovarError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// Why a file operation failed, where the user can do something about it.
enum class TFailureCause {
  None,
  // Another program holds the file open (on Windows).
  HeldByAnotherProgram,
  // The disk (or the share) has no room left.
  DiskFull,
  // An output's folder may not be written in: its temporary could not be made there.
  FolderRefusesWriting,
};

// A failed file operation. Code is the operating system's error number, or the file layer's own
// (103 closing a file that is not open, 104 reading one not open for reading, 105 writing one not
// open for writing). Path names the file it concerns; empty for the file layer's own failures.
class EInOutError : public EKestovarError {
public:
  EInOutError(int Code, const std::string& Message, std::string Path = {}, TFailureCause Cause = TFailureCause::None)
      : EKestovarError(Message), Code_(Code), Path_(std::move(Path)), Cause_(Cause) {}
  int Code() const { return Code_; }
  const std::string& Path() const { return Path_; }
  TFailureCause Cause() const { return Cause_; }

private:
  int Code_;
  std::string Path_;
  TFailureCause Cause_;
};

// Where in a report a field held no number: its line (from 1), its columns and its trimmed text.
struct TFieldPlace {
  int Line;
  int FirstColumn, LastColumn;
  std::string Field;
};

// A report field that holds no number; the reader tells where, for faces that can show it.
class EConvertError : public EKestovarError {
public:
  EConvertError() : EKestovarError("Invalid variant type conversion") {}
  explicit EConvertError(TFieldPlace Place) : EConvertError() { Place_ = std::move(Place); }
  const std::optional<TFieldPlace>& Place() const { return Place_; }

private:
  std::optional<TFieldPlace> Place_;
};

// An arithmetic operation whose result is not a finite number.
class EMathError : public EKestovarError {
public:
  using EKestovarError::EKestovarError;
};

class EZeroDivide : public EMathError {
public:
  EZeroDivide() : EMathError("Floating point division by zero") {}
};

class EOverflow : public EMathError {
public:
  EOverflow() : EMathError("Floating point overflow") {}
};

class EInvalidOp : public EMathError {
public:
  EInvalidOp() : EMathError("Invalid floating point operation") {}
};

// The text the error box shows: the message, with a full stop appended when its last character's
// code lies above that of the full stop ("File not found" -> "File not found.").
std::string ErrorBoxText(const std::string& Message);
// The error box's text for Error, and where the cause is one the user can act on, why and what to
// do about it, Again naming what the user did ("convert", "save"): "File access denied. (rep.cir is
// open in another program: close it there and convert again)", "I/O error 28. (the disk is full:
// free some space and convert again)", "File access denied. (you may not write in the folder out/:
// choose another folder and convert again)".
std::string ErrorBoxText(const std::exception& Error, std::string_view Again);
