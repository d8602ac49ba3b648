/*
 * Runs coroutines by polling: each wait leaves a test in the promise, and Step resumes the
 * coroutine only once that test passes. The tests compare with the frame, and for timed waits also
 * the time, at which the wait began. They require a later frame, so a wait cannot end in the frame
 * that started it.
 */
#include "engine/core/routine.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {
namespace {

int FrameNow() {
  return Time().frameCount;
}

}  // namespace

std::suspend_always Routine::promise_type::await_transform(WaitSeconds w) {
  const float due = Time().time + w.seconds;
  const int after = FrameNow();
  ready = [due, after] { return FrameNow() > after && Time().time >= due; };
  return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitRealSeconds w) {
  const float due = Time().unscaledTime + w.seconds;
  const int after = FrameNow();
  ready = [due, after] { return FrameNow() > after && Time().unscaledTime >= due; };
  return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitFrames w) {
  // At frame 10 a wait of 3 is due at 13; 0 or less counts as 1.
  const int due = FrameNow() + (w.frames < 1 ? 1 : w.frames);
  ready = [due] { return FrameNow() >= due; };
  return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitUntil w) {
  const int after = FrameNow();
  ready = [after, condition = std::move(w.condition)] {
    return FrameNow() > after && (!condition || condition());
  };
  return {};
}

bool Routine::Step() {
  if (done()) return true;
  promise_type& p = handle_.promise();
  if (p.ready && !p.ready()) return false;
  // A plain resume (NextFrame) waits for the next frame as well.
  const int after = FrameNow();
  // Set before resuming, because a wait reached during the resume replaces it; set afterwards it
  // would overwrite that wait.
  p.ready = [after] { return FrameNow() > after; };
  handle_.resume();
  if (p.error) {
    try {
      std::rethrow_exception(p.error);
    } catch (const std::exception& e) {
      LogError(std::string("Routine stopped by an error: ") + e.what());
    } catch (...) {
      LogError("Routine stopped by an unknown error");
    }
    p.error = nullptr;
    return true;
  }
  return handle_.done();
}

}  // namespace engine
