/*
 * Keeps the social login state, the list of users and their scores, the traffic with the score
 * server and the local notifications. Requests go through `Send`, which records them in
 * `_inFlight`; a reply or a timeout in `Tick` ends them through `Finish`, and `ParseReply` merges
 * good replies into `_userDatas`. The first entry of that list is treated as the player, the rest
 * as friends. Listeners of `onChangeState` hear both state changes and handled replies.
 * Notifications are scheduled when the game pauses or quits and cancelled when it resumes.
 */
#include "services/requests_server.h"

#include <algorithm>
#include <charconv>
#include <chrono>

#include <nlohmann/json.hpp>

#include "battle/const.h"
#include "content/comic_texts.h"
#include "content/localized_texts.h"
#include "economy/kelto_progress.h"
#include "economy/upgrade.h"
#include "engine/core/log.h"
#include "engine/device/clock.h"
#include "engine/device/random.h"
#include "engine/services/services.h"
#include "engine/storage/pref_store.h"
#include "services/kelto_platform.h"

using nlohmann::json;

namespace {

// A 64-bit id written in decimal, above 0.
std::optional<std::int64_t> ParseId(std::string_view text) {
  std::int64_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be the number: "12a", the empty text, 0, negative values and values beyond
  // 64 bits all give nothing.
  if (ec != std::errc() || end != text.data() + text.size() || value <= 0) return std::nullopt;
  return value;
}

// Unlike `ParseId` this accepts zero and negative numbers, so callers check the range. Leading
// zeros are fine: "07" reads as 7.
std::optional<int> ParseInt(std::string_view text) {
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// The deepest nesting of arrays and objects in a JSON text, counted before it is parsed, so
// that a reply nested thousands deep is never built.
int NestingDepth(std::string_view text) {
  // Brackets inside strings are not counted, and a backslash shields the character after it, so an
  // escaped quote does not end the string. For example, [{"a":"]"}] gives 2.
  int depth = 0, deepest = 0;
  bool inString = false, escaped = false;
  for (char c : text) {
    if (inString) {
      if (escaped)
        escaped = false;
      else if (c == '\\')
        escaped = true;
      else if (c == '"')
        inString = false;
      continue;
    }
    if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      deepest = std::max(deepest, ++depth);
    } else if (c == ']' || c == '}') {
      // The depth may go below zero on unbalanced text; that is left for the parser to reject.
      --depth;
    }
  }
  return deepest;
}

std::string TwoDigits(int n) {
  return (n < 10 ? "0" : "") + std::to_string(n);
}

std::string Text(TEXT_ID id) {
  return LocalizedTexts::GetValue(id);
}

}  // namespace

// --- Login state.

void RequestsServer::Init() {
  // Notifications an earlier run scheduled would fire while the game is open.
  RemoveNotifications();
}

void RequestsServer::Login(bool /*force*/, bool checkState) {
  if (_state == STATE::CONNECTING) return;
  // With `checkState` an existing connection is enough; without it an online session goes back to
  // connecting.
  if (_state == STATE::ONLINE && checkState) return;
  SetState(STATE::CONNECTING);
}

void RequestsServer::Toggle() {
  if (_state == STATE::OFFLINE)
    SetState(STATE::CONNECTING);
  else if (_state == STATE::ONLINE)
    Logout();
}

// Answers the waiting callbacks with false, so nobody is left waiting, and only then tells the
// listeners of the new state.
void RequestsServer::Logout() {
  _userDatas.clear();
  // The slot is emptied before the call, so the callback runs with no pending post recorded and
  // cannot be called twice.
  if (Callback post = std::exchange(_wallPostCallback, nullptr)) post(false);
  if (Callback like = std::exchange(_likeCallback, nullptr)) like(false);
  SetState(STATE::OFFLINE);
}

void RequestsServer::OnLoginSuccess() {
  SetState(STATE::CONNECTING);
}

void RequestsServer::OnLoginFailed(const std::string& /*error*/) {
  Logout();
}

void RequestsServer::SetState(STATE value) {
  // Setting the same state again is silent, so listeners hear only real changes.
  if (_state == value) return;
  _state = value;
  onChangeState.Invoke(value);
}

// --- Social network and microblog.

