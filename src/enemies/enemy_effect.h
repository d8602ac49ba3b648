// A visual effect that an enemy switches on and off: the ice of a freeze, the ice breaking
// when it thaws, the bubbles of a poison and the flames of a burning death. It stands for a
// particle system: it can play, pause (the battle's pause keeps it where it was), stop with or
// without clearing what it already shows, and have its emission turned on and off. The art
// draws it from this state; the battle only switches it.
#pragma once

#include "engine/core/component.h"

class EnemyEffect : public engine::Component {
 public:
  // Playing (and not paused).
  bool isPlaying() const { return playing_ && !paused_; }
  bool paused() const { return paused_; }
  // New particles are made while emitting.
  bool emitting() const { return emitting_; }
  // Particles already shown (cleared by Stop(true)).
  bool shown() const { return shown_; }

  // Plays from the start, or resumes a pause.
  void Play();
  // Holds where it stands until the next Play.
  void Pause();
  // Stops; with `clear` what is shown vanishes too.
  void Stop(bool clear);
  void SetEmission(bool on);

 private:
  bool playing_ = false;
  bool paused_ = false;
  bool emitting_ = true;
  bool shown_ = false;
};
