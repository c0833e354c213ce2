/*
 * Keeps settings in one map in memory, filled from a JSON file when the object is made. Getters
 * read only that map and check the type of what they find. Setters meet in Set, which changes the
 * map first and then has Save write it out.
 */
#include "engine/assets/preferences.h"

#include "engine/base/context.h"
#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/math.h"
#include "engine/base/text.h"

namespace hg {
namespace {

std::filesystem::path FilePath() {
  return App().DataFolder() / "preferences.json";
}

// JSON cannot hold an infinity as a number, so a float is kept as {"float": its text}.
constexpr std::string_view kFloatKey = "float";

}  // namespace

Preferences::Preferences() {
  // A first start has no file: it keeps the empty map and logs nothing.
  if (!NameExists(FilePath())) {
    return;
  }
  try {
    // Assigned only once reading and parsing have succeeded, so an Error leaves the map empty
    // rather than half filled.
    _values = ParseJson(ReadFile(FilePath()), FilePath().string()).Members();
  } catch (const Error& error) {
    LogWarning("The preferences could not be read and start afresh. {}", error.what());
    Guarded([] { SetAside(FilePath()); });
  }
}

bool Preferences::HasKey(std::string_view key) const {
  return _values.Find(key) != nullptr;
}

int Preferences::GetInt(std::string_view key, int fallback) const {
  const Value* value = _values.Find(key);
  return value && value->IsNumber() ? RoundToInt(value->AsNumber()) : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
  const Value* value = _values.Find(key);
  // A number kept by SetInt has no "float" member, so it gives the fallback here, just as a kept
  // float does in GetInt.
  const Value* text = value ? value->Find(kFloatKey) : nullptr;
  return text && text->IsText() ? static_cast<float>(ParseNumber(text->AsText()).value_or(fallback)) : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  const Value* value = _values.Find(key);
  return value && value->IsText() ? value->AsText() : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) {
  Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
  Set(key, Value::Map{{std::string(kFloatKey), ToText(value)}});
}

void Preferences::SetString(std::string_view key, std::string value) {
  Set(key, std::move(value));
}

void Preferences::DeleteKey(std::string_view key) {
  if (_values.Remove(key)) {
    Save();
  }
}

void Preferences::DeleteAll() {
  _values = Value::Map();
  Save();
}

void Preferences::Set(std::string_view key, Value value) {
  const Value* old = _values.Find(key);
  // Compared as JSON text, so setting 5 over a kept 5 writes no file.
  if (!old || WriteJson(*old) != WriteJson(value)) {
    _values[key] = std::move(value);
    Save();
  }
}

void Preferences::Save() const {
  // The whole map is written each time, so a later save also carries changes that an earlier one
  // failed to write.
  Guarded([this] { WriteFileAtomically(FilePath(), WriteJson(_values, true)); });
}

}  // namespace hg
