/*
 * Owns the scenes of game objects and drives their components from creation through the frame loop
 * to destruction. A component passes through StartRunning (Awake, OnEnable), waits in
 * pendingStart_ for Start, and only then joins the per-frame lists its type's hooks call for.
 * Destroy only marks and queues; the memory is freed at the end of Tick, when no list is being
 * run. Since hooks may create, disable or destroy anything, the code sets its flags before calling
 * them, holds components by Ref across them, and checks state again afterwards.
 */
#include "platform/World.h"

#include <algorithm>
#include <limits>
#include <unordered_map>
#include <unordered_set>

#include "platform/Log.h"

namespace engine {

World::World()
    : clock_(std::make_unique<SystemWallClock>()),
      scenes_(std::make_unique<SceneManager>(*this)),
      routines_(time_),
      invokes_(time_) {
  types_.Register<Transform>("Transform");
}

World::~World() {
  routines_.Clear();
  invokes_.Clear();
  // Components leave as they would on a destroy, so what they subscribed to outside the world
  // (process-wide events) is given back in OnDisable; systems and services are still there.
  scenes_->DestroyAll();
  // Cleared a second time because the OnDisable and OnDestroy hooks above may have started
  // routines or invokes, which must not outlive their components.
  routines_.Clear();
  invokes_.Clear();
  scenes_->Clear();
  assets_.Clear();  // cached templates hold components too
  pendingStart_.clear();
  batchComponents_.clear();
  systems_.clear();
  services_.clear();
}

void World::SetWallClock(std::unique_ptr<WallClock> clock) {
  // A null clock is ignored, so clock_ always has something to read.
  if (clock) clock_ = std::move(clock);
}

// --- Creation --------------------------------------------------------------------------

GameObject* World::CreateGameObject(std::string name, Transform* parent) {
  std::unique_ptr<GameObject> object(new GameObject(*this, std::move(name)));
  GameObject* o = object.get();
  if (parent) {
    GameObject* p = parent->gameObject();
    o->parent_ = p;
    o->template_ = p->template_;
    o->scene_ = p->scene_;
    // A child starts active only under a live, active parent outside a template. Under a dying
    // parent it is marked destroying as well, so it never wakes and goes with the tree.
    o->activeInHierarchy_ = !p->template_ && p->activeInHierarchy_ && !p->destroying_;
    o->destroying_ = p->destroying_;
    p->children_.push_back(std::move(object));
  } else {
    Scene* scene = scenes_->creationScene();
    o->scene_ = scene;
    o->activeInHierarchy_ = true;
    scene->roots_.push_back(std::move(object));
  }
  return o;
}

// The caller owns the result. It is put in no scene, so Walk does not reach it and its components
// are not woken; Instantiate makes live copies of it.
std::unique_ptr<GameObject> World::CreateTemplate(std::string name) {
  std::unique_ptr<GameObject> object(new GameObject(*this, std::move(name)));
  object->template_ = true;
  return object;
}

void World::OnComponentAttached(Component& c) {
  GameObject& o = *c.gameObject_;
  if (&c == o.transform_ || o.transform_ == nullptr) {
    // The transform has no hooks: it runs from the moment it exists.
    c.awoken_ = c.started_ = c.running_ = true;
    return;
  }
  // Components of templates and of dying objects never wake.
  if (o.template_ || o.destroying_) return;
  if (batchDepth_ > 0) {
    batchComponents_.push_back(&c);
    return;
  }
  // On an inactive object nothing happens yet; Activate wakes the component later.
  if (o.activeInHierarchy_) StartRunning(c);
}

void World::BeginBatch() { ++batchDepth_; }

void World::EndBatch() {
  // Only the outermost EndBatch goes on, and one without a matching BeginBatch does nothing. With
  // two batches open, the first call lowers the depth from 2 to 1 and returns; the second reaches
  // 0 and wakes the components.
  if (batchDepth_ == 0 || --batchDepth_ > 0) return;
  // Components of the batch wake in the order they were added (tree order for loads and copies).
  std::vector<Ref<Component>> batch = std::move(batchComponents_);
  // The list is emptied before any hook runs, because an Awake may open a batch of its own and
  // fill it again.
  batchComponents_.clear();
  for (const Ref<Component>& ref : batch) {
    Component* c = ref.Get();
    // A component can be listed twice, once when attached and once by Activate; the awoken_ test
    // lets it through only the first time.
    if (!c || c->awoken_ || c->destroying_) continue;
    if (c->gameObject_->activeInHierarchy_ && !c->gameObject_->destroying_) StartRunning(*c);
  }
}

// --- Running state -----------------------------------------------------------------------

void World::StartRunning(Component& c) {
  GameObject& o = *c.gameObject_;
  if (!c.awoken_) {
    // Set before the call, so that an Awake which leads back here does not run twice. Awake comes
    // even to a disabled component; OnEnable waits for enabled_.
    c.awoken_ = true;
    c.Awake();
    // Awake may have destroyed the component or switched its object off; OnEnable must not follow
    // then.
    if (c.destroying_ || !o.activeInHierarchy_) return;
  }
  if (c.enabled_ && !c.running_) {
    c.running_ = true;
    c.OnEnable();
    // OnEnable may have disabled the component again, hence the second look at running_.
    // pendingStart_ keeps it from being queued twice when it is switched off and on before its
    // Start.
    if (!c.started_ && !c.pendingStart_ && c.running_) {
      c.pendingStart_ = true;
      pendingStart_.push_back(&c);
    }
  }
}

void World::StopRunning(Component& c) {
  if (!c.running_) return;
  // Cleared first, so a hook that stops the component again finds nothing to do and OnDisable runs
  // once for each OnEnable.
  c.running_ = false;
  c.OnDisable();
}

void World::Activate(GameObject& root) {
  // Flags first, top-down, so hooks see the final state of the whole subtree.
  std::vector<GameObject*> woken;
  std::function<void(GameObject&, bool)> mark = [&](GameObject& o, bool parentActive) {
    // An object is active only if it and every ancestor are. If the root is switched on while a
    // child has activeSelf_ false, the child and all below it stay inactive and are not collected.
    const bool active = parentActive && o.activeSelf_ && !o.destroying_;
    if (active && !o.activeInHierarchy_) woken.push_back(&o);
    o.activeInHierarchy_ = active;
    for (auto& child : o.children_) mark(*child, active);
  };
  mark(root, root.parent_ ? root.parent_->activeInHierarchy_ : true);
  // Handles rather than pointers: a hook of one component may free another before its turn comes.
  std::vector<Ref<Component>> components;
  for (GameObject* o : woken)
    for (auto& c : o->components_) components.push_back(c.get());
  for (const Ref<Component>& ref : components) {
    Component* c = ref.Get();
    // An earlier hook may have switched this object off again, so the flag is read afresh instead
    // of relying on the list.
    if (!c || c->destroying_ || !c->gameObject_->activeInHierarchy_) continue;
    if (!c->awoken_ && batchDepth_ > 0) {
      batchComponents_.push_back(c);
      continue;
    }
    StartRunning(*c);
  }
}

void World::Deactivate(GameObject& root) {
  std::vector<GameObject*> stopped;
  std::function<void(GameObject&)> mark = [&](GameObject& o) {
    // Below an inactive object everything is inactive already, so the walk can stop here and those
    // components get no second OnDisable.
    if (!o.activeInHierarchy_) return;
    o.activeInHierarchy_ = false;
    stopped.push_back(&o);
    for (auto& child : o.children_) mark(*child);
  };
  mark(root);
  std::vector<Ref<Component>> components;
  for (GameObject* o : stopped)
    for (auto& c : o->components_) components.push_back(c.get());
  for (const Ref<Component>& ref : components) {
    Component* c = ref.Get();
    if (!c) continue;
    // Routines end when the object goes inactive; pending invokes are left in place and are
    // cancelled only on destruction.
    routines_.StopAll(*c);
    StopRunning(*c);
  }
}

void World::ProcessPendingStarts() {
  // A Start may create or enable further components, which queue up in pendingStart_; the loop
  // goes on until they have had their Start too.
  while (!pendingStart_.empty()) {
    std::vector<Ref<Component>> batch = std::move(pendingStart_);
    pendingStart_.clear();
    for (const Ref<Component>& ref : batch) {
      Component* c = ref.Get();
      if (!c) continue;
      // Cleared before the checks below, since StartRunning queues a component again only when
      // this flag is off.
      c->pendingStart_ = false;
      if (c->started_ || !c->running_ || c->destroying_) continue;  // re-queued when it runs again
      c->started_ = true;
      c->Start();
      // A component joins the lists once and stays on them while disabled; RunList passes over it
      // until it runs again.
      if (c->destroying_ || c->onUpdateLists_) continue;
      c->onUpdateLists_ = true;
      const uint32_t hooks = c->type_->hooks;
      if (hooks & kHookUpdate) update_.push_back(c);
      if (hooks & kHookFixedUpdate) fixedUpdate_.push_back(c);
      if (hooks & kHookLateUpdate) lateUpdate_.push_back(c);
    }
  }
}

// --- Destruction ---------------------------------------------------------------------------

void World::Destroy(Object* target, double delaySeconds) {
  if (!target) return;
  if (delaySeconds > 0) {
    // A delayed target is not marked, so it lives on as usual until its time. At time 10 with a
    // delay of 2 it is due at 12.
    destroyQueue_.push_back({target, time_.time() + delaySeconds});
    return;
  }
  if (auto* o = dynamic_cast<GameObject*>(target)) {
    if (o->destroying_) return;
    if (o->template_) {
      Log::Warning("object", "templates cannot be destroyed through the world: '", o->name(), "'");
      return;
    }
    // The whole subtree is marked at once, so its components get no more updates, routines or
    // invokes this frame although they are freed only at its end.
    std::function<void(GameObject&)> mark = [&](GameObject& g) {
      g.destroying_ = true;
      for (auto& c : g.components_) {
        c->destroying_ = true;
        routines_.StopAll(*c);
        invokes_.Cancel(*c);
      }
      for (auto& child : g.children_) mark(*child);
    };
    mark(*o);
  } else if (auto* c = dynamic_cast<Component*>(target)) {
    if (c->destroying_ || !c->gameObject_) return;
    if (c->gameObject_->template_) {
      Log::Warning("object", "a component of the template '", c->name(), "' cannot be destroyed through the world");
      return;
    }
    if (c == c->gameObject_->transform_) {
      Log::Warning("object", "a Transform cannot be destroyed; destroy its object '", c->name(), "'");
      return;
    }
    c->destroying_ = true;
    routines_.StopAll(*c);
    invokes_.Cancel(*c);
  }
  // Minus infinity makes the entry due at the next queue run, whatever the game time is.
  destroyQueue_.push_back({target, -std::numeric_limits<double>::infinity()});
}

void World::ForgetComponent(Component& c) {
  routines_.StopAll(c);
  invokes_.Cancel(c);
  if (!c.onUpdateLists_) return;
  c.onUpdateLists_ = false;
  auto drop = [&](std::vector<Component*>& list) {
    auto it = std::find(list.begin(), list.end(), &c);
    // Nulled rather than erased, because RunList may be going through this very list by index, and
    // an erase would shift the next component past its turn. CompactLists removes the nulls at the
    // end of the frame.
    if (it != list.end()) *it = nullptr;
  };
  const uint32_t hooks = c.type_->hooks;
  if (hooks & kHookUpdate) drop(update_);
  if (hooks & kHookFixedUpdate) drop(fixedUpdate_);
  if (hooks & kHookLateUpdate) drop(lateUpdate_);
  listsDirty_ = true;
}

void World::DestroyComponentNow(Component& c) {
  if (c.running_) {
    c.running_ = false;
    c.OnDisable();
  }
  // A component that never woke gets no OnDestroy.
  if (c.awoken_) c.OnDestroy();
  // Has to come before the erase, which frees the component and would leave dangling pointers in
  // the update lists.
  ForgetComponent(c);
  auto& list = c.gameObject_->components_;
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &c; });
  if (it != list.end()) list.erase(it);
}

