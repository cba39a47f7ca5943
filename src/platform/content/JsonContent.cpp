/*
 * Turns JSON text into a ContentValue tree from parser events. ParseJsonContent hands the text to
 * nlohmann's SAX parser with a ContentSax as its listener. Scalar events store a value in the
 * innermost open container; opening events store an empty container and push its address on a
 * stack, which closing events pop. A handler that returns false stops the parse and leaves its
 * reason in error_, which ParseJsonContent passes on while the half-built tree is dropped.
 */
#include "platform/content/JsonContent.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <vector>

namespace engine {

namespace {

using Json = nlohmann::json;

// Builds ContentValues straight from the parser's events: no DOM in between, and the depth is
// checked while reading, so hostile files cannot exhaust the stack later.
class ContentSax {
 public:
  // Keeps only a view: the text must outlive this object, since error positions are worked out by
  // rescanning it.
  explicit ContentSax(std::string_view text) : text_(text) {}

  bool null() { return Value(ContentValue{}); }
  bool boolean(bool b) { return Value(ContentValue{b}); }
  // Whole numbers beyond 2^53 round to the nearest double here.
  bool number_integer(Json::number_integer_t n) { return Value(ContentValue{static_cast<double>(n)}); }
  bool number_unsigned(Json::number_unsigned_t n) { return Value(ContentValue{static_cast<double>(n)}); }
  // The parser itself refuses numbers too large for a double.
  bool number_float(Json::number_float_t d, const Json::string_t&) {
    return Value(ContentValue{static_cast<double>(d)});
  }
  bool string(Json::string_t& s) { return Value(ContentValue{std::move(s)}); }
  bool binary(Json::binary_t&) {
    error_ = "binary values are not content";
    return false;
  }
  bool start_object(std::size_t) { return Open(ContentValue{ContentValue::Members{}}); }
  bool key(Json::string_t& k) {
    // Held until the value that follows is placed; Place then moves it into the member.
    key_ = std::move(k);
    return true;
  }
  bool end_object() { return Close(); }
  bool start_array(std::size_t) { return Open(ContentValue{ContentValue::Array{}}); }
  bool end_array() { return Close(); }
  bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& e) {
    std::string what = e.what();
    // "[json.exception.parse_error.101] parse error at line 1, column 2: …" → from "parse error".
    if (const size_t close = what.find("] "); what.rfind("[json.exception.", 0) == 0 && close != std::string::npos)
      what.erase(0, close + 2);
    // Syntax errors already carry a line and column. Others, such as "number overflow parsing
    // '1e999'", do not, so the position is counted from the text and put in front.
    if (what.rfind("parse error", 0) == 0) {
      error_ = std::move(what);
    } else {
      error_ = "parse error at " + LineAndColumn(position) + ": " + what;
    }
    return false;
  }

  ContentValue TakeRoot() { return std::move(root_); }
  const std::string& error() const { return error_; }

 private:
  bool Value(ContentValue v) {
    Place(std::move(v));
    return true;
  }
  // Stores a value where the parse now stands: as the root when nothing is open, else at the end
  // of the innermost container. Returns the stored value, so that Open can keep its address.
  ContentValue& Place(ContentValue v) {
    if (stack_.empty()) {
      root_ = std::move(v);
      return root_;
    }
    // Only the innermost open container grows; the ones holding it stay where they are.
    ContentValue& top = *stack_.back();
    if (auto* items = std::get_if<ContentValue::Array>(&top.value)) {
      items->push_back(std::move(v));
      return items->back();
    }
    auto& members = std::get<ContentValue::Members>(top.value);
    // Appending keeps file order, and a key that occurs twice gives two members.
    members.push_back({std::move(key_), std::move(v)});
    key_.clear();
    return members.back().second;
  }
  bool Open(ContentValue v) {
    // The stack holds the containers already open, so 256 levels pass and the 257th opening
    // bracket is refused.
    if (static_cast<int>(stack_.size()) >= kMaxContentDepth) {
      error_ = "parse error at " + LineAndColumnOfDepth() + ": lists and objects nest deeper than " +
               std::to_string(kMaxContentDepth) + " levels";
      return false;
    }
    // The address must be that of the stored container, not of the parameter, or later values
    // would land in a dead local.
    stack_.push_back(&Place(std::move(v)));
    return true;
  }
  bool Close() {
    stack_.pop_back();
    return true;
  }
  std::string LineAndColumn(std::size_t position) const {
    position = std::min(position, text_.size());
    size_t line = 1, column = 0;
    for (size_t i = 0; i < position; ++i) {
      if (text_[i] == '\n') {
        ++line;
        column = 0;
      } else {
        ++column;
      }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
  }
  // The parser does not say where it is on a refused event: find the opening bracket that went too deep.
  std::string LineAndColumnOfDepth() const {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text_.size(); ++i) {
      const char c = text_[i];
      if (inString) {
        // Skips the escaped character, so that \" does not end the string and brackets inside
        // strings are not counted.
        if (c == '\\')
          ++i;
        else if (c == '"')
          inString = false;
      } else if (c == '"') {
        inString = true;
      } else if (c == '[' || c == '{') {
        // i + 1 counts the bracket itself, which makes a bracket at the start of a line column 1.
        if (++depth > kMaxContentDepth) return LineAndColumn(i + 1);
      } else if (c == ']' || c == '}') {
        --depth;
      }
    }
    return LineAndColumn(text_.size());
  }

  std::string_view text_;
  ContentValue root_;
  std::vector<ContentValue*> stack_;
  std::string key_;
  std::string error_;
};

}  // namespace

std::optional<ContentValue> ParseJsonContent(std::string_view text, std::string& error) {
  ContentSax sax(text);
  // The parser must reach the end of the text, so anything but whitespace after the root value is
  // an error too.
  const bool ok = Json::sax_parse(text.begin(), text.end(), &sax);
  if (!ok) {
    error = sax.error().empty() ? "parse error" : sax.error();
    return std::nullopt;
  }
  return sax.TakeRoot();
}

}  // namespace engine
