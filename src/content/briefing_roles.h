// Who stands at the briefing desk: the lecturing character and the one or two listening
// plants. The briefing screen picks the lecturer's figure; the listeners are kept with every
// briefing for the desk scene.
#pragma once

enum class LECTURER : int {
  NO = -1,
  PEAS = 0,
  PEPPER = 1,
  SUNLOWER = 2,
  FROG = 3,
  EGGPLANT = 4,
  CARROT = 5,
  TOTAL = 6,
};

enum class LISTENER_1 : int {
  NO = -1,
  CORN = 0,
  CUCUMBER = 1,
  EGGPLANT = 2,
  PEPPER = 3,
  PUMPKIN = 4,
  TOMATO = 5,
  TOTAL = 6,
};

enum class LISTENER_2 : int {
  NO = -1,
  CORN = 0,
  CUCUMBER = 1,
  PEPPER = 2,
  TOMATO = 3,
  TOTAL = 4,
};