void World::DestroyNow(GameObject& object) {
  // Remembers what earlier passes collected, so each pass handles only components that are new and
  // no hook is run twice for one of them.
  std::unordered_set<const Component*> seen;
  std::vector<Ref<Component>> all;
  std::function<void(GameObject&, std::vector<Ref<Component>>&)> collect = [&](GameObject& g,
                                                                              std::vector<Ref<Component>>& out) {
    g.destroying_ = true;
    for (auto& c : g.components_)
      if (seen.insert(c.get()).second) {
        c->destroying_ = true;
        out.push_back(c.get());
      }
    for (auto& child : g.children_) collect(*child, out);
  };
  // The hooks may put new objects or components into the dying tree (a copy made under it in
  // OnDestroy): they go the same way, so nothing freed below is still scheduled anywhere.
  for (int pass = 0; pass < 8; ++pass) {
    std::vector<Ref<Component>> fresh;
    collect(object, fresh);
    if (fresh.empty()) break;
    // All OnDisable calls of a pass come before its first OnDestroy, so components are still whole
    // while their neighbours switch off.
    for (const Ref<Component>& ref : fresh)
      if (Component* c = ref.Get(); c && c->running_) {
        c->running_ = false;
        c->OnDisable();
      }
    for (const Ref<Component>& ref : fresh)
      if (Component* c = ref.Get(); c && c->awoken_ && c != c->gameObject_->transform_) c->OnDestroy();
    all.insert(all.end(), fresh.begin(), fresh.end());
  }
  std::vector<Ref<Component>> late;
  collect(object, late);  // only when the passes ran out: forgotten without hooks
  all.insert(all.end(), late.begin(), late.end());
  for (const Ref<Component>& ref : all)
    if (Component* c = ref.Get()) ForgetComponent(*c);

  // Looked up only now, since the hooks above may have changed the list of siblings.
  auto& siblings = object.parent_ ? object.parent_->children_ : object.scene_->roots_;
  auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& p) { return p.get() == &object; });
  if (it != siblings.end()) siblings.erase(it);  // frees the tree; handles read null from here on
}

