/*
 * Plays one clip at a time on an object, with a queue of names behind it. A name is looked up
 * among the added clips and then in the library, bound to the object once, and given to the
 * playhead. While enabled, the player is registered with the animation system, and Advance moves
 * the playhead, writes the pose, sends events and then deals with the clip's end. Event handlers
 * may call back into the player, so each change of what plays raises generation_, and Advance
 * compares it before going on.
 */
#include "platform/anim/ClipPlayer.h"

#include <algorithm>

#include "platform/Describe.h"
#include "platform/Log.h"
#include "platform/World.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/anim/ClipLibrary.h"

namespace engine {

// The bindings are left behind because they refer to the other player's object and children.
// system_ stays null until the copy is enabled itself.
ClipPlayer::ClipPlayer(const ClipPlayer& other)
    : Component(other),
      library(other.library),
      defaultClip(other.defaultClip),
      playAutomatically(other.playAutomatically),
      speed(other.speed),
      added_(other.added_) {}

ClipPlayer::~ClipPlayer() {
  // A player that was never enabled has no system to leave.
  if (system_) system_->Remove(*this);
}

void ClipPlayer::Describe(TypeBuilder<ClipPlayer>& t) {
  t.Field("library", &ClipPlayer::library);
  t.Field("defaultClip", &ClipPlayer::defaultClip);
  t.Field("playAutomatically", &ClipPlayer::playAutomatically);
  t.Field("speed", &ClipPlayer::speed);
  t.Operation("Play", &ClipPlayer::PlayDefault);
  t.Operation("Stop", &ClipPlayer::StopAll);
}

void ClipPlayer::Awake() { LoadLibrary(); }

void ClipPlayer::OnEnable() {
  system_ = &AnimationSystem::Get(world());
  system_->Add(*this);
}

void ClipPlayer::OnDisable() {
  if (system_) system_->Remove(*this);
}

void ClipPlayer::Start() {
  // A clip started by code before Start is not replaced by the default one.
  if (playAutomatically && !defaultClip.empty() && !IsPlaying()) Play();
}

void ClipPlayer::LoadLibrary() const {
  // Loaded on first need, and again when code names another library.
  if (libraryTried_ && loadedLibrary_ == library) return;
  libraryTried_ = true;
  loadedLibrary_ = library;
  library_ = library.empty() ? nullptr : ClipLibrary::Load(world(), library);
}

// Added clips come first, which lets them hide library clips of the same name; a hit there does
// not load the library at all.
std::shared_ptr<const AnimationClip> ClipPlayer::Lookup(std::string_view name) const {
  for (const auto& c : added_)
    if (c->name == name) return c;
  LoadLibrary();
  return library_ ? library_->Find(name) : nullptr;
}

std::shared_ptr<const AnimationClip> ClipPlayer::Require(std::string_view name) const {
  auto found = name.empty() ? nullptr : Lookup(name);
  if (!found)
    Log::Warning("anim", "ClipPlayer on '", gameObject()->name(), "': no clip '", name, "'",
                 library.empty() ? std::string(" (no library)") : " in library '" + library + "'");
  return found;
}

const ClipBinding& ClipPlayer::BindingFor(const std::shared_ptr<const AnimationClip>& clip) {
  // The address is a sound key because the stored binding keeps its clip alive, so no other clip
  // can take that address. Targets are resolved on first play and reused, so a child added later
  // is not picked up.
  for (const auto& [key, binding] : bindings_)
    if (key == clip.get()) return binding;
  bindings_.emplace_back(clip.get(), ClipBinding(clip, *gameObject()));
  return bindings_.back().second;
}

void ClipPlayer::StartClip(const std::shared_ptr<const AnimationClip>& clip) {
  const bool loop = clip->wrap == WrapMode::Loop;
  // Backward play needs to start at the end: a clip of length 2 with speed -1 starts at 2 and runs
  // toward 0.
  head_.Start(BindingFor(clip), loop, speed < 0 ? clip->length : 0.0);
  current_ = clip->name;
  ++generation_;
}

bool ClipPlayer::Play() {
  if (defaultClip.empty()) {
    Log::Warning("anim", "ClipPlayer on '", gameObject()->name(), "' has no default clip");
    return false;
  }
  return Play(defaultClip);
}

bool ClipPlayer::Play(std::string_view name) {
  auto clip = Require(name);
  if (!clip) return false;
  // Dropped even if the clip is already playing and simply goes on; an unknown name returned
  // earlier and leaves the queue alone.
  queue_.clear();
  if (IsPlaying(name)) return true;
  StartClip(clip);
  return true;
}

bool ClipPlayer::PlayQueued(std::string_view name) {
  auto clip = Require(name);
  if (!clip) return false;
  if (!IsPlaying()) {
    StartClip(clip);
    return true;
  }
  queue_.emplace_back(name);
  return true;
}

void ClipPlayer::Stop() {
  queue_.clear();
  head_.Clear();
  current_.clear();
  ++generation_;
}

void ClipPlayer::Stop(std::string_view name) {
  // Removes each queued entry of that name, and does so first, so that StartNextQueued below
  // cannot start the clip just stopped.
  std::erase(queue_, name);
  if (!IsPlaying(name)) return;
  head_.Clear();
  current_.clear();
  ++generation_;
  StartNextQueued();
}

void ClipPlayer::StartNextQueued() {
  while (!queue_.empty()) {
    const std::string name = std::move(queue_.front());
    queue_.pop_front();
    // Looked up again because the library may have changed since queuing. A name no longer found
    // is warned about and passed over for the next.
    if (auto clip = Require(name)) {
      StartClip(clip);
      return;
    }
  }
}

int ClipPlayer::GetClipCount() const { return static_cast<int>(GetClipNames().size()); }

const AnimationClip* ClipPlayer::clip(std::string_view name) const { return Lookup(name).get(); }

// A name in both places is listed once: added "Open" with library "Open" and "Close" gives two
// names, so GetClipCount returns 2.
std::vector<std::string> ClipPlayer::GetClipNames() const {
  std::vector<std::string> names;
  for (const auto& c : added_) names.push_back(c->name);
  LoadLibrary();
  if (library_)
    for (const auto& c : library_->clips())
      if (std::find(names.begin(), names.end(), c->name) == names.end()) names.push_back(c->name);
  return names;
}

void ClipPlayer::AddClip(std::shared_ptr<const AnimationClip> clip) {
  if (!clip) return;
  // If the clip replaced here is playing, it plays on, held by its binding; the new one is used
  // the next time the name is started.
  std::erase_if(added_, [&](const auto& c) { return c->name == clip->name; });
  added_.push_back(std::move(clip));
}

void ClipPlayer::Advance(double deltaTime) {
  if (!head_.active()) return;
  // The events point into the clip, which the cached bindings keep alive if a handler plays another.
  const uint64_t generation = generation_;
  events_.clear();
  const bool reachedEnd = head_.Step(deltaTime * speed, events_);
  // Written before the events go out, so handlers see the pose of this step.
  head_.Apply(false);

  // Moved out so that the loop does not walk events_, which a nested Advance would clear.
  const std::vector<const AnimationEvent*> events = std::move(events_);
  for (const AnimationEvent* event : events) {
    // Checked before each event: once a handler changes what plays or disables the player, the
    // remaining events of this step are dropped.
    if (generation_ != generation || !isActiveAndEnabled()) return;
    ClipBinding::SendOperation(*gameObject(), event->operation);
    onEvent.Raise(event->operation);
  }
  if (!reachedEnd || generation_ != generation) return;

  if (head_.clip()->wrap == WrapMode::Once) {
    // Copied because current_ is emptied before onFinished hands the name to its handlers.
    const std::string finished = current_;
    head_.Clear();
    current_.clear();
    ++generation_;
    const uint64_t afterStop = generation_;
    onFinished.Raise(finished);
    // The player is already stopped when handlers run, so they can start a clip themselves. If one
    // did, the count has moved and the queue waits behind that clip.
    if (generation_ == afterStop) StartNextQueued();
  } else if (!queue_.empty()) {
    // Looping and clamped clips raise no onFinished; they give way here, and only when something
    // is queued.
    StartNextQueued();
  }
}

}  // namespace engine
