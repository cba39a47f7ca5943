/*
 * Writes a list of keyed values as one JSON object and parses such an object back. Read goes
 * through the text once with a Cursor that the Read helpers share; each consumes what it accepts
 * and returns false at the first error, and Read then gives up all fields rather than return some.
 * Top-level strings come back unescaped. Other values stay JSON text, stripped of whitespace
 * between tokens, which ToFloat and ToInt32 can then convert.
 */
#include "platform/prefs/JsonDictionary.h"

#include "platform/NumberText.h"
#include <cmath>
#include <limits>
#include <system_error>
#include <type_traits>

#include "platform/prefs/JsonObjectWriter.h"
#include "platform/prefs/Utf8.h"

namespace engine {

namespace {

// Deep enough for any real document, shallow enough that hostile input cannot exhaust the stack.
constexpr int kMaxDepth = 256;

// The parse position. The text is only viewed, so its buffer must outlive the parse. Peek gives
// '\0' at the end, which starts no token, so callers may compare its result without testing for
// the end first.
struct Cursor {
  std::string_view text;
  std::size_t pos = 0;

  bool AtEnd() const { return pos >= text.size(); }
  char Peek() const { return AtEnd() ? '\0' : text[pos]; }
  bool Take(char c) {
    if (AtEnd() || text[pos] != c) return false;
    ++pos;
    return true;
  }
  void SkipSpace() {
    while (!AtEnd() && (text[pos] == ' ' || text[pos] == '\t' || text[pos] == '\n' || text[pos] == '\r')) ++pos;
  }
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Relies on pos not being past the end, or the subtraction would wrap. After a failure the cursor
// may stand midway through the digits, so callers must abandon the parse. Example: "00e9" gives
// 0xE9.
bool ReadHex4(Cursor& c, unsigned& out) {
  if (c.text.size() - c.pos < 4) return false;
  out = 0;
  for (int i = 0; i < 4; ++i) {
    const int digit = HexValue(c.text[c.pos++]);
    if (digit < 0) return false;
    out = out * 16 + static_cast<unsigned>(digit);
  }
  return true;
}

// The lead byte carries the length and the top bits, each following byte six more. Example: 0xE9
// becomes C3 A9. Surrogate halves must not be passed in; ReadEscape rejects or combines them
// first.
void AppendUtf8(std::string& out, unsigned code) {
  if (code < 0x80) {
    out.push_back(static_cast<char>(code));
  } else if (code < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (code >> 6)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  } else if (code < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (code >> 12)));
    out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (code >> 18)));
    out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  }
}

// The cursor is on an escape's letter (after the backslash).
bool ReadEscape(Cursor& c, std::string* decoded) {
  if (c.AtEnd()) return false;
  const char e = c.text[c.pos++];
  char simple = 0;
  switch (e) {
    case '"': simple = '"'; break;
    case '\\': simple = '\\'; break;
    case '/': simple = '/'; break;
    case 'b': simple = '\b'; break;
    case 'f': simple = '\f'; break;
    case 'n': simple = '\n'; break;
    case 'r': simple = '\r'; break;
    case 't': simple = '\t'; break;
    case 'u': break;
    default: return false;
  }
  if (simple) {
    if (decoded) decoded->push_back(simple);
    return true;
  }
  unsigned code = 0;
  if (!ReadHex4(c, code)) return false;
  if (code >= 0xDC00 && code <= 0xDFFF) return false;  // a low surrogate without its high half
  if (code >= 0xD800 && code <= 0xDBFF) {
    unsigned low = 0;
    if (!c.Take('\\') || !c.Take('u') || !ReadHex4(c, low) || low < 0xDC00 || low > 0xDFFF) return false;
    // Each half carries ten bits above an offset of 0x10000. Example: D83D DE00 gives 0x10000 +
    // 0xF400 + 0x200 = 0x1F600.
    code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
  }
  if (decoded) AppendUtf8(*decoded, code);
  return true;
}

