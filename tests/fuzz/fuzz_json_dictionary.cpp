// Reads arbitrary bytes as a JSON dictionary, writes back what it read, and reads that again:
// the second read must give the same keys and values.
#include <bit>
#include "platform/NumberText.h"
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/prefs/JsonDictionary.h"

namespace {

using engine::JsonDictionary;
using Kind = JsonDictionary::Kind;

// Calls abort instead of using assert, so the checks also hold in builds with NDEBUG, and the
// fuzzer records a failure as a crash.
void Require(bool condition) {
  if (!condition) std::abort();
}

// Succeeds only if the number uses up the whole text: "12.5" read as an integer stops at the point
// and is refused.
template <class Number>
bool ParseWhole(std::string_view text, Number& out) {
  const auto [end, ec] = engine::FromChars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

// Nested text is compact JSON: it reads again and comes out the same.
void CheckCompact(const JsonDictionary::Field& field) {
  const auto wrapped = JsonDictionary::Read("{\"v\":" + field.text + "}");
  Require(wrapped && wrapped->size() == 1 && (*wrapped)[0].kind == field.kind && (*wrapped)[0].text == field.text);
}

}  // namespace

// Turns each field read into an entry to write, noting in kinds what the second read must report
// for it. The two lists grow together, so one index serves both. Input the reader refuses ends the
// run without a failure.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto fields = JsonDictionary::Read(text);
  if (!fields) return 0;

  std::vector<JsonDictionary::Entry> entries;
  std::vector<Kind> kinds;
  for (const JsonDictionary::Field& field : *fields) {
    float asFloat = 0;
    std::int32_t asInt = 0;
    // Both conversions run on every kind of field and their results are dropped; they only have to
    // survive any text.
    JsonDictionary::ToFloat(field.text, asFloat);
    JsonDictionary::ToInt32(field.text, asInt);

    std::int64_t integer = 0;
    double number = 0;
    switch (field.kind) {
      case Kind::Object:
      case Kind::Array:
        CheckCompact(field);
        // Nested text and null go back as plain strings, so their expected kind is String, not the
        // kind first read.
        [[fallthrough]];
      case Kind::String:
      case Kind::Null:
        entries.push_back({field.key, field.text});
        kinds.push_back(Kind::String);
        break;
      case Kind::Bool:
        entries.push_back({field.key, field.text == "true"});
        kinds.push_back(Kind::Bool);
        break;
      case Kind::Number:
        // Integers are tried first because a double would round large ones: 9007199254740993 would
        // become 9007199254740992. A text such as 1.5 falls through to the double.
        if (ParseWhole(field.text, integer)) {
          entries.push_back({field.key, integer});
        } else if (ParseWhole(field.text, number)) {
          entries.push_back({field.key, number});
        } else {
          entries.push_back({field.key, field.text});  // beyond a double's range
          kinds.push_back(Kind::String);
          // Leaves the switch before the Number push below, which would give this entry a second
          // kind and shift all later ones.
          break;
        }
        kinds.push_back(Kind::Number);
        break;
    }
  }

  const auto again = JsonDictionary::Read(JsonDictionary::Write(entries));
  Require(again && again->size() == entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const JsonDictionary::Field& read = (*again)[i];
    Require(read.key == entries[i].key && read.kind == kinds[i]);
    const JsonDictionary::Value& value = entries[i].value;
    if (const auto* s = std::get_if<std::string>(&value)) Require(read.text == *s);
    if (const auto* b = std::get_if<bool>(&value)) Require(read.text == (*b ? "true" : "false"));
    if (const auto* n = std::get_if<std::int64_t>(&value)) {
      std::int64_t back = 0;
      Require(ParseWhole(read.text, back) && back == *n);
    }
    if (const auto* d = std::get_if<double>(&value)) {
      double back = 0;
      // Comparing bits also catches a lost sign on zero, since -0.0 == 0.0 is true.
      Require(ParseWhole(read.text, back) && std::bit_cast<std::uint64_t>(back) == std::bit_cast<std::uint64_t>(*d));
    }
  }
  return 0;
}
