// Routines: steps that resume once per frame until they finish, owned by a component.
//
// A routine is either a C++ coroutine returning `Routine`, which waits with `co_await`:
//
//   engine::Routine FadeOut() {
//     co_await engine::WaitSeconds{0.5f};
//     co_await engine::NextFrame{};
//     co_await engine::WaitUntil{[this] { return done_; }};
//   }
//
// or a plain step function that answers true when it is done. Routines run after every Tick
// of the frame; `StartRoutine` runs a coroutine at once up to its first wait.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

// Waits this many seconds of scaled time (0 or less: the next frame).
struct WaitSeconds {
  float seconds;
};
// Waits this many seconds of unscaled time.
struct WaitRealSeconds {
  float seconds;
};
// Waits until the routine step of the next frame.
struct NextFrame {};
// Waits this many frames (1 is the same as NextFrame).
struct WaitFrames {
  int frames;
};
// Waits until the condition holds (checked once per frame).
struct WaitUntil {
  std::function<bool()> condition;
};

class Routine {
 public:
  struct promise_type {
    std::function<bool()> ready;  // empty: resume at the next step (the first one)
    std::exception_ptr error;

    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    std::suspend_always await_transform(WaitSeconds w);
    std::suspend_always await_transform(WaitRealSeconds w);
    // Keeps the wait that `Step` set before resuming: the next frame.
    std::suspend_always await_transform(NextFrame) { return {}; }
    std::suspend_always await_transform(WaitFrames w);
    std::suspend_always await_transform(WaitUntil w);
  };

  Routine() = default;
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  ~Routine() { Reset(); }

  // Resumes when its wait is over; answers true once the routine has finished.
  bool Step();
  bool done() const { return !handle_ || handle_.done(); }

 private:
  explicit Routine(std::coroutine_handle<promise_type> h) : handle_(h) {}
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  std::coroutine_handle<promise_type> handle_;
};

// Names one started routine so that it can be stopped; 0 names none.
using RoutineId = int;

}  // namespace engine
