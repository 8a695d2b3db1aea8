// The two settings stores of the Windows programs: the user's registry, and a portable copy's file
// of "section/key=text" lines in UTF-8, written whole through a temporary beside it.
#include "survey/os/WindowsSettings.h"

#include <windows.h>

#include <map>

#include "survey/os/Os.h"
#include "survey/os/WindowsText.h"

namespace {

// Holds only the key path: each call opens the registry anew, so a read sees what another window
// has just written.
class TRegistrySettings : public TSettingsStore {
public:
  explicit TRegistrySettings(std::wstring_view Section) : Key_(L"Software\\Kestovar\\" + std::wstring(Section)) {}

  std::optional<std::string> Read(std::string_view Key) const override {
    const std::wstring Name = Utf8ToWide(Key);
    // The first call, with no buffer, only asks for the size in bytes, closing zero included.
    // "abc" gives 8, so the buffer gets 8 / 2 + 1 = 5 characters and the second call may fill 10
    // bytes. A value that outgrows this between the calls reads as not set.
    DWORD Bytes = 0;
    // Only text: a value of another type was not written by this program.
    if (RegGetValueW(HKEY_CURRENT_USER, Key_.c_str(), Name.c_str(), RRF_RT_REG_SZ, nullptr, nullptr, &Bytes) !=
        ERROR_SUCCESS)
      return std::nullopt;
    std::wstring Text(Bytes / sizeof(wchar_t) + 1, L'\0');
    Bytes = static_cast<DWORD>(Text.size() * sizeof(wchar_t));
    if (RegGetValueW(HKEY_CURRENT_USER, Key_.c_str(), Name.c_str(), RRF_RT_REG_SZ, nullptr, Text.data(), &Bytes) !=
        ERROR_SUCCESS)
      return std::nullopt;
    // The buffer still holds the closing zero and the spare character; the text ends before the
    // first zero.
    Text.resize(wcsnlen(Text.c_str(), Text.size()));
    return WideToUtf8(Text);
  }

  void Write(std::string_view Key, const std::string& Text) override {
    // REG_SZ data is counted with its closing zero, hence the + 1 below: "abc" is stored as 8
    // bytes.
    const std::wstring Value = Utf8ToWide(Text);
    RegSetKeyValueW(HKEY_CURRENT_USER, Key_.c_str(), Utf8ToWide(Key).c_str(), REG_SZ, Value.c_str(),
                    static_cast<DWORD>((Value.size() + 1) * sizeof(wchar_t)));
  }

  void Remove(std::string_view Key) override {
    RegDeleteKeyValueW(HKEY_CURRENT_USER, Key_.c_str(), Utf8ToWide(Key).c_str());
  }

private:
  std::wstring Key_;
};

// Lines_ mirrors the whole file, keyed "section/key", while Prefix_ confines callers to their own
// section. Read answers from memory, so another store's change shows only after this one's next
// Write or Remove has read the file again.
class TFileSettings : public TSettingsStore {
public:
  TFileSettings(std::string Path, std::wstring_view Section)
      : Path_(std::move(Path)), Prefix_(WideToUtf8(Section) + "/") {
    ReadFile();
  }

  std::optional<std::string> Read(std::string_view Key) const override {
    const auto Found = Lines_.find(Prefix_ + std::string(Key));
    return Found == Lines_.end() ? std::nullopt : std::optional<std::string>(Found->second);
  }

  void Write(std::string_view Key, const std::string& Text) override {
    // A line break would split the setting: such a text is not kept.
    if (Text.find_first_of("\r\n") != std::string::npos)
      return;
    ReadFile();
    Lines_[Prefix_ + std::string(Key)] = Text;
    WriteFile();
  }