void World::ProcessDestroyQueue() {
  // Game time is a sum of frame times: a little slack keeps a delay of exactly N frames from slipping a frame.
  const double now = time_.time() + 1e-7;
  // Hooks run here may destroy more: keep going until nothing due is left.
  for (int pass = 0; pass < 64; ++pass) {
    std::vector<Ref<Object>> due;
    std::vector<PendingDestroy> later;
    for (auto& p : destroyQueue_) {
      if (!p.target) continue;
      if (p.atTime <= now)
        due.push_back(p.target);
      else
        later.push_back(p);
    }
    // Put back before any hook runs, so that what the hooks queue is added to this list and not
    // overwritten.
    destroyQueue_ = std::move(later);
    if (due.empty()) return;
    for (const Ref<Object>& ref : due) {
      Object* target = ref.Get();
      if (!target) continue;
      if (auto* o = dynamic_cast<GameObject*>(target)) {
        // Destroy marks it and queues it again as due at once; the next pass then finds the mark
        // and frees it. A delayed destroy so takes two passes of the same frame.
        if (!o->destroying_) {  // a delayed destroy coming due
          Destroy(o);
          continue;
        }
        DestroyNow(*o);
      } else if (auto* c = dynamic_cast<Component*>(target)) {
        if (!c->destroying_) {
          Destroy(c);
          continue;
        }
        DestroyComponentNow(*c);
      }
    }
  }
  Log::Warning("object", "destruction kept requesting more destruction; the rest waits for the next frame");
}

