/*
 * Turns a run into line-based text and back. RunWriter writes the header, then lines for events,
 * frames, runs of empty frames and hashes; RunRecording::Parse reads the same lines into steps. An
 * event line belongs to the next frame and a hash line to the frame before it, so the order of
 * lines carries meaning, and the writer puts out its counted empty frames before another line.
 * Writing and reading helpers such as Quoted and TakeQuoted must change together.
 */
#include "app/RunRecording.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <system_error>

#include "platform/Enum.h"
#include "platform/Log.h"
#include "platform/services/ads/ScriptedAdsSdk.h"

namespace app {

namespace {

// The names are part of the file format and serve both ways: EventName writes them and ReadEvent
// looks them up, so a new kind needs a row here.
constexpr struct {
  RunEvent::Kind kind;
  std::string_view name;
} kEventNames[] = {{RunEvent::Kind::Focus, "focus"}, {RunEvent::Kind::Pause, "pause"},
                   {RunEvent::Kind::Clock, "clock"}, {RunEvent::Kind::Zone, "zone"},
                   {RunEvent::Kind::Ad, "ad"},       {RunEvent::Kind::Level, "level"},
                   {RunEvent::Kind::Screen, "screen"}, {RunEvent::Kind::State, "state"}};

std::string_view EventName(RunEvent::Kind kind) {
  for (const auto& e : kEventNames)
    if (e.kind == kind) return e.name;
  return "?";
}

// Seventeen significant digits bring a finite double back bit for bit, so a frame time still
// compares equal after a round trip.
std::string Number(double value) {
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%.17g", value);
  return buffer;
}

std::string Hex(uint64_t value) {
  char buffer[20];
  std::snprintf(buffer, sizeof buffer, "%016llx", static_cast<unsigned long long>(value));
  return buffer;
}

std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  size_t at = 0;
  while (at < line.size()) {
    while (at < line.size() && (line[at] == ' ' || line[at] == '\t')) ++at;
    const size_t start = at;
    while (at < line.size() && line[at] != ' ' && line[at] != '\t') ++at;
    if (at > start) words.push_back(line.substr(start, at - start));
  }
  return words;
}

// Succeeds only when the whole word is used: 12x stops at x and fails, and so do an empty word and
// a number too large for N. from_chars takes a base for integers only, hence the two branches.
template <class N>
bool Read(std::string_view word, N& out, int base = 10) {
  const char* end = word.data() + word.size();
  std::from_chars_result r;
  if constexpr (std::is_floating_point_v<N>)
    r = std::from_chars(word.data(), end, out);
  else
    r = std::from_chars(word.data(), end, out, base);
  return r.ec == std::errc() && r.ptr == end;
}

// Puts a backslash before a quote or a backslash and writes a newline as a backslash and n. The
// value must stay on one line because Parse cuts the text at newlines before it looks at quotes.
std::string Quoted(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    if (c == '\n') {
      out += "\\n";
      continue;
    }
    out += c;
  }
  return out + '"';
}

/// Reads a quoted word at the front of `text` and removes it (with the blanks before it).
bool TakeQuoted(std::string_view& text, std::string& out) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  if (text.empty() || text.front() != '"') return false;
  out.clear();
  size_t at = 1;
  while (at < text.size() && text[at] != '"') {
    char c = text[at++];
    // A backslash makes the next character literal, except that n means a newline; an escaped
    // quote thus does not end the word.
    if (c == '\\' && at < text.size()) {
      c = text[at++];
      if (c == 'n') c = '\n';
    }
    out += c;
  }
  if (at >= text.size()) return false;
  text.remove_prefix(at + 1);
  return true;
}

