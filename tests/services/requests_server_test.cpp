// The social and score-server connector: its login states and the refusals of like, follow
// and posts; the score request and reply against a local server (good, malformed, oversized,
// slow, refused, error status); the lives an invitation brings back; the ranking; the
// addresses it may reach; and that it stays offline with no address set.
#include "services/requests_server.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <ostream>
#include <memory>
#include <string>
#include <thread>

#include "economy/kelto_progress.h"
#include "economy/upgrade.h"
#include "engine/backend/headless/test_host.h"
#include "engine/services/http_service.h"
#include "engine/services/services.h"
#include "engine/storage/paths.h"
#include "engine/storage/pref_store.h"
#include "local_http_server.h"
#include "services/kelto_platform.h"

namespace {

using STATE = RequestsServer::STATE;
using Friends = std::vector<std::int64_t>;

class Connector : public testing::Test {
 protected:
  void SetUp() override {
    engine::SetDataRoot(MF_SOURCE_DATA_DIR);
    Kelto_Platform::Unload();
  }
  void TearDown() override {
    host.world().UnloadAll();
    Kelto_Platform::Unload();
  }
  // Points the settings at `url` through the operator's copy in the data folder.
  void UseServer(const std::string& url) {
    engine::HttpService::testLoopback = true;
    std::ofstream(engine::PersistentDataPath() / "store.json")
        << "{\"score_server\": \"" << url << "\"}";
    Kelto_Platform::Unload();
    engine::Services::SetHttp(
        std::make_unique<engine::CurlHttpService>(engine::HttpLimits{400, 400, 64 * 1024, false}));
  }
  RequestsServer& Server() {
    RequestsServer* s = RequestsServer::Instance();
    EXPECT_NE(nullptr, s);
    return *s;
  }
  // Runs frames until the score request is answered or given up, a frame every two
  // milliseconds of real time: the connection's limits count real time and the game's own
  // limit counts frames, so frames run as fast as they can would give the request up before
  // it reached the server.
  bool Settle(RequestsServer& s) {
    const auto done = [&s] { return !s.isGetting() && !s.inviting(); };
    for (int frame = 0; frame < 20 * 60 && !done(); ++frame) {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      host.RunFrames(1);
    }
    return done();
  }
  engine::TestHost host;
};

}  // namespace

TEST_F(Connector, LoginMovesToConnectingOnceAndLogoutBackToOffline) {
  RequestsServer& s = Server();
  int told = 0;
  s.onChangeState.Subscribe([&told](STATE) { ++told; });
  EXPECT_EQ(STATE::OFFLINE, s.state());
  s.Login(false, false);
  EXPECT_EQ(STATE::CONNECTING, s.state());
  s.Login(false, false);
  s.Toggle();  // connecting: nothing
  EXPECT_EQ(1, told);
  s.Logout();
  EXPECT_EQ(STATE::OFFLINE, s.state());
  s.Toggle();
  EXPECT_EQ(STATE::CONNECTING, s.state());
  EXPECT_EQ(3, told);
}

TEST_F(Connector, LikesPostsAndFollowsAnswerNoWithoutAClient) {
  RequestsServer& s = Server();
  // No application id in the shipped settings: the like check and the wall post refuse.
  EXPECT_FALSE(s.CheckLike([](bool) {}));
  EXPECT_FALSE(s.FaceBookWallPost("I won %username%", "a.png", "link", [](bool) {}));
  // The microblog post says no instead of a promise no one keeps; the follow check answers
  // at once.
  EXPECT_FALSE(s.TwitterWallPost("msg", "a.png", "link", [](bool) {}));
  EXPECT_FALSE(s.TwitterWallPost("msg", "a.png", "link", [](bool) {}));
  int answers = 0;
  bool answer = true;
  s.CheckTwitterFollow([&](bool v) {
    ++answers;
    answer = v;
  });
  EXPECT_EQ(1, answers);
  EXPECT_FALSE(answer);
  EXPECT_EQ(STATE::OFFLINE, s.state());
}

TEST_F(Connector, WithNoAddressTheGamePlaysOfflineAndSaysSo) {
  RequestsServer& s = Server();
  EXPECT_TRUE(RequestsServer::offline());
  EXPECT_FALSE(s.GetScores(1, Friends{2}));
  EXPECT_FALSE(s.isGetting());
  EXPECT_FALSE(RequestsServer::OfflineNotice().empty());
}

