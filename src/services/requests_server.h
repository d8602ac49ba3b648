// The connector to the social network, the microblog and the score server, and the keeper of
// the game's local notifications. One instance for the whole run (a scene object kept across
// loads), made at start-up.
//
// Login: the state the screens show, OFFLINE at each start. The network's and the microblog's
// own clients are not part of this game, so nothing completes a login: the first request moves
// the state to CONNECTING for the rest of the run. Like checks and wall posts answer false; a
// microblog post or follow check answers false as well (with no client its answer would never
// come).
//
// Score server: the address is the store settings' "score_server" (none by default, and then
// the game plays offline and says so). The score request sends the player's best points and
// hears the friends' points; the invitation request tells the server of friends invited and
// hears how many lives come back for them. Requests go over HTTPS (engine::Services::Http);
// each ends with an answer or an error, and one that is still unanswered after
// `kRequestSeconds` is given up. A reply is read only when it is a JSON object of at most
// `kMaxReplyBytes` and `kMaxDepth` levels; ids and points out of range and members of the wrong
// shape are skipped; "invited" counts only in the reply to an invitation, and never for more
// friends than were invited. Addresses, ids and replies are not logged.
//
// Notifications: pausing or quitting the game schedules the full-lives notification (when
// lives are missing) and the reminders after 1, 3, 7, 15 and 30 days, their ids kept in the
// preferences ("LifeNotifyId", "NotifyId"); coming back cancels them all. Start-up cancels
// those an earlier run left, so none fires while the game is open.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/singleton.h"
#include "economy/change_event.h"

class RequestsServer : public Singleton<RequestsServer> {
 public:
  enum class STATE : int { ONLINE = 0, CONNECTING = 1, OFFLINE = 2 };
  using Callback = std::function<void(bool)>;
  using Grid = std::array<std::array<int, 30>, 3>;

  struct UserData {
    std::int64_t id = 0;
    std::string name;
    std::string avatar;  // a picture name
    std::optional<Grid> scores;
  };
  struct ScoreItem {
    std::int64_t id = 0;
    int place = 0;
    int score = 0;
    std::string name;
    std::string avatar;
  };

  static constexpr float kRequestSeconds = 15;
  static constexpr std::size_t kMaxReplyBytes = 64 * 1024;
  static constexpr int kMaxDepth = 8;
  static constexpr int kMaxPoints = 100'000'000;
  static constexpr const char* kLifeNotifyKey = "LifeNotifyId";
  static constexpr const char* kNotifyKey = "NotifyId";
  static constexpr const char* kNotificationTitle = "Marrowfall";

  // Raised with the state whenever it changes, and after each reply read.
  ChangeEvent<STATE> onChangeState;
  std::string defaultAvatar = "icon_sunflower";

  STATE state() const { return _state; }
  void Login(bool force, bool checkState);
  void Toggle();
  void Logout();
  void OnLoginSuccess();
  void OnLoginFailed(const std::string& error);

  bool CheckLike(Callback callback);
  bool FaceBookWallPost(const std::string& msg, const std::string& image, const std::string& link,
                        Callback callback);
  bool TwitterWallPost(const std::string& msg, const std::string& image, const std::string& link,
                       Callback callback);
  void CheckTwitterFollow(Callback callback);
  void TwitterWallPostResult(bool value);
  std::string GetPlayerAvatar() const;

  // The score server's address; empty when the game plays offline.
  static std::string url();
  static bool offline() { return url().empty(); }
  // What the game tells a player who asks for the scores while offline.
  static std::string OfflineNotice();

  // Sends the score request; false (and nothing sent) while one is in flight or offline.
  bool GetScores(std::int64_t meId, const std::vector<std::int64_t>& friendIds);
  bool InviteFriends(std::int64_t meId, const std::vector<std::int64_t>& friends);
  // The friends' ranking for one level: up to four places, the fifth slot always empty.
  std::array<std::optional<ScoreItem>, 5> GetScores(int locationNumber, int levelNumber) const;
  std::vector<ScoreItem> GetPlaces() const;
  // The invitation flow's dialog result (the social client's success address and the ids).
  void OnDialogCompletedWithUrlEvent(const std::string& address);
  static constexpr const char* kDialogSuccess = "fbconnect://success";

  // The known users in table order; the first is the player.
  const std::vector<UserData>& userDatas() const { return _userDatas; }
  // Adds a user (the social client's part; tests).
  void AddUser(UserData user);
  bool isGetting() const { return _isGetting; }
  bool inviting() const { return _inviting; }

  // The JSON text of the score request, as sent in the form field "cmd".
  static std::string ScoreRequestJson(std::int64_t meId, const std::vector<std::int64_t>& friends);
  // Reads a reply; `invitesSent` is the count of friends of the invitation it answers (0: the
  // score request). False when the reply is not read at all (too large, too deep, not an object).
  bool ParseReply(std::string_view text, int invitesSent);

  // --- Notifications.
  void OnAppPause(bool paused) override;
  void OnAppQuit() override;
  void AddNotifications();
  void RemoveNotifications();
  void Start1() { RemoveNotifications(); }
  static std::optional<int> StoredLifeId();
  static std::optional<std::vector<int>> StoredIds();

  void Tick() override;

 protected:
  void Init() override;

 private:
  void SetState(STATE value);
  void Send(const std::string& json, int invites);
  STATE _state = STATE::OFFLINE;
  std::vector<UserData> _userDatas;
  struct InFlight {
    int serial;
    int invites;  // friends invited; -1 for the score request
    float age;
  };
  void Finish(int serial);
  bool _isGetting = false;
  bool _inviting = false;
  // The requests sent and not yet answered or given up; a late answer finds none and is dropped.
  std::vector<InFlight> _inFlight;
  int _serial = 0;
  Callback _likeCallback, _wallPostCallback, _twCallback, _twFollowCallback;
};

std::string_view EnumName(RequestsServer::STATE value);
