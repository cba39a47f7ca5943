#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/prefs/JsonDictionary.h"

namespace game {

/// One stored profile document as read at start-up. Text that is not one well-formed JSON object
/// (cut short by a crash, garbage after it, a broken member) keeps the members before the damage,
/// so one bad byte does not cost the rest of the profile.
class ProfileDocument {
 public:
  static ProfileDocument Read(std::string_view text);

  /// The members in document order; for damaged text, the longest leading run that reads.
  const std::vector<engine::JsonDictionary::Field>& fields() const { return fields_; }
  /// A well-formed object holding exactly those members: the stored text itself when it was intact.
  const std::string& text() const { return text_; }
  /// The stored text was not one well-formed JSON object.
  bool damaged() const { return damaged_; }

 private:
  std::vector<engine::JsonDictionary::Field> fields_;
  std::string text_ = "{}";
  bool damaged_ = false;
};

}  // namespace game