// --- Copies ------------------------------------------------------------------------------

std::unique_ptr<GameObject> World::CloneTree(const GameObject& source, GameObject* parent, World& world,
                                             std::vector<std::pair<const Object*, Object*>>& map,
                                             std::vector<Component*>& created) {
  std::unique_ptr<GameObject> copy(new GameObject(world, source.name_));
  copy->tag_ = source.tag_;
  copy->layer_ = source.layer_;
  copy->activeSelf_ = source.activeSelf_;
  copy->parent_ = parent;
  Transform* t = copy->transform_;
  t->localPosition_ = source.transform_->localPosition_;
  t->localRotation_ = source.transform_->localRotation_;
  t->localScale_ = source.transform_->localScale_;
  // Each original is paired with its copy, so Instantiate can redirect references afterwards, when
  // the whole tree exists. Parents come before children, which gives created its tree order.
  map.emplace_back(&source, copy.get());
  map.emplace_back(source.transform_, t);
  for (const auto& c : source.components_) {
    // The new object already has a transform, whose values were copied above.
    if (c.get() == source.transform_ || c->destroying_) continue;
    if (!c->type_->clone) {
      Log::Warning("object", "'", source.name_, "': a ", c->type_->name, " cannot be copied; the copy goes without it");
      continue;
    }
    Component* clone = copy->Attach(c->type_->clone(*c), *c->type_);
    map.emplace_back(c.get(), clone);
    created.push_back(clone);
  }
  for (const auto& child : source.children_) {
    if (child->destroying_) continue;
    copy->children_.push_back(CloneTree(*child, copy.get(), world, map, created));
  }
  return copy;
}

