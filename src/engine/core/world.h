// The world runs the frame: it owns the loaded scenes and every object in them, and calls the
// components' hooks in a fixed order.
//
// A frame (`Frame(seconds)`):
//   1. input dispatch (the input step a backend or the event system installs)
//   2. fixed steps: PhysicsTick, 0.02 s each, as many as are due
//   3. first-frame hooks of components that became active
//   4. every Tick, in creation order
//   5. routines and delayed calls
//   6. every LateTick
//   7. deferred destroys (OnRemove, then free)
//   8. scene loads and unloads that became due
//   9. render, then the after-render callbacks
//  10. audio
// Only components whose OnFirstFrame has run get PhysicsTick, Tick and LateTick.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/template.h"
#include "engine/core/time.h"
#include "engine/math/vec.h"

namespace engine {

class Component;

enum class LoadMode { Single, Additive };

class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The world of this process (the last one made that still exists); nullptr when none.
  static World* Current();

  // The bounds of one frame's step: the longest real frame, the fastest time scale, the
  // shortest fixed step and the most fixed steps one frame runs.
  static constexpr float kMaxFrameSeconds = 1;
  static constexpr float kMaxTimeScale = 16;
  static constexpr float kMinFixedStep = 0.001f;
  static constexpr int kMaxFixedStepsPerFrame = 64;

  FrameTime& time() { return time_; }
  const FrameTime& time() const { return time_; }

  // Runs one frame that took `realSeconds` of real time.
  void Frame(float realSeconds);

  // --- objects ---
  // Makes an empty object under `parent` (or a root of `scene`, default the active scene).
  Object& CreateObject(std::string name, Object* parent = nullptr, Scene* scene = nullptr);
  // Builds a template under `parent` (a root of the active scene when none), keeping the
  // position the template gives, or at a world position.
  Object& Instantiate(const Template& t, Object* parent = nullptr);
  Object& Instantiate(const Template& t, Object* parent, Vec3 position);
  // Destroys at the end of the frame (with children).
  void Destroy(Object& object);
  void Destroy(Component& component);
  // Destroys now: OnRemove runs and handles read as none at once; memory is freed at the end
  // of the frame so that running loops stay safe.
  void DestroyImmediate(Object& object);
  // Keeps a root object (and its tree) across single scene loads.
  void DontDestroyOnLoad(Object& object);
  // The first object with that name that is active in the hierarchy.
  Object* FindObject(const std::string& name) const;
  // Every live component of type T on active objects, in creation order.
  template <class T>
  std::vector<T*> FindAll(bool includeInactive = false) const {
    std::vector<T*> out;
    const auto& all = Indexed(typeid(T), [](Component* c) -> void* { return ComponentCast<T>(c); });
    for (const auto& [c, t] : all)
      if (IsLive(*c, includeInactive)) out.push_back(static_cast<T*>(t));
    return out;
  }
  template <class T>
  T* FindFirst(bool includeInactive = false) const {
    const auto& all = Indexed(typeid(T), [](Component* c) -> void* { return ComponentCast<T>(c); });
    for (const auto& [c, t] : all)
      if (IsLive(*c, includeInactive)) return static_cast<T*>(t);
    return nullptr;
  }

  // --- scenes ---
  // Loads a registered scene at the end of this frame. False when no such scene exists.
  bool LoadScene(const std::string& name, LoadMode mode = LoadMode::Single);
  bool LoadScene(int buildIndex, LoadMode mode = LoadMode::Single);
  // Loads in the background: the scene is built `backgroundFrames` frames later while the
  // loaded scenes keep running; nullptr when no such scene exists.
  std::shared_ptr<SceneLoad> LoadSceneAsync(const std::string& name,
                                            LoadMode mode = LoadMode::Single);
  // Unloads every scene, the kept objects too, at once (end of a run).
  void UnloadAll();
  // Unloads a loaded scene at the end of this frame (OnRemove of all its objects).
  void UnloadScene(const std::string& name);
  // Makes an empty scene at once (tests and tools).
  Scene& CreateScene(std::string name, int buildIndex = -1);
  Scene* FindScene(const std::string& name) const;
  std::vector<Scene*> scenes() const;
  // The scene new objects go to (made empty on first use when none is loaded).
  Scene& activeScene();
  void SetActiveScene(Scene& scene) { active_ = &scene; }
  // Frames a background load takes (at least 1).
  int backgroundFrames = 2;

  // --- application ---
  void SetAppPaused(bool paused);
  // Sends OnAppQuit and marks the world as quitting.
  void Quit();
  bool quitting() const { return quitting_; }

  // --- host steps ---
  void SetInputStep(std::function<void()> step) { inputStep_ = std::move(step); }
  void SetRenderStep(std::function<void()> step) { renderStep_ = std::move(step); }
  void SetAudioStep(std::function<void()> step) { audioStep_ = std::move(step); }

 private:
  friend class Object;
  friend class Component;

  struct PendingLoad {
    std::shared_ptr<SceneLoad> state;
    LoadMode mode;
    int dueFrame;
  };