// A string at the cursor ('"'): the unescaped text goes to decoded, the text as written to raw.
bool ReadString(Cursor& c, std::string* decoded, std::string* raw) {
  // Taken before the opening quote, so the raw copy keeps both quotes and can go straight into
  // JSON output.
  const std::size_t start = c.pos;
  if (!c.Take('"')) return false;
  while (true) {
    if (c.AtEnd()) return false;
    const auto ch = static_cast<unsigned char>(c.text[c.pos]);
    if (ch == '"') {
      ++c.pos;
      break;
    }
    if (ch < 0x20) return false;
    if (ch == '\\') {
      ++c.pos;
      // Consumes the escaped character as well, so an escaped quote cannot end the string.
      if (!ReadEscape(c, decoded)) return false;
      continue;
    }
    const std::size_t length = utf8::SequenceLength(c.text, c.pos);
    // Besides rejecting the bytes, this keeps the loop from standing still on a zero length.
    if (length == 0) return false;
    if (decoded) decoded->append(c.text.substr(c.pos, length));
    c.pos += length;
  }
  if (raw) raw->append(c.text.substr(start, c.pos - start));
  return true;
}

bool ReadDigits(Cursor& c) {
  if (!IsDigit(c.Peek())) return false;
  while (IsDigit(c.Peek())) ++c.pos;
  return true;
}

bool ReadNumber(Cursor& c, std::string& out) {
  const std::size_t start = c.pos;
  c.Take('-');
  // A leading zero must stand alone: "012" stops after the 0, and the caller then fails on the 1,
  // where it expects a separator or the end.
  if (!c.Take('0') && !ReadDigits(c)) return false;
  if (c.Take('.') && !ReadDigits(c)) return false;
  if (c.Peek() == 'e' || c.Peek() == 'E') {
    ++c.pos;
    if (!c.Take('+')) c.Take('-');
    if (!ReadDigits(c)) return false;
  }
  out.append(c.text.substr(start, c.pos - start));
  return true;
}

bool ReadWord(Cursor& c, std::string_view word, std::string& out) {
  // Near the end substr returns a shorter view, which simply compares unequal.
  if (c.text.substr(c.pos, word.size()) != word) return false;
  c.pos += word.size();
  out.append(word);
  return true;
}

// Any value, appended to out without the whitespace between tokens.
bool ReadCompact(Cursor& c, std::string& out, int depth) {
  c.SkipSpace();
  const char first = c.Peek();
  if (first == '{' || first == '[') {
    // ReadFieldValue starts at depth 1 for the outer object, so 256 containers may be nested in
    // all, that one included.
    if (depth >= kMaxDepth) return false;
    const char close = first == '{' ? '}' : ']';
    ++c.pos;
    out.push_back(first);
    c.SkipSpace();
    // Empty containers are settled here, so the loop can demand an item after each comma; "[1,]"
    // fails because ']' starts no value.
    if (c.Take(close)) {
      out.push_back(close);
      return true;
    }
    while (true) {
      if (first == '{') {
        c.SkipSpace();
        if (!ReadString(c, nullptr, &out)) return false;
        c.SkipSpace();
        if (!c.Take(':')) return false;
        out.push_back(':');
      }
      if (!ReadCompact(c, out, depth + 1)) return false;
      c.SkipSpace();
      if (c.Take(close)) {
        out.push_back(close);
        return true;
      }
      if (!c.Take(',')) return false;
      out.push_back(',');
    }
  }
  switch (first) {
    case '"': return ReadString(c, nullptr, &out);
    case 't': return ReadWord(c, "true", out);
    case 'f': return ReadWord(c, "false", out);
    case 'n': return ReadWord(c, "null", out);
    default: return ReadNumber(c, out);
  }
}

// The first character alone decides the kind, and the reader called next checks the rest; unknown
// characters pass as Number until ReadNumber refuses them. Since string text is stored without
// quotes, only the kind tells "1" from 1.
bool ReadFieldValue(Cursor& c, JsonDictionary::Field& field) {
  using Kind = JsonDictionary::Kind;
  c.SkipSpace();
  switch (c.Peek()) {
    case '"': field.kind = Kind::String; return ReadString(c, &field.text, nullptr);
    case '{': field.kind = Kind::Object; break;
    case '[': field.kind = Kind::Array; break;
    case 't':
    case 'f': field.kind = Kind::Bool; break;
    case 'n': field.kind = Kind::Null; break;
    default: field.kind = Kind::Number; break;
  }
  return ReadCompact(c, field.text, 1);
}

