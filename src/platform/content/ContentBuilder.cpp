/*
 * Builds game objects from parsed content values. BuildScene and BuildTemplate pass each root
 * entry to BuildObject, which makes or copies the object, applies its keys, recurses into its
 * children and then applies overrides and the active state. Fields that hold references are queued
 * on the way, so ResolveReferences must run after the build, while the document and the objects
 * still exist. A problem goes through Error, which counts it, and the build carries on with the
 * next key, component or object. roots_ gathers the finished top objects for the reference
 * resolver.
 */
#include "platform/content/ContentBuilder.h"

#include <algorithm>
#include <array>
#include <sstream>

#include "platform/Describe.h"
#include "platform/World.h"
#include "platform/content/ContentLoader.h"
#include "platform/content/ObjectPathResolver.h"
#include "platform/content/TemplateAsset.h"

namespace engine {

namespace {

// BuildObject reports a key that is not listed here, so a newly handled key must be added. The
// count must match the entries: a spare slot would be an empty string and let an empty key pass.
constexpr std::array<std::string_view, 11> kObjectKeys = {"name",     "tag",      "layer",    "active",
                                                          "position", "rotation", "scale",    "components",
                                                          "children", "template", "overrides"};
// An override changes what an object is, not what it holds.
constexpr std::array<std::string_view, 8> kOverrideKeys = {"name",     "tag",      "layer", "active",
                                                           "position", "rotation", "scale", "components"};

template <size_t N>
bool Contains(const std::array<std::string_view, N>& keys, std::string_view key) {
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// A root has an empty parent path and gets no leading slash: "" and "House" give "House", then
// "House" and "Kitchen" give "House/Kitchen".
std::string Join(const std::string& parentPath, std::string_view name) {
  return parentPath.empty() ? std::string(name) : parentPath + "/" + std::string(name);
}

// A name without a slash is returned whole. The result is a view into the argument, so it must not
// outlive that text.
std::string_view LastSegment(std::string_view templateName) {
  const size_t slash = templateName.rfind('/');
  return slash == std::string_view::npos ? templateName : templateName.substr(slash + 1);
}

// Stream formatting keeps messages short: 2.5 prints as "2.5", where std::to_string would give
// "2.500000".
std::string Number(double d) {
  std::ostringstream out;
  out << d;
  return out.str();
}

std::string Got(const ContentValue& v) { return std::string(", got ") + v.KindName(); }

// Lists the valid names for the unknown field message, as in "Door has speed, angle".
std::string FieldList(const TypeInfo& type) {
  if (type.fields.empty()) return type.name + " has no fields";
  std::string out = type.name + " has ";
  for (size_t i = 0; i < type.fields.size(); ++i) out += (i ? ", " : "") + type.fields[i].name;
  return out;
}

}  // namespace

ContentBuilder::ContentBuilder(ContentLoader& loader, std::string file, Mode mode, bool quiet)
    : loader_(loader), world_(loader.world_), file_(std::move(file)), mode_(mode), quiet_(quiet) {}

// Defined here because the header only forward-declares GameObject, and destroying templateRoot_
// needs the complete type.
ContentBuilder::~ContentBuilder() = default;

// Quiet builders still count, so errorCount() does not depend on whether the errors were reported.
void ContentBuilder::Error(const std::string& objectPath, std::string field, std::string message) {
  ++errorCount_;
  if (!quiet_) loader_.Report({file_, objectPath, std::move(field), std::move(message)});
}

void ContentBuilder::BuildScene(const ContentValue& document) {
  const auto* members = document.AsObject();
  if (!members) {
    Error("", "", "expected a scene object { \"objects\": [ … ] }" + Got(document));
    return;
  }
  for (const auto& [key, value] : *members)
    if (key != "objects") Error("", key, "unknown key");
  // A scene without "objects" is a valid empty scene and gives no error.
  const ContentValue* objects = document.Find("objects");
  if (!objects) return;
  const auto* items = objects->AsArray();
  if (!items) {
    Error("", "objects", "expected a list of objects" + Got(*objects));
    return;
  }
  // An entry that cannot be built returns null after reporting itself; it is left out of roots_
  // and its siblings are still built.
  for (const ContentValue& item : *items)
    if (GameObject* o = BuildObject(item, nullptr, "", "GameObject")) roots_.push_back(o);
}

// Ownership passes to the caller, while roots_ keeps a plain pointer to the same object. The
// caller must therefore keep the result alive until ResolveReferences has run. Returns null when
// the root could not be built.
std::unique_ptr<GameObject> ContentBuilder::BuildTemplate(const ContentValue& document, std::string_view templateName) {
  if (GameObject* root = BuildObject(document, nullptr, "", LastSegment(templateName))) roots_.push_back(root);
  return std::move(templateRoot_);
}

// With a parent, the object joins the parent's tree in both modes. Without one, a scene object
// goes to the world, while a template root is owned by templateRoot_ until BuildTemplate or
// Rebuild hands it on.
GameObject* ContentBuilder::Create(std::string name, GameObject* parent) {
  if (parent) return world_.CreateGameObject(std::move(name), parent->transform());
  if (mode_ == Mode::Scene) return world_.CreateGameObject(std::move(name));
  templateRoot_ = world_.CreateTemplate(std::move(name));
  return templateRoot_.get();
}

GameObject* ContentBuilder::Instance(const TemplateAsset& asset, GameObject* parent) {
  if (mode_ == Mode::Scene) return world_.Instantiate(*asset.root, parent ? parent->transform() : nullptr);
  return Rebuild(asset, parent);
}

GameObject* ContentBuilder::Rebuild(const TemplateAsset& asset, GameObject* parent) {
  // A template tree cannot take World::Instantiate copies, so the nested template is built again
  // from its file, with its references resolved inside its own tree as when it loaded.
  ContentBuilder nested(loader_, asset.file, Mode::Template, true);
  // The cached source still contains any template cycle that was cut when the file first loaded.
  // With the name on the active list, AcquireTemplate refuses to enter the same template again;
  // without it, two templates that name each other would be rebuilt inside one another without
  // end.
  loader_.active_.push_back(asset.name);
  GameObject* root = nested.BuildObject(asset.source, parent, "", LastSegment(asset.name));
  if (root) nested.roots_.push_back(root);
  // Must run before the name is popped and the nested builder goes away, since the queue belongs
  // to that builder. Its roots_ holds just the nested root, although the object may already hang
  // below a parent of the outer tree.
  nested.ResolveReferences();
  loader_.active_.pop_back();
  // Without a parent the nested builder owns the new tree and would destroy it on return, so this
  // builder takes it over. With a parent the tree is already attached there.
  if (!parent) templateRoot_ = std::move(nested.templateRoot_);
  return root;
}

// Returns null when the entry is not an object or its template cannot be used; its children are
// then not visited. Other errors are reported and the object is kept. The parent path serves for
// error messages, not for finding the parent.
GameObject* ContentBuilder::BuildObject(const ContentValue& value, GameObject* parent, const std::string& parentPath,
                                        std::string_view defaultName) {
  const auto* members = value.AsObject();
  if (!members) {
    Error(parentPath, "", "expected an object" + Got(value));
    return nullptr;
  }
  const ContentValue* nameValue = value.Find("name");
  const ContentValue* templateValue = value.Find("template");
  const std::string* givenName = nameValue ? nameValue->AsString() : nullptr;
  const std::string* templateName = templateValue ? templateValue->AsString() : nullptr;

  // An explicit name wins, then the last part of the template name, then the default. A "name"
  // that is not a string counts as absent here and is reported below, once the object exists.
  std::string name(givenName ? *givenName : templateName ? std::string(LastSegment(*templateName)) : defaultName);
  std::string path = Join(parentPath, name);

  GameObject* object = nullptr;
  if (templateValue) {
    if (!templateName) {
      Error(path, "template", "expected a template name" + Got(*templateValue));
      return nullptr;
    }
    ContentLoader::TemplateProblem problem;
    std::string message;
    std::shared_ptr<TemplateAsset> asset = loader_.AcquireTemplate(*templateName, problem, message);
    if (!asset) {
      Error(path, "template", message);
      return nullptr;
    }
    object = Instance(*asset, parent);
    if (!object) {
      Error(path, "template", "\"" + *templateName + "\" could not be copied here");
      return nullptr;
    }
    if (givenName) {
      object->SetName(name);
    } else {
      // The template file may name its root differently from the file itself. If "props/Door" has
      // a root called "BigDoor", the copy is "BigDoor", and error paths must say so.
      name = object->name();
      path = Join(parentPath, name);
    }
  } else {
    object = Create(name, parent);
  }

  for (const auto& [key, v] : *members)
    if (!Contains(kObjectKeys, key)) Error(path, key, "unknown key");
  if (nameValue && !givenName) Error(path, "name", "expected a string" + Got(*nameValue));

  // For a template instance the last argument is true, so a "components" entry changes the
  // component that came with the copy instead of adding a second one.
  ApplyKeys(*object, *members, path, templateValue != nullptr);
  if (const ContentValue* children = value.Find("children")) {
    if (const auto* items = children->AsArray()) {
      // The result can be ignored: a child is attached to its parent when it is made, and a failed
      // one has reported itself.
      for (const ContentValue& child : *items) BuildObject(child, object, path, "GameObject");
    } else {
      Error(path, "children", "expected a list of objects" + Got(*children));
    }
  }
  // Applied after the children, so the overrides have the last word over the keys of this entry,
  // and the whole tree below the object is in place when their paths are looked up.
  if (const ContentValue* overrides = value.Find("overrides")) {
    if (templateValue)
      ApplyOverrides(*object, *overrides, path);
    else
      Error(path, "overrides", "overrides apply to a template instance; this object has no \"template\"");
  }
  // Comes last, when the object's components, children and overrides are in place. ApplyKeys
  // passes this key over.
  if (const ContentValue* active = value.Find("active")) ApplyActive(*object, *active, path);
  return object;
}

// Keys that are not handled here, such as "name", "children" and "active", are passed over in
// silence, because the callers check the key names and deal with those themselves.
void ContentBuilder::ApplyKeys(GameObject& object, const ContentValue::Members& members, const std::string& path,
                               bool override) {
  Transform& transform = *object.transform();
  for (const auto& [key, value] : members) {
    std::string error;
    if (key == "tag") {
      if (const std::string* tag = value.AsString())
        object.SetTag(*tag);
      else
        Error(path, key, "expected a string" + Got(value));
    } else if (key == "layer") {
      if (const std::string* layerName = value.AsString()) {
        const int layer = world_.layers().NameToLayer(*layerName);
        if (layer >= 0)
          object.SetLayer(layer);
        else
          Error(path, key, "\"" + *layerName + "\" is not a layer name");
      } else if (const double* number = value.AsNumber()) {
        // The range is tested before the cast, since converting a double that does not fit an int
        // is undefined. 3 passes; 3.5 becomes 3 in the cast, differs and is refused; NaN fails the
        // first comparison.
        if (*number >= 0 && *number < Layers::kCount && *number == static_cast<int>(*number))
          object.SetLayer(static_cast<int>(*number));
        else
          Error(path, key, "layer " + Number(*number) + " is not a whole number 0..31");
      } else {
        Error(path, key, "expected a layer name or a number 0..31" + Got(value));
      }
    } else if (key == "position") {
      float p[3];
      if (detail::ReadVector(value, 3, p, error))
        transform.SetLocalPosition({p[0], p[1], p[2]});
      else
        Error(path, key, error);
    } else if (key == "rotation") {
      Quat q;
      if (detail::ReadQuat(value, q, error))
        transform.SetLocalRotation(q);
      else
        Error(path, key, error);
    } else if (key == "scale") {
      float s[3];
      // A single number scales all three axes: 2 gives {2, 2, 2}.
      if (const double* uniform = value.AsNumber()) {
        const float f = static_cast<float>(*uniform);
        transform.SetLocalScale({f, f, f});
      } else if (detail::ReadVector(value, 3, s, error)) {
        transform.SetLocalScale({s[0], s[1], s[2]});
      } else {
        // A list gets the reader's own message; for other kinds the message names both accepted
        // forms.
        Error(path, key, value.AsArray() ? error : "expected a number or a list of 3 numbers" + Got(value));
      }
    } else if (key == "components") {
      ApplyComponents(object, value, path, override);
    }
  }
}

void ContentBuilder::ApplyActive(GameObject& object, const ContentValue& value, const std::string& path) {
  if (const bool* active = value.AsBool())
    object.SetActive(*active);
  else
    Error(path, "active", "expected true or false" + Got(value));
}

void ContentBuilder::ApplyComponents(GameObject& object, const ContentValue& list, const std::string& path,
                                     bool override) {
  const auto* items = list.AsArray();
  if (!items) {
    Error(path, "components", "expected a list of components" + Got(list));
    return;
  }
  for (size_t i = 0; i < items->size(); ++i) ApplyComponent(object, (*items)[i], i, path, override);
}

void ContentBuilder::ApplyComponent(GameObject& object, const ContentValue& entry, size_t index,
                                    const std::string& path, bool override) {
  // Prefix for errors about the entry as a whole, counted from 0: the third entry reads "[2]: ".
  const std::string at = "[" + std::to_string(index) + "]: ";
  const auto* members = entry.AsObject();
  if (!members) {
    Error(path, "components", at + "expected an object with a \"type\"" + Got(entry));
    return;
  }
  const ContentValue* typeValue = entry.Find("type");
  const std::string* typeName = typeValue ? typeValue->AsString() : nullptr;
  if (!typeName) {
    Error(path, "components", at + "needs a \"type\" naming the component type");
    return;
  }
  const TypeInfo* type = world_.types().Find(*typeName);
  if (!type) {
    Error(path, "components", "unknown component type \"" + *typeName + "\"");
    return;
  }
  if (!type->isComponent) {
    Error(path, "components", "\"" + *typeName + "\" is not a component type");
    return;
  }

  Component* component = nullptr;
  // An object already has its Transform, so such an entry edits that one in both modes.
  if (type->cppType == &typeid(Transform)) {
    component = object.transform();
  } else if (override) {
    // Takes the first component whose type record is this very one. Two override entries of the
    // same type thus both change the same component.
    for (const auto& c : object.components())
      if (&c->type() == type) {
        component = c.get();
        break;
      }
  }
  // Also reached in an override when the instance has no component of this type; one is added
  // then.
  if (!component) {
    if (!type->create) {
      Error(path, "components", "\"" + *typeName + "\" cannot be created from content");
      return;
    }
    component = object.AddComponent(*type);
    if (!component) {
      Error(path, "components", "\"" + *typeName + "\" could not be added");
      return;
    }
  }

  // Field tables address the most derived object.
  void* target = dynamic_cast<void*>(component);
  for (const auto& [key, value] : *members) {
    if (key == "type") continue;
    std::string label = type->name + "." + key;
    // Tested before the field lookup, because it is a setting of the component itself and not an
    // entry in the field table.
    if (key == "enabled") {
      if (const bool* enabled = value.AsBool())
        component->SetEnabled(*enabled);
      else
        Error(path, std::move(label), "expected true or false" + Got(value));
      continue;
    }
    const FieldInfo* field = type->FindField(key);
    if (!field) {
      Error(path, std::move(label), "unknown field (" + FieldList(*type) + ")");
      continue;
    }
    // The queue keeps a pointer to the value, not a copy, so the document must stay in place until
    // ResolveReferences.
    if (field->hasRefs) {
      deferred_.push_back({component, field, &value, path, std::move(label)});
      continue;
    }
    std::string error;
    if (!field->read(target, value, nullptr, error)) Error(path, std::move(label), error);
  }
}

void ContentBuilder::ApplyOverrides(GameObject& instance, const ContentValue& overrides, const std::string& path) {
  const auto* entries = overrides.AsObject();
  if (!entries) {
    Error(path, "overrides", "expected an object of paths inside the instance" + Got(overrides));
    return;
  }
  for (const auto& [relative, value] : *entries) {
    GameObject* target = &instance;
    // An empty path means the instance itself.
    if (!relative.empty()) {
      Transform* found = instance.transform()->Find(relative);
      target = found ? found->gameObject() : nullptr;
    }
    if (!target) {
      Error(path, "overrides", "the instance has no object \"" + relative + "\"");
      continue;
    }
    const std::string targetPath = Join(path, relative);
    const auto* members = value.AsObject();
    if (!members) {
      Error(targetPath, "overrides", "expected an object" + Got(value));
      continue;
    }
    for (const auto& [key, v] : *members) {
      // Keys that are valid on an object but not here, such as "children", get their own message.
      // A refused key is skipped and the rest of the entry still applies.
      if (Contains(kOverrideKeys, key)) continue;
      Error(targetPath, key, Contains(kObjectKeys, key) ? "not allowed in an override" : "unknown key");
    }
    // The name is set here because ApplyKeys does not handle it.
    if (const ContentValue* name = value.Find("name")) {
      if (const std::string* s = name->AsString())
        target->SetName(*s);
      else
        Error(targetPath, "name", "expected a string" + Got(*name));
    }
    ApplyKeys(*target, *members, targetPath, true);
    if (const ContentValue* active = value.Find("active")) ApplyActive(*target, *active, targetPath);
  }
}

void ContentBuilder::ResolveReferences() {
  // The list is moved out first, so a second call finds nothing to do.
  std::vector<Deferred> pending = std::move(deferred_);
  deferred_.clear();
  for (const Deferred& d : pending) {
    // The component may be gone by now; its field is then skipped without an error.
    Component* c = d.component.Get();
    if (!c) continue;
    // Made anew for each field, since the resolver also takes the object that holds the component.
    ObjectPathResolver resolver(roots_, c->gameObject());
    std::string error;
    if (!d.field->read(dynamic_cast<void*>(c), *d.value, &resolver, error)) Error(d.objectPath, d.label, error);
  }
}

}  // namespace engine
