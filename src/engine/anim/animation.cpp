/*
 * Keeps the clip states of an actor and blends their poses by weight. Tick only notes the frame's
 * step; the public calls that read or change states settle it first, so a change never gets ahead
 * of time already owed. AdvanceNow moves time and weight together and switches off a state whose
 * fade-out has reached zero. Switching goes through SwitchOn and SwitchOff, which keep the enabled
 * flag and the bit mask in agreement.
 */
#include "engine/anim/animation.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/pose_blend.h"

namespace engine {

void Animation::SetFigure(std::shared_ptr<const Figure> figure) {
  figure_ = std::move(figure);
  // State pointers handed out earlier end here, as the vector's elements are destroyed.
  states_.clear();
  on_ = 0;
  owed_ = false;  // the old states' step goes with them
  if (!figure_) return;
  // The figure's clips come in the order of their names.
  states_.reserve(figure_->clips.size());
  for (const auto& [name, clip] : figure_->clips) {
    AnimationState& s = states_.emplace_back();
    s.clip = clip;
    s.id = ClipId::Of(name);
    // Marks which clip partTracks was built from; PoseOf compares it with the current clip before
    // it trusts the index.
    s.tracksOf = clip.get();
    for (const FigurePart& part : figure_->parts) s.partTracks.push_back(clip->Track(part.id));
  }
}

// A figure has a handful of clips: a walk over them beats any map.
AnimationState* Animation::State(const std::string& clip) {
  Settle();
  for (AnimationState& s : states_)
    if (s.clip->name == clip) return &s;
  return nullptr;
}

const AnimationState* Animation::State(const std::string& clip) const {
  return const_cast<Animation*>(this)->State(clip);
}

AnimationState* Animation::State(ClipId clip) {
  if (clip.empty()) return nullptr;
  Settle();
  for (AnimationState& s : states_)
    if (s.id == clip) return &s;
  return nullptr;
}

const AnimationState* Animation::State(ClipId clip) const {
  return const_cast<Animation*>(this)->State(clip);
}

float Animation::ClipLength(const std::string& clip) const {
  const AnimationState* s = State(clip);
  return s ? s->length() : 0;
}

float Animation::ClipLength(ClipId clip) const {
  const AnimationState* s = State(clip);
  return s ? s->length() : 0;
}

bool Animation::Play(AnimationState* target) {
  if (!target) return false;
  Settle();
  for (AnimationState& s : states_) {
    if (&s == target) continue;
    SwitchOff(s);
    s.weight = 0;
    s.fadeRate = 0;
    s.time = 0;
  }
  // A state still switched on keeps its time, even one held at its end, so playing it again does
  // not restart it; Stop it first for that.
  if (!target->enabled) target->time = 0;
  SwitchOn(*target);
  target->weight = 1;
  target->fadeRate = 0;
  return true;
}

bool Animation::CrossFade(AnimationState* target, float fadeSeconds) {
  const float rate = 1.0f / fadeSeconds;
  // No fade (0, negative, NaN, or too short for a finite rate) plays at once.
  if (!(fadeSeconds > 0) || !std::isfinite(rate)) return Play(target);
  if (!target) return false;
  Settle();
  ForEachOnMutable([&](AnimationState& s) {
    if (&s != target) s.fadeRate = -rate;
  });
  if (!target->enabled) {
    target->time = 0;
    target->weight = 0;
  }
  SwitchOn(*target);
  // A target already on fades up from its present weight: at 0.4 with a fade of 0.5 s the rate is
  // 2, and full weight comes after 0.3 s.
  target->fadeRate = rate;
  return true;
}

void Animation::Stop() {
  Settle();
  for (AnimationState& s : states_) Stop(&s);
}

void Animation::Stop(AnimationState* s) {
  if (!s) return;
  SwitchOff(*s);
  s->weight = 0;
  s->fadeRate = 0;
  s->time = 0;
}

bool Animation::IsPlaying(const AnimationState* s) {
  // The time of a clip that does not loop runs on past its length while it is switched on, so this
  // turns false although the end pose still counts in the blend.
  return s && s->enabled && (s->clip->loop || s->time < s->length());
}

bool Animation::isPlaying() const {
  bool playing = false;
  ForEachOn([&](const AnimationState& s) { playing = playing || IsPlaying(&s); });
  return playing;
}

bool Animation::anyWeighted() const {
  bool weighted = false;
  ForEachOn([&](const AnimationState& s) { weighted = weighted || s.weight > 0; });
  return weighted;
}

std::string Animation::current() const {
  const AnimationState* best = nullptr;
  ForEachOn([&](const AnimationState& s) {
    if (IsPlaying(&s) && (!best || s.weight > best->weight)) best = &s;
  });
  return best ? best->name() : std::string();
}

PartPose Animation::PoseOf(const std::string& part) const {
  return Blend([&](const AnimationState& s) { return s.clip->Track(part); });
}

PartPose Animation::PoseOf(size_t index, const std::string& part) const {
  return Blend([&](const AnimationState& s) {
    return s.tracksOf == s.clip.get() && index < s.partTracks.size() ? s.partTracks[index]
                                                                     : s.clip->Track(part);
  });
}

template <class FindTrack>
PartPose Animation::Blend(FindTrack find) const {
  PoseBlend blend;
  ForEachOn([&](const AnimationState& s) {
    if (s.weight <= 0) return;
    const ClipTrack* track = find(s);
    // A clip without a track for the part adds the rest pose at its weight, so it draws the part
    // towards rest instead of leaving it to the other clips.
    blend.Add(track ? track->Sample(s.ClampedTime()) : PartPose{}, s.weight);
  });
  return blend.Result();
}

void Animation::Advance(float seconds) {
  Settle();
  AdvanceNow(seconds);
}

void Animation::SettleNow() {
  // Cleared before the step is taken, so that a Settle reached meanwhile finds nothing owed and
  // the step is not taken twice.
  owed_ = false;
  AdvanceNow(owedSeconds_);
}

void Animation::AdvanceNow(float seconds) {
  ForEachOnMutable([&](AnimationState& s) {
    // Any speed may reach here (an enemy's speed factor from its level); a step that is not a
    // finite number stands still, and a looping clip wraps in one step however far it went.
    const float step = seconds * s.speed;
    if (std::isfinite(step)) s.time += step;
    if (!std::isfinite(s.time)) s.time = 0;
    if (s.clip->loop && s.length() > 0) {
      // For a length of 2, a time of 5 wraps to 1; with a negative speed, -0.5 stays -0.5 here and
      // the next line makes it 1.5.
      s.time = std::fmod(s.time, s.length());
      if (s.time < 0) s.time += s.length();
      if (s.time >= s.length()) s.time = 0;  // a tiny negative time rounds up to the length
    }
    if (s.fadeRate != 0) {
      // Uses the plain seconds, not the clip's speed, so a fade lasts equally long for slow and
      // fast clips.
      const float fade = s.fadeRate * seconds;
      s.weight = std::isfinite(fade) ? std::clamp(s.weight + fade, 0.0f, 1.0f) : s.weight;
      if (s.weight >= 1 && s.fadeRate > 0) s.fadeRate = 0;
      if (s.weight <= 0 && s.fadeRate < 0) {
        // Changing the mask during the walk is fine because VisitOn goes by its own copy of it.
        SwitchOff(s);
        s.fadeRate = 0;
        s.time = 0;
      }
    }
  });
}

void Animation::Tick() {
  // The previous step must be taken before its seconds are overwritten, or a frame in which nobody
  // asked for the states would be lost.
  Settle();
  owedSeconds_ = Component::time().deltaTime;
  owed_ = true;
}

}  // namespace engine
