/*
 * Builds a JSON object by appending straight to one string that already holds the opening brace.
 * Each Add method first calls AddKey for the separator, quoted key and colon, then appends exactly
 * one value. Finish closes the object and hands it over. Keys are not compared, so adding one
 * twice writes it twice.
 */
#include "platform/prefs/JsonObjectWriter.h"

#include "platform/NumberText.h"
#include <cmath>
#include <utility>

#include "platform/prefs/Utf8.h"

namespace engine {

namespace {

template <class Number>
void AppendNumber(std::string& out, Number value) {
  char buffer[64];
  const auto [end, ec] = engine::ToChars(buffer, buffer + sizeof buffer, value);
  out.append(buffer, ec == std::errc() ? end : buffer);
}

}  // namespace

void JsonObjectWriter::AppendQuoted(std::string& out, std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  out.push_back('"');
  for (std::size_t i = 0; i < text.size();) {
    // Unsigned, because a negative char would miss the 0x80 test and index kHex out of bounds.
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x80) {
      const std::size_t length = utf8::SequenceLength(text, i);
      // Only the offending byte is skipped, so reading resumes at the very next one and each bad
      // byte gets its own U+FFFD.
      if (length == 0) {
        out += "\xEF\xBF\xBD";
        ++i;
      } else {
        out.append(text.substr(i, length));
        i += length;
      }
      continue;
    }
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 0x20) {
          out += "\\u00";
          out.push_back(kHex[c >> 4]);
          out.push_back(kHex[c & 15]);
        } else {
          out.push_back(static_cast<char>(c));
        }
    }
    ++i;
  }
  out.push_back('"');
}

void JsonObjectWriter::AddKey(std::string_view key) {
  // A length of 1 is just the brace, so the first member gets no comma.
  if (out_.size() > 1) out_.push_back(',');
  AppendQuoted(out_, key);
  out_.push_back(':');
}

void JsonObjectWriter::AddInt(std::string_view key, std::int64_t value) {
  AddKey(key);
  AppendNumber(out_, value);
}

void JsonObjectWriter::AddUInt(std::string_view key, std::uint64_t value) {
  AddKey(key);
  AppendNumber(out_, value);
}

void JsonObjectWriter::AddFloat(std::string_view key, float value) {
  AddKey(key);
  if (std::isfinite(value)) {
    AppendNumber(out_, value);
  } else {
    out_ += "null";
  }
}

void JsonObjectWriter::AddDouble(std::string_view key, double value) {
  AddKey(key);
  if (std::isfinite(value)) {
    AppendNumber(out_, value);
  } else {
    out_ += "null";
  }
}

void JsonObjectWriter::AddBool(std::string_view key, bool value) {
  AddKey(key);
  out_ += value ? "true" : "false";
}

void JsonObjectWriter::AddString(std::string_view key, std::string_view value) {
  AddKey(key);
  AppendQuoted(out_, value);
}

void JsonObjectWriter::AddNull(std::string_view key) {
  AddKey(key);
  out_ += "null";
}

std::string JsonObjectWriter::Finish() {
  out_.push_back('}');
  // Leaves a fresh brace behind, which AddKey's length test relies on for the next object.
  return std::exchange(out_, "{");
}

}  // namespace engine
