/*
 * Runs a world of scenes, objects and components, with Frame driving its clock, steps, destroys
 * and scene switches in a fixed order. Every registered component has a slot in `components_`, in
 * creation order, and under that slot a bit for each kind of step, so a step visits just the
 * components that need it. Removal runs the hooks and marks the object or component; its memory
 * stays until Compact, which also moves the slots and so must not run while something walks the
 * components. Destroy queues its requests, and scene changes asked for inside a frame wait for
 * that frame's end.
 */
#include "engine/core/world.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/core/component.h"
#include "engine/core/log.h"

namespace engine {
namespace {

World*& CurrentWorld() {
  static World* current = nullptr;
  return current;
}

const FrameTime kNoTime{};

}  // namespace

const FrameTime& Time() {
  World* w = CurrentWorld();
  return w ? w->time() : kNoTime;
}

// Worlds nest: the newest is the current one and its destructor brings back the one before, so
// they must be destroyed in the reverse order of their making.
World::World() : previous_(CurrentWorld()) {
  CurrentWorld() = this;
}

World::~World() {
  UnloadAll();
  CurrentWorld() = previous_;
}

// Goes by index because a removal hook may add a scene, which can move the vector's storage.
// `persistent_` is cleared before Compact, which would otherwise keep that scene, and
// `needsCompact_` makes Compact run however few things were removed.
void World::UnloadAll() {
  pendingLoads_.clear();
  pendingUnloads_.clear();
  for (size_t i = 0; i < scenes_.size(); ++i)
    if (scenes_[i]->loaded_) UnloadNow(*scenes_[i]);
  RunDestroys();
  persistent_ = nullptr;
  needsCompact_ = true;
  Compact();
}

World* World::Current() {
  return CurrentWorld();
}

bool World::IsLive(const Component& c, bool includeInactive) {
  return !c.removed_ && (includeInactive || c.isActiveAndEnabled());
}

// --- objects ---------------------------------------------------------------------------------

Scene& World::activeScene() {
  if (!active_ || !active_->loaded_) active_ = &CreateScene("Untitled");
  return *active_;
}

Scene& World::PersistentScene() {
  if (!persistent_) {
    // Added here and not through CreateScene, which would make it the active scene when no other
    // is loaded.
    scenes_.push_back(std::make_unique<Scene>(*this, "DontDestroyOnLoad", -1));
    persistent_ = scenes_.back().get();
  }
  return *persistent_;
}

Object& World::CreateObject(std::string name, Object* parent, Scene* scene) {
  // A parent decides the scene, even against `scene`; then come the argument, the scene being
  // built and the active one. The last is asked for last because activeScene may create a scene.
  Scene& target = parent      ? parent->scene()
                  : scene     ? *scene
                  : building_ ? *building_
                              : activeScene();
  target.owned_.push_back(std::make_unique<Object>(*this, target, std::move(name)));
  Object& object = *target.owned_.back();
  if (parent) {
    object.parent_ = parent;
    parent->children_.push_back(&object);
    parent->TouchTree();
    // A child made under an inactive parent starts inactive, so its components are created but not
    // activated.
    object.activeInHierarchy_ = parent->activeInHierarchy_;
  } else {
    target.roots_.push_back(&object);
  }
  return object;
}

Object& World::Instantiate(const Template& t, Object* parent) {
  BeginBuild();
  Object& root = CreateObject(t.name, parent);
  if (t.build) t.build(root);
  EndBuild();
  return root;
}

Object& World::Instantiate(const Template& t, Object* parent, Vec3 position) {
  BeginBuild();
  Object& root = CreateObject(t.name, parent);
  if (t.build) t.build(root);
  // Set before EndBuild, so OnCreate hooks already find the object at its final position, unless
  // an outer build still holds them back further.
  root.transform().SetPosition(position);
  EndBuild();
  return root;
}

void World::Register(Component& c) {
  c.sequence_ = nextSequence_++;
  c.slot_ = static_cast<std::uint32_t>(components_.size());
  components_.push_back(&c);
  SizeSteps(components_.size(), false);
  for (int kind = 0; kind < static_cast<int>(steps_.size()); ++kind) SetStep(kind, c.slot_, false);
  // Inside a build the hooks wait in `buildQueue_` for the outermost EndBuild; outside one they
  // run before Register returns.
  if (buildDepth_ > 0) {
    buildQueue_.push_back(&c);
  } else {
    RunCreate(c);
    RefreshActivation(c);
  }
}

// Lists the components that pass `test`, adding the new ones at each call. `recentTypes_` is a
// small cache picked by the address of the type, and it keeps pointers into `typeIndex_`, whose
// entries must therefore stay where they are. A component removed after it was listed stays in the
// list until Compact, so callers have to check for that.
const World::TypeList& World::Indexed(const std::type_info& type, TypeTest test) const {
  auto& recent = recentTypes_[(reinterpret_cast<std::uintptr_t>(&type) >> 4) % recentTypes_.size()];
  if (recent.first != &type) recent = {&type, &typeIndex_[&type]};
  TypeIndex& index = *recent.second;
  // With `seen` at 7 and sequences 3, 7 and 9 in the list, the newest is past 7, so the search
  // below starts at 9. If 7 were the newest, the list would be returned as it is.
  if (components_.empty() || components_.back()->sequence_ <= index.seen) return index.items;
  // The components are in creation order: only those made since the last look are new.
  auto from =
      std::upper_bound(components_.begin(), components_.end(), index.seen,
                       [](std::uint64_t seen, const Component* c) { return seen < c->sequence_; });
  for (auto it = from; it != components_.end(); ++it)
    if (!(*it)->removed_)
      if (void* t = test(*it)) index.items.emplace_back(*it, t);
  if (!components_.empty()) index.seen = std::max(index.seen, components_.back()->sequence_);
  return index.items;
}

// The bit stays set until Frame finds the component with no invokes and no routines left.
void World::Schedule(Component& c) {
  SetStep(kScheduled, c.slot_, true);
}

// A component gets its step bits only once it has started, so no tick comes before OnFirstFrame.
// Kinds noted in `emptySteps_` stay off through later activations. The scheduled bit is not
// touched here.
void World::UpdateSteps(Component& c) {
  const bool running = c.active_ && c.started_ && !c.removed_;
  for (int kind : {kPhysicsTick, kTick, kLateTick})
    SetStep(kind, c.slot_, running && !(c.emptySteps_ & (1u << kind)));
}

void World::SizeSteps(size_t count, bool shrunk) {
  ++stepChanges_;
  // One bit a component, and in the summary one bit a word: 130 components take 3 words and 1
  // summary word. After a shrink to 130, 130 % 64 is 2, so the mask is 3 and keeps the two low
  // bits of the last word. A count of 0 skips the mask, as there is no last word then.
  const size_t words = (count + 63) / 64;
  for (int kind = 0; kind < static_cast<int>(steps_.size()); ++kind) {
    std::vector<std::uint64_t>& bits = steps_[kind];
    std::vector<std::uint64_t>& summary = stepWords_[kind];
    if (!shrunk) {
      bits.resize(words);
      summary.resize((words + 63) / 64);
      continue;
    }
    bits.resize(words);
    // Clear the bits past the last component (left over from the moved ones).
    if (count % 64) bits.back() &= (std::uint64_t{1} << (count % 64)) - 1;
    summary.assign((words + 63) / 64, 0);
    for (size_t w = 0; w < words; ++w)
      if (bits[w]) summary[w >> 6] |= std::uint64_t{1} << (w & 63);
  }
}

// Finds the first set bit in the words after `w`, or gives `n`. With `w` 0 and component 200 the
// next one set, the summary shows word 3 (192 to 255), whose lowest bit is 8, and 192 + 8 is 200.
size_t World::NextStepAfter(int kind, size_t w, size_t n) const {
  const std::vector<std::uint64_t>& words = steps_[kind];
  const std::vector<std::uint64_t>& summary = stepWords_[kind];
  for (;;) {
    // The next word with a bit set, 64 words at a time.
    const size_t next = w + 1;
    size_t s = next >> 6;
    if (s >= summary.size()) return n;
    std::uint64_t marks = summary[s] & (~std::uint64_t{0} << (next & 63));
    while (!marks) {
      if (++s >= summary.size()) return n;
      marks = summary[s];
    }
    w = (s << 6) + static_cast<size_t>(std::countr_zero(marks));
    // The callers here take `n` when their walk begins. Bits at or past it belong to components
    // made since, so they count as the end, here and in the `min` below.
    if (w >= words.size() || (w << 6) >= n) return n;
    // A summary mark only says that its word may have bits; when the word turns out to be 0, the
    // search goes on after it.
    if (const std::uint64_t bits = words[w])
      return std::min(n, (w << 6) + static_cast<size_t>(std::countr_zero(bits)));
  }
}

void World::EndBuild() {
  // An inner build leaves its components queued for the outermost one, so hooks run when the whole
  // tree stands. The queue is swapped out first because a hook may build again and fill
  // `buildQueue_` while this loop runs. Each component is created and activated before the next
  // one is created.
  if (--buildDepth_ > 0) return;
  std::vector<Component*> queue;
  queue.swap(buildQueue_);
  for (Component* c : queue) {
    RunCreate(*c);
    RefreshActivation(*c);
  }
}

void World::RunCreate(Component& c) {
  if (c.created_ || c.removed_) return;
  // Set before the hook, so a call that comes back here from inside OnCreate does not run it
  // twice.
  c.created_ = true;
  c.OnCreate();
}

void World::RefreshActivation(Component& c) {
  if (!c.created_ || c.removed_) return;
  // Active means enabled and under an active object. The hooks run on a change alone, so calling
  // this again with nothing changed does nothing.
  const bool want = c.enabled_ && c.object_->activeInHierarchy_;
  if (want && !c.active_) {
    c.active_ = true;
    UpdateSteps(c);
    // `startQueued_` keeps a component that is switched off and on again before its first frame
    // from being queued twice.
    if (!c.started_ && !c.startQueued_) {
      c.startQueued_ = true;
      startQueue_.push_back(&c);
    }
    c.OnActivate();
  } else if (!want && c.active_) {
    c.active_ = false;
    UpdateSteps(c);
    c.OnDeactivate();
    // Disabling the component alone leaves its routines running; they stop when its object is
    // inactive in the hierarchy.
    if (!c.object_->activeInHierarchy_) c.StopAllRoutines();
  }
}

void World::Destroy(Object& object) {
  if (object.removed_ || object.destroyRequested_) return;
  object.destroyRequested_ = true;
  destroyQueue_.emplace_back(&object);
}

void World::Destroy(Component& component) {
  if (component.removed_) return;
  // Asking twice does no harm, since RemoveComponentNow returns at once for a component already
  // removed.
  componentDestroyQueue_.emplace_back(&component);
}

void World::DestroyImmediate(Object& object) {
  RemoveNow(object);
}

void World::RemoveComponentNow(Component& c) {
  if (c.removed_) return;
  if (c.active_) {
    c.active_ = false;
    c.OnDeactivate();
  }
  // Set after OnDeactivate and before OnRemove: a hook that tries to remove the component again
  // from OnRemove finds it gone. The slot stays taken until Compact, so indices held by a running
  // step still point at the right component. OnRemove is skipped for a component whose OnCreate
  // never ran.
  c.removed_ = true;
  c.object_->ForgetFound();
  if (c.created_) c.OnRemove();
  c.StopAllRoutines();
  c.invokes_.clear();
  HandleTable::Release(c.handle_);
  for (int kind = 0; kind < static_cast<int>(steps_.size()); ++kind) SetStep(kind, c.slot_, false);
  ++removedSinceCompact_;
}

void World::RemoveNow(Object& object) {
  if (object.removed_) return;
  // Marked first, so a hook that destroys the same object again ends at the check above.
  object.removed_ = true;
  std::vector<Component*> own;
  for (auto& c : object.components_) own.push_back(c.get());
  for (Component* c : own) RemoveComponentNow(*c);
  // A copy, because each child removed takes itself out of `children_`. The object's own
  // components go before its children, and the object leaves its parent's list last.
  std::vector<Object*> kids = object.children_;
  for (Object* child : kids) RemoveNow(*child);
  auto& list = object.parent_ ? object.parent_->children_ : object.scene_->roots_;
  list.erase(std::remove(list.begin(), list.end(), &object), list.end());
  if (object.parent_) object.parent_->TouchTree();
  object.activeInHierarchy_ = false;
  HandleTable::Release(object.handle_);
  ++removedSinceCompact_;
}

// Moves the whole tree that `object` belongs to, from its root down, since children live in their
// parent's scene. Only the ownership changes hands: the objects keep their addresses, so pointers
// to them and the links between parents and children stay good.
void World::DontDestroyOnLoad(Object& object) {
  Object* root = &object;
  while (root->parent_) root = root->parent_;
  Scene& keep = PersistentScene();
  if (root->scene_ == &keep) return;
  Scene& from = *root->scene_;
  from.roots_.erase(std::remove(from.roots_.begin(), from.roots_.end(), root), from.roots_.end());
  std::vector<Object*> stack{root};
  while (!stack.empty()) {
    Object* o = stack.back();
    stack.pop_back();
    auto it = std::find_if(from.owned_.begin(), from.owned_.end(),
                           [&](const std::unique_ptr<Object>& p) { return p.get() == o; });
    if (it != from.owned_.end()) {
      keep.owned_.push_back(std::move(*it));
      from.owned_.erase(it);
    }
    o->scene_ = &keep;
    for (Object* c : o->children_) stack.push_back(c);
  }
  keep.roots_.push_back(root);
}

// Gives the first match in scene order, passing over inactive objects; it compares names one by
// one, so its cost grows with the number of objects.
Object* World::FindObject(const std::string& name) const {
  for (const auto& scene : scenes_) {
    if (!scene->loaded_) continue;
    for (const auto& o : scene->owned_)
      if (!o->removed_ && o->activeInHierarchy_ && o->name_ == name) return o.get();
  }
  return nullptr;
}

// --- scenes ----------------------------------------------------------------------------------

Scene& World::CreateScene(std::string name, int buildIndex) {
  scenes_.push_back(std::make_unique<Scene>(*this, std::move(name), buildIndex));
  Scene& scene = *scenes_.back();
  if (!active_ || !active_->loaded_) active_ = &scene;
  return scene;
}

Scene* World::FindScene(const std::string& name) const {
  for (const auto& scene : scenes_)
    if (scene->loaded_ && scene->name_ == name) return scene.get();
  return nullptr;
}

std::vector<Scene*> World::scenes() const {
  std::vector<Scene*> out;
  for (const auto& scene : scenes_)
    if (scene->loaded_ && scene.get() != persistent_) out.push_back(scene.get());
  return out;
}

bool World::LoadScene(const std::string& name, LoadMode mode) {
  if (!SceneRegistry::Find(name)) {
    LogError("Scene '" + name + "' is not registered");
    return false;
  }
  auto state = std::make_shared<SceneLoad>();
  state->name = name;
  // Due in the current frame: asked for inside a frame, the load runs at that frame's end; outside
  // one, it runs before this returns.
  pendingLoads_.push_back({state, mode, time_.frameCount});
  if (!inFrame_) RunSceneSwitches();
  return true;
}

bool World::LoadScene(int buildIndex, LoadMode mode) {
  const SceneRegistry::Entry* entry = SceneRegistry::Find(buildIndex);
  if (!entry) {
    LogError("No scene has build index " + std::to_string(buildIndex));
    return false;
  }
  return LoadScene(entry->name, mode);
}

std::shared_ptr<SceneLoad> World::LoadSceneAsync(const std::string& name, LoadMode mode) {
  if (!SceneRegistry::Find(name)) {
    LogError("Scene '" + name + "' is not registered");
    return nullptr;
  }
  auto state = std::make_shared<SceneLoad>();
  state->name = name;
  // Asked for in frame 10 with `backgroundFrames` 3, the load is due at the end of frame 13. A
  // setting of 0 or less counts as 1, so the caller gets the state before the scene is built.
  pendingLoads_.push_back({state, mode, time_.frameCount + std::max(1, backgroundFrames)});
  return state;
}

void World::UnloadScene(const std::string& name) {
  pendingUnloads_.push_back(name);
  if (!inFrame_) RunSceneSwitches();
}

void World::BuildScene(Scene& scene, const SceneBuilder& builder) {
  Scene* outer = building_;
  building_ = &scene;
  BeginBuild();
  if (builder) builder(scene);
  // `building_` is still set while the hooks run, so objects they make without a parent or scene
  // also land in this scene. The outer value comes back afterwards, for builds inside builds.
  EndBuild();
  building_ = outer;
}

void World::UnloadNow(Scene& scene) {
  if (!scene.loaded_) return;
  // A copy, because RemoveNow takes each root out of `roots_`.
  std::vector<Object*> roots = scene.roots_;
  for (Object* root : roots) RemoveNow(*root);
  scene.loaded_ = false;
  if (active_ == &scene) active_ = nullptr;
  needsCompact_ = true;
}

void World::RunSceneSwitches() {
  // Unloads go before loads, so a scene can be unloaded and loaded afresh in one turn. Both lists
  // are emptied before they are walked, and what hooks ask for meanwhile gathers in the new ones
  // for a later turn.
  for (const std::string& name : std::exchange(pendingUnloads_, {}))
    if (Scene* scene = FindScene(name)) UnloadNow(*scene);

  std::vector<PendingLoad> waiting;
  for (PendingLoad& load : std::exchange(pendingLoads_, {})) {
    if (load.dueFrame > time_.frameCount || !load.state->allowSceneActivation) {
      // A load held back by `allowSceneActivation` shows 0.9, even before it is due; one that is
      // just waiting for its frame shows 0.5.
      load.state->progress = load.state->allowSceneActivation ? 0.5f : 0.9f;
      waiting.push_back(std::move(load));
      continue;
    }
    // Looked up again because the registry may have changed since the request. A missing scene is
    // marked done as well as failed, so code waiting for `isDone` does not wait forever.
    const SceneRegistry::Entry* entry = SceneRegistry::Find(load.state->name);
    if (!entry) {
      load.state->failed = true;
      load.state->isDone = true;
      continue;
    }
    if (load.mode == LoadMode::Single) {
      for (auto& scene : scenes_)
        if (scene->loaded_ && scene.get() != persistent_) UnloadNow(*scene);
    }
    Scene& scene = CreateScene(entry->name, entry->buildIndex);
    if (load.mode == LoadMode::Single) active_ = &scene;
    BuildScene(scene, entry->builder);
    load.state->progress = 1;
    load.state->isDone = true;
  }
  // Loads asked for while building wait for their own turn.
  for (PendingLoad& load : pendingLoads_) waiting.push_back(std::move(load));
  pendingLoads_ = std::move(waiting);
  // Inside a frame, Frame calls Compact itself right after this.
  if (!inFrame_) Compact();
}

// --- the frame -------------------------------------------------------------------------------

void World::RunFirstFrames() {
  // Repeats until the queue stays empty, so components activated by a first-frame hook get their
  // own first frame in the same round, before Tick.
  while (!startQueue_.empty()) {
    std::vector<Component*> queue;
    queue.swap(startQueue_);
    for (Component* c : queue) {
      c->startQueued_ = false;
      // One switched off before its first frame is dropped here; with `startQueued_` cleared, its
      // next activation queues it again.
      if (c->removed_ || !c->active_ || c->started_) continue;
      c->started_ = true;
      UpdateSteps(*c);
      c->OnFirstFrame();
    }
  }
}

void World::RunDestroys() {
  // Removal hooks may ask for more destroys, so this goes on until both queues are empty.
  while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
    for (Ref<Component>& ref : std::exchange(componentDestroyQueue_, {}))
      if (Component* c = ref.get()) RemoveComponentNow(*c);
    for (Ref<Object>& ref : std::exchange(destroyQueue_, {}))
      if (Object* o = ref.get()) RemoveNow(*o);
  }
}