/// "pref i|f|s "KEY" VALUE", the value of a string quoted.
bool ReadPreference(std::string_view line, engine::PreferenceTable::Values& out) {
  line.remove_prefix(4);
  while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
  if (line.size() < 2) return false;
  const char type = line.front();
  line.remove_prefix(1);
  std::string key;
  if (!TakeQuoted(line, key)) return false;
  if (type == 's') {
    std::string value;
    if (!TakeQuoted(line, value) || !line.empty()) return false;
    out[key] = std::move(value);
    return true;
  }
  const std::vector<std::string_view> words = Words(line);
  if (words.size() != 1) return false;
  if (type == 'i') {
    int32_t value = 0;
    if (!Read(words[0], value)) return false;
    out[key] = value;
    return true;
  }
  float value = 0;
  if (type != 'f' || !Read(words[0], value)) return false;
  out[key] = value;
  return true;
}

bool ReadDigest(const std::vector<std::string_view>& words, size_t first, StateDigest& out) {
  if (words.size() != first + 4) return false;
  return Read(words[first], out.time, 16) && Read(words[first + 1], out.random, 16) &&
         Read(words[first + 2], out.game, 16) && Read(words[first + 3], out.objects, 16);
}

// words[0] is the line's key, words[1] the event's name, and the values follow: three words in
// all, or four for a screen. Extra words are refused.
bool ReadEvent(const std::vector<std::string_view>& words, RunEvent& event) {
  if (words.size() < 3) return false;
  bool named = false;
  for (const auto& e : kEventNames)
    if (e.name == words[1]) {
      event.kind = e.kind;
      named = true;
    }
  if (!named) return false;
  switch (event.kind) {
    case RunEvent::Kind::Ad: {
      const auto ad = engine::EnumFromName<engine::ScriptedAd>(words[2]);
      if (!ad || words.size() != 3) return false;
      event.a = static_cast<double>(static_cast<int>(*ad));
      return true;
    }
    case RunEvent::Kind::Screen:
      // The comparisons also turn away nan and infinity, which from_chars accepts as numbers.
      return words.size() == 4 && Read(words[2], event.a) && Read(words[3], event.b) && event.a > 0 && event.b > 0 &&
             event.a < 1e6 && event.b < 1e6;
    default: return words.size() == 3 && Read(words[2], event.a) && std::isfinite(event.a);
  }
}

}  // namespace

uint64_t StateDigest::all() const {
  // FNV-1a over the parts.
  uint64_t h = 1469598103934665603ull;
  for (uint64_t part : {time, random, game, objects})
    for (int i = 0; i < 8; ++i) {
      h ^= (part >> (8 * i)) & 0xff;
      h *= 1099511628211ull;
    }
  return h;
}

std::string FormatDigest(const StateDigest& d) {
  return Hex(d.time) + ' ' + Hex(d.random) + ' ' + Hex(d.game) + ' ' + Hex(d.objects);
}

