#pragma once

#include <string>
#include <string_view>

#include "engine/reflect/value.h"

namespace hg {

// Small device settings, kept in the data folder: Use<Preferences>(). Every change is written at once, atomically.
// A missing key, or one that holds another type, gives the fallback.
class Preferences {
 public:
  Preferences();

  bool HasKey(std::string_view key) const;
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = "") const;

  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string value);
  void DeleteKey(std::string_view key);
  void DeleteAll();

 private:
  void Set(std::string_view key, Value value);
  void Save() const;

  Value _values = Value::Map();
};

}  // namespace hg