void World::Compact() {
  // Removed components and objects count together. With 800 components the limit is 64 + 100, so
  // the 165th removal brings a compaction, unless `needsCompact_` asks for one sooner.
  if (!needsCompact_ && removedSinceCompact_ <= 64 + static_cast<int>(components_.size() / 8))
    return;
  needsCompact_ = false;
  removedSinceCompact_ = 0;
  // The kept components close up in their old order, which the search by sequence in Indexed
  // depends on.
  size_t kept = 0;
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i];
    if (c->removed_) continue;
    c->slot_ = static_cast<std::uint32_t>(kept);
    components_[kept] = c;
    // Bits move down only (kept <= i), so the bit of `kept` is written after it was read.
    for (int kind = 0; kind < static_cast<int>(steps_.size()); ++kind)
      SetStep(kind, kept, steps_[kind][i >> 6] >> (i & 63) & 1);
    ++kept;
  }
  components_.resize(kept);
  SizeSteps(kept, true);
  for (auto& [type, index] : typeIndex_)
    std::erase_if(index.items, [](const auto& item) { return item.first->removed_; });
  // The type lists and this queue hold plain pointers and read `removed_` through them, so they
  // are cleared before the owners below free the components.
  std::erase_if(startQueue_, [](Component* c) { return c->removed_; });
  for (auto& scene : scenes_) {
    for (auto& o : scene->owned_)
      if (!o->removed_) std::erase_if(o->components_, [](const auto& c) { return c->removed_; });
    std::erase_if(scene->owned_, [](const auto& o) { return o->removed_; });
  }
  std::erase_if(scenes_, [this](const auto& s) { return !s->loaded_ && s.get() != persistent_; });
  // A scene that a removal hook made while everything was unloading goes too.
}

