/*
 * Turns one recorded input frame into a line of text and back. The writer puts the items in a
 * fixed order, each led by a one-letter tag; the reader accepts them in any order, pulling words
 * from a tokenizer that walks the line once. The reading helpers share one error string, and the
 * first of them to fail ends the parse.
 */
#include "platform/input/InputFrameText.h"

#include "platform/NumberText.h"
#include <cstdio>
#include <optional>

namespace engine {

namespace {

// Nine significant digits bring a float back exactly and seventeen a double; with fewer,
// neighbouring values could be written alike. The leading space parts the number from the token
// before it.
void AppendNumber(std::string& out, double value, bool single) {
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, single ? " %.9g" : " %.17g", value);
  out += buffer;
}

// Escapes whatever would end the word or the line early: a quote or backslash gets a backslash in
// front, and a newline becomes a backslash and the letter n, so a frame stays on one line.
void AppendQuoted(std::string& out, std::string_view text) {
  out += " \"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    if (c == '\n') {
      out += "\\n";
      continue;
    }
    out += c;
  }
  out += '"';
}

// Splits a line into words; a quoted word may hold spaces and \" \\ \n escapes.
class Tokens {
 public:
  explicit Tokens(std::string_view line) : line_(line) {}

  // No word comes back in two cases: at the end of the line, with the error untouched, and after a
  // quote that is never closed, with the error set. An empty pair of quotes is a word of length
  // zero, not the end.
  std::optional<std::string> Next(std::string& error) {
    while (pos_ < line_.size() && (line_[pos_] == ' ' || line_[pos_] == '\t' || line_[pos_] == '\r')) ++pos_;
    if (pos_ >= line_.size()) return std::nullopt;
    std::string word;
    if (line_[pos_] != '"') {
      while (pos_ < line_.size() && line_[pos_] != ' ' && line_[pos_] != '\t' && line_[pos_] != '\r') word += line_[pos_++];
      return word;
    }
    ++pos_;
    while (pos_ < line_.size() && line_[pos_] != '"') {
      char c = line_[pos_++];
      // The character after a backslash is taken as it is, except that n means a newline, so an
      // escaped quote does not end the word.
      if (c == '\\' && pos_ < line_.size()) {
        c = line_[pos_++];
        if (c == 'n') c = '\n';
      }
      word += c;
    }
    if (pos_ >= line_.size()) {
      error = "unterminated quote";
      return std::nullopt;
    }
    ++pos_;
    return word;
  }
  bool AtEnd() {
    while (pos_ < line_.size() && (line_[pos_] == ' ' || line_[pos_] == '\t' || line_[pos_] == '\r')) ++pos_;
    return pos_ >= line_.size();
  }

 private:
  std::string_view line_;
  size_t pos_ = 0;
};

template <class N>
bool ReadNumber(Tokens& tokens, N& out, std::string_view what, std::string& error) {
  std::optional<std::string> word = tokens.Next(error);
  if (!word) {
    // An unclosed quote has already set its own message, which is kept.
    if (error.empty()) error = "missing " + std::string(what);
    return false;
  }
  const char* end = word->data() + word->size();
  auto [ptr, ec] = engine::FromChars(word->data(), end, out);
  // The number must use up the whole word: 12x stops before the x and is refused.
  if (ec != std::errc() || ptr != end) {
    error = "bad " + std::string(what) + " '" + *word + "'";
    return false;
  }
  return true;
}

bool ReadVec2(Tokens& tokens, Vec2& out, std::string& error) {
  return ReadNumber(tokens, out.x, "x", error) && ReadNumber(tokens, out.y, "y", error);
}

bool ReadWord(Tokens& tokens, std::string& out, std::string_view what, std::string& error) {
  std::optional<std::string> word = tokens.Next(error);
  if (!word) {
    if (error.empty()) error = "missing " + std::string(what);
    return false;
  }
  out = std::move(*word);
  return true;
}

}  // namespace

