#pragma once
#include <memory>
#include <string>

#include "platform/ContentValue.h"
#include "platform/GameObject.h"

namespace engine {

/// A template loaded from content, cached in World::assets() under its file
/// ("templates/props/Door.json"): the tree World::Instantiate copies, and the parsed file, which
/// templates that nest this one rebuild inside their own tree.
struct TemplateAsset {
  std::string name;  // "props/Door"
  std::string file;  // "templates/props/Door.json"
  ContentValue source;
  std::unique_ptr<GameObject> root;  // null when the file failed to load
};

}  // namespace engine
