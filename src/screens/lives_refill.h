// The battle's offer of a full set of lives when a restart finds none left: the lives dialog asks
// whether to spend the refill's medals; with too few medals the medal-pack alert follows, whose
// purchase credits the smallest pack and takes the refill from it. The pause screen and the end
// screen both restart through it.
#pragma once

#include <functional>
#include <string>

class BaseMenu;
class WaitMenu;

namespace lives_refill {

// Shows `dialog` over `owner`. `then` runs after a refill, and after the medal-pack alert's
// answer either way (a cancelled alert leaves no life, so the caller's lives check asks again);
// a "no" in the dialog runs nothing. `who` names the caller in the log line of the alert.
void Offer(WaitMenu& dialog, BaseMenu& owner, std::function<void()> then, const std::string& who);

}  // namespace lives_refill
