// The map window's settings through QSettings, every text UTF-8.
#include "map/window/QtSettingsStore.h"

TQtSettingsStore::TQtSettingsStore(const QString& Group)
    : Settings_(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Kestovar"), QStringLiteral("kestovar-map")),
      Group_(Group) {}

QString TQtSettingsStore::KeyOf(std::string_view Key) const {
  return Group_ + u'/' + QString::fromUtf8(Key.data(), static_cast<qsizetype>(Key.size()));
}

std::optional<std::string> TQtSettingsStore::Read(std::string_view Key) const {
  const QVariant Value = Settings_.value(KeyOf(Key));
  // Only a text: a value of another kind was not written by this program.
  if (!Value.isValid() || Value.typeId() != QMetaType::QString)
    return std::nullopt;
  return Value.toString().toStdString();
}

void TQtSettingsStore::Write(std::string_view Key, const std::string& Text) {
  Settings_.setValue(KeyOf(Key), QString::fromStdString(Text));
}

void TQtSettingsStore::Remove(std::string_view Key) { Settings_.remove(KeyOf(Key)); }
