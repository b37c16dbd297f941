// A settings store held in memory: for runs that must not touch the user's settings.
#pragma once

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "platform/services.h"

namespace tovan {

class MemorySettings : public SettingsStore {
 public:
  std::map<std::tuple<std::string, std::string, std::string>, std::string> values;
  std::vector<std::string> writtenKeys;  // in the order written
  std::optional<std::string> read(const std::string& app, const std::string& section,
                                  const std::string& key) override {
    const auto it = values.find({app, section, key});
    if (it == values.end()) return std::nullopt;
    return it->second;
  }
  void write(const std::string& app, const std::string& section, const std::string& key,
             const std::string& value) override {
    values[{app, section, key}] = value;
    writtenKeys.push_back(key);
  }
};

}  // namespace tovan
