// Windows-1252: every byte comes back from its character, the bytes where it differs from Latin-1
// hold their own characters, and characters it has no place for are refused; UTF-8 text in it and its
// text in UTF-8.
#include <gtest/gtest.h>

#include "survey/CodePage1252.h"

#include <string>
#include <utility>

namespace {

TEST(CodePage1252, EveryByteComesBackFromItsCharacter) {
  for (int Byte = 0; Byte < 256; ++Byte)
    EXPECT_EQ(UnicodeToWindows1252(Windows1252ToUnicode(static_cast<unsigned char>(Byte))), Byte) << Byte;
}

TEST(CodePage1252, BytesAndTheirCharacters) {
  const struct {
    unsigned char Byte;
    char32_t Character;
  } Rows[] = {{'A', U'A'},          {0x80, U'\u20AC'}, {0x85, U'\u2026'}, {0x93, U'\u201C'}, {0x96, U'\u2013'},
              {0x9F, U'\u0178'},    {0x81, U'\u0081'}, {0xA0, U'\u00A0'}, {0xD8, U'\u00D8'}, {0xFF, U'\u00FF'}};
  for (const auto& Row : Rows) {
    EXPECT_EQ(Windows1252ToUnicode(Row.Byte), Row.Character) << int{Row.Byte};
    EXPECT_EQ(UnicodeToWindows1252(Row.Character), Row.Byte) << int{Row.Byte};
  }
}

TEST(CodePage1252, CharactersWithoutAPlace) {
  for (const char32_t Character : {U'\u0080', U'\u0100', U'\u20AD', U'\u4E2D', U'\U0001F600'})
    EXPECT_EQ(UnicodeToWindows1252(Character), std::nullopt) << static_cast<unsigned>(Character);
}

TEST(CodePage1252, Utf8TextInTheCodePage) {
  const struct {
    const char* Utf8;
    const char* Bytes;
  } Rows[] = {{"watch.txt", "watch.txt"},
              {"D\xC3\x98LE-2 \xE2\x82\xAC" "5", "D\xD8LE-2 \x80" "5"},  // Ø and the euro sign
              {"\xE4\xB8\xAD.cir", "?.cir"},                             // no place in the code page
              {"\xF0\x9F\x98\x80", "?"},
              {"a\xC3", "a?"},                                           // cut short
              {"\x80x", "?x"},                                           // a continuation alone
              {"\xC0\xAF", "?"}};                                        // overlong "/"
  for (const auto& Row : Rows)
    EXPECT_EQ(Utf8ToWindows1252(Row.Utf8), Row.Bytes) << Row.Utf8;
}

TEST(CodePage1252, TextInUtf8) {
  const std::pair<std::string, std::string> Rows[] = {
      {"D\xD8LE-2 ST1", "D\xC3\x98LE-2 ST1"},
      {"\x80 5", "\xE2\x82\xAC 5"},
      {"\x81", "\xC2\x81"},
      {"plain", "plain"},
      {"", ""},
  };
  for (const auto& [Bytes, Utf8] : Rows)
    EXPECT_EQ(Windows1252ToUtf8(Bytes), Utf8) << Bytes;
  std::string Out;
  for (const char32_t Character : {U'A', U'\u00D8', U'\u20AC', U'\U0001F600'})
    AppendUtf8(Out, Character);
  EXPECT_EQ(Out, "A\xC3\x98\xE2\x82\xAC\xF0\x9F\x98\x80");
}

}  // namespace
