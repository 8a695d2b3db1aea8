// The column rule and trim.
#include "survey/Fields.h"

// Cuts and trims without copying: the results are views into the caller's text, which must outlive
// them.
std::string_view CutField(std::string_view Line, int First, int Last) {
  if (First < 1 || Last < First || static_cast<std::size_t>(First) > Line.size())
    return {};
  // substr stops at the end of the line, so columns 4 to 9 of "abcde" give "de".
  return Line.substr(static_cast<std::size_t>(First - 1), static_cast<std::size_t>(Last - First + 1));
}

std::string_view CutField(std::string_view Line, int First) {
  if (First < 1 || static_cast<std::size_t>(First) > Line.size())
    return {};
  return Line.substr(static_cast<std::size_t>(First - 1));
}

std::string_view Trim(std::string_view Text) {
  // Without the cast, bytes 128 to 255 would be negative where char is signed, and be trimmed as
  // blanks.
  auto IsBlank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
  while (!Text.empty() && IsBlank(Text.front()))
    Text.remove_prefix(1);
  while (!Text.empty() && IsBlank(Text.back()))
    Text.remove_suffix(1);
  return Text;
}