  void Remove(std::string_view Key) override {
    ReadFile();
    // When the key was not there, the file is neither rewritten nor created.
    if (Lines_.erase(Prefix_ + std::string(Key)) != 0)
      WriteFile();
  }

private:
  // Every section's lines as the file holds them now, so that a change keeps what another store
  // (another section, another window) wrote since.
  void ReadFile() {
    Lines_.clear();
    TOsFile File = NoOsFile;
    if (OsOpenForReading(Path_, File) != 0)
      return;
    std::string Bytes;
    char Chunk[4096];
    std::size_t Got = 0;
    while (OsRead(File, Chunk, sizeof Chunk, Got) == 0 && Got != 0)
      Bytes.append(Chunk, Got);
    OsClose(File);
    std::size_t Start = 0;
    while (Start < Bytes.size()) {
      std::size_t End = Bytes.find('\n', Start);
      if (End == std::string::npos)
        End = Bytes.size();
      std::string Line = Bytes.substr(Start, End - Start);
      if (!Line.empty() && Line.back() == '\r')
        Line.pop_back();
      // The first '=' splits, so "MapWindow/Title=a=b" gives the text "a=b"; a key must therefore
      // hold no '='. A line without one is skipped and is gone after the next write, and of
      // duplicate keys the last wins.
      if (const std::size_t Equals = Line.find('='); Equals != std::string::npos)
        Lines_[Line.substr(0, Equals)] = Line.substr(Equals + 1);
      Start = End + 1;
    }
  }

  // All or nothing: a failed write leaves the settings file as it was.
  void WriteFile() const {
    std::string Bytes;
    for (const auto& [Key, Text] : Lines_)
      Bytes += Key + "=" + Text + "\r\n";
    TOsFile File = NoOsFile;
    std::string Temporary, Target;
    if (OsCreateTemporaryBeside(Path_, File, Temporary, Target) != 0)
      return;
    // A failed write does not return at once: the file must still be closed and the temporary
    // removed. Closing comes first in the condition below, so it happens in either case and before
    // the rename.
    const bool Written = OsWrite(File, Bytes.data(), Bytes.size()) == 0;
    if (OsClose(File) != 0 || !Written || OsReplace(Temporary, Target) != 0)
      OsRemove(Temporary);
  }

  std::string Path_;
  std::string Prefix_;
  std::map<std::string, std::string> Lines_;
};

// An empty folder gives the bare name, which is relative to the current folder.
std::wstring Beside(const std::wstring& Folder, const wchar_t* Name) {
  return Folder.empty() || Folder.back() == L'\\' || Folder.back() == L'/' ? Folder + Name : Folder + L'\\' + Name;
}

}  // namespace

std::unique_ptr<TSettingsStore> WindowsSettingsIn(const std::wstring& ProgramFolder, std::wstring_view Section) {
  const DWORD Marker = GetFileAttributesW(Beside(ProgramFolder, PortableMarkerName).c_str());
  // The marker counts by being there as a file, its contents unread; a folder of that name does
  // not make the copy portable.
  if (Marker != INVALID_FILE_ATTRIBUTES && (Marker & FILE_ATTRIBUTE_DIRECTORY) == 0)
    return std::make_unique<TFileSettings>(WideToUtf8(Beside(ProgramFolder, PortableSettingsName)), Section);
  return std::make_unique<TRegistrySettings>(Section);
}

std::wstring RunningProgramFolder() {
  std::wstring Program(MAX_PATH, L'\0');
  for (;;) {
    const DWORD Length = GetModuleFileNameW(nullptr, Program.data(), static_cast<DWORD>(Program.size()));
    // A path that does not fit returns the full buffer size, so the buffer doubles, 260 to 520 and
    // on. A failure returns 0, which ends the loop with an empty folder.
    if (Length < Program.size()) {
      Program.resize(Length);
      break;
    }
    Program.resize(Program.size() * 2);
  }
  const std::size_t Slash = Program.find_last_of(L"\\/");
  // The slash is dropped, so "C:\a.exe" gives "C:", to which Beside adds it again.
  return Slash == std::wstring::npos ? std::wstring() : Program.substr(0, Slash);
}

std::unique_ptr<TSettingsStore> WindowsSettings(std::wstring_view Section) {
  return WindowsSettingsIn(RunningProgramFolder(), Section);
}
