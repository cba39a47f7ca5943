/*
 * Turns JSON files below a content root into scenes and cached template trees. A scene request
 * arrives through the provider set on the world's scene manager, whose builder calls back into
 * BuildScene(); a template request goes through AcquireTemplate(), which answers from the world's
 * assets or loads the file and caches it there. Both routes read, parse and hand the document to a
 * ContentBuilder, which builds first and resolves references second. Problems gather in errors_,
 * and active_ holds the names of templates under construction, so that one nesting itself is
 * caught.
 */
#include "platform/content/ContentLoader.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/Log.h"
#include "platform/World.h"
#include "platform/content/ContentBuilder.h"
#include "platform/content/ContentRoot.h"
#include "platform/content/JsonContent.h"
#include "platform/content/TemplateAsset.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// Names are paths below the content root: no empty, "." or ".." parts, nothing absolute.
bool ValidName(std::string_view name) {
  // A backslash is refused on every platform, so '/' is the one separator a name can have; a NUL
  // could cut the path short in a system call.
  if (name.empty() || name.find('\\') != std::string_view::npos || name.find('\0') != std::string_view::npos)
    return false;
  size_t start = 0;
  while (true) {
    const size_t slash = name.find('/', start);
    // With no slash left, the count is npos and the part is the rest of the name. "props/Door"
    // gives "props" and "Door"; "/Door", "props//Door" and "props/" each give an empty part and
    // are refused.
    const std::string_view part = name.substr(start, slash == std::string_view::npos ? slash : slash - start);
    if (part.empty() || part == "." || part == "..") return false;
    if (slash == std::string_view::npos) return true;
    start = slash + 1;
  }
}

// Leaves `text` untouched on failure. The error_code overload keeps a path that cannot be looked
// at from throwing.
bool ReadFile(const fs::path& path, std::string& text) {
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return false;
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream out;
  // An empty file inserts nothing, which sets failbit on `out` and not on `in`, so it still counts
  // as read and the parser decides about the empty text.
  out << in.rdbuf();
  if (in.bad()) return false;
  text = std::move(out).str();
  return true;
}

std::string SceneFile(std::string_view name) { return "scenes/" + std::string(name) + ".json"; }
std::string TemplateFile(std::string_view name) { return "templates/" + std::string(name) + ".json"; }

}  // namespace

ContentLoader::ContentLoader(World& world, fs::path contentRoot) : world_(world), root_(std::move(contentRoot)) {
  // Prefab fields load their templates through the world; the loader does not own itself.
  world_.SetService<TemplateSource>(std::shared_ptr<TemplateSource>(this, [](TemplateSource*) {}));
}

ContentLoader::~ContentLoader() {
  // The provider's builders point at this loader.
  if (providerInstalled_) world_.scenes().SetProvider(nullptr);
  // Another loader may have taken over the service since; only a registration that is still this
  // loader's is withdrawn.
  if (world_.GetService<TemplateSource>() == this) world_.SetService<TemplateSource>(nullptr);
}

fs::path ContentLoader::DefaultRoot() { return ContentRoot::Default(); }

std::optional<ContentValue> ContentLoader::ParseJson(std::string_view text, std::string& error) {
  return ParseJsonContent(text, error);
}

// The log line is written first, because the move leaves nothing reliable to print.
void ContentLoader::Report(ContentError error) {
  Log::Warning("content", error.ToString());
  errors_.push_back(std::move(error));
}

void ContentLoader::InstallSceneProvider() {
  providerInstalled_ = true;
  world_.scenes().SetProvider([this](std::string_view name) -> SceneBuilder {
    if (!ValidName(name)) return nullptr;
    const fs::path file = root_ / SceneFile(name);
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) {
      // A scene that is there but cannot be looked at is named, not passed off as unknown.
      if (ec && ec != std::errc::no_such_file_or_directory && ec != std::errc::not_a_directory) {
        Log::Error("content", "cannot read ", file.string(), ": ", ec.message());
      }
      return nullptr;
    }
    // The builder holds its own copy of the name, since the view may be gone by the time the scene
    // is built.
    return [this, scene = std::string(name)](World&, Scene&, std::string& error) { return BuildScene(scene, &error); };
  });
}

// Failures to name, read or parse go both to errors_ and to `failure`; a strict failure only fills
// `failure`, as its errors were counted by the builder.
bool ContentLoader::BuildScene(std::string_view name, std::string* failure) {
  const std::string file = SceneFile(name);
  auto fail = [&](std::string why) {
    if (failure) *failure = std::move(why);
    return false;
  };
  if (!ValidName(name)) {
    Report({file, "", "", "\"" + std::string(name) + "\" is not a valid scene name"});
    return fail("not a valid scene name");
  }
  std::string text;
  if (!ReadFile(root_ / file, text)) {
    Report({file, "", "", "cannot read " + (root_ / file).string()});
    return fail("cannot read " + file);
  }
  std::string parseError;
  std::optional<ContentValue> document = ParseJson(text, parseError);
  if (!document) {
    Report({file, "", "", parseError});
    return fail(file + ": " + parseError);
  }

  // Stays open until the function returns, past ResolveReferences(), so that nothing wakes while a
  // reference is still unset.
  World::Batch batch(world_);
  ContentBuilder builder(*this, file, ContentBuilder::Mode::Scene, false);
  builder.BuildScene(*document);
  // Runs once the whole document is built, so a path can reach an object that stands later in the
  // file.
  builder.ResolveReferences();
  if (strict_ && builder.errorCount() > 0)
    return fail(std::to_string(builder.errorCount()) + " content errors in " + file + " (strict content)");
  return true;
}

