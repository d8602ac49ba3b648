// The mission briefing of one level: the desk scene's setting, who lectures and who listens,
// and the lecture about the picture on the desk. A briefing without a lecture (the levels
// beyond the map) has no lectures at all.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "content/briefing_roles.h"
#include "content/desk_object.h"
#include "content/lecture.h"

class Briefing {
 public:
  Briefing() = default;
  Briefing(int environmentID, LECTURER lecturer, LISTENER_1 listener_1, LISTENER_2 listener_2,
           std::vector<Lecture> lectures);

  // Element i is the picture name of the desk object whose value is i; readers load
  // "novelty_on_map/icons/" + the name.
  static const std::array<std::string_view, kDeskObjectCount> TEXTURE_NAMES;

  int environmentID = 0;
  LECTURER lecturer = LECTURER::NO;
  LISTENER_1 listener_1 = LISTENER_1::NO;
  LISTENER_2 listener_2 = LISTENER_2::NO;
  std::vector<Lecture> lectures;
};
