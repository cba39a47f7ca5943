/*
 * Turns controller JSON into parameters, layers, states and transitions in which names are already
 * resolved to indices and clips, so that running it needs no name lookups for them. Load finds the
 * file and caches the result by path; Parse does the reading and hands the parts to Reader. Order
 * matters: clip libraries come first because states look up clips, parameters come before layers
 * because conditions refer to them, and within a layer states come before transitions. A bad part
 * is logged and then dropped or given a default, and reading goes on.
 */
#include "platform/anim/AnimatorController.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <utility>

#include "platform/Log.h"
#include "platform/World.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/ClipLibrary.h"

namespace engine {

using nlohmann::json;

namespace {

// The lambda takes unsigned char because std::tolower is undefined for negative values, which a
// plain char can give for non-ASCII bytes.
std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// A value that is not a string is treated like a missing one, without a warning.
std::string StringOr(const json& j, const char* key, std::string fallback) {
  auto it = j.find(key);
  return it != j.end() && it->is_string() ? it->get<std::string>() : std::move(fallback);
}

// Returns false in every case, so a reader can set its error and leave in one statement.
bool Fail(std::string& error, std::string message) {
  error = std::move(message);
  return false;
}

// Ignores case and also takes "integer" for int. For an unknown name `out` is left as it was.
bool ReadParameterType(const std::string& name, AnimatorParameterType& out) {
  const std::string n = Lower(name);
  if (n == "float")
    out = AnimatorParameterType::Float;
  else if (n == "int" || n == "integer")
    out = AnimatorParameterType::Int;
  else if (n == "bool")
    out = AnimatorParameterType::Bool;
  else if (n == "trigger")
    out = AnimatorParameterType::Trigger;
  else
    return false;
  return true;
}

// Holds the state of one Parse call. It owns neither the source text nor the controller, so both
// must outlive it.
struct Reader {
  std::string_view source;
  AnimatorController& controller;

  void Warn(const std::string& where, std::string_view what) const {
    Log::Warning("anim", source, ": ", where, ": ", what);
  }

  void ReadParameters(const json& list) {
    for (size_t i = 0; i < list.size(); ++i) {
      const json& p = list[i];
      const std::string where = "parameter " + std::to_string(i);
      AnimatorParameter param;
      auto name = p.is_object() ? p.find("name") : p.end();
      auto type = p.is_object() ? p.find("type") : p.end();
      // The order of these tests matters: the iterators are dereferenced only after the object and
      // end checks have passed.
      if (!p.is_object() || name == p.end() || !name->is_string() || type == p.end() || !type->is_string() ||
          !ReadParameterType(type->get<std::string>(), param.type)) {
        Warn(where, "expected { \"name\": …, \"type\": \"float\" | \"int\" | \"bool\" | \"trigger\" }");
        continue;
      }
      param.name = name->get<std::string>();
      // The first of two equal names wins, so each name leads to exactly one index.
      if (controller.FindParameter(param.name) >= 0) {
        Warn(where, "a second parameter named '" + param.name + "' is left out");
        continue;
      }
      // A default must suit the declared type: true fits a bool but 1 does not, and an int takes
      // 3.0 but not 2.5. The 2e9 limit keeps ints within 32 bits, below 2147483647, since the
      // animator casts them back to int. A misfit keeps the parameter and starts it at 0.
      if (auto d = p.find("default"); d != p.end()) {
        if (d->is_boolean() &&
            (param.type == AnimatorParameterType::Bool || param.type == AnimatorParameterType::Trigger))
          param.defaultValue = d->get<bool>() ? 1 : 0;
        else if (d->is_number() && param.type == AnimatorParameterType::Float)
          param.defaultValue = d->get<double>();
        else if (d->is_number() && param.type == AnimatorParameterType::Int &&
                 std::floor(d->get<double>()) == d->get<double>() && std::fabs(d->get<double>()) < 2e9)
          param.defaultValue = d->get<double>();
        else
          Warn(where, "'" + param.name + "': the default does not fit the type; using 0");
      }
      // Conditions store positions in this list, so it must not be reordered or shortened once
      // layers have been read.
      controller.parameters.push_back(std::move(param));
    }
  }

