#pragma once
#include "platform/Prefab.h"
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ContentValue.h"
#include "platform/content/ContentError.h"

namespace engine {

class GameObject;
class Transform;
class World;
struct TemplateAsset;

/// Builds scenes and templates from the JSON files under a content root:
///   scenes/<Name>.json     = { "objects": [ <object>, … ] }
///   templates/<Name>.json  = <object>          (names may hold '/': "props/Door")
/// Every problem is a ContentError, logged as one warning line; what it names is skipped and
/// the rest of the file loads. In strict mode a file with any error fails to load.
/// Lives on the main thread and must not outlive its world.
class ContentLoader : public TemplateSource {
 public:
  explicit ContentLoader(World& world, std::filesystem::path contentRoot = DefaultRoot());
  ~ContentLoader();
  ContentLoader(const ContentLoader&) = delete;
  ContentLoader& operator=(const ContentLoader&) = delete;

  /// The content directory the game was built with.
  static std::filesystem::path DefaultRoot();
  const std::filesystem::path& root() const { return root_; }

  void SetStrict(bool strict) { strict_ = strict; }
  bool strict() const { return strict_; }

  /// Makes every scenes/<Name>.json loadable by name through world.scenes().
  void InstallSceneProvider();
  /// Builds scenes/<name>.json into the scene being built (the provider's builder calls it inside
  /// the scene manager's batch, so nothing wakes before every field and reference is set).
  /// False when the file cannot be read or parsed, or in strict mode when it has any error.
  /// `failure`, when given, receives a one-line reason.
  bool BuildScene(std::string_view name, std::string* failure = nullptr);

  /// The template tree, loaded once and cached in world.assets() (until ReleaseUnused drops it:
  /// keep the pointer only while using it). Null when the template cannot be loaded.
  const GameObject* LoadTemplate(std::string_view name) override;
  /// A copy of the template under `parent` or in the active scene; null when it cannot be loaded.
  GameObject* InstantiateTemplate(std::string_view name, Transform* parent = nullptr);

  /// Every error since construction, in the order found.
  const std::vector<ContentError>& errors() const { return errors_; }

  /// Names of the scene and template files under the root ("House", "props/Door"), sorted.
  std::vector<std::string> SceneNames() const;
  std::vector<std::string> TemplateNames() const;

  /// Parses JSON text into a ContentValue (numbers → double; objects keep key order); null with
  /// the parser's line and column in `error` when the text is not valid.
  static std::optional<ContentValue> ParseJson(std::string_view text, std::string& error);

 private:
  friend class ContentBuilder;

  /// Why a template could not be had.
  enum class TemplateProblem { None, BadName, NotFound, Cycle, Failed };

  /// The cached template, loading it if needed. Templates being loaded or rebuilt now are on
  /// `active_`; asking for one of them again is a cycle.
  std::shared_ptr<TemplateAsset> AcquireTemplate(std::string_view name, TemplateProblem& problem, std::string& message);
  void Report(ContentError error);
  std::vector<std::string> ListFiles(std::string_view folder) const;

  World& world_;
  std::filesystem::path root_;
  bool strict_ = false;
  bool providerInstalled_ = false;
  std::vector<ContentError> errors_;
  std::vector<std::string> active_;
  std::string lookup_;  // the file name a cache look-up is made with, kept with its room
};

}  // namespace engine