bool RequestsServer::CheckLike(Callback callback) {
  // Only one question can wait at a time. A refused callback is not kept and will not be called.
  if (!callback || Kelto_Platform::fbAppId().empty() || _likeCallback ||
      _state == STATE::CONNECTING)
    return false;
  _likeCallback = std::move(callback);
  // True means that the session was already online. Offline, the callback is kept, connecting
  // starts, and a failed login answers it with false through `Logout`.
  if (_state == STATE::ONLINE) return true;
  SetState(STATE::CONNECTING);
  return false;
}

bool RequestsServer::FaceBookWallPost(const std::string& /*msg*/, const std::string& /*image*/,
                                      const std::string& /*link*/, Callback callback) {
  // The same conditions as in `CheckLike`, but with a slot of its own, so a post and a like
  // question can wait side by side.
  if (!callback || Kelto_Platform::fbAppId().empty() || _wallPostCallback ||
      _state == STATE::CONNECTING)
    return false;
  _wallPostCallback = std::move(callback);
  if (_state == STATE::OFFLINE) SetState(STATE::CONNECTING);
  return false;
}

bool RequestsServer::TwitterWallPost(const std::string& /*msg*/, const std::string& /*image*/,
                                     const std::string& /*link*/, Callback callback) {
  // With no microblog client the post is never made: saying yes would promise an answer that
  // never comes.
  (void)callback;
  return false;
}

void RequestsServer::CheckTwitterFollow(Callback callback) {
  // No client to ask: the answer is no, at once, rather than a callback kept for ever.
  if (callback) callback(false);
}

void RequestsServer::TwitterWallPostResult(bool value) {
  if (Callback post = std::exchange(_twCallback, nullptr)) post(value);
  if (Callback follow = std::exchange(_twFollowCallback, nullptr)) follow(value);
}

std::string RequestsServer::GetPlayerAvatar() const {
  // Falls back to the default picture both when there is no user and when the player has no
  // avatar.
  return _userDatas.empty() || _userDatas.front().avatar.empty() ? defaultAvatar
                                                                 : _userDatas.front().avatar;
}

// --- Score server.

std::string RequestsServer::url() {
  return Kelto_Platform::score_server();
}

std::string RequestsServer::OfflineNotice() {
  return ComicTexts::Get(COMIC_TEXT::OFFLINE);
}

void RequestsServer::AddUser(UserData user) {
  _userDatas.push_back(std::move(user));
}

std::string RequestsServer::ScoreRequestJson(std::int64_t meId,
                                             const std::vector<std::int64_t>& friends) {
  json scores = json::object();
  for (int location = 0; location < 3; ++location)
    for (int level = 0; level < 30; ++level) {
      // Levels without points are left out to keep the request short. Location 1, level 7 is
      // written under the key "01-07", the form `ParseReply` reads back.
      const int points = Kelto_Progress::GetLevelPoints(location, level);
      if (points > 0) scores[TwoDigits(location) + "-" + TwoDigits(level)] = points;
    }
  // Keys in the order of the record: fbid, friends, scores.
  return "{\"fbid\":" + json(meId).dump() + ",\"friends\":" + json(friends).dump() +
         ",\"scores\":" + scores.dump() + "}";
}

bool RequestsServer::GetScores(std::int64_t meId, const std::vector<std::int64_t>& friendIds) {
  // One score request at a time: `_isGetting` stays set until `Finish` clears it, after a reply or
  // a timeout.
  if (_isGetting || offline()) return false;
  _isGetting = true;
  // The -1 marks a score request; invitation requests carry the number of friends, which is at
  // least 1.
  Send(ScoreRequestJson(meId, friendIds), -1);
  return true;
}

bool RequestsServer::InviteFriends(std::int64_t meId, const std::vector<std::int64_t>& friends) {
  if (offline() || friends.empty()) return false;
  _inviting = true;
  const std::string text =
      "{\"fbid\":" + json(meId).dump() + ",\"invites\":" + json(friends).dump() + "}";
  // The count goes along with the request because it limits how many lives the reply may give
  // back.
  Send(text, static_cast<int>(friends.size()));
  return true;
}

