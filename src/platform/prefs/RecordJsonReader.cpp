/*
 * Turns the fields of one parsed JSON object into typed values. The constructor parses the text
 * once; each read then looks its field up by name, checks the JSON kind, converts the field's text
 * and assigns the result last, so a refused value leaves the caller's variable alone. An absent
 * field is refused silently, a present but unusable one with a warning.
 */
#include "platform/prefs/RecordJsonReader.h"

#include "platform/NumberText.h"
#include <system_error>

#include "platform/Log.h"

namespace engine {

namespace {

constexpr std::string_view kLogCategory = "record";

using Kind = JsonDictionary::Kind;

std::string_view KindName(Kind kind) {
  switch (kind) {
    case Kind::String: return "a string";
    case Kind::Number: return "a number";
    case Kind::Bool: return "a bool";
    case Kind::Null: return "null";
    case Kind::Object: return "an object";
    case Kind::Array: return "an array";
  }
  return "something else";
}

void WrongType(std::string_view name, std::string_view expected, const JsonDictionary::Field& field) {
  Log::Warning(kLogCategory, "field \"", name, "\" should be ", expected, " but is ", KindName(field.kind),
               "; it reads as zero");
}

// Quotes at most 64 bytes of the value, so an overlong number cannot fill the log. The zero it
// promises comes from the caller clearing the field beforehand, as FromRecordJson does.
void OutOfRange(std::string_view name, std::string_view expected, const JsonDictionary::Field& field) {
  Log::Warning(kLogCategory, "field \"", name, "\" holds ", field.text.substr(0, 64), ", which is not ", expected,
               "; it reads as zero");
}

template <class Number>
bool ParseWhole(std::string_view text, Number& out) {
  const char* end = text.data() + text.size();
  const auto [stop, ec] = engine::FromChars(text.data(), end, out);
  // The parse must also stop exactly at the end of the text: for "12x" it would stop after 12, and
  // the value is refused.
  return ec == std::errc() && stop == end;
}

// Judges the spelling, not the value: 1.0 and 1e3 are whole numbers but are refused as integers.
bool IsIntegerText(std::string_view text) { return text.find_first_of(".eE") == std::string_view::npos; }

}  // namespace

RecordJsonReader::RecordJsonReader(std::string_view text) : fields_(JsonDictionary::Read(text)) {
  if (!fields_) Log::Warning(kLogCategory, "not a JSON object: \"", text.substr(0, 64), "\"");
}

const JsonDictionary::Field* RecordJsonReader::Find(std::string_view name) const {
  return fields_ ? JsonDictionary::Find(*fields_, name) : nullptr;
}

bool RecordJsonReader::ReadSigned(std::string_view name, std::int64_t min, std::int64_t max, std::int64_t& out) const {
  const JsonDictionary::Field* field = Find(name);
  if (!field) return false;
  if (field->kind != Kind::Number || !IsIntegerText(field->text)) {
    WrongType(name, "an integer", *field);
    return false;
  }
  std::int64_t value = 0;
  // The 64-bit parse comes first, then the caller's range. For an 8-bit member with limits -128
  // and 127, 300 parses but is refused here, which keeps the later cast to the member's type
  // lossless.
  if (!ParseWhole(field->text, value) || value < min || value > max) {
    OutOfRange(name, "in range [" + std::to_string(min) + ", " + std::to_string(max) + "]", *field);
    return false;
  }
  out = value;
  return true;
}

bool RecordJsonReader::ReadUnsigned(std::string_view name, std::uint64_t max, std::uint64_t& out) const {
  const JsonDictionary::Field* field = Find(name);
  if (!field) return false;
  if (field->kind != Kind::Number || !IsIntegerText(field->text)) {
    WrongType(name, "an integer", *field);
    return false;
  }
  std::uint64_t value = 0;
  // "-0" is zero; every other negative number is out of range.
  std::string_view digits = field->text;
  const bool negative = !digits.empty() && digits.front() == '-';
  if (negative) digits.remove_prefix(1);
  // The sign was cut off above, so -5 parses as 5 and is refused only by the last test.
  if (!ParseWhole(digits, value) || value > max || (negative && value != 0)) {
    OutOfRange(name, "in range [0, " + std::to_string(max) + "]", *field);
    return false;
  }
  out = value;
  return true;
}

bool RecordJsonReader::ReadFloat(std::string_view name, float& out) const {
  const JsonDictionary::Field* field = Find(name);
  if (!field) return false;
  // Unlike the integer reads there is no test of the spelling, so 3, 3.5 and 1e2 all go on to the
  // parse.
  if (field->kind != Kind::Number) {
    WrongType(name, "a number", *field);
    return false;
  }
  float value = 0;
  if (!ParseWhole(field->text, value)) {
    OutOfRange(name, "a float", *field);
    return false;
  }
  out = value;
  return true;
}

bool RecordJsonReader::ReadDouble(std::string_view name, double& out) const {
  const JsonDictionary::Field* field = Find(name);
  if (!field) return false;
  if (field->kind != Kind::Number) {
    WrongType(name, "a number", *field);
    return false;
  }
  double value = 0;
  if (!ParseWhole(field->text, value)) {
    OutOfRange(name, "a double", *field);
    return false;
  }
  out = value;
  return true;
}

bool RecordJsonReader::ReadBool(std::string_view name, bool& out) const {
  const JsonDictionary::Field* field = Find(name);
  if (!field) return false;
  // Nothing is converted to a bool: 0, 1, "true" in quotes and null all count as the wrong type.
  if (field->kind != Kind::Bool) {
    WrongType(name, "true or false", *field);
    return false;
  }
  out = field->text == "true";
  return true;
}

bool RecordJsonReader::ReadString(std::string_view name, std::string& out) const {
  const JsonDictionary::Field* field = Find(name);
  if (!field) return false;
  if (field->kind != Kind::String) {
    WrongType(name, "a string", *field);
    return false;
  }
  // An empty string that is present counts as a successful read, unlike an absent field.
  out = field->text;
  return true;
}

}  // namespace engine
