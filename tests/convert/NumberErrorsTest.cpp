// The main window's error box for a report field that holds no number: where it stands, and what
// to do when the report writes the other decimal separator than this computer (a full-stop report
// on a comma computer, the usual case for a European Windows user).
#include "convert/NumberErrors.h"

#include <gtest/gtest.h>

#include "survey/Errors.h"

namespace {

TEST(NumberErrors, TheWindowSaysWhereAndWhatToDo) {
  const struct {
    EConvertError Error;
    char Separator;
    const char* Shown;
  } Rows[] = {
      {EConvertError({40, 60, 66, "1748.50"}), ',',
       "Invalid variant type conversion.\n\nLine 40, columns 60-66: \"1748.50\" is not a number.\nThe report writes "
       "its numbers with full stops, this computer with commas: convert it with kestovar-convert "
       "--decimal-separator . on the command line."},
      {EConvertError({40, 60, 66, "1748,50"}), '.',
       "Invalid variant type conversion.\n\nLine 40, columns 60-66: \"1748,50\" is not a number.\nThe report writes "
       "its numbers with commas, this computer with full stops: convert it with kestovar-convert "
       "--decimal-separator , on the command line."},
      {EConvertError({7, 1, 9, "12x4"}), ',',
       "Invalid variant type conversion.\n\nLine 7, columns 1-9: \"12x4\" is not a number."},
      {EConvertError(), ',', "Invalid variant type conversion."},
  };
  for (const auto& Row : Rows)
    EXPECT_EQ(WindowErrorText(Row.Error, Row.Separator), Row.Shown);
  EXPECT_EQ(WindowErrorText(EInOutError(28, "I/O error 28", "r.cir", TFailureCause::DiskFull), ','),
            "I/O error 28. (the disk is full: free some space and convert again)");
}

}  // namespace
