/*
 * Keeps preference values in a map and, beside it, the keys touched since the last save and a flag
 * for a full clear. Setting and erasing update both, so a save can write just the difference;
 * loading from storage fills the map without recording a change.
 */
#include "platform/prefs/PreferenceTable.h"

#include <cstdint>
#include <cstring>
#include <utility>

namespace engine {

namespace {

std::uint32_t Bits(float value) {
  std::uint32_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

// Floats compare by their bits so -0 replaces 0 and a NaN replaces the same NaN without a write.
bool SameValue(const PreferenceValue& a, const PreferenceValue& b) {
  const auto* fa = std::get_if<float>(&a);
  const auto* fb = std::get_if<float>(&b);
  // Values of different types fall through to the variant comparison, which is false when the
  // alternatives differ, so integer 1 and float 1.0 count as a change.
  if (fa && fb) return Bits(*fa) == Bits(*fb);
  return a == b;
}

}  // namespace

const PreferenceValue* PreferenceTable::Find(std::string_view key) const {
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : &it->second;
}

std::int32_t PreferenceTable::GetInt(std::string_view key, std::int32_t def) const {
  const PreferenceValue* value = Find(key);
  const auto* held = value ? std::get_if<std::int32_t>(value) : nullptr;
  return held ? *held : def;
}

float PreferenceTable::GetFloat(std::string_view key, float def) const {
  const PreferenceValue* value = Find(key);
  const auto* held = value ? std::get_if<float>(value) : nullptr;
  return held ? *held : def;
}

std::string PreferenceTable::GetString(std::string_view key, std::string def) const {
  const PreferenceValue* value = Find(key);
  const auto* held = value ? std::get_if<std::string>(value) : nullptr;
  return held ? *held : std::move(def);
}

void PreferenceTable::Set(std::string_view key, PreferenceValue value) {
  auto it = values_.find(key);
  if (it == values_.end()) {
    values_.emplace(std::string(key), std::move(value));
  } else if (SameValue(it->second, value)) {
    return;  // storing what is already there would only cost a write
  } else {
    it->second = std::move(value);
  }
  changed_.emplace(key);
}

void PreferenceTable::Erase(std::string_view key) {
  auto it = values_.find(key);
  if (it == values_.end()) return;
  values_.erase(it);
  // The key stays recorded although its value is gone; that combination tells the save to delete
  // it.
  changed_.emplace(key);
}

void PreferenceTable::Clear() {
  values_.clear();
  // The flag has storage emptied as a whole, so earlier per-key changes no longer matter; keys set
  // afterwards are recorded anew.
  changed_.clear();
  cleared_ = true;
}

void PreferenceTable::Load(std::string key, PreferenceValue value) {
  if (cleared_ || changed_.contains(key)) return;
  values_.insert_or_assign(std::move(key), std::move(value));
}

void PreferenceTable::MarkAllChanged() {
  // This only adds keys, so those already recorded as deleted stay pending.
  for (const auto& [key, value] : values_) changed_.insert(key);
}

void PreferenceTable::MarkSaved() {
  changed_.clear();
  cleared_ = false;
}

}  // namespace engine