GameObject* World::Instantiate(const GameObject& original, Transform* parent) {
  if (parent && parent->gameObject()->template_) {
    Log::Error("object", "cannot instantiate '", original.name(), "' into a template");
    return nullptr;
  }
  // Holds back Awake until references, parent and scene are set; otherwise hooks would see a
  // half-built copy.
  Batch batch(*this);
  std::vector<std::pair<const Object*, Object*>> pairs;
  std::vector<Component*> created;
  std::unique_ptr<GameObject> copy = CloneTree(original, nullptr, *this, pairs, created);

  std::unordered_map<const Object*, Object*> map(pairs.begin(), pairs.end());
  // Only references into the copied tree are redirected; null and objects outside it stay as they
  // are. A copied component that pointed at its own child now points at the copy of that child,
  // but still shares an outside target.
  const RefRemap remap = [&](Object* o) -> Object* {
    auto it = map.find(o);
    return it == map.end() ? o : it->second;
  };
  for (Component* c : created)
    if (c->type_->hasRefs)
      for (const FieldInfo& f : c->type_->fields)
        if (f.remap) f.remap(dynamic_cast<void*>(c), remap);  // the most-derived object, as fields expect

  GameObject* o = copy.get();
  if (!parent && original.parent_) {
    // A copy of a child placed at the root keeps where the original is in the world.
    o->transform_->localPosition_ = original.transform_->position();
    o->transform_->localRotation_ = original.transform_->rotation();
    o->transform_->localScale_ = original.transform_->lossyScale();
  }
  o->SetTemplateRecursive(false);
  if (parent) {
    GameObject* p = parent->gameObject();
    o->parent_ = p;
    o->SetSceneRecursive(p->scene_);
    p->children_.push_back(std::move(copy));
  } else {
    Scene* scene = scenes_->creationScene();
    o->SetSceneRecursive(scene);
    scene->roots_.push_back(std::move(copy));
  }
  // The local values were written straight to the fields, bypassing the setters, so the cached
  // world matrix has to be invalidated here.
  o->transform_->MarkDirty();
  Activate(*o);
  return o;
}

GameObject* World::Instantiate(const GameObject& original, const Vec3& position, const Quat& rotation,
                               Transform* parent) {
  // This outer batch keeps the inner one from waking the copy, so Awake already sees the position
  // and rotation given here.
  Batch batch(*this);
  GameObject* o = Instantiate(original, parent);
  if (o) o->transform()->SetPositionAndRotation(position, rotation);
  return o;
}

// --- Lookup ---------------------------------------------------------------------------------

void World::Walk(bool includeInactive, const std::function<bool(GameObject&)>& visit) const {
  std::function<bool(GameObject&)> walk = [&](GameObject& o) {
    // Returning false skips the whole subtree but lets the search go on; true from visit ends it
    // everywhere.
    if (o.destroying_ || (!includeInactive && !o.activeInHierarchy_)) return false;
    if (visit(o)) return true;
    // By index and with the size read each time, because visit may add children and move the
    // vector's storage.
    for (size_t i = 0; i < o.children_.size(); ++i)
      if (walk(*o.children_[i])) return true;
    return false;
  };
  for (Scene* s : scenes_->loadedScenes())
    for (size_t i = 0; i < s->roots_.size(); ++i)
      if (walk(*s->roots_[i])) return;
}

GameObject* World::Find(std::string_view nameOrPath) const {
  if (nameOrPath.find('/') != std::string_view::npos) {
    std::string_view path = nameOrPath;
    // A leading slash is optional: "/A/B" is looked up as "A/B". The path holds at least one
    // character here, so front() is valid.
    if (path.front() == '/') path.remove_prefix(1);
    for (Scene* s : scenes_->loadedScenes())
      if (GameObject* o = s->Find(path); o && o->activeInHierarchy()) return o;
    return nullptr;
  }
  GameObject* found = nullptr;
  Walk(false, [&](GameObject& o) {
    // Hidden objects are passed over, and the walk goes on to a later one of the same name.
    if (o.name_ == nameOrPath && !o.hideAndDontSave_) found = &o;
    return found != nullptr;
  });
  return found;
}

