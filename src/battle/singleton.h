// Process-wide services that live as scene components.
//
// A service T derives from `Singleton<T>` and is reached through `Singleton<T>::Instance()`,
// which makes the one instance on first use (an object named after T with a T component), keeps
// it across scene loads, and makes any later copy (say, one placed in a scene that is loaded
// again) remove itself at once. Once the instance has been removed the application is taken to
// be quitting, and no new instance is made for the rest of the run.
//
// `SingletonDestroyable<T>` is the same pattern for an instance that belongs to its scene.
//
// A process that plays several runs one after another (the test binaries) starts each with
// `SingletonRuns::StartNew()`: the removals of an earlier run no longer count as quitting.
#pragma once

#include <mutex>

#include "engine/core/component.h"
#include "engine/core/type_name.h"
#include "engine/core/world.h"

class SingletonRuns {
 public:
  static int current() { return current_; }
  static void StartNew() { ++current_; }

 private:
  static inline int current_ = 0;
};

template <class T>
class Singleton : public engine::Component {
 public:
  // The instance, made when missing; nullptr once the application is quitting (or when no
  // world runs).
  static T* Instance() {
    std::lock_guard<std::mutex> guard(lock());
    if (!instance_ && !applicationIsQuitting()) {
      if (engine::World* world = engine::World::Current()) {
        world->CreateObject(engine::TypeName<T>()).template AddComponent<T>();
      }
    }
    return instance_;
  }
  static bool applicationIsQuitting() { return quitRun_ == SingletonRuns::current(); }

  void OnCreate() override {
    if (!instance_) {
      instance_ = static_cast<T*>(this);
      Init();
      world().DontDestroyOnLoad(object());
    } else if (instance_ != this) {
      world().DestroyImmediate(object());
    }
  }

  void OnRemove() override {
    if (instance_ != this) return;
    Cleanup();
    instance_ = nullptr;
    quitRun_ = SingletonRuns::current();
  }

 protected:
  virtual void Init() {}
  virtual void Cleanup() {}

 private:
  static std::mutex& lock() {
    static std::mutex m;
    return m;
  }
  static inline T* instance_ = nullptr;
  // The run in which the instance was removed; -1 while it never was.
  static inline int quitRun_ = -1;
};

template <class T>
class SingletonDestroyable : public engine::Component {
 public:
  static T* Instance() {
    std::lock_guard<std::mutex> guard(lock());
    if (!instance_ && destroyedRun_ != SingletonRuns::current()) {
      if (engine::World* world = engine::World::Current()) {
        world->CreateObject(engine::TypeName<T>()).template AddComponent<T>();
      }
    }
    return instance_;
  }

  void OnCreate() override {
    if (!instance_) {
      instance_ = static_cast<T*>(this);
    } else if (instance_ != this) {
      world().DestroyImmediate(object());
    }
  }

  void OnRemove() override {
    if (instance_ != this) return;
    instance_ = nullptr;
    destroyedRun_ = SingletonRuns::current();
  }

 private:
  static std::mutex& lock() {
    static std::mutex m;
    return m;
  }
  static inline T* instance_ = nullptr;
  static inline int destroyedRun_ = -1;
};