  // Splits the JSON into name, test and value first, then lets the parameter's type decide which
  // tests are allowed. For example, ["Speed", ">", 0.5] on a float gives Greater with threshold
  // 0.5. On false, `out` may be partly filled and must not be used.
  bool ReadCondition(const json& c, AnimatorCondition& out, std::string& error) const {
    std::string name;
    std::string test;
    const json* value = nullptr;
    // The short form leaves the test empty, which triggers and bools accept and numbers do not.
    if (c.is_string()) {
      name = c.get<std::string>();
    } else if (c.is_array() && !c.empty() && c.size() <= 3 && c[0].is_string()) {
      name = c[0].get<std::string>();
      if (c.size() >= 2) {
        // The test may be a JSON boolean as well: ["Open", false] reads the same as ["Open",
        // "false"].
        if (c[1].is_string())
          test = Lower(c[1].get<std::string>());
        else if (c[1].is_boolean())
          test = c[1].get<bool>() ? "true" : "false";
        else
          return Fail(error, "the test must be a string");
      }
      if (c.size() == 3) value = &c[2];
    } else {
      error = "expected \"Parameter\" or [\"Parameter\", test, value]";
      return false;
    }
    // Looks only among the parameters that were accepted, so a condition on one left out as
    // malformed fails here too.
    out.parameter = controller.FindParameter(name);
    if (out.parameter < 0) return Fail(error, "no parameter '" + name + "'");
    const AnimatorParameterType type = controller.parameters[static_cast<size_t>(out.parameter)].type;
    switch (type) {
      case AnimatorParameterType::Trigger:
        if (!test.empty() && test != "trigger" && test != "set")
          return Fail(error, "trigger '" + name + "' can only be tested for being set");
        out.mode = AnimatorConditionMode::TriggerSet;
        return true;
      case AnimatorParameterType::Bool:
        if (test.empty() || test == "true")
          out.mode = AnimatorConditionMode::IsTrue;
        else if (test == "false")
          out.mode = AnimatorConditionMode::IsFalse;
        else
          return Fail(error, "bool '" + name + "' is tested with \"true\" or \"false\"");
        return true;
      case AnimatorParameterType::Float:
      case AnimatorParameterType::Int: {
        // Equality is offered for ints only; a float has to be tested with a bound.
        if (test == ">")
          out.mode = AnimatorConditionMode::Greater;
        else if (test == "<")
          out.mode = AnimatorConditionMode::Less;
        else if (type == AnimatorParameterType::Int && test == "==")
          out.mode = AnimatorConditionMode::Equals;
        else if (type == AnimatorParameterType::Int && test == "!=")
          out.mode = AnimatorConditionMode::NotEqual;
        else
          return Fail(error,
                      "'" + name + "' is tested with \">\" or \"<\"" +
                          (type == AnimatorParameterType::Int ? std::string(", \"==\" or \"!=\"") : std::string()));
        // `value` is null when the list had fewer than three entries, so [\"Speed\", \">\"] is
        // refused here.
        if (!value || !value->is_number()) return Fail(error, "the test of '" + name + "' needs a number");
        out.threshold = value->get<double>();
        return true;
      }
    }
    return false;
  }

  void ReadState(const json& s, AnimatorLayer& layer, const std::string& where) {
    if (!s.is_object() || !s.contains("name") || !s["name"].is_string() || s["name"].get<std::string>().empty()) {
      Warn(where, "a state needs a \"name\"");
      return;
    }
    AnimatorState state;
    state.name = s["name"].get<std::string>();
    // The first state of a name is kept, because transitions find their states by name.
    if (layer.FindState(state.name) >= 0) {
      Warn(where, "a second state named '" + state.name + "' is left out");
      return;
    }
    state.clipName = StringOr(s, "clip", "");
    if (!state.clipName.empty()) {
      // A clip that cannot be found still leaves a state in place, only an empty one, so
      // transitions that name it keep working.
      state.clip = controller.FindClip(state.clipName);
      if (!state.clip) Warn(where, "state '" + state.name + "': no clip '" + state.clipName + "'");
    }
    // The clip's wrap mode sets the default and an explicit "loop" overrides it. An empty state
    // does not loop unless told to.
    state.loop = state.clip && state.clip->wrap == WrapMode::Loop;
    if (auto loop = s.find("loop"); loop != s.end()) {
      if (loop->is_boolean())
        state.loop = loop->get<bool>();
      else
        Warn(where, "state '" + state.name + "': \"loop\" is not true or false");
    }
    if (auto speed = s.find("speed"); speed != s.end()) {
      if (speed->is_number())
        state.speed = speed->get<double>();
      else
        Warn(where, "state '" + state.name + "': \"speed\" is not a number");
    }
    layer.states.push_back(std::move(state));
  }