GameObject* World::FindWithTag(std::string_view tag) const {
  GameObject* found = nullptr;
  Walk(false, [&](GameObject& o) {
    if (o.tag_ == tag) found = &o;
    return found != nullptr;
  });
  return found;
}

std::vector<GameObject*> World::FindGameObjectsWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  Walk(false, [&](GameObject& o) {
    if (o.tag_ == tag) out.push_back(&o);
    return false;
  });
  return out;
}

// --- Frame loop -------------------------------------------------------------------------------

void World::RunList(std::vector<Component*>& list, void (Component::*hook)()) {
  // Index loop: the list may only gain nulls while it runs (removals), never move.
  for (size_t i = 0; i < list.size(); ++i) {
    Component* c = list[i];
    if (c && c->running_ && !c->destroying_) (c->*hook)();
  }
}

void World::CompactLists() {
  if (!listsDirty_) return;
  std::erase(update_, nullptr);
  std::erase(fixedUpdate_, nullptr);
  std::erase(lateUpdate_, nullptr);
  listsDirty_ = false;
}

void World::Tick(double realDeltaSeconds) {
  const double real = realDeltaSeconds > 0 ? realDeltaSeconds : 0;
  // A long stall is cut to the maximum, while realtime_ still gets all of it. With a maximum of
  // 0.1 and a time scale of 0.5, a frame of 0.5 s gives an unscaled delta of 0.1 and a game delta
  // of 0.05.
  const double unscaled = std::min(real, time_.maximumDeltaTime_);
  ++time_.frameCount_;
  time_.realtime_ += real;
  time_.unscaledDeltaTime_ = unscaled;
  time_.unscaledTime_ += unscaled;
  time_.deltaTime_ = unscaled * time_.timeScale_;
  time_.time_ += time_.deltaTime_;

  mainThread_.Drain();
  // Runs before the fixed steps, so that no component gets a FixedUpdate ahead of its Start.
  ProcessPendingStarts();

  time_.fixedAccumulator_ += time_.deltaTime_;
  const double step = time_.fixedDeltaTime_;
  // Runs as many whole steps as fit and carries the rest over: 0.05 with a step of 0.02 gives two
  // steps and leaves 0.01. The small tolerance keeps rounding from delaying a step that is just
  // complete.
  while (time_.fixedAccumulator_ + 1e-9 >= step) {
    time_.fixedAccumulator_ -= step;
    time_.fixedTime_ += step;
    time_.inFixedStep_ = true;
    RunList(fixedUpdate_, &Component::FixedUpdate);
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i].second->FixedStep(step);
    time_.inFixedStep_ = false;
  }

  // Components enabled during the fixed steps get their Start before the first Update.
  ProcessPendingStarts();
  RunList(update_, &Component::Update);
  invokes_.Run();
  routines_.Resume();
  // By index: a system's hook may add another system.
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i].second->Update(time_.deltaTime_);
  RunList(lateUpdate_, &Component::LateUpdate);
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i].second->LateUpdate();

  scenes_->Tick();
  ProcessDestroyQueue();
  scenes_->FreeDying();
  // Must stay behind the last RunList of the frame, since it moves the entries.
  CompactLists();
  frameEnded.Raise();
}

void World::SendToRunning(void (Component::*hook)(bool), bool value) {
  // Collected first: a handler may change the tree.
  std::vector<Ref<Component>> targets;
  Walk(false, [&](GameObject& o) {
    for (auto& c : o.components_)
      if (c->running_) targets.push_back(c.get());
    return false;
  });
  // A handler may have freed, stopped or destroyed a later target, so each is checked again just
  // before its call.
  for (const auto& ref : targets)
    if (Component* c = ref.Get(); c && c->running_ && !c->destroying_) (c->*hook)(value);
}

void World::SendApplicationFocus(bool hasFocus) { SendToRunning(&Component::OnApplicationFocus, hasFocus); }

void World::SendApplicationPause(bool paused) { SendToRunning(&Component::OnApplicationPause, paused); }

}  // namespace engine
