#pragma once
// Clip libraries are content: content/clips/<Library>.json, e.g. "house/Doors" is
// content/clips/house/Doors.json. One file holds any number of clips:
//
//   { "clips": [ {
//       "name": "DoorOpen",                  // unique in the library
//       "length": 1.0,                       // seconds; default: the last key or event time
//       "wrap": "Once",                      // Once | Loop | ClampForever (any letter case); default Once
//       "tracks": [ {
//         "path": "Hinge",                   // child path from the animated object; "" or absent: itself
//         "property": "localRotation",       // localPosition | localRotation | localEulerAngles |
//                                            // localScale | active | <Component>.<field>
//         "keys": [[0, [0, 0, 0]], [1, [0, -90, 0]]]   // [time, value], linear between keys
//       } ],
//       "events": [[1.0, "OnOpened"]]        // [time, operation] (see below)
//   } ] }
//
// Key values: localPosition and localScale take [x, y, z]. localRotation takes Euler degrees
// [x, y, z] or a quaternion [x, y, z, w], interpolated along the shortest arc (keep consecutive
// keys less than 180° apart); localEulerAngles takes degrees interpolated as numbers (a fan's
// 0 → 360 turn). active takes true / false, held until the next key. A component field
// ("Image.fillAmount", "Image.color") takes a number or a list of 2 to 4 numbers and is written
// through the field's own content reader (Describe.h); the first key must fit the field.
// Keys are sorted by time; a value before the first key is the first key's, after the last the last's.
//
// Events: when the playing time passes an event's time (once per pass of a looping clip), every
// running component of the animated object that declares the operation (TypeBuilder::Operation)
// has it called, then the player's onEvent is raised with the name.
//
// Nothing in a file is fatal: a bad clip, track, key or event is logged with the file and the
// clip and left out; an unreadable file gives an empty library.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class World;
struct AnimationClip;

/// Named clips loaded from one content file, shared by every player that names the library.
class ClipLibrary {
 public:
  /// Reads a library's text; `source` names it in log lines. With `clipsRequired` false a text
  /// without a "clips" list is quietly empty (a controller file carrying no clips of its own).
  static std::shared_ptr<ClipLibrary> Parse(std::string_view text, std::string_view source, bool clipsRequired = true);
  /// The library by name or file path, read once per world through its assets; null, with a
  /// warning, when the file cannot be read.
  static std::shared_ptr<const ClipLibrary> Load(World& world, std::string_view name);

  /// Where a content name lives: an absolute path stays as it is, anything else is under
  /// <content>/clips/ (PRANKHOUSE_CONTENT_DIR); `suffix` is added unless the name ends in ".json".
  static std::filesystem::path PathOf(std::string_view name, std::string_view suffix = ".json");
  /// Moves the content root (ContentRoot: clip libraries, navmesh bakes and data files) for
  /// every later load, for a frontend run with another content folder.
  static void SetContentRoot(std::filesystem::path root);
  static const std::filesystem::path& ContentRoot();

  std::shared_ptr<const AnimationClip> Find(std::string_view name) const;
  const std::vector<std::shared_ptr<const AnimationClip>>& clips() const { return clips_; }
  /// Adds a clip, replacing one of the same name.
  void Add(std::shared_ptr<const AnimationClip> clip);

 /// Warnings its text gave when it was read (clips or fields left out).
  size_t problems() const { return problems_; }

 private:
  std::vector<std::shared_ptr<const AnimationClip>> clips_;
  size_t problems_ = 0;
};

}  // namespace engine