// Walks the text line by line through three phases: the fixed first line, the header keys, and the
// body up to the end line. Events collect in pending until a frame takes them. On failure out
// keeps what was read so far, so use it only after a true result.
bool RunRecording::Parse(std::string_view text, std::string_view name, RunRecording& out, std::string& error) {
  out = {};
  size_t lineNumber = 0;
  bool header = false, body = false, ended = false;
  std::vector<RunEvent> pending;
  auto fail = [&](const std::string& why) {
    error = std::string(name) + ":" + std::to_string(lineNumber) + ": " + why;
    return false;
  };
  while (!text.empty()) {
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (!header) {
      if (line != kHeader) return fail("not a recording of this version (expected '" + std::string(kHeader) + "')");
      header = true;
      continue;
    }
    if (line.empty() || line.front() == '#') continue;
    if (ended) return fail("text after the end line");
    const std::vector<std::string_view> words = Words(line);
    if (words.empty()) continue;  // blanks only
    const std::string_view key = words[0];
    RunHeader& h = out.header;
    if (!body) {
      // A header key wants two words unless its branch says otherwise: clock has three, and pref
      // is read from the raw line because a quoted value may hold blanks.
      bool known = true, good = words.size() == 2;
      if (key == "seed") {
        good = good && Read(words[1], h.seed);
      } else if (key == "scene") {
        if (good) h.scene = std::string(words[1]);
      } else if (key == "level") {
        int level = 0;
        good = good && Read(words[1], level) && level >= 0 && level <= 19;
        h.level = level;
      } else if (key == "frame-time") {
        good = good && Read(words[1], h.frameTime) && h.frameTime > 0 && h.frameTime <= 1;
      } else if (key == "offline") {
        good = good && (words[1] == "0" || words[1] == "1");
        h.offline = good && words[1] == "1";
      } else if (key == "ads") {
        good = good && (words[1] == "house" || words[1] == "scripted");
        h.scriptedAds = good && words[1] == "scripted";
      } else if (key == "clock") {
        good = words.size() == 3 && Read(words[1], h.clockStartNs) && Read(words[2], h.clockOffsetSeconds);
      } else if (key == "hash-every") {
        good = good && Read(words[1], h.hashEvery) && h.hashEvery > 0;
      } else if (key == "pref") {
        good = ReadPreference(line, h.preferences);
      } else {
        known = false;
      }
      if (known && !good) return fail("bad " + std::string(key) + " line");
      if (known) continue;
      // The first key that is no header key opens the body and is handled below as a body line.
      // From then on header keys count as unknown lines, so h.frameTime is settled before an n
      // line uses it.
      body = true;
    }
    if (key == "e") {
      RunEvent event;
      if (!ReadEvent(words, event)) return fail("bad event");
      pending.push_back(event);
    } else if (key == "f") {
      if (out.steps.size() >= kMostFrames) return fail("more frames than a recording may hold");
      RecordedStep step;
      if (!engine::InputFrameText::Parse(line, step.frame, error)) return fail(error);
      step.events = std::move(pending);
      pending.clear();
      out.steps.push_back(std::move(step));
    } else if (key == "n") {
      uint64_t count = 0;
      if (words.size() != 2 || !Read(words[1], count) || count == 0) return fail("bad count of empty frames");
      // Written as a subtraction so that a huge count cannot overflow; steps never grows past
      // kMostFrames, so the difference does not wrap. With 1,999,990 steps read, a count of 10
      // passes and 11 fails.
      if (count > kMostFrames - out.steps.size()) return fail("more frames than a recording may hold");
      for (uint64_t i = 0; i < count; ++i) {
        RecordedStep step;
        step.frame.deltaSeconds = h.frameTime;
        // The writer breaks its run of empty frames at an event, so the events belong to the first
        // frame of the count.
        if (i == 0) step.events = std::move(pending);
        out.steps.push_back(std::move(step));
      }
      pending.clear();
    } else if (key == "h" || key == "end") {
      uint64_t frame = 0;
      StateDigest digest;
      if (words.size() < 2 || !Read(words[1], frame) || !ReadDigest(words, 2, digest))
        return fail("bad " + std::string(key) + " line");
      // The number must equal the frames read so far, which catches lost or doubled frame lines: h
      // 60 is accepted only while exactly 60 frames have been read.
      if (frame != out.steps.size())
        return fail(std::string(key) + " line of frame " + std::to_string(frame) + " after " +
                    std::to_string(out.steps.size()) + " frames");
      if (key == "end") {
        out.final = digest;
        ended = true;
      } else {
        if (frame == 0) return fail("a state hash before the first frame");
        out.steps.back().digest = digest;
      }
    } else {
      return fail("unknown line '" + std::string(key) + "'");
    }
  }
  if (!header) {
    error = std::string(name) + ": empty recording";
    return false;
  }
  if (!pending.empty()) {
    error = std::string(name) + ": events after the last frame";
    return false;
  }
  return true;
}