void RequestsServer::Send(const std::string& text, int invites) {
  const int serial = ++_serial;
  // Recorded before posting, so the callback finds its entry even if it is called at once.
  _inFlight.push_back({serial, invites, 0});
  engine::Log(invites < 0 ? "score request sent" : "invitation request sent");
  // The callback holds a handle, so a reply that comes after this object is gone is dropped.
  engine::Ref<RequestsServer> self = this;
  engine::Services::Http().PostForm(
      url(), {{"cmd", text}}, [self, serial, invites](const engine::HttpReply& reply) {
        RequestsServer* server = self.get();
        if (!server) return;
        // The serial ties a reply to its request. When `Tick` has already given the request up,
        // the entry is gone and the late reply changes nothing.
        const auto it = std::find_if(server->_inFlight.begin(), server->_inFlight.end(),
                                     [serial](const InFlight& f) { return f.serial == serial; });
        if (it == server->_inFlight.end()) return;  // given up
        // Finished before the reply is read, so a listener called from `ParseReply` can already
        // start the next score request.
        server->Finish(serial);
        if (!reply.ok()) {
          engine::Log("score server: no reply (" + std::to_string(static_cast<int>(reply.result)) +
                      ", status " + std::to_string(reply.status) + ")");
          return;
        }
        // A score request's -1 becomes 0 here, which rules out any lives from its reply.
        server->ParseReply(reply.body, std::max(invites, 0));
      });
}

void RequestsServer::Finish(int serial) {
  const auto it = std::find_if(_inFlight.begin(), _inFlight.end(),
                               [serial](const InFlight& f) { return f.serial == serial; });
  if (it == _inFlight.end()) return;
  // Read before the erase, which invalidates the iterator.
  const bool score = it->invites < 0;
  _inFlight.erase(it);
  // Several invitations may be under way together, so the flag of a kind is cleared only when its
  // last request has ended.
  const bool more = std::any_of(_inFlight.begin(), _inFlight.end(),
                                [score](const InFlight& f) { return (f.invites < 0) == score; });
  if (!more) (score ? _isGetting : _inviting) = false;
}

void RequestsServer::Tick() {
  if (engine::Services::hasHttp() || !_inFlight.empty()) engine::Services::Http().Poll();
  engine::Services::Notifications().Poll(time().unscaledTime);
  // Expired serials are collected first because `Finish` erases from `_inFlight`, which would
  // break the loop over it.
  std::vector<int> expired;
  for (InFlight& f : _inFlight) {
    // Unscaled time keeps the timeout running at its normal pace when game time is slowed or
    // stopped.
    f.age += time().unscaledDeltaTime;
    if (f.age > kRequestSeconds) expired.push_back(f.serial);
  }
  for (int serial : expired) {
    engine::Log("score server: the request timed out");
    Finish(serial);
  }
}

bool RequestsServer::ParseReply(std::string_view text, int invitesSent) {
  bool read = false;
  // Both limits are checked before parsing, the cheap size test first, so an oversized text is not
  // even scanned.
  if (text.size() <= kMaxReplyBytes && NestingDepth(text) <= kMaxDepth) {
    // With exceptions turned off, malformed text comes back as a discarded value, which the next
    // line tests.
    const json root = json::parse(text, nullptr, false);
    if (!root.is_discarded() && root.is_object()) {
      read = true;
      if (auto friends = root.find("friends"); friends != root.end() && friends->is_object()) {
        for (const auto& [name, value] : friends->items()) {
          const std::optional<std::int64_t> id = ParseId(name);
          if (!id) continue;
          auto user = std::find_if(_userDatas.begin(), _userDatas.end(),
                                   [&](const UserData& u) { return u.id == *id; });
          // Only users already in the list are updated; a reply cannot add friends.
          if (user == _userDatas.end()) continue;
          // Starts from zeros, so a friend named in the reply has the whole table replaced, and
          // levels left out count as no points. Friends who are not named keep what they had.
          Grid grid{};
          if (value.is_object())
            for (const auto& [key, points] : value.items()) {
              const size_t dash = key.find('-');
              if (dash == std::string::npos || !points.is_number_integer()) continue;
              const auto location = ParseInt(std::string_view(key).substr(0, dash));
              const auto level = ParseInt(std::string_view(key).substr(dash + 1));
              // Both numbers become array indexes below, so "03-00" and "00-30" are skipped while
              // "02-29" is the last accepted key.
              if (!location || !level || *location < 0 || *location >= 3 || *level < 0 ||
                  *level >= 30)
                continue;
              const std::int64_t p = points.get<std::int64_t>();
              if (p < 0 || p > kMaxPoints) continue;
              grid[static_cast<size_t>(*location)][static_cast<size_t>(*level)] =
                  static_cast<int>(p);
            }
          user->scores = grid;
        }
      }
      // Lives come back only for an invitation this reply answers, never for more friends
      // than were invited.
      if (auto invited = root.find("invited");
          invitesSent > 0 && invited != root.end() && invited->is_number_integer()) {
        // The smaller number counts: a reply claiming 5 after 3 invitations gives back 3 lives,
        // and a claim of zero or less gives none.
        const std::int64_t count = invited->get<std::int64_t>();
        if (count > 0)
          Upgrade::UnSpendLife(static_cast<int>(std::min<std::int64_t>(count, invitesSent)), false);
      }
    }
  }
  if (!read) engine::Log("score server: a reply that could not be read was ignored");
  // Invoked directly, since `SetState` would stay silent with the state unchanged. Listeners are
  // called even for an unreadable reply.
  onChangeState.Invoke(_state);
  return read;
}