struct ReplyCase {
  const char* name;
  LocalHttpServer::Reply reply;
  bool read;        // the friend's points arrived
  int stateEvents;  // raised after a reply was read or ignored
};

void PrintTo(const ReplyCase& c, std::ostream* out) {
  *out << c.name;
}

class ScoreReplies : public Connector, public testing::WithParamInterface<ReplyCase> {};

TEST_P(ScoreReplies, EveryRequestEndsAndOnlyAGoodReplyIsRead) {
  const ReplyCase& c = GetParam();
  LocalHttpServer server;
  server.Answer(c.reply);
  UseServer(server.url());
  Kelto_Progress::AddPoints(34, 1234);
  RequestsServer& s = Server();
  s.AddUser({10, "me", "", std::nullopt});
  s.AddUser({20, "friend", "", std::nullopt});
  int events = 0;
  s.onChangeState.Subscribe([&events](STATE) { ++events; });
  ASSERT_TRUE(s.GetScores(10, Friends{20}));
  EXPECT_FALSE(s.GetScores(10, Friends{20}));  // one at a time
  ASSERT_TRUE(Settle(s));
  EXPECT_EQ(c.read, s.userDatas()[1].scores.has_value());
  if (c.read) {
    EXPECT_EQ(500, (*s.userDatas()[1].scores)[0][2]);
  }
  EXPECT_EQ(c.stateEvents, events);
  // The request carried the player's points in the form field "cmd".
  ASSERT_EQ(1u, server.bodies().size());
  EXPECT_EQ(
      "cmd=%7B%22fbid%22%3A10%2C%22friends%22%3A%5B20%5D%2C%22scores%22%3A%7B%2201-04%22%3A1234%7D%"
      "7D",
      server.bodies()[0]);
  // It can ask again.
  EXPECT_TRUE(s.GetScores(10, Friends{20}));
}

INSTANTIATE_TEST_SUITE_P(
    Replies, ScoreReplies,
    testing::Values(
        ReplyCase{"good", {R"({"friends": {"20": {"00-02": 500, "05-01": 7, "x": 1}}})"}, true, 1},
        ReplyCase{"malformed", {R"({"friends": {"20": )"}, false, 1},
        ReplyCase{"not_an_object", {R"([1, 2])"}, false, 1},
        ReplyCase{"oversized", {std::string(100 * 1024, ' ') + "{}"}, false, 0},
        ReplyCase{"slow", {R"({"friends": {}})", 200, 700}, false, 0},
        ReplyCase{"error_status", {R"({"friends": {"20": {"00-02": 500}}})", 500}, false, 0}),
    [](const testing::TestParamInfo<ReplyCase>& info) { return std::string(info.param.name); });

TEST_F(Connector, ARefusedConnectionEndsTheRequest) {
  std::string url;
  {
    LocalHttpServer gone;
    url = gone.url();
  }
  UseServer(url);
  RequestsServer& s = Server();
  ASSERT_TRUE(s.GetScores(1, Friends{}));
  ASSERT_TRUE(Settle(s));
  EXPECT_TRUE(host.log().Contains("score server: no reply"));
}