  static bool IsLive(const Component& c, bool includeInactive);
  // Every component of a type (with its pointer as that type) in creation order, removed
  // ones too until they are freed. Kept per type and brought up to date with the components
  // made since the last look, so that asking for every renderer or collider in each frame
  // does not ask the type of every component.
  using TypeTest = void* (*)(Component*);
  using TypeList = std::vector<std::pair<Component*, void*>>;
  const TypeList& Indexed(const std::type_info& type, TypeTest test) const;
  void Register(Component& c);
  void BeginBuild() { ++buildDepth_; }
  void EndBuild();
  void RunCreate(Component& c);
  void RefreshActivation(Component& c);
  void RefreshTree(Object& root);
  void RemoveNow(Object& object);
  void RemoveComponentNow(Component& c);
  void RunFirstFrames();
  void RunDestroys();
  void RunSceneSwitches();
  void BuildScene(Scene& scene, const SceneBuilder& builder);
  void UnloadNow(Scene& scene);
  void Compact();
  Scene& PersistentScene();
  // Marks a component that has routines or delayed calls to run.
  void Schedule(Component& c);
  // Brings a component's step flags in line with whether it is started and active.
  void UpdateSteps(Component& c);
  // Calls `step` on every started, active component whose class has it, in creation order.
  template <class Step>
  void RunSteps(int kind, Step step);

  FrameTime time_;
  std::vector<std::unique_ptr<Scene>> scenes_;
  Scene* active_ = nullptr;
  Scene* persistent_ = nullptr;
  std::vector<Component*> components_;
  // For each kind of step, one bit per place in `components_`: whether the frame has to look
  // at that component (it has the step in its class and is started and active; it has
  // routines or delayed calls). The frame walks the set bits only, so the many components
  // with none, and those switched off, cost it nothing.
  static constexpr int kPhysicsTick = 0, kTick = 1, kLateTick = 2, kScheduled = 3;
  std::array<std::vector<std::uint64_t>, 4> steps_;
  // For each kind, one bit per word of `steps_`: whether that word has a bit set, so that the
  // frame skips 64 words of components with nothing to run at a time.
  std::array<std::vector<std::uint64_t>, 4> stepWords_;
  void SetStep(int kind, size_t i, bool on) {
    ++stepChanges_;
    const size_t w = i >> 6;
    std::uint64_t& word = steps_[kind][w];
    const std::uint64_t bit = std::uint64_t{1} << (i & 63);
    word = on ? word | bit : word & ~bit;
    std::uint64_t& summary = stepWords_[kind][w >> 6];
    const std::uint64_t wordBit = std::uint64_t{1} << (w & 63);
    summary = word ? summary | wordBit : summary & ~wordBit;
  }
  // Counts the writes of the step bits: while it stands, the next component to run is the one
  // found before.
  std::uint64_t stepChanges_ = 0;
  // Sizes the step bits for `count` components: grown with clear bits, or (`shrunk`) cut after
  // the components moved down.
  void SizeSteps(size_t count, bool shrunk);
  // The first place at or after `from` (and before `n`) whose bit is set, or `n`. Here in the
  // header: the frame asks it once for each component it runs.
  size_t NextStep(int kind, size_t from, size_t n) const {
    if (from >= n) return n;
    const size_t w = from >> 6;
    const std::uint64_t bits = steps_[kind][w] & (~std::uint64_t{0} << (from & 63));
    if (!bits) return NextStepAfter(kind, w, n);
    return std::min(n, (w << 6) + static_cast<size_t>(std::countr_zero(bits)));
  }
  // The first set place in a word after word `w`, or `n`.
  size_t NextStepAfter(int kind, size_t w, size_t n) const;
  struct TypeIndex {
    std::uint64_t seen = 0;  // the creation number of the last component looked at
    TypeList items;
  };
  // By the address of the type's information (a type has one in the program; were there two,
  // each would keep a list of its own, the same).
  mutable std::unordered_map<const std::type_info*, TypeIndex> typeIndex_;
  // The lists asked for last, by type, in front of the map (its entries never move or go).
  mutable std::array<std::pair<const std::type_info*, TypeIndex*>, 8> recentTypes_{};
  // Removed objects and components are freed in batches (when many have gone, and whenever a
  // scene unloads), so that a frame in which one shot ends does not walk every object.
  int removedSinceCompact_ = 0;
  std::uint64_t nextSequence_ = 1;
  int buildDepth_ = 0;
  std::vector<Component*> buildQueue_;
  std::vector<Component*> startQueue_;
  std::vector<Ref<Object>> destroyQueue_;
  std::vector<Ref<Component>> componentDestroyQueue_;
  std::vector<PendingLoad> pendingLoads_;
  std::vector<std::string> pendingUnloads_;
  std::vector<std::unique_ptr<Scene>> deadScenes_;
  Scene* building_ = nullptr;
  bool inFrame_ = false;
  bool quitting_ = false;
  bool needsCompact_ = false;
  float fixedAccumulator_ = 0;
  std::function<void()> inputStep_, renderStep_, audioStep_;
  World* previous_ = nullptr;
};

// The frame time of the current world (zeros when none).
const FrameTime& Time();

}  // namespace engine
