// Carries out an `InputScript` against a running world, between its frames, the same way in a
// window and headless: it presses and releases the mouse and keys as the device would, finds
// controls by their object names, writes screenshots with the software renderer and prints the
// state and control lines.
//
// A click, tap or key holds its press for one frame and releases it before the next commands
// run; a click or tap that comes while the mouse is still held (two in one frame, or one right
// after another) waits for the release, a frame later. Printed lines go to `out`:
//
//   state: scene=S menu=M popup=P coins=C medals=D lives=L level=ID
//   control: NAME X Y W H
//
// S is the loaded scenes' names joined by "+", M and P the active menu and popup (`MenuQuery`),
// ID the level of a battle in the loaded scenes; "-" stands for none. X Y is a control's
// top-left corner and W H its size, in pixels of a 1280x720 window. A tap of a name that no
// active control has writes "script: no control NAME" to `err` and does nothing.
#pragma once

#include <deque>
#include <ostream>
#include <string>
#include <vector>

#include "app/input_script.h"
#include "engine/math/vec.h"

namespace engine {
class Selectable;
class World;
}  // namespace engine

class ScriptRunner {
 public:
  ScriptRunner(InputScript script, std::ostream& out, std::ostream& err);

  // Called between two frames (after the device input of the new frame was aged): releases the
  // presses of the last frame and carries out the commands due now that `framesRun()` frames
  // have run; then counts the frame about to run. Answers false once the script has quit the
  // world.
  bool BetweenFrames(engine::World& world);

  // Every command has been carried out and nothing is held.
  bool done() const;
  int framesRun() const { return frame_; }
  // The script has turned the built-in player on (`bot on`) and not off again.
  bool botOn() const { return botOn_; }
  void SetBotOn(bool on) { botOn_ = on; }

  // The active controls a pointer can press, in creation order.
  static std::vector<engine::Selectable*> PressableControls(const engine::World& world);
  // A control's rectangle in pixels of a 1280x720 window (top-left corner, size).
  static engine::Rect WindowRect(const engine::Selectable& control);
  // The state line, without its line end.
  static std::string StateLine(const engine::World& world);

 private:
  void Carry(const InputScript::Command& command, engine::World& world);
  void Tap(const std::string& name, const engine::World& world);
  void PrintControls(const engine::World& world);
  void PressWaiting();

  InputScript script_;
  std::ostream& out_;
  std::ostream& err_;
  size_t next_ = 0;
  int frame_ = 0;
  bool quit_ = false;
  bool botOn_ = false;
  bool mouseHeld_ = false;
  bool releasedNow_ = false;
  std::vector<engine::Key> heldKeys_;
  // Screen points of clicks and taps waiting for the mouse.
  std::deque<engine::Vec2> waiting_;
};
