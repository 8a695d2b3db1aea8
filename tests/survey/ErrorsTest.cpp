// The error box's full-stop rule, and why a file could not be used where the user can act on it:
// another program holds it, the disk is full, its folder may not be written in.
#include "survey/Errors.h"

#include <gtest/gtest.h>

// The last byte is compared with the full stop (0x2E): a dash (0x2D) lies below it and gets none,
// a slash (0x2F) lies above it and gets one. The byte has to count as unsigned, or 0xFC would be
// negative and lose its stop. An empty message has no last byte and stays empty.
TEST(ErrorBoxTextTest, AppendsAFullStopAfterCharactersAboveIt) {
  const std::pair<std::string, std::string> Rows[] = {
      {"File not found", "File not found."},
      {"I/O error 103", "I/O error 103."},
      {"Ends with a stop.", "Ends with a stop."},
      {"Ends with a dash -", "Ends with a dash -"},
      {"Ends with a slash/", "Ends with a slash/."},
      {"", ""},
      {"Umlaut \xFC", "Umlaut \xFC."},
  };
  for (const auto& [Message, Shown] : Rows)
    EXPECT_EQ(ErrorBoxText(Message), Shown);
}

// The cause picks the hint, not the code: code 5 appears both with a hint and, where no cause is
// given, without one. A held file is named without its folder, a refused folder is shown with its
// closing slash, and a full disk names no path. Again is the verb that ends the hint.
TEST(ErrorBoxTextTest, SaysWhyWhereTheUserCanActOnIt) {
  const struct {
    EInOutError Error;
    const char* Again;
    std::string Shown;
  } Rows[] = {
      {EInOutError(5, "File access denied", "out/rep.cir", TFailureCause::HeldByAnotherProgram), "convert",
       "File access denied. (rep.cir is open in another program: close it there and convert again)"},
      {EInOutError(32, "I/O error 32", "maps/map.png", TFailureCause::HeldByAnotherProgram), "save",
       "I/O error 32. (map.png is open in another program: close it there and save again)"},
      {EInOutError(5, "File access denied", "out/rep.cir"), "convert", "File access denied."},
      {EInOutError(28, "I/O error 28", "out/rep.cir", TFailureCause::DiskFull), "convert",
       "I/O error 28. (the disk is full: free some space and convert again)"},
      {EInOutError(112, "I/O error 112", "D:\\maps\\map.pdf", TFailureCause::DiskFull), "save",
       "I/O error 112. (the disk is full: free some space and save again)"},
      {EInOutError(13, "File access denied", "ro/r.cir", TFailureCause::FolderRefusesWriting), "convert",
       "File access denied. (you may not write in the folder ro/: choose another folder and convert again)"},
  };
  for (const auto& Row : Rows)
    EXPECT_EQ(ErrorBoxText(Row.Error, Row.Again), Row.Shown);
  // An error that is not about a file gets the full stop only; the verb goes unused.
  EXPECT_EQ(ErrorBoxText(EConvertError(), "convert"), "Invalid variant type conversion.");
}

// The texts carry no full stop of their own, since ErrorBoxText adds it when the message is shown.
TEST(ErrorsTest, EveryErrorCarriesItsOwnText) {
  EXPECT_STREQ(EConvertError().what(), "Invalid variant type conversion");
  EXPECT_STREQ(EZeroDivide().what(), "Floating point division by zero");
  EXPECT_STREQ(EOverflow().what(), "Floating point overflow");
  EXPECT_STREQ(EInvalidOp().what(), "Invalid floating point operation");
  EXPECT_EQ(EInOutError(28, "I/O error 28").Code(), 28);
}
