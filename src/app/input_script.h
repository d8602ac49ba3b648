// A `--script` file read into its commands: timed input and checks for a run of the game.
//
// One command a line, `FRAME VERB ARGS`: FRAME is the number of frames the game has run when
// the command is carried out (0: before the first frame), and the frames of a file never go
// back. The verbs:
//
//   click X Y     press and release the mouse at X Y (pixels of a 1280x720 window, top-left 0 0)
//   tap NAME      press and release on the centre of the active control named NAME
//   key NAME      press and release a key (its engine name: Back, Space, P, Alpha1...; Esc too)
//   type TEXT     type the rest of the line into the text field that is up (a prompt)
//   shot FILE     write the screen as a PNG (FILE ends in .png)
//   state         print the state line
//   controls      print a line for each active control that can be pressed
//   bot on|off    the built-in player plays the battles from now on (or stops)
//   quit          end the run
//
// `#` starts a comment; blank lines are skipped. A line that cannot be read is an error
// naming FILE:LINE.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/input.h"

class InputScript {
 public:
  enum class Verb : int { Click, Tap, Key, Type, Shot, State, Controls, Quit, Bot };

  struct Command {
    int frame = 0;
    Verb verb = Verb::State;
    int line = 0;
    int x = 0, y = 0;  // click
    std::string name;  // tap: the control; shot: the file
    engine::Key key = engine::Key::None;
    bool on = false;  // bot
  };

  // The window size the click positions and control lines are given in.
  static constexpr int kWidth = 1280;
  static constexpr int kHeight = 720;

  // Reads a file; none with `error` set to "FILE:LINE: message" (or "FILE: message" when the
  // file cannot be read).
  static std::optional<InputScript> Load(const std::filesystem::path& file, std::string& error);
  // Reads the text of a script named `fileName` in its messages.
  static std::optional<InputScript> Parse(const std::string& text, const std::string& fileName,
                                          std::string& error);

  // The key of a script's key name (any case; "Esc" and "Escape" are the back key), None when
  // there is no such key.
  static engine::Key KeyOf(const std::string& name);

  const std::vector<Command>& commands() const { return commands_; }
  // Whether some command writes a picture (the art must then be drawn for the screen).
  bool takesShots() const;

 private:
  std::vector<Command> commands_;
};