// A half-second frame with key U going down and the stick pushed right becomes: f 0.5 k d "U" s 1
// 0
std::string InputFrameText::Format(const RecordedFrame& frame) {
  std::string out = "f";
  AppendNumber(out, frame.deltaSeconds, false);
  const InputFrame& in = frame.input;
  for (const PointerInput& p : in.pointers) {
    out += p.phase == PointerInput::Phase::Down ? " p d" : p.phase == PointerInput::Phase::Move ? " p m" : " p u";
    out += ' ' + std::to_string(p.id);
    AppendNumber(out, p.position.x, true);
    AppendNumber(out, p.position.y, true);
  }
  for (const std::string& t : in.taps) {
    out += " t";
    AppendQuoted(out, t);
  }
  for (const KeyInput& k : in.keys) {
    out += k.down ? " k d" : " k u";
    AppendQuoted(out, k.key);
  }
  if (in.look != Vec2(0, 0)) {
    out += " l";
    AppendNumber(out, in.look.x, true);
    AppendNumber(out, in.look.y, true);
  }
  // A centred stick is written too, since (0, 0) releases it while a missing item leaves it as it
  // was.
  if (in.stick) {
    out += " s";
    AppendNumber(out, in.stick->x, true);
    AppendNumber(out, in.stick->y, true);
  }
  if (in.device)
    out += *in.device == InputDevice::Touch ? " d t" : *in.device == InputDevice::Gamepad ? " d g" : " d k";
  return out;
}

// Fills a local frame and hands it over only at the end, so a failed parse leaves the caller's
// frame alone. A repeated look, stick or device item replaces the earlier one, while pointers,
// taps and keys add up in line order.
bool InputFrameText::Parse(std::string_view line, RecordedFrame& out, std::string& error) {
  error.clear();
  Tokens tokens(line);
  RecordedFrame frame;
  std::string word;
  if (!ReadWord(tokens, word, "frame", error)) return false;
  if (word != "f") {
    error = "expected 'f', got '" + word + "'";
    return false;
  }
  if (!ReadNumber(tokens, frame.deltaSeconds, "frame time", error)) return false;
  // The negated comparison also refuses NaN, which compares false with everything.
  if (!(frame.deltaSeconds >= 0)) {
    error = "negative frame time";
    return false;
  }
  while (!tokens.AtEnd()) {
    if (!ReadWord(tokens, word, "item", error)) return false;
    if (word == "p") {
      PointerInput p;
      std::string phase;
      if (!ReadWord(tokens, phase, "pointer phase", error)) return false;
      if (phase == "d") {
        p.phase = PointerInput::Phase::Down;
      } else if (phase == "m") {
        p.phase = PointerInput::Phase::Move;
      } else if (phase == "u") {
        p.phase = PointerInput::Phase::Up;
      } else {
        error = "bad pointer phase '" + phase + "'";
        return false;
      }
      if (!ReadNumber(tokens, p.id, "pointer id", error) || !ReadVec2(tokens, p.position, error)) return false;
      frame.input.pointers.push_back(p);
    } else if (word == "t") {
      std::string name;
      if (!ReadWord(tokens, name, "tap name", error)) return false;
      frame.input.taps.push_back(std::move(name));
    } else if (word == "k") {
      std::string phase, key;
      if (!ReadWord(tokens, phase, "key phase", error)) return false;
      if (phase != "d" && phase != "u") {
        error = "bad key phase '" + phase + "'";
        return false;
      }
      if (!ReadWord(tokens, key, "key", error)) return false;
      frame.input.keys.push_back({std::move(key), phase == "d"});
    } else if (word == "l") {
      if (!ReadVec2(tokens, frame.input.look, error)) return false;
    } else if (word == "s") {
      Vec2 stick;
      if (!ReadVec2(tokens, stick, error)) return false;
      frame.input.stick = stick;
    } else if (word == "d") {
      std::string device;
      if (!ReadWord(tokens, device, "device", error)) return false;
      if (device == "t") {
        frame.input.device = InputDevice::Touch;
      } else if (device == "k") {
        frame.input.device = InputDevice::KeyboardMouse;
      } else if (device == "g") {
        frame.input.device = InputDevice::Gamepad;
      } else {
        error = "bad device '" + device + "'";
        return false;
      }
    } else {
      error = "unknown item '" + word + "'";
      return false;
    }
  }
  out = std::move(frame);
  return true;
}

}  // namespace engine