// Ranks the player among the friends on one level and returns at most four rows; unused slots stay
// empty.
std::array<std::optional<RequestsServer::ScoreItem>, 5> RequestsServer::GetScores(
    int locationNumber, int levelNumber) const {
  std::array<std::optional<ScoreItem>, 5> out;
  if (locationNumber < 0 || _userDatas.empty()) return out;
  std::vector<ScoreItem> items;
  for (size_t i = 0; i < _userDatas.size(); ++i) {
    const UserData& u = _userDatas[i];
    int score = 0;
    if (i == 0) {
      // The player's points come from the local progress, not from the server, and the player is
      // listed even with zero. Friends without points are left out.
      score = Kelto_Progress::GetLevelPoints(locationNumber, levelNumber);
    } else {
      if (u.scores && locationNumber < 3 && levelNumber >= 0 && levelNumber < 30)
        score = (*u.scores)[static_cast<size_t>(locationNumber)][static_cast<size_t>(levelNumber)];
      if (score < 1) continue;
    }
    items.push_back({u.id, 0, score, u.name, u.avatar});
  }
  // The sort is stable and the player was added first, so on equal points the player stands ahead
  // of the friends.
  std::stable_sort(items.begin(), items.end(),
                   [](const ScoreItem& a, const ScoreItem& b) { return a.score > b.score; });
  // Places are given before rows are cut, so the rows that remain show their true rank.
  for (size_t i = 0; i < items.size(); ++i) items[i].place = static_cast<int>(i) + 1;
  // The player is found by id (avatars may be shared, the default one by everybody).
  const std::int64_t me = _userDatas.front().id;
  const auto player =
      std::find_if(items.begin(), items.end(), [me](const ScoreItem& s) { return s.id == me; });
  const auto p = player - items.begin();
  // A player below fourth place is shown with the two leaders and the nearest rival above. At
  // index 6 the rows 2 to 4 are removed, leaving places 1, 2, 6 and 7.
  if (p >= 4) items.erase(items.begin() + 2, items.begin() + (p - 1));
  for (size_t i = 0; i < 4 && i < items.size(); ++i) out[i] = items[i];
  return out;
}

std::vector<RequestsServer::ScoreItem> RequestsServer::GetPlaces() const {
  std::vector<ScoreItem> out;
  // Starts at 1 to pass over the player; only friends are listed.
  for (size_t i = 1; i < _userDatas.size(); ++i) {
    const UserData& u = _userDatas[i];
    if (!u.scores) continue;
    // Searches down from the last level, so the first hit is the furthest level with points. The
    // index joins location and level: 37 means location 1, level 7. It is returned in the place
    // field, and a friend with no points gets no entry.
    for (int index = 89; index >= 0; --index)
      if ((*u.scores)[static_cast<size_t>(index / 30)][static_cast<size_t>(index % 30)] >= 1) {
        out.push_back({u.id, index, 0, u.name, u.avatar});
        break;
      }
  }
  return out;
}

// Reads the invited friends from the address that closes the dialog. Anything but the success
// address with exactly one question mark is ignored.
void RequestsServer::OnDialogCompletedWithUrlEvent(const std::string& address) {
  const size_t q = address.find('?');
  if (q == std::string::npos || address.find('?', q + 1) != std::string::npos) return;
  if (address.substr(0, q) != kDialogSuccess) return;
  std::vector<std::string> pairs;
  std::string_view rest = std::string_view(address).substr(q + 1);
  while (true) {
    const size_t amp = rest.find('&');
    pairs.emplace_back(rest.substr(0, amp));
    if (amp == std::string_view::npos) break;
    rest = rest.substr(amp + 1);
  }
  // The first pair must be named "request", otherwise the answer is not taken as a sent
  // invitation.
  if (pairs.empty() || pairs[0].substr(0, pairs[0].find('=')) != "request") return;
  std::vector<std::int64_t> ids;
  for (size_t i = 1; i < pairs.size(); ++i) {
    const size_t eq = pairs[i].find('=');
    if (eq == std::string::npos) continue;
    // The names of the later pairs are not checked, only their values. From "request=7&a=12&b=x"
    // the list is just 12, and an empty list is refused by `InviteFriends`.
    if (auto id = ParseId(std::string_view(pairs[i]).substr(eq + 1))) ids.push_back(*id);
  }
  if (!_userDatas.empty()) InviteFriends(_userDatas.front().id, ids);
}

