// A list of listeners called with a new value, as the wallet's coin and medal counters use it.
// Listeners subscribe on their first frame and unsubscribe by the id they got when they are
// removed; a listener may unsubscribe (itself or another) while being called.
#pragma once

#include <functional>
#include <utility>
#include <vector>

template <class T>
class ChangeEvent {
 public:
  using Listener = std::function<void(T)>;
  using Id = int;

  Id Subscribe(Listener listener) {
    listeners_.push_back({++lastId_, std::move(listener)});
    return lastId_;
  }
  void Unsubscribe(Id id) {
    std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
  }
  bool empty() const { return listeners_.empty(); }

  // Calls every listener subscribed when the call starts and still subscribed when its turn
  // comes, in subscription order.
  void Invoke(T value) const {
    const std::vector<Entry> snapshot = listeners_;
    for (const Entry& entry : snapshot) {
      if (IsSubscribed(entry.id)) entry.listener(value);
    }
  }

 private:
  struct Entry {
    Id id;
    Listener listener;
  };
  bool IsSubscribed(Id id) const {
    for (const Entry& e : listeners_)
      if (e.id == id) return true;
    return false;
  }
  std::vector<Entry> listeners_;
  Id lastId_ = 0;
};
