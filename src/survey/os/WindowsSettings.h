// Where the Windows programs keep their user's settings. An installed copy keeps them per user
// under HKCU\Software\Kestovar\<section>, which the uninstaller removes. A portable copy (the zip)
// carries a marker file beside its programs, and with it they keep their settings in a file beside
// them, so that it leaves nothing on the computer; the folder being writable cannot tell the two
// apart, for a per-user install's is too.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "survey/os/SettingsStore.h"

// The marker a portable copy carries beside its programs, and the settings file it keeps there.
inline constexpr wchar_t PortableMarkerName[] = L"kestovar-portable.txt";
inline constexpr wchar_t PortableSettingsName[] = L"kestovar-settings.txt";

// The settings of Section ("MapWindow") for the programs in ProgramFolder.
std::unique_ptr<TSettingsStore> WindowsSettingsIn(const std::wstring& ProgramFolder, std::wstring_view Section);
// The running program's own folder.
std::wstring RunningProgramFolder();
// The same for the running program's own folder.
std::unique_ptr<TSettingsStore> WindowsSettings(std::wstring_view Section);