  // Reads one transition and adds it only when everything required has been resolved; each early
  // return leaves the layer unchanged.
  void ReadTransition(const json& t, AnimatorLayer& layer, const std::string& where) {
    if (!t.is_object()) {
      Warn(where, "expected an object");
      return;
    }
    AnimatorTransition tr;
    // "Any" keeps tr.from at -1. The word is taken before state names are searched, so a state
    // called "Any" cannot be a source.
    const std::string from = StringOr(t, "from", "Any");
    if (from != "Any") {
      tr.from = layer.FindState(from);
      if (tr.from < 0) return Warn(where, "no state '" + from + "'");
    }
    const std::string to = StringOr(t, "to", "");
    // A missing "to" becomes an empty name, which matches nothing because ReadState refuses states
    // without a name.
    tr.to = layer.FindState(to);
    if (tr.to < 0) return Warn(where, "\"to\" names no state ('" + to + "')");
    if (auto when = t.find("when"); when != t.end()) {
      if (!when->is_array()) return Warn(where, "\"when\" is not a list");
      for (const json& c : *when) {
        AnimatorCondition condition;
        std::string error;
        // One bad condition drops the whole transition. Leaving out just that condition would make
        // the transition fire more easily than the content asked for.
        if (!ReadCondition(c, condition, error)) return Warn(where, error + "; the transition is left out");
        tr.conditions.push_back(condition);
      }
    }
    // Null counts as absent. Values above 1 are allowed: 2.5 waits until halfway through the third
    // pass of a looping state.
    if (auto exit = t.find("exitTime"); exit != t.end() && !exit->is_null()) {
      if (!exit->is_number() || exit->get<double>() < 0)
        return Warn(where, "\"exitTime\" must be a number, not negative");
      tr.hasExitTime = true;
      tr.exitTime = exit->get<double>();
    }
    if (auto offset = t.find("offset"); offset != t.end()) {
      // The offset is kept within the clip: 1.4 becomes 1 and -0.2 becomes 0.
      if (offset->is_number())
        tr.offset = std::clamp(offset->get<double>(), 0.0, 1.0);
      else
        Warn(where, "\"offset\" is not a number");
    }
    if (auto self = t.find("canTransitionToSelf"); self != t.end() && self->is_boolean())
      tr.canTransitionToSelf = self->get<bool>();
    // With neither conditions nor an exit time, nothing would hold the transition back and it
    // would fire at the first check.
    if (tr.conditions.empty() && !tr.hasExitTime) return Warn(where, "a transition needs conditions or an exit time");
    layer.transitions.push_back(std::move(tr));
  }