// Tries the name, the cycle check, the cache and the file, in that order. On null, `problem` says
// which step refused and `message` holds the text for whoever reports it; nothing but a parse
// error is reported here directly.
std::shared_ptr<TemplateAsset> ContentLoader::AcquireTemplate(std::string_view name, TemplateProblem& problem,
                                                              std::string& message) {
  problem = TemplateProblem::None;
  if (!ValidName(name)) {
    problem = TemplateProblem::BadName;
    message = "\"" + std::string(name) + "\" is not a valid template name";
    return nullptr;
  }
  // Comes before the cache look-up because a template being rebuilt inside another is already
  // cached. With active_ holding "House", "Room" and "Door", asking for "Room" gives "template
  // cycle: Room -> Door -> Room".
  if (auto it = std::find(active_.begin(), active_.end(), name); it != active_.end()) {
    problem = TemplateProblem::Cycle;
    message = "template cycle: ";
    for (; it != active_.end(); ++it) message += *it + " -> ";
    message += name;
    return nullptr;
  }
  // Asked at every look: a cached template is found without building its file's name anew.
  lookup_.assign("templates/").append(name).append(".json");
  if (auto cached = world_.assets().Find<TemplateAsset>(lookup_); cached && cached->root) return cached;
  const std::string file = TemplateFile(name);
  auto failed = [&] {
    problem = TemplateProblem::Failed;
    message = "template \"" + std::string(name) + "\" failed to load (see the errors of " + file + ")";
    return nullptr;
  };
  // Reached with a hit when the cached asset has no root, which marks a file that failed earlier;
  // it is not read again.
  if (auto cached = world_.assets().Find<TemplateAsset>(file)) {
    if (cached->root) return cached;
    return failed();
  }

  std::string text;
  // A missing file is not cached, so a later request looks on disk again.
  if (!ReadFile(root_ / file, text)) {
    problem = TemplateProblem::NotFound;
    message = "no template \"" + std::string(name) + "\" (" + file + ")";
    return nullptr;
  }
  auto asset = std::make_shared<TemplateAsset>();
  asset->name = name;
  asset->file = file;
  std::string parseError;
  if (std::optional<ContentValue> document = ParseJson(text, parseError)) {
    // The name stays on active_ while the tree is built and its references are resolved, so a
    // nested request for it meets the cycle check. Push and pop must stay paired, or later
    // requests for this template would be taken for cycles.
    active_.push_back(asset->name);
    ContentBuilder builder(*this, file, ContentBuilder::Mode::Template, false);
    std::unique_ptr<GameObject> root = builder.BuildTemplate(*document, name);
    builder.ResolveReferences();
    active_.pop_back();
    if (root && strict_ && builder.errorCount() > 0) {
      Log::Error("content", file, ": not loaded: ", builder.errorCount(), " content errors (strict content)");
      root.reset();
    }
    asset->root = std::move(root);
    // Moved only now, because the builder reads the document until its references are resolved.
    asset->source = std::move(*document);
  } else {
    Report({file, "", "", parseError});
  }
  // A failed file is cached too, so its errors are reported once.
  world_.assets().Put(file, asset);
  if (!asset->root) return failed();
  return asset;
}

const GameObject* ContentLoader::LoadTemplate(std::string_view name) {
  TemplateProblem problem;
  std::string message;
  std::shared_ptr<TemplateAsset> asset = AcquireTemplate(name, problem, message);
  if (!asset) {
    // A file that failed reported its own errors.
    if (problem != TemplateProblem::Failed) Report({TemplateFile(name), "", "", message});
    return nullptr;
  }
  // The local shared_ptr ends here, so the cache entry is what keeps the tree alive for the
  // caller.
  return asset->root.get();
}

GameObject* ContentLoader::InstantiateTemplate(std::string_view name, Transform* parent) {
  const GameObject* original = LoadTemplate(name);
  return original ? world_.Instantiate(*original, parent) : nullptr;
}

std::vector<std::string> ContentLoader::ListFiles(std::string_view folder) const {
  std::vector<std::string> names;
  const fs::path base = root_ / folder;
  std::error_code ec;
  // The error_code forms end the walk instead of throwing; a folder that does not exist gives an
  // empty list.
  for (fs::recursive_directory_iterator it(base, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file(ec) || it->path().extension() != ".json") continue;
    // "<root>/templates/props/Door.json" becomes "props/Door.json", then "props/Door". The generic
    // form uses '/' on every platform, which ValidName() requires.
    fs::path relative = it->path().lexically_relative(base);
    relative.replace_extension();
    names.push_back(relative.generic_string());
  }
  // Directory iteration has no specified order.
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<std::string> ContentLoader::SceneNames() const { return ListFiles("scenes"); }
std::vector<std::string> ContentLoader::TemplateNames() const { return ListFiles("templates"); }

}  // namespace engine