bool RunRecording::Load(const std::filesystem::path& file, RunRecording& out, std::string& error) {
  std::error_code ec;
  // Opening a folder as a stream can succeed on some systems, so it is told apart first.
  if (std::filesystem::is_directory(file, ec)) {
    error = file.string() + " is a folder, not a recording";
    return false;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "cannot read the recording " + file.string();
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return Parse(text.str(), file.string(), out, error);
}

// Writes the header in the form Parse reads. When the file cannot be opened the stream stays in
// its failed state, ok() is false and the other methods return without writing.
RunWriter::RunWriter(const std::filesystem::path& file, const RunHeader& header) : header_(header) {
  std::error_code ec;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  out_.open(file, std::ios::binary | std::ios::trunc);
  if (!out_) return;
  out_ << RunRecording::kHeader << "\nseed " << header.seed << "\nscene " << header.scene << '\n';
  if (header.level) out_ << "level " << *header.level << '\n';
  out_ << "frame-time " << Number(header.frameTime) << "\noffline " << (header.offline ? 1 : 0) << "\nads "
       << (header.scriptedAds ? "scripted" : "house") << "\nclock " << header.clockStartNs << ' '
       << header.clockOffsetSeconds << "\nhash-every " << header.hashEvery << '\n';
  for (const auto& [key, value] : header.preferences) {
    if (const auto* i = std::get_if<int32_t>(&value)) {
      out_ << "pref i " << Quoted(key) << ' ' << *i << '\n';
    } else if (const auto* f = std::get_if<float>(&value)) {
      char buffer[32];
      // Nine significant digits bring a finite float back exactly.
      std::snprintf(buffer, sizeof buffer, "%.9g", static_cast<double>(*f));
      out_ << "pref f " << Quoted(key) << ' ' << buffer << '\n';
    } else {
      out_ << "pref s " << Quoted(key) << ' ' << Quoted(std::get<std::string>(value)) << '\n';
    }
  }
  out_.flush();
}

// Adds no end line: a run that never reached End leaves a recording without a final hash, and a
// replay then skips the end comparison.
RunWriter::~RunWriter() {
  if (!out_) return;
  FlushEmpty();
  out_.flush();
}

void RunWriter::FlushEmpty() {
  if (emptyFrames_ == 0) return;
  out_ << "n " << emptyFrames_ << '\n';
  emptyFrames_ = 0;
}

// Call it before Frame for the frame the change belongs to, as Parse hands events to the next
// frame. The count is written first, or earlier empty frames would land after the event.
void RunWriter::Event(const RunEvent& event) {
  if (!out_) return;
  FlushEmpty();
  out_ << "e " << EventName(event.kind) << ' ';
  if (event.kind == RunEvent::Kind::Ad)
    out_ << engine::EnumName(static_cast<engine::ScriptedAd>(static_cast<int>(event.a)));
  else
    out_ << Number(event.a);
  if (event.kind == RunEvent::Kind::Screen) out_ << ' ' << Number(event.b);
  out_ << '\n';
}

void RunWriter::Frame(double deltaSeconds, const engine::InputFrame& in) {
  if (!out_) return;
  // The stick is a level kept until it is set again: setting it to where it stands changes
  // nothing, so only its moves are written.
  const bool stickStays = !in.stick || in.stick == stick_;
  const bool restEmpty = in.pointers.empty() && in.taps.empty() && in.keys.empty() &&
                         in.look == engine::Vec2(0, 0) && !in.device;
  // A frame of another length must be written out, since an n line gives its frames the header's
  // time.
  if (stickStays && restEmpty && deltaSeconds == header_.frameTime) {
    ++emptyFrames_;
    return;
  }
  FlushEmpty();
  engine::RecordedFrame frame{deltaSeconds, in};
  // A repeated stick setting is left out even when the frame is written for another reason.
  if (stickStays) frame.input.stick.reset();
  if (in.stick) stick_ = *in.stick;
  out_ << engine::InputFrameText::Format(frame) << '\n';
}

void RunWriter::Digest(uint64_t frameNumber, const StateDigest& digest) {
  if (!out_) return;
  FlushEmpty();
  out_ << "h " << frameNumber << ' ' << FormatDigest(digest) << '\n';
  Flush(frameNumber);
}

void RunWriter::End(uint64_t frames, const StateDigest& digest) {
  if (!out_) return;
  FlushEmpty();
  out_ << "end " << frames << ' ' << FormatDigest(digest) << '\n';
  Flush(frames);
}

// A failed stream keeps its error, so later calls return at their first check and a failure met
// here is logged once.
void RunWriter::Flush(uint64_t frameNumber) {
  out_.flush();
  if (!out_) engine::Log::Error("replay", "writing the recording failed at frame ", frameNumber, "; it ends there");
}

}  // namespace app