  void ReadLayer(const json& l, size_t index) {
    AnimatorLayer layer;
    layer.name =
        l.is_object() ? StringOr(l, "name", "Layer " + std::to_string(index)) : "Layer " + std::to_string(index);
    const std::string where = "layer '" + layer.name + "'";
    // A bad layer still takes its place: layers are addressed by index.
    if (!l.is_object()) Warn(where, "expected an object");
    if (l.is_object()) {
      if (auto states = l.find("states"); states != l.end() && states->is_array())
        for (const json& s : *states) ReadState(s, layer, where);
      if (layer.states.empty()) Warn(where, "has no states");
      // Starts from the first state, or -1 when there is none; a "default" that names no state
      // leaves this choice standing.
      layer.defaultState = layer.states.empty() ? -1 : 0;
      if (auto d = l.find("default"); d != l.end()) {
        const int found = d->is_string() ? layer.FindState(d->get<std::string>()) : -1;
        if (found >= 0)
          layer.defaultState = found;
        else
          Warn(where, "\"default\" names no state; starting in the first");
      }
      // Runs after all states are read, so a transition may name a state listed anywhere in the
      // layer.
      if (auto transitions = l.find("transitions"); transitions != l.end() && transitions->is_array())
        for (size_t i = 0; i < transitions->size(); ++i)
          ReadTransition((*transitions)[i], layer, where + " transition " + std::to_string(i));
    } else {
      // The field's own initial value is 0, which would point at a state this layer does not have.
      layer.defaultState = -1;
    }
    controller.layers.push_back(std::move(layer));
  }
};

}  // namespace

// Names are compared exactly, including case. The index stays valid as long as the states are not
// reordered.
int AnimatorLayer::FindState(std::string_view state) const {
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].name == state) return static_cast<int>(i);
  return -1;
}

int AnimatorController::FindParameter(std::string_view name) const {
  for (size_t i = 0; i < parameters.size(); ++i)
    if (parameters[i].name == name) return static_cast<int>(i);
  return -1;
}

// A clip in the file hides one of the same name in the library. library_ is null when the file
// names none or when Parse had no world.
std::shared_ptr<const AnimationClip> AnimatorController::FindClip(std::string_view name) const {
  if (ownClips_)
    if (auto c = ownClips_->Find(name)) return c;
  return library_ ? library_->Find(name) : nullptr;
}

// Never returns null: text that cannot be used gives a controller without layers, on which an
// animator has nothing to play.
std::shared_ptr<AnimatorController> AnimatorController::Parse(std::string_view text, std::string_view source,
                                                              World* world) {
  auto controller = std::make_shared<AnimatorController>();
  // The last argument turns exceptions off, so a syntax error comes back as a discarded value,
  // tested next.
  const json doc = json::parse(text.begin(), text.end(), nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    Log::Warning("anim", source, ": not a JSON object");
    return controller;
  }
  controller->ownClips_ = ClipLibrary::Parse(text, source, false);
  if (auto library = doc.find("library"); library != doc.end()) {
    if (!library->is_string())
      Log::Warning("anim", source, ": \"library\" is not a string");
    else if (world)
      controller->library_ = ClipLibrary::Load(*world, library->get<std::string>());
  }
  Reader reader{source, *controller};
  if (auto params = doc.find("parameters"); params != doc.end()) {
    if (params->is_array())
      reader.ReadParameters(*params);
    else
      Log::Warning("anim", source, ": \"parameters\" is not a list");
  }
  auto layers = doc.find("layers");
  // Parameters are already read at this point, so a controller without layers still answers
  // parameter lookups.
  if (layers == doc.end() || !layers->is_array()) {
    Log::Warning("anim", source, ": no \"layers\" list");
    return controller;
  }
  // Each entry adds one layer, malformed ones included, so positions in the file and in `layers`
  // agree.
  for (size_t i = 0; i < layers->size(); ++i) reader.ReadLayer((*layers)[i], i);
  return controller;
}

std::shared_ptr<const AnimatorController> AnimatorController::Load(World& world, std::string_view name) {
  // The resolved path, not the name, is the cache key, so names that lead to the same path share
  // one controller.
  const std::string path = ClipLibrary::PathOf(name, ".controller.json").string();
  if (auto cached = world.assets().Find<AnimatorController>(path)) return cached;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Log::Warning("anim", "animator controller '", name, "' not found (", path, ")");
    // A failed open is not cached, so a later Load tries the file again.
    return nullptr;
  }
  std::ostringstream text;
  text << in.rdbuf();
  auto controller = Parse(text.str(), path, &world);
  // Stored even when the text was malformed: later loads then get the same empty controller
  // without reading the file again.
  world.assets().Put<AnimatorController>(path, controller);
  return controller;
}

}  // namespace engine