// Runs one kind of step in creation order. `n` is fixed at the start, so components made by a step
// wait for the next walk.
template <class Step>
void World::RunSteps(int kind, Step step) {
  const size_t n = components_.size();
  size_t i = NextStep(kind, 0, n);
  size_t next = NextStep(kind, i + 1, n);
  while (i < n) {
    // The components lie scattered in memory: while this one runs, the next one and its object
    // are brought in, and the one after it starts coming (only hints).
    const size_t later = NextStep(kind, next + 1, n);
    if (next < n) {
      const Component* soon = components_[next];
      const auto* bytes = reinterpret_cast<const char*>(soon);
      for (int line = 1; line < 6; ++line) __builtin_prefetch(bytes + 64 * line);
      const auto* object = reinterpret_cast<const char*>(soon->object_);
      for (int line = 0; line < 3; ++line) __builtin_prefetch(object + 64 * line);
      if (later < n) __builtin_prefetch(components_[later]);
    }
    const std::uint64_t changes = stepChanges_;
    Component* c = components_[i];
    if (!c->removed_ && c->started_ && c->active_) {
      // Cleared before the step and read after it: a step that leaves it set loses its bit, and
      // `emptySteps_` keeps UpdateSteps from setting that bit again.
      c->emptyStep_ = false;
      step(*c);
      if (c->emptyStep_) {
        c->emptySteps_ |= static_cast<std::uint8_t>(1u << kind);
        SetStep(kind, i, false);
      }
    }
    // The next to run is the one found before, unless the step switched steps on or off.
    if (stepChanges_ == changes) {
      i = next;
      next = later;
    } else {
      // The bits may have changed anywhere after `i`, so both places found ahead are dropped and
      // looked up again.
      i = NextStep(kind, i + 1, n);
      next = NextStep(kind, i + 1, n);
    }
  }
}

