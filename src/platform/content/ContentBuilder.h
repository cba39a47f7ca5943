#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ContentValue.h"
#include "platform/Object.h"

namespace engine {

class Component;
class ContentLoader;
class GameObject;
class World;
struct FieldInfo;
struct TemplateAsset;

/// Builds the objects of one content file and reports its errors through the loader. Fields
/// without references are read as objects are made; fields with references wait until the whole
/// tree exists (ResolveReferences), because a path may name an object further down the file.
class ContentBuilder {
 public:
  enum class Mode {
    Scene,     // roots go to the scene being built; template instances are World::Instantiate copies
    Template,  // the tree is a template; nested templates are rebuilt from their files inside it
  };

  /// `quiet` builders count errors without reporting them (a nested template rebuilt inside
  /// another reported its own errors when it was loaded).
  ContentBuilder(ContentLoader& loader, std::string file, Mode mode, bool quiet);
  ~ContentBuilder();

  /// A scene file: { "objects": [ … ] }.
  void BuildScene(const ContentValue& document);
  /// A template file: one root object, named after the last part of `templateName` ("props/Door"
  /// → "Door") unless it says otherwise.
  std::unique_ptr<GameObject> BuildTemplate(const ContentValue& document, std::string_view templateName);
  /// Reads the deferred fields; `document` must still be alive.
  void ResolveReferences();

  size_t errorCount() const { return errorCount_; }

 private:
  struct Deferred {
    Ref<Component> component;
    const FieldInfo* field;
    const ContentValue* value;
    std::string objectPath;
    std::string label;
  };

  GameObject* BuildObject(const ContentValue& object, GameObject* parent, const std::string& parentPath,
                          std::string_view defaultName);
  GameObject* Create(std::string name, GameObject* parent);
  GameObject* Instance(const TemplateAsset& asset, GameObject* parent);
  GameObject* Rebuild(const TemplateAsset& asset, GameObject* parent);
  /// name, tag, layer, position, rotation, scale and components; `override` makes "components"
  /// entries change the object's first component of their type instead of adding one.
  void ApplyKeys(GameObject& object, const ContentValue::Members& members, const std::string& path, bool override);
  void ApplyComponents(GameObject& object, const ContentValue& list, const std::string& path, bool override);
  void ApplyComponent(GameObject& object, const ContentValue& entry, size_t index, const std::string& path,
                      bool override);
  void ApplyOverrides(GameObject& instance, const ContentValue& overrides, const std::string& path);
  void ApplyActive(GameObject& object, const ContentValue& value, const std::string& path);
  void Error(const std::string& objectPath, std::string field, std::string message);

  ContentLoader& loader_;
  World& world_;
  std::string file_;
  Mode mode_;
  bool quiet_;
  size_t errorCount_ = 0;
  std::vector<GameObject*> roots_;
  std::vector<Deferred> deferred_;
  std::unique_ptr<GameObject> templateRoot_;
};

}  // namespace engine
