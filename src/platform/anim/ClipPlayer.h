#pragma once
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/anim/ClipBinding.h"
#include "platform/anim/ClipPlayhead.h"

namespace engine {

class AnimationSystem;
class ClipLibrary;
struct AnimationClip;
template <class T>
class TypeBuilder;

/// Plays named clips on its object and the object's children, one at a time, in game time.
/// Clips come from the content library named by `library` (ClipLibrary.h) and from AddClip.
/// A Once clip stops on its exact last frame and raises onFinished; a Loop clip starts over; a
/// ClampForever clip holds its last frame and keeps playing. A disabled player, or one on an
/// inactive object, keeps its place and does not advance.
class ClipPlayer final : public Component {
 public:
  ClipPlayer() = default;
  /// A copy keeps the settings and added clips, not what is playing.
  ClipPlayer(const ClipPlayer& other);
  ~ClipPlayer() override;

  /// Content name of the clip library ("house/Doors") or a file path.
  std::string library;
  /// Played by Play() and, with playAutomatically, at Start.
  std::string defaultClip;
  bool playAutomatically = true;
  /// Multiplies time; negative plays backward (from the end).
  float speed = 1;

  /// Plays the default clip.
  bool Play();
  /// Stops what plays, drops the queue and plays `name` from its start; a clip that is already
  /// playing goes on without rewinding. False, with a warning, for a clip it does not have.
  bool Play(std::string_view name);
  /// Plays `name` when the playing clip ends (the end of its current pass, when it loops), after
  /// the clips queued before it; at once when nothing plays.
  bool PlayQueued(std::string_view name);
  /// Stops the playing clip and the queue; the pose stays where it is.
  void Stop();
  /// Stops `name` if it plays (the next queued clip starts) and drops it from the queue.
  void Stop(std::string_view name);
  bool IsPlaying() const { return head_.active(); }
  bool IsPlaying(std::string_view name) const { return head_.active() && current_ == name; }
  /// The playing clip's name; empty when none.
  const std::string& playingClip() const { return current_; }
  /// Seconds into the playing clip (counting the passes of a looping one).
  double time() const { return head_.time(); }

  int GetClipCount() const;
  /// The clip of that name, or null.
  const AnimationClip* clip(std::string_view name) const;
  std::vector<std::string> GetClipNames() const;
  /// Adds a clip in code; it takes precedence over a library clip of the same name.
  void AddClip(std::shared_ptr<const AnimationClip> clip);

  /// Every clip event, after the operations it names were called.
  Event<const std::string&> onEvent;
  /// A Once clip reached its end (raised once per play, with the clip's name).
  Event<const std::string&> onFinished;

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

  /// Moves the playing clip by a frame of game time; the animation system calls it.
  void Advance(double deltaTime);

  static void Describe(TypeBuilder<ClipPlayer>& t);

 private:
  void PlayDefault() { Play(); }
  void StopAll() { Stop(); }
  std::shared_ptr<const AnimationClip> Lookup(std::string_view name) const;
  std::shared_ptr<const AnimationClip> Require(std::string_view name) const;
  void LoadLibrary() const;
  void StartClip(const std::shared_ptr<const AnimationClip>& clip);
  void StartNextQueued();
  const ClipBinding& BindingFor(const std::shared_ptr<const AnimationClip>& clip);

  std::vector<std::shared_ptr<const AnimationClip>> added_;
  mutable std::shared_ptr<const ClipLibrary> library_;
  mutable std::string loadedLibrary_;
  mutable bool libraryTried_ = false;
  std::vector<std::pair<const AnimationClip*, ClipBinding>> bindings_;
  ClipPlayhead head_;
  std::string current_;
  std::deque<std::string> queue_;
  // Changes whenever what plays changes, so a step notices that an event handler replaced it.
  uint64_t generation_ = 0;
  std::vector<const AnimationEvent*> events_;
  AnimationSystem* system_ = nullptr;
};

}  // namespace engine
