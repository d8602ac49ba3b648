// The connector to the social network and the score server, as the battle and the screens see
// it: a login state that the screens show and that changes through `Login`, with an event for
// each change. The network's own client is not part of this game, so nothing ever completes a
// login: the first request moves the state from OFFLINE to CONNECTING for the rest of the run.
// It is a process-wide single instance that survives scene changes.
#pragma once

#include <string_view>

#include "battle/singleton.h"
#include "economy/change_event.h"

class RequestsServer : public Singleton<RequestsServer> {
 public:
  enum class STATE : int { ONLINE = 0, CONNECTING = 1, OFFLINE = 2 };

  // Raised with the state whenever it changes.
  ChangeEvent<STATE> onChangeState;

  STATE state() const { return _state; }
  // Starts a login: nothing while connecting, nothing when online and `checkState` is set;
  // otherwise CONNECTING. `force` is not used.
  void Login(bool force, bool checkState);

 private:
  void SetState(STATE value);
  STATE _state = STATE::OFFLINE;
};

std::string_view EnumName(RequestsServer::STATE value);
