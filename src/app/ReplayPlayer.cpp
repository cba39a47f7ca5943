/*
 * Feeds a recorded run back into the application and stops at the first mismatch. next_ counts the
 * steps handed out by Poll, while Check and CheckEnd work from the frame number they are given.
 * difference_ doubles as the stop flag: once it is filled, diverged and finished turn true and
 * later checks return at once.
 */
#include "app/ReplayPlayer.h"

#include <cstdio>

#include "app/Application.h"
#include "app/StateHash.h"
#include "platform/input/InputFrame.h"

namespace app {

ReplayPlayer::ReplayPlayer(Application& app, RunRecording recording) : app_(app), recording_(std::move(recording)) {}

double ReplayPlayer::nextFrameSeconds() const {
  return next_ < recording_.steps.size() ? recording_.steps[next_].frame.deltaSeconds : recording_.header.frameTime;
}

void ReplayPlayer::Poll(double, engine::InputFrame& frame) {
  if (finished()) return;
  const RecordedStep& step = recording_.steps[next_++];
  for (const RunEvent& event : step.events) app_.Perform(event);
  frame = step.frame.input;
}

void ReplayPlayer::Check(uint64_t frameNumber) {
  if (diverged() || frameNumber == 0 || frameNumber > recording_.steps.size()) return;
  // Frame numbers count from 1 and steps from 0, so frame 120 is steps[119]; frame 0 has no step.
  const RecordedStep& step = recording_.steps[frameNumber - 1];
  if (step.digest) Compare(frameNumber, *step.digest);
}

void ReplayPlayer::CheckEnd(uint64_t frames) {
  if (diverged() || !recording_.final) return;
  // A run of another length is reported as such, since hashes taken at different frames say
  // nothing about each other.
  if (frames != recording_.steps.size()) {
    difference_ = "the replay ended after " + std::to_string(frames) + " of the recording's " +
                  std::to_string(recording_.steps.size()) + " frames";
    return;
  }
  Compare(frames, *recording_.final);
}

void ReplayPlayer::Compare(uint64_t frameNumber, const StateDigest& recorded) {
  const StateDigest now = HashState(app_.world(), app_.gameReport());
  if (now == recorded) return;
  std::string parts;
  auto add = [&](bool differs, const char* name) {
    if (!differs) return;
    if (!parts.empty()) parts += ", ";
    parts += name;
  };
  add(now.time != recorded.time, "clocks");
  add(now.random != recorded.random, "random draws");
  add(now.game != recorded.game, "game report");
  add(now.objects != recorded.objects, "objects");
  char text[160];
  // The time is the frame number times the header's frame time: frame 120 at 1/60 s prints as 2.00
  // s.
  std::snprintf(text, sizeof text, " (%.2f s): state hash %016llx, recorded %016llx (",
                static_cast<double>(frameNumber) * recording_.header.frameTime,
                static_cast<unsigned long long>(now.all()), static_cast<unsigned long long>(recorded.all()));
  difference_ = "the replay differs from the recording at frame " + std::to_string(frameNumber) + text + parts +
                " differ)";
}

}  // namespace app