TEST_F(Connector, OnlyHttpsAddressesAreReached) {
  struct Case {
    const char* url;
    bool game;  // allowed in the game
    bool test;  // allowed with the test switch
  };
  const Case cases[] = {{"https://scores.example/top", true, true},
                        {"http://scores.example/top", false, false},
                        {"http://127.0.0.1:8080/x", false, true},
                        {"http://127.0.0.1.evil.example/x", false, false},
                        {"https://", false, false},
                        {"https://a b", false, false},
                        {"ftp://127.0.0.1/x", false, false},
                        {"", false, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(c.game, engine::HttpService::AddressAllowed(c.url, false)) << c.url;
    EXPECT_EQ(c.test, engine::HttpService::AddressAllowed(c.url, true)) << c.url;
  }
  // The settings take no plain address either: the game stays offline.
  std::ofstream(engine::PersistentDataPath() / "store.json")
      << R"({"score_server": "http://scores.example/top"})";
  Kelto_Platform::Unload();
  EXPECT_TRUE(RequestsServer::offline());
}

TEST_F(Connector, InvitedLivesComeOnlyWithAnInvitationAndNoMoreThanWereInvited) {
  RequestsServer& s = Server();
  for (int i = 0; i < 5; ++i) Upgrade::SpendLife();
  ASSERT_EQ(0, Upgrade::GetLifes());
  EXPECT_TRUE(s.ParseReply(R"({"invited": 3})", 0));  // a score reply: nothing
  EXPECT_EQ(0, Upgrade::GetLifes());
  EXPECT_TRUE(s.ParseReply(R"({"invited": 3})", 2));  // two invited: two lives
  EXPECT_EQ(2, Upgrade::GetLifes());
  EXPECT_TRUE(s.ParseReply(R"({"invited": -4})", 2));
  EXPECT_TRUE(s.ParseReply(R"({"invited": "9"})", 2));
  EXPECT_EQ(2, Upgrade::GetLifes());
}

TEST_F(Connector, RepliesTooDeepOrOutOfRangeAreSkipped) {
  RequestsServer& s = Server();
  s.AddUser({10, "me", "", std::nullopt});
  s.AddUser({20, "friend", "", std::nullopt});
  EXPECT_FALSE(s.ParseReply(std::string(5000, '[') + std::string(5000, ']'), 0));
  EXPECT_TRUE(s.ParseReply(
      R"({"friends": {"20": {"00-00": 99999999999, "00-01": -5, "00-02": 7, "03-00": 1, "00-30": 1},
                      "-20": {}, "99999999999999999999": {}, "abc": {}}})",
      0));
  const auto& grid = *s.userDatas()[1].scores;
  EXPECT_EQ(0, grid[0][0]);
  EXPECT_EQ(0, grid[0][1]);
  EXPECT_EQ(7, grid[0][2]);
}

TEST_F(Connector, TheRankingFindsThePlayerByIdAndKeepsTheTableOrderOfEqualScores) {
  RequestsServer& s = Server();
  Kelto_Progress::AddPoints(0, 50);
  RequestsServer::Grid g{};
  auto with = [&g](int points) {
    g[0][0] = points;
    return g;
  };
  // Everybody shares the default avatar; the player is sixth of seven.
  s.AddUser({1, "me", "", std::nullopt});
  const int points[] = {100, 90, 80, 70, 60, 40};
  for (int i = 0; i < 6; ++i) s.AddUser({100 + i, "f" + std::to_string(i), "", with(points[i])});
  const auto ranking = s.GetScores(0, 0);
  ASSERT_TRUE(ranking[3].has_value());
  EXPECT_EQ(100, ranking[0]->id);
  EXPECT_EQ(101, ranking[1]->id);
  EXPECT_EQ(104, ranking[2]->id);  // the one directly above the player
  EXPECT_EQ(1, ranking[3]->id);
  EXPECT_EQ(6, ranking[3]->place);
  EXPECT_FALSE(ranking[4].has_value());
  // Furthest levels of the friends, in table order.
  ASSERT_EQ(6u, s.GetPlaces().size());
  EXPECT_EQ(0, s.GetPlaces()[0].place);
}

namespace {

// A service that takes every request and never answers.
class SilentHttp : public engine::HttpService {
 public:
  void PostForm(const std::string&, const Form&, Done done) override { kept.push_back(done); }
  void Get(const std::string&, Done done) override { kept.push_back(done); }
  void Poll() override {}
  int pending() const override { return static_cast<int>(kept.size()); }
  std::vector<Done> kept;
};

}  // namespace

TEST_F(Connector, ARequestWithNoAnswerIsGivenUpAndALateAnswerIsDropped) {
  engine::HttpService::testLoopback = true;
  std::ofstream(engine::PersistentDataPath() / "store.json")
      << R"({"score_server": "https://scores.example/top"})";
  Kelto_Platform::Unload();
  auto silent = std::make_unique<SilentHttp>();
  SilentHttp* http = silent.get();
  engine::Services::SetHttp(std::move(silent));
  RequestsServer& s = Server();
  s.AddUser({10, "me", "", std::nullopt});
  s.AddUser({20, "friend", "", std::nullopt});
  ASSERT_TRUE(s.GetScores(10, Friends{20}));
  host.RunFrames(60 * 10);
  EXPECT_TRUE(s.isGetting());
  ASSERT_TRUE(host.RunUntil([&s] { return !s.isGetting(); }, RequestsServer::kRequestSeconds));
  EXPECT_TRUE(host.log().Contains("score server: the request timed out"));
  engine::HttpReply late;
  late.result = engine::HttpReply::Result::OK;
  late.status = 200;
  late.body = R"({"friends": {"20": {"00-00": 5}}})";
  http->kept.front()(late);
  EXPECT_FALSE(s.userDatas()[1].scores.has_value());
}
