// A settings store held in memory, for tests: what a run keeps, which a second run is given, and
// any text a test puts there as another program might.
#pragma once

#include <map>
#include <string>

#include "survey/os/SettingsStore.h"

class TMemorySettings : public TSettingsStore {
public:
  std::optional<std::string> Read(std::string_view Key) const override {
    const auto Found = Texts.find(std::string(Key));
    return Found == Texts.end() ? std::nullopt : std::optional<std::string>(Found->second);
  }
  void Write(std::string_view Key, const std::string& Text) override { Texts[std::string(Key)] = Text; }
  void Remove(std::string_view Key) override { Texts.erase(std::string(Key)); }

  std::map<std::string, std::string> Texts;
};
