// The settings a program keeps for its user from one run to the next: texts under short keys
// ("Place", "Recent1"). The stores are the system's: on Windows the registry, or a file beside the
// programs of a portable copy (WindowsSettings.h); on Linux the Qt window's QSettings. Whoever reads
// a setting checks it: a store gives back whatever was put there, by this program or another.
#pragma once

#include <optional>
#include <string>
#include <string_view>

class TSettingsStore {
public:
  virtual ~TSettingsStore() = default;
  // The text under Key (UTF-8); nothing when there is none.
  virtual std::optional<std::string> Read(std::string_view Key) const = 0;
  // Keeps Text under Key. A store that cannot write loses the setting quietly: the window goes on.
  virtual void Write(std::string_view Key, const std::string& Text) = 0;
  virtual void Remove(std::string_view Key) = 0;
};
