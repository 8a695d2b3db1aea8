// The texts of a field that holds no number.
#include "convert/NumberErrors.h"

#include "survey/Errors.h"
#include "survey/Numbers.h"

std::optional<char> SeparatorThatReads(const std::string& Field, char Separator) {
  // Any Separator but '.' counts as a comma, so ',' gives '.'.
  const char Other = Separator == '.' ? ',' : '.';
  // Field is tried only with Other. Callers pass one that already failed with Separator; a field
  // that reads either way would also return Other.
  if (!ParseNumber(Field, Other))
    return std::nullopt;
  return Other;
}

std::string SeparatorName(char Separator) { return Separator == '.' ? "full stops" : "commas"; }

std::string WindowErrorText(const std::exception& Error, char Separator) {
  std::string Text = ErrorBoxText(Error, "convert");
  const auto* Convert = dynamic_cast<const EConvertError*>(&Error);
  // Other error types, and conversion errors that carry no place, keep the plain box text; Place()
  // is dereferenced only past this test.
  if (!Convert || !Convert->Place())
    return Text;
  const TFieldPlace& Place = *Convert->Place();
  Text += "\n\nLine " + std::to_string(Place.Line) + ", columns " + std::to_string(Place.FirstColumn) + "-" +
          std::to_string(Place.LastColumn) + ": \"" + Place.Field + "\" is not a number.";
  // A field neither separator reads, such as "abc", gets its place but no advice.
  if (const std::optional<char> Other = SeparatorThatReads(Place.Field, Separator))
    Text += "\nThe report writes its numbers with " + SeparatorName(*Other) + ", this computer with " +
            SeparatorName(Separator) + ": convert it with kestovar-convert --decimal-separator " + *Other +
            " on the command line.";
  return Text;
}
