/*
 * Parses script lines into timed input steps and plays a queue of such steps into the input
 * frames. Each poll works on the front step, which keeps its progress in the queue entry until it
 * is popped. A wait or move that has run out lets the next step start in the same poll, while a
 * button, look or tap ends the poll.
 */
#include "platform/input/ScriptedInputSource.h"

#include "platform/NumberText.h"
#include <cmath>
#include <vector>

#include "platform/input/InputFrame.h"
#include "platform/prefs/Utf8.h"

namespace engine {

namespace {

// Absorbs rounding in the countdown: taking 0.1 from 1.0 ten times leaves about 1e-16, which would
// otherwise cost an eleventh frame.
constexpr double kTimeEpsilon = 1e-9;

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n')) s.remove_suffix(1);
  return s;
}

// The words are views into the given text, so they are valid only as long as it is.
std::vector<std::string_view> Words(std::string_view s) {
  std::vector<std::string_view> words;
  while (true) {
    s = Trim(s);
    if (s.empty()) return words;
    const size_t end = s.find_first_of(" \t");
    words.push_back(s.substr(0, end));
    if (end == std::string_view::npos) return words;
    s.remove_prefix(end);
  }
}

// Refuses trailing characters, infinity and NaN; a step with endless seconds would never leave the
// queue.
bool Number(std::string_view word, double& out) {
  const char* end = word.data() + word.size();
  auto [ptr, ec] = engine::FromChars(word.data(), end, out);
  return ec == std::errc() && ptr == end && std::isfinite(out);
}

}  // namespace

void ScriptedInputSource::Enqueue(ScriptAction action) { queue_.push_back({std::move(action)}); }

std::optional<ScriptAction> ScriptedInputSource::ParseStep(std::string_view line, std::string& error) {
  error.clear();
  if (const size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
  line = Trim(line);
  if (line.empty()) return std::nullopt;
  const std::vector<std::string_view> w = Words(line);
  const std::string_view step = w[0];
  auto fail = [&](std::string message) {
    error = std::move(message);
    return std::nullopt;
  };
  // The count must match exactly, so surplus words are an error too.
  auto numbers = [&](size_t count, double* out) {
    if (w.size() != count + 1) return false;
    for (size_t i = 0; i < count; ++i)
      if (!Number(w[i + 1], out[i])) return false;
    return true;
  };

  ScriptAction a;
  double n[3];
  if (step == "wait") {
    if (!numbers(1, n) || n[0] < 0) return fail("usage: wait SECONDS");
    a.kind = ScriptAction::Kind::Wait;
    a.seconds = n[0];
  } else if (step == "move") {
    if (!numbers(3, n) || n[2] < 0) return fail("usage: move X Y SECONDS");
    a.kind = ScriptAction::Kind::Move;
    a.value = {static_cast<float>(n[0]), static_cast<float>(n[1])};
    a.seconds = n[2];
  } else if (step == "button") {
    if (w.size() != 2 || (w[1] != "U" && w[1] != "T" && w[1] != "C" && w[1] != "R" && w[1] != "J"))
      return fail("usage: button U|T|C|R|J");
    a.kind = ScriptAction::Kind::Button;
    a.text = std::string(w[1]);
  } else if (step == "look") {
    if (!numbers(2, n)) return fail("usage: look DX DY");
    a.kind = ScriptAction::Kind::Look;
    a.value = {static_cast<float>(n[0]), static_cast<float>(n[1])};
  } else if (step == "tap") {
    // Takes the rest of the line instead of the second word, so a name may hold spaces with or
    // without quotes around it.
    std::string_view name = Trim(line.substr(step.size()));
    if (name.size() >= 2 && name.front() == '"' && name.back() == '"') name = name.substr(1, name.size() - 2);
    if (name.empty()) return fail("usage: tap NAME");
    a.kind = ScriptAction::Kind::Tap;
    a.text = std::string(name);
  } else {
    return fail("unknown input step '" + utf8::Printable(step) + "'");
  }
  return a;
}

void ScriptedInputSource::Poll(double deltaSeconds, InputFrame& frame) {
  while (!queue_.empty()) {
    Running& r = queue_.front();
    const ScriptAction& a = r.action;
    const bool first = !r.started;
    r.started = true;
    switch (a.kind) {
      case ScriptAction::Kind::Wait:
      case ScriptAction::Kind::Move:
        if (first) {
          r.remaining = a.seconds;
          if (a.kind == ScriptAction::Kind::Move) frame.stick = a.value;
        }
        // Tested before the frame time is taken off: a wait of 0.25 s at 0.1 s a frame sees 0.25,
        // 0.15 and 0.05 left and so covers three frames. The overshoot is not carried into the
        // next step.
        if (r.remaining > kTimeEpsilon) {
          r.remaining -= deltaSeconds;
          return;
        }
        // Over: release the stick and let the next step start in this same frame.
        if (a.kind == ScriptAction::Kind::Move) frame.stick = Vec2(0, 0);
        queue_.pop_front();
        // When another move follows, its first pass replaces the zero stick in this same frame, so
        // moves in a row run without a centred frame between them.
        continue;
      case ScriptAction::Kind::Button:
        // The step stays queued after the press, so the next poll finds it started and sends the
        // release.
        if (first) {
          frame.keys.push_back({a.text, true});
          return;
        }
        frame.keys.push_back({a.text, false});
        queue_.pop_front();
        return;
      case ScriptAction::Kind::Look:
        frame.look += a.value;
        queue_.pop_front();
        return;
      case ScriptAction::Kind::Tap:
        frame.taps.push_back(a.text);
        queue_.pop_front();
        return;
    }
  }
}

}  // namespace engine