// Succeeds only when the number uses up the whole text, so "12px" fails although it starts with
// digits.
template <class Number>
bool ParseWhole(std::string_view text, Number& out) {
  const char* end = text.data() + text.size();
  const auto [stop, ec] = engine::FromChars(text.data(), end, out);
  return ec == std::errc() && stop == end && !text.empty();
}

}  // namespace

std::string JsonDictionary::Write(const std::vector<Entry>& entries) {
  JsonObjectWriter writer;
  for (const Entry& entry : entries) {
    std::visit(
        [&](const auto& value) {
          using V = std::decay_t<decltype(value)>;
          // The types are matched exactly, so that a bool or float is not widened into another
          // number type. Whatever matches none of these branches is written as a string.
          if constexpr (std::is_same_v<V, std::int64_t>) {
            writer.AddInt(entry.key, value);
          } else if constexpr (std::is_same_v<V, double>) {
            writer.AddDouble(entry.key, value);
          } else if constexpr (std::is_same_v<V, float>) {
            writer.AddFloat(entry.key, value);
          } else if constexpr (std::is_same_v<V, bool>) {
            writer.AddBool(entry.key, value);
          } else {
            writer.AddString(entry.key, value);
          }
        },
        entry.value);
  }
  return writer.Finish();
}

// Fields keep their order in the text, and duplicate keys are all kept; Find decides between them.
std::optional<std::vector<JsonDictionary::Field>> JsonDictionary::Read(std::string_view json) {
  Cursor c{json};
  std::vector<Field> fields;
  c.SkipSpace();
  if (!c.Take('{')) return std::nullopt;
  c.SkipSpace();
  if (!c.Take('}')) {
    while (true) {
      Field field;
      c.SkipSpace();
      if (!ReadString(c, &field.key, nullptr)) return std::nullopt;
      c.SkipSpace();
      if (!c.Take(':')) return std::nullopt;
      if (!ReadFieldValue(c, field)) return std::nullopt;
      fields.push_back(std::move(field));
      c.SkipSpace();
      if (c.Take('}')) break;
      if (!c.Take(',')) return std::nullopt;
    }
  }
  c.SkipSpace();
  // Anything but whitespace after the closing brace invalidates the whole text.
  if (!c.AtEnd()) return std::nullopt;
  return fields;
}

// Searches from the back, so the last duplicate wins: {"a":1,"a":2} finds 2. The pointer leads
// into the given vector and lasts only until that is changed or destroyed.
const JsonDictionary::Field* JsonDictionary::Find(const std::vector<Field>& fields, std::string_view key) {
  for (auto it = fields.rbegin(); it != fields.rend(); ++it) {
    if (it->key == key) return &*it;
  }
  return nullptr;
}

// Infinities and NaN are refused. On failure out keeps its value, so a caller can put a default
// there beforehand.
bool JsonDictionary::ToFloat(std::string_view text, float& out) {
  float value = 0;
  if (!ParseWhole(text, value) || !std::isfinite(value)) return false;
  out = value;
  return true;
}

bool JsonDictionary::ToInt32(std::string_view text, std::int32_t& out) {
  std::int32_t value = 0;
  if (ParseWhole(text, value)) {
    out = value;
    return true;
  }
  // Some writers put integral settings as 1.0 or 1e3.
  double number = 0;
  // For "1e3" the integer parse stops at the e, and this one yields 1000; 2.5 differs from its
  // truncated value and is refused.
  if (!ParseWhole(text, number) || !std::isfinite(number) || number != std::trunc(number)) return false;
  // Must come before the cast, which is undefined for a double outside the target's range.
  // 2147483648 fails the integer parse, is read as a double and is turned away here.
  if (number < std::numeric_limits<std::int32_t>::min() || number > std::numeric_limits<std::int32_t>::max()) {
    return false;
  }
  out = static_cast<std::int32_t>(number);
  return true;
}

}  // namespace engine