// --- Notifications.

std::optional<int> RequestsServer::StoredLifeId() {
  // The key's presence is tested separately, so a stored id of 0 is not mistaken for no
  // notification.
  if (!engine::Prefs().HasKey(kLifeNotifyKey)) return std::nullopt;
  return engine::Prefs().GetInt(kLifeNotifyKey, 0);
}

std::optional<std::vector<int>> RequestsServer::StoredIds() {
  if (!engine::Prefs().HasKey(kNotifyKey)) return std::nullopt;
  const std::string text = engine::Prefs().GetString(kNotifyKey);
  std::vector<int> ids;
  std::string_view rest = text;
  while (true) {
    const size_t bar = rest.find('|');
    // Pieces that are not numbers are skipped: "4||9" gives 4 and 9. An empty stored text gives an
    // empty list, which `AddNotifications` treats like a missing one.
    if (auto id = ParseInt(rest.substr(0, bar))) ids.push_back(*id);
    if (bar == std::string_view::npos) break;
    rest = rest.substr(bar + 1);
  }
  return ids;
}

void RequestsServer::OnAppPause(bool paused) {
  if (paused)
    AddNotifications();
  else
    RemoveNotifications();
}

void RequestsServer::OnAppQuit() {
  // A pause may have come just before; the stored ids keep `AddNotifications` from scheduling the
  // same notices twice.
  AddNotifications();
}

void RequestsServer::AddNotifications() {
  engine::Log("AddNotifications");
  engine::NotificationService& service = engine::Services::Notifications();
  // Scheduled only while lives are missing and no earlier life notice is stored.
  if (Upgrade::GetLifes() < CONST::MAX_LIFE_COUNT && !StoredLifeId()) {
    const TEXT_ID pick =
        static_cast<TEXT_ID>(static_cast<int>(TEXT_ID::PUSH_LIFE_0) + engine::Random::Range(0, 3));
    const engine::Ticks left = Upgrade::maxLifesTime() - engine::CurrentClock().UtcNow();
    // A refill time already past gives 0 seconds, not a negative delay.
    const std::int64_t seconds = std::max<std::int64_t>(0, left / engine::kTicksPerSecond);
    const std::string text = Text(pick);
    engine::Prefs().SetInt(kLifeNotifyKey,
                           service.Schedule(seconds, kNotificationTitle, text, text, ""));
  }
  const std::optional<std::vector<int>> stored = StoredIds();
  if (!stored || stored->empty()) {
    std::string ids;
    for (float days : CONST::NOTIFICATION_PERIOD) {
      const TEXT_ID pick =
          static_cast<TEXT_ID>(static_cast<int>(TEXT_ID::PUSH_0) + engine::Random::Range(0, 3));
      const std::string text = Text(pick);
      // The period is in days and may be a fraction: 1.5 days becomes 129600 seconds.
      const int id = service.Schedule(static_cast<std::int64_t>(days * 86400.0), kNotificationTitle,
                                      text, text, "");
      ids += (ids.empty() ? "" : "|") + std::to_string(id);
    }
    engine::Prefs().SetString(kNotifyKey, ids);
  }
  // Saved at once, because the ids are needed by the next run to cancel these notices and the
  // process may end while paused.
  engine::Prefs().Save();
}

void RequestsServer::RemoveNotifications() {
  engine::Log("RemoveNotifications");
  engine::NotificationService& service = engine::Services::Notifications();
  if (const std::optional<int> life = StoredLifeId()) {
    service.Cancel(*life);
    engine::Prefs().DeleteKey(kLifeNotifyKey);
  }
  if (const std::optional<std::vector<int>> ids = StoredIds()) {
    for (int id : *ids) service.Cancel(id);
    // With the key gone, the next `AddNotifications` schedules a fresh set counted from that
    // moment.
    engine::Prefs().DeleteKey(kNotifyKey);
  }
  // Also clears notices whose ids were not stored.
  service.CancelAll();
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
  // Reached only by a value outside the three states, which has no name.
  return {};
}
