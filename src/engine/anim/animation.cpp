#include "engine/anim/animation.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Animation::SetFigure(std::shared_ptr<const Figure> figure) {
  figure_ = std::move(figure);
  states_.clear();
  if (!figure_) return;
  for (const auto& [name, clip] : figure_->clips) states_[name].clip = clip;
}

AnimationState* Animation::State(const std::string& clip) {
  auto it = states_.find(clip);
  return it == states_.end() ? nullptr : &it->second;
}

const AnimationState* Animation::State(const std::string& clip) const {
  auto it = states_.find(clip);
  return it == states_.end() ? nullptr : &it->second;
}

float Animation::ClipLength(const std::string& clip) const {
  const AnimationState* s = State(clip);
  return s ? s->length() : 0;
}

bool Animation::Play(const std::string& clip) {
  AnimationState* target = State(clip);
  if (!target) return false;
  for (auto& [name, s] : states_) {
    if (&s == target) continue;
    s.enabled = false;
    s.weight = 0;
    s.fadeRate = 0;
    s.time = 0;
  }
  if (!target->enabled) target->time = 0;
  target->enabled = true;
  target->weight = 1;
  target->fadeRate = 0;
  return true;
}

bool Animation::CrossFade(const std::string& clip, float fadeSeconds) {
  const float rate = 1.0f / fadeSeconds;
  // No fade (0, negative, NaN, or too short for a finite rate) plays at once.
  if (!(fadeSeconds > 0) || !std::isfinite(rate)) return Play(clip);
  AnimationState* target = State(clip);
  if (!target) return false;
  for (auto& [name, s] : states_) {
    if (&s == target || !s.enabled) continue;
    s.fadeRate = -rate;
  }
  if (!target->enabled) {
    target->time = 0;
    target->weight = 0;
  }
  target->enabled = true;
  target->fadeRate = rate;
  return true;
}

void Animation::Stop() {
  for (auto& [name, s] : states_) {
    s.enabled = false;
    s.weight = 0;
    s.fadeRate = 0;
    s.time = 0;
  }
}

void Animation::Stop(const std::string& clip) {
  if (AnimationState* s = State(clip)) {
    s->enabled = false;
    s->weight = 0;
    s->fadeRate = 0;
    s->time = 0;
  }
}

bool Animation::IsPlaying(const std::string& clip) const {
  const AnimationState* s = State(clip);
  return s && s->enabled && (s->clip->loop || s->time < s->length());
}

bool Animation::isPlaying() const {
  return std::any_of(states_.begin(), states_.end(),
                     [this](const auto& entry) { return IsPlaying(entry.first); });
}

std::string Animation::current() const {
  const AnimationState* best = nullptr;
  for (const auto& [name, s] : states_)
    if (IsPlaying(name) && (!best || s.weight > best->weight)) best = &s;
  return best ? best->name() : std::string();
}

PartPose Animation::PoseOf(const std::string& part) const {
  PartPose sum{0, {0, 0}, {0, 0}, false};
  float total = 0;
  const AnimationState* strongest = nullptr;
  for (const auto& [name, s] : states_) {
    if (!s.enabled || s.weight <= 0) continue;
    const ClipTrack* track = s.clip->Track(part);
    const float t = s.clip->loop || s.time < s.length() ? s.time : s.length();
    const PartPose p = track ? track->Sample(t) : PartPose{};
    sum.angle += p.angle * s.weight;
    sum.offset += p.offset * s.weight;
    sum.scale += p.scale * s.weight;
    total += s.weight;
    if (!strongest || s.weight > strongest->weight) {
      strongest = &s;
      sum.visible = p.visible;
    }
  }
  if (total <= 0) return {};
  sum.angle /= total;
  sum.offset = sum.offset / total;
  sum.scale = sum.scale / total;
  return sum;
}

void Animation::Advance(float seconds) {
  for (auto& [name, s] : states_) {
    if (!s.enabled) continue;
    // Any speed may reach here (an enemy's speed factor from its level); a step that is not a
    // finite number stands still, and a looping clip wraps in one step however far it went.
    const float step = seconds * s.speed;
    if (std::isfinite(step)) s.time += step;
    if (!std::isfinite(s.time)) s.time = 0;
    if (s.clip->loop && s.length() > 0) {
      s.time = std::fmod(s.time, s.length());
      if (s.time < 0) s.time += s.length();
      if (s.time >= s.length()) s.time = 0;  // a tiny negative time rounds up to the length
    }
    if (s.fadeRate != 0) {
      const float fade = s.fadeRate * seconds;
      s.weight = std::isfinite(fade) ? std::clamp(s.weight + fade, 0.0f, 1.0f) : s.weight;
      if (s.weight >= 1 && s.fadeRate > 0) s.fadeRate = 0;
      if (s.weight <= 0 && s.fadeRate < 0) {
        s.enabled = false;
        s.fadeRate = 0;
        s.time = 0;
      }
    }
  }
}

void Animation::Tick() {
  Advance(Component::time().deltaTime);
}

}  // namespace engine
