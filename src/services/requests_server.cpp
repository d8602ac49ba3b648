#include "services/requests_server.h"

void RequestsServer::Login(bool /*force*/, bool checkState) {
  if (_state == STATE::CONNECTING) return;
  if (_state == STATE::ONLINE && checkState) return;
  SetState(STATE::CONNECTING);
}

void RequestsServer::SetState(STATE value) {
  if (_state == value) return;
  _state = value;
  onChangeState.Invoke(value);
}

std::string_view EnumName(RequestsServer::STATE value) {
  switch (value) {
    case RequestsServer::STATE::ONLINE:
      return "ONLINE";
    case RequestsServer::STATE::CONNECTING:
      return "CONNECTING";
    case RequestsServer::STATE::OFFLINE:
      return "OFFLINE";
  }
  return {};
}
