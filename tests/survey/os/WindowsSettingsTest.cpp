// The Windows programs' settings: the user's registry for an installed copy, the file beside the
// programs for a portable one (its marker there), each kept across two stores as across two runs,
// with another program's values of other types read as none.
#include "survey/os/WindowsSettings.h"

#include <windows.h>

#include <gtest/gtest.h>

#include "support/TempDir.h"
#include "survey/os/WindowsText.h"

namespace {

// A section of each test's own, removed again, so that the test leaves the user's settings as they
// were; the tests run at once in one prefix, and a shared section would be removed under another.
std::wstring TestSection() {
  return L"SettingsTest-" + Utf8ToWide(testing::UnitTest::GetInstance()->current_test_info()->name());
}

std::wstring SectionKey() { return L"Software\\Kestovar\\" + TestSection(); }

struct TSectionRemoved {
  TSectionRemoved() { RegDeleteTreeW(HKEY_CURRENT_USER, SectionKey().c_str()); }
  ~TSectionRemoved() { RegDeleteTreeW(HKEY_CURRENT_USER, SectionKey().c_str()); }
};

bool RegistryHolds(const wchar_t* Name) {
  return RegGetValueW(HKEY_CURRENT_USER, SectionKey().c_str(), Name, RRF_RT_ANY, nullptr, nullptr, nullptr) ==
         ERROR_SUCCESS;
}

TEST(WindowsSettings, AnInstalledCopyKeepsThemInTheRegistry) {
  TSectionRemoved Removed;
  TTempDir Programs;
  WindowsSettingsIn(Utf8ToWide(Programs.Path()), TestSection())->Write("Recent1", "C:\\Karten\\Größe.cir");
  const auto SecondRun = WindowsSettingsIn(Utf8ToWide(Programs.Path()), TestSection());
  EXPECT_EQ(SecondRun->Read("Recent1"), "C:\\Karten\\Größe.cir");
  EXPECT_TRUE(RegistryHolds(L"Recent1"));
  EXPECT_EQ(ListFolder(Programs.Path()), "");
  SecondRun->Remove("Recent1");
  EXPECT_FALSE(SecondRun->Read("Recent1"));
  EXPECT_FALSE(RegistryHolds(L"Recent1"));
}

TEST(WindowsSettings, AValueOfAnotherTypeReadsAsNone) {
  TSectionRemoved Removed;
  const DWORD Number = 7;
  RegSetKeyValueW(HKEY_CURRENT_USER, SectionKey().c_str(), L"Place", REG_DWORD, &Number, sizeof Number);
  TTempDir Programs;
  EXPECT_FALSE(WindowsSettingsIn(Utf8ToWide(Programs.Path()), TestSection())->Read("Place"));
}

TEST(WindowsSettings, APortableCopyKeepsThemBesideItsPrograms) {
  TSectionRemoved Removed;
  TTempDir Programs;
  WriteBytes(Programs / "kestovar-portable.txt", "");
  {
    const auto FirstRun = WindowsSettingsIn(Utf8ToWide(Programs.Path()), TestSection());
    FirstRun->Write("Place", "10,20,800,600,0");
    FirstRun->Write("Recent1", "D:\\maps\\Größe.cir");
    FirstRun->Write("Recent2", "two\nlines");
  }
  EXPECT_FALSE(RegistryHolds(L"Place"));
  EXPECT_EQ(ListFolder(Programs.Path()), "kestovar-portable.txt kestovar-settings.txt");
  const auto SecondRun = WindowsSettingsIn(Utf8ToWide(Programs.Path()), TestSection());
  EXPECT_EQ(SecondRun->Read("Place"), "10,20,800,600,0");
  EXPECT_EQ(SecondRun->Read("Recent1"), "D:\\maps\\Größe.cir");
  EXPECT_FALSE(SecondRun->Read("Recent2"));
  // Another section's settings are the file's too, and stay, though written after this store read it.
  WindowsSettingsIn(Utf8ToWide(Programs.Path()), L"Other")->Write("View", "sf");
  SecondRun->Remove("Place");
  EXPECT_EQ(ReadBytes(Programs / "kestovar-settings.txt"), "Other/View=sf\r\nSettingsTest-APortableCopyKeepsThemBesideItsPrograms/Recent1=D:\\maps\\Größe.cir\r\n");
}

TEST(WindowsSettings, AFolderNamedAsTheMarkerMakesNoPortableCopy) {
  TSectionRemoved Removed;
  TTempDir Programs;
  CreateDirectoryW(Utf8ToWide(Programs / "kestovar-portable.txt").c_str(), nullptr);
  WindowsSettingsIn(Utf8ToWide(Programs.Path()), TestSection())->Write("View", "map");
  EXPECT_TRUE(RegistryHolds(L"View"));
}

}  // namespace
