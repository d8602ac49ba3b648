// The clip player of an animated actor: one state per clip of its figure, each with a time, a
// speed and a weight. Playing a clip stops the others; a crossfade blends to it over a time.
// States advance by the scaled frame time × their speed in the component's Tick; a disabled
// player stands still and keeps its place (the battle's pause). A clip that does not loop stops
// at its end and holds its last pose.
//
// Each clip is found by name or, without touching a string, by its ClipId; the states are kept
// in the order of their names. The player knows which states are switched on, so a frame's
// work reads those alone.
//
// The frame's step is owed, not taken at once: the states advance when anything first asks for
// them after the step (or at the next step), by the same sums. So the frame reads each actor's
// states once, when its renderer poses it, not in the step as well.
#pragma once

#include <bit>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/clip_id.h"
#include "engine/anim/figure.h"
#include "engine/core/component.h"

namespace engine {

struct AnimationState {
  std::shared_ptr<const AnimClip> clip;
  ClipId id;
  float time = 0;
  float speed = 1;
  float weight = 0;
  // Switched on and off by the player alone (Play, CrossFade, Stop and the end of a fade-out).
  bool enabled = false;
  float fadeRate = 0;  // weight change per second while crossfading
  // The clip's track of each part of the figure, by the part's index (nullptr: none), for
  // `tracksOf` (a state whose clip was swapped looks its tracks up by name).
  std::vector<const ClipTrack*> partTracks;
  const AnimClip* tracksOf = nullptr;

  const std::string& name() const { return clip->name; }
  // The clip's own length in seconds.
  float length() const { return clip->length; }
  float normalizedTime() const { return length() > 0 ? time / length() : 0; }
  // The time its pose is sampled at: a clip that does not loop holds its end.
  float ClampedTime() const { return clip->loop || time < length() ? time : length(); }
};

class Animation : public Component {
 public:
  // Takes the figure's clips (states are made anew).
  void SetFigure(std::shared_ptr<const Figure> figure);
  const std::shared_ptr<const Figure>& figure() const { return figure_; }

  // The state of that clip, or nullptr when the figure has no such clip.
  AnimationState* State(const std::string& clip);
  // Every clip's state, in the figure's clip order. The player keeps which are switched on:
  // times, speeds and weights may be set here, `enabled` may not.
  std::vector<AnimationState>& states() {
    Settle();
    return states_;
  }
  const std::vector<AnimationState>& states() const {
    Settle();
    return states_;
  }
  const AnimationState* State(const std::string& clip) const;
  AnimationState* State(ClipId clip);
  const AnimationState* State(ClipId clip) const;
  // The clip's length in seconds; 0 for a missing clip.
  float ClipLength(const std::string& clip) const;
  float ClipLength(ClipId clip) const;

  // Plays the clip at once and stops the others; a clip already playing keeps its time.
  // False when the figure has no such clip.
  bool Play(const std::string& clip) { return Play(State(clip)); }
  bool Play(ClipId clip) { return Play(State(clip)); }
  // Fades the clip in over `fadeSeconds` (at once for 0 or less) and the others out.
  bool CrossFade(const std::string& clip, float fadeSeconds) {
    return CrossFade(State(clip), fadeSeconds);
  }
  bool CrossFade(ClipId clip, float fadeSeconds) { return CrossFade(State(clip), fadeSeconds); }
  void Stop();
  void Stop(const std::string& clip) { Stop(State(clip)); }
  void Stop(ClipId clip) { Stop(State(clip)); }
  bool IsPlaying(const std::string& clip) const { return IsPlaying(State(clip)); }
  bool IsPlaying(ClipId clip) const { return IsPlaying(State(clip)); }
  bool isPlaying() const;
  // True when any clip is switched on with some weight (it shapes the pose, even held at its end).
  bool anyWeighted() const;
  // The clip with the largest weight that is playing, or empty.
  std::string current() const;

  // The blended pose of a part of the figure.
  PartPose PoseOf(const std::string& part) const;
  // The same for the part at that index of the figure's parts (named `part`), without
  // looking its tracks up by name.
  PartPose PoseOf(size_t index, const std::string& part) const;

  // Calls `visit` with each state that is switched on, in the states' order.
  template <class Visit>
  void ForEachOn(Visit visit) const {
    Settle();
    VisitOn(states_, on_, visit);
  }

  // Advances the playing states by `seconds` × their speed (Tick does it with the frame time).
  void Advance(float seconds);
  void Tick() override;

 private:
  // A figure with more clips than this is walked whole.
  static constexpr size_t kMarked = 64;

  // Takes the step owed since the last frame's Tick, if any.
  void Settle() const {
    if (owed_) const_cast<Animation*>(this)->SettleNow();
  }
  void SettleNow();
  void AdvanceNow(float seconds);

  void SwitchOn(AnimationState& s) { Switch(s, true); }
  void SwitchOff(AnimationState& s) { Switch(s, false); }
  void Switch(AnimationState& s, bool on) {
    s.enabled = on;
    const auto index = static_cast<size_t>(&s - states_.data());
    if (index >= kMarked) return;
    const std::uint64_t bit = std::uint64_t{1} << index;
    on_ = on ? on_ | bit : on_ & ~bit;
  }
  template <class Visit>
  void ForEachOnMutable(Visit visit) {
    VisitOn(states_, on_, visit);
  }
  // The states switched on when it is called (a visit may switch them off).
  template <class States, class Visit>
  static void VisitOn(States& states, std::uint64_t on, Visit& visit) {
    if (states.size() > kMarked) {
      for (auto& s : states)
        if (s.enabled) visit(s);
      return;
    }
    for (std::uint64_t left = on; left; left &= left - 1)
      visit(states[static_cast<size_t>(std::countr_zero(left))]);
  }

  bool Play(AnimationState* target);
  bool CrossFade(AnimationState* target, float fadeSeconds);
  void Stop(AnimationState* s);
  static bool IsPlaying(const AnimationState* s);
  template <class FindTrack>
  PartPose Blend(FindTrack track) const;

  std::shared_ptr<const Figure> figure_;
  std::vector<AnimationState> states_;
  // Bit i: states_[i] is switched on (for the first kMarked states).
  std::uint64_t on_ = 0;
  // The last Tick's step, not yet taken.
  bool owed_ = false;
  float owedSeconds_ = 0;
};

}  // namespace engine
