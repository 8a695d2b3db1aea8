// The Linux map window's settings store: QSettings in the user's configuration folder
// (~/.config/Kestovar/kestovar-map.conf), a group per window.
#pragma once

#include <QSettings>

#include "survey/os/SettingsStore.h"

class TQtSettingsStore : public TSettingsStore {
public:
  // Group names the window's settings ("MapWindow"); the organization and program name the file.
  explicit TQtSettingsStore(const QString& Group);

  std::optional<std::string> Read(std::string_view Key) const override;
  void Write(std::string_view Key, const std::string& Text) override;
  void Remove(std::string_view Key) override;

private:
  QString KeyOf(std::string_view Key) const;

  mutable QSettings Settings_;
  QString Group_;
};