void World::Frame(float realSeconds) {
  inFrame_ = true;
  // Whatever the clock or a setting says, a frame steps a finite time of at most
  // `maximumDeltaTime` × kMaxTimeScale, in a bounded number of fixed steps.
  const float maximum = std::isfinite(time_.maximumDeltaTime)
                            ? std::clamp(time_.maximumDeltaTime, 0.0f, kMaxFrameSeconds)
                            : kMaxFrameSeconds;
  const float unscaled = std::isfinite(realSeconds) ? std::clamp(realSeconds, 0.0f, maximum) : 0;
  const float timeScale =
      time_.timeScale >= 0 ? std::min(time_.timeScale, kMaxTimeScale) : 0;  // NaN counts as 0
  // With `maximum` 0.25 and `timeScale` 0.5, a real 0.4 s counts as 0.25 unscaled and 0.125
  // scaled.
  const float scaled = unscaled * timeScale;
  time_.unscaledDeltaTime = unscaled;
  time_.deltaTime = scaled;
  time_.time += scaled;
  time_.unscaledTime += unscaled;
  ++time_.frameCount;

  if (inputStep_) inputStep_();

  // Fixed steps read the fixed frame time. A fixed step too short to count, or more steps than
  // a frame may take, would stall the frame: the fixed clock then skips ahead.
  if (!(time_.fixedDeltaTime >= kMinFixedStep)) time_.fixedDeltaTime = kMinFixedStep;
  // From 0 with steps of 0.02 and the world at 0.05, two steps run and the remaining 0.01 waits
  // for a later frame. The small slack lets a step through that float rounding puts just past the
  // time.
  for (int steps = 0; time_.fixedTime + time_.fixedDeltaTime <= time_.time + 1e-6f; ++steps) {
    if (steps == kMaxFixedStepsPerFrame) {
      time_.fixedTime = time_.time;
      break;
    }
    time_.fixedTime += time_.fixedDeltaTime;
    time_.deltaTime = time_.fixedDeltaTime;
    RunSteps(kPhysicsTick, [](Component& c) { c.PhysicsTick(); });
  }
  // Puts back the frame's own delta, which the fixed steps replaced.
  time_.deltaTime = scaled;

  // After the fixed steps and before Tick, so a component activated since the last frame gets its
  // first frame, then Tick, and no PhysicsTick until a later frame.
  RunFirstFrames();

  RunSteps(kTick, [](Component& c) { c.Tick(); });

  const size_t n = components_.size();
  for (size_t i = NextStep(kScheduled, 0, n); i < n; i = NextStep(kScheduled, i + 1, n)) {
    Component* c = components_[i];
    if (c->removed_) continue;
    // Invokes and routines can remove their own component, so `removed_` is checked again after
    // each.
    if (!c->invokes_.empty()) c->RunDueInvokes(time_.time);
    if (!c->removed_ && !c->routines_.empty()) c->StepRoutines();
    if (!c->removed_ && c->invokes_.empty() && c->routines_.empty()) SetStep(kScheduled, i, false);
  }

  RunSteps(kLateTick, [](Component& c) { c.LateTick(); });

  // The steps are over, so objects can go and scenes can change. Compact comes last and clears up
  // after both.
  RunDestroys();
  RunSceneSwitches();
  Compact();
  // Cleared before rendering and sound, so a scene change asked for there runs at once.
  inFrame_ = false;

  if (renderStep_) renderStep_();
  if (audioStep_) audioStep_();
}

void World::SetAppPaused(bool paused) {
  // Goes by index because a hook may create components and so move the vector's storage; those are
  // visited too.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i];
    if (!c->removed_ && c->active_) c->OnAppPause(paused);
  }
}

void World::Quit() {
  if (quitting_) return;
  // Set before the hooks, so a Quit called from OnAppQuit returns at once.
  quitting_ = true;
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i];
    if (!c->removed_ && c->created_) c->OnAppQuit();
  }
}

}  // namespace engine
