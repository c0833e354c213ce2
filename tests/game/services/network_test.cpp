/*
 * Runs the conversation client and the time and connectivity checkers against a loopback HTTP
 * server, checking both the requests they send and how the game treats the answers. A test first
 * calls Configure, which points chosen setting keys at the server and restarts the context. It
 * then picks the server's answer, which serves repeated requests until another is picked, and
 * pumps frames until a condition holds. The seconds given to each frame decide whether timeouts
 * can run out meanwhile. The server outlives the restarts within a test, so its request list and
 * count of abandoned connections keep growing.
 */
#include "engine/base/files.h"
#include "engine/base/text.h"
#include "engine/base/time.h"
#include "engine/net/device_identity.h"
#include "engine/reflect/json.h"
#include "game/core/data/data_manager.h"
#include "game/core/game_flow.h"
#include "game/dialogue/service/conversation_service.h"
#include "game/services/daily_login/daily_login_manager.h"
#include "game/services/network/network_checkers.h"
#include "game/ui/ui_manager.h"
#include "support/engine_loopback_server.h"
#include "support/game_test.h"

namespace hg {
namespace {

namespace Client = DialogNetwork::Service;

// A minute after the tests' device clock starts.
constexpr const char* kTimeAnswer =
    R"({"utcnow": "2026-01-05T12:01:05Z", "TIMESTAMP": 1767614465, "yourIp": "10.0.0.7"})";

class NetworkTest : public GameTest {
 protected:
  // Left empty so that the base fixture's own set-up does not run. The tests call Configure
  // themselves, and Boot only where they need the whole game.
  void SetUp() override {}

  // Assigns the whole settings map before adding addresses, so those of an earlier call are gone:
  // Configure({}) after Configure({"conversation.url"}) leaves the conversation service without
  // one.
  void Configure(std::initializer_list<std::string> addressKeys) {
    options.settings = {{"conversation.subscription_key", "0123456789abcdef0123456789abcdef"},
                        {"conversation.first_separator", "<1>"},
                        {"conversation.second_separator", "<2>"}};
    for (const std::string& key : addressKeys) {
      options.settings[key] = server.Url();
    }
    // Must come after the map is filled, because the new settings take effect with the restart.
    Restart();
  }
  static DialogNetwork::Message Say() {
    return AwaitNetwork(Client::SendMessage("npc-7", "English", "work", "Hi", {}));
  }
  // Counts the requests since the server was created, not since this call, so a caller that wants
  // new ones adds to the current size.
  bool RunUntilRequests(std::size_t count, float secondsPerFrame) {
    return RunNetworkUntil([&] { return server.Requests().size() >= count; }, secondsPerFrame);
  }

  LoopbackServer server;
};

TEST_F(NetworkTest, ConversationsSpeakTheServicesProtocol) {
  Configure({"conversation.url"});
  // The unknown field "extra" must be skipped, and "Message" is read here just as the lower-case
  // "message" is in the next test.
  server.Reply(200, R"({"isSuccess": true, "extra": 1, "value": {"Message": "Morning!", "Value": -1.5}})");
  const std::vector<DialogNetwork::DialogEntry> history = {{"system", "Be \"kind\""}};
  const DialogNetwork::Message answer = AwaitNetwork(Client::StartConversation("npc-7", "English", "work", history));
  EXPECT_EQ(std::tie(answer.statusCode, answer.message, answer.value), std::tuple(200, "Morning!", -1.5f));
  Say();
  AwaitNetwork(Client::GenerateSummary("npc-7", "English", "work", {}));

  std::vector<std::string> sent;
  for (const LoopbackServer::Request& request : server.Requests()) {
    sent.push_back(request.method + " " + request.target + " " + request.body);
  }
  // Whole bodies are compared as text, so this also pins the order of the JSON fields, the escaped
  // quotes, and an empty history being sent as [] instead of being left out.
  EXPECT_EQ(sent, (std::vector<std::string>{
                      R"(POST /api/Npc/start-conversation/npc-7 {"topic":"work","language":"English",)"
                      R"("conversationHistory":[{"role":"system","content":"Be \"kind\""}]})",
                      R"(POST /api/Npc/send-conversation/npc-7 {"topic":"work","language":"English","message":"Hi",)"
                      R"("conversationHistory":[]})",
                      R"(POST /api/Npc/summary-conversation/npc-7 {"topic":"work","language":"English",)"
                      R"("conversationHistory":[]})"}));

  // The apiKey is the digest of the install's id, the first separator, "default", the second
  // separator and the last accepted server time, which is 0 here because none has been accepted.
  const HttpHeaders expected = {{"apiKey", Md5Hex(InstallId() + "<1>default<2>0")},
                                {"macAddress", InstallId()},
                                {"steamId", "default"},
                                {"Ocp-Apim-Subscription-Key", "0123456789abcdef0123456789abcdef"},
                                {"Content-Type", "application/json"}};
  const HttpHeaders headers = server.Requests().at(0).headers;
  // std::ranges::search looks for an unbroken run, so these five headers must stand together in
  // this order, while others may come before or after them.
  EXPECT_FALSE(std::ranges::search(headers, expected).empty());
  // The expected apiKey above is built with Md5Hex itself, so this known digest pins the algorithm
  // and the upper-case digits independently.
  EXPECT_EQ(Md5Hex("abc"), "900150983CD24FB0D6963F7D28E17F72");
}

TEST_F(NetworkTest, OnlyARealAnswerCountsAsSuccess) {
  Configure({"conversation.url"});
  // An absent IsSuccess counts as success, but an explicit false or a null Value turns a 200 into
  // 4, even if a message came along. The 201 passes through although its body is not JSON, and the
  // two HTTP errors become 3 with or without a body.
  const std::tuple<int, const char*, int> cases[] = {
      {200, R"({"Value": {"message": "Fine"}})", 200},
      {200, R"({"IsSuccess": false, "Value": {"message": "Fine"}})", 4},
      {200, R"({"IsSuccess": true, "Value": null})", 4},
      {201, "made", 201},
      {404, "", 3},
      {500, "broken", 3},
  };
  for (const auto& [status, body, expected] : cases) {
    server.Reply(status, body);
    EXPECT_EQ(Say().statusCode, expected) << status << " " << body;
  }
  // A 200 whose body cannot be read as an answer makes the task fail instead of returning a
  // status. The last case is valid JSON with text where a number belongs.
  for (const char* garbage : {"<html>", "[]", "null", R"({"Value": {"value": "much"}})"}) {
    server.Reply(200, garbage);
    EXPECT_NE(FailureOf(Say), "") << garbage;
  }
  // Checked after the failures, when error messages could have carried request headers into the
  // log. Neither the subscription key nor the apiKey digest may appear there.
  EXPECT_FALSE(WasLogged("0123456789abcdef") || WasLogged(Md5Hex(InstallId() + "<1>default<2>0")));

  // With no address configured the client answers 2, distinct from the 3 for an HTTP error and the
  // 4 for an unsuccessful answer.
  Configure({});
  EXPECT_EQ(Say().statusCode, 2);
}

TEST_F(NetworkTest, TheTrustedTimeSurvivesFailuresAndSignsLaterRequests) {
  Configure({"time.url"});
  const auto clock = std::make_shared<ServerTimeChecker>();
  ServiceLocator::Instance().RegisterService<IServerTimeChecker>(clock);
  server.Reply(200, "garbage");
  clock->Initialize();
  // Three requests show that the checker keeps asking after unreadable answers, and the timestamp
  // stays 0 throughout.
  ASSERT_TRUE(RunUntilRequests(3, 0.02f));
  EXPECT_EQ(clock->GetTimestamp(), 0);

  // This answer writes its field names as "utcnow" and "TIMESTAMP", so accepting it also shows
  // that their case does not matter.
  server.Reply(200, kTimeAnswer);
  ASSERT_TRUE(RunNetworkUntil([&] { return clock->GetTimestamp() != 0; }, 0.02f));
  server.Reply(500, "");
  // The arrival of a second further request shows that the checker dealt with the failure before
  // it and went on. Waiting for one could end the test before a 500 had been handled.
  ASSERT_TRUE(RunUntilRequests(server.Requests().size() + 2, 0.02f));
  EXPECT_EQ(std::pair(clock->GetTime(), clock->GetIp()),
            std::pair(DateTime(2026, 1, 5, 12, 1, 5), std::string("10.0.0.7")));

  const LoopbackServer::Request last = server.Requests().back();
  EXPECT_EQ(last.method + " " + last.target, "GET /api/time/utc-now");
  // The digest now ends in the accepted timestamp where the conversation test had 0. The count
  // below also rules out a second copy of the header.
  const std::pair<std::string, std::string> key("apiKey", Md5Hex(InstallId() + "<1>default<2>1767614465"));
  EXPECT_EQ(std::ranges::count(last.headers, key), 1);
}

TEST_F(NetworkTest, ATimeFarFromTheDeviceClockOrBehindTheLastTrustedOneIsRefusedAndLoggedOnce) {
  Configure({"time.url"});
  const auto clock = std::make_shared<ServerTimeChecker>();
  ServiceLocator::Instance().RegisterService<IServerTimeChecker>(clock);
  // Nothing has been accepted yet, so this refusal can come only from the comparison with the
  // device clock.
  server.Reply(200, R"({"UtcNow": "9999-12-31T00:00:00Z", "Timestamp": 253402214400})");
  clock->Initialize();
  ASSERT_TRUE(RunUntilRequests(2, 0.02f));
  EXPECT_EQ(clock->GetTimestamp(), 0);

  server.Reply(200, kTimeAnswer);
  ASSERT_TRUE(RunNetworkUntil([&] { return clock->GetTimestamp() != 0; }, 0.02f));
  // The first is far in the past. The second is close to the device clock but 60 seconds behind
  // the accepted 12:01:05. The third has a believable date with a timestamp thousands of years
  // ahead, so the two fields must both be checked.
  for (const char* refused : {R"({"UtcNow": "2000-01-01T00:00:00Z", "Timestamp": 946684800})",
                              R"({"UtcNow": "2026-01-05T12:00:05Z", "Timestamp": 1767614405})",
                              R"({"UtcNow": "2026-01-05T12:02:00Z", "Timestamp": 253402214400})"}) {
    server.Reply(200, refused);
    ASSERT_TRUE(RunUntilRequests(server.Requests().size() + 2, 0.02f));
  }
  EXPECT_EQ(std::pair(clock->GetTime(), clock->GetTimestamp()),
            std::pair(DateTime(2026, 1, 5, 12, 1, 5), std::int64_t{1767614465}));
  // The far-off answer at the start was sent at least twice and more followed, yet the message may
  // appear just once.
  EXPECT_EQ(TimesLogged("far from this device's clock"), 1u);
}

TEST_F(NetworkTest, DatesThatAWrongTimeStoredInTheFutureArePutRightWhenTheTimeComesBack) {
  // This first run has no time address. It exists to leave a save on disk whose reward week claims
  // to have been created in the far future.
  Configure({});
  Boot();
  const auto week = Service<IDataManager>()->GetData<DailyLoginSaveData>(SaveLoadPaths::kDailyLoginPath);
  week->LastCreated7DayRewardDate = DateTime(9999, 1, 1);
  week->UpdateSelf();
  Service<IDataManager>()->SaveAllData();

  Configure({"time.url"});
  // Silence keeps the server time unknown during the boot, so the wrong dates are still in place
  // when the root is stamped below.
  server.StaySilent();
  Boot();
  const std::shared_ptr<GameData> root = Service<IDataManager>()->FindGameData(RootIDs::kSettingsData);
  root->LastSaveTimeTicks = DateTime(9999, 1, 1).Ticks();
  SaveToDisk();
  EXPECT_EQ(FromJson<std::shared_ptr<GameData>>(ReadFile(root->GetPath()))->LastSaveTimeTicks, root->LastSaveTimeTicks);

  server.Reply(200, kTimeAnswer);
  const Handle<IDailyLoginManager> daily = Service<IDailyLoginManager>();
  // Day 0 opens once the week no longer counts from its future date, which needs the accepted
  // server time.
  ASSERT_TRUE(RunNetworkUntil([&] { return daily->CanDailyLoginRewardBeClaimed(0); }, 0.02f));
  SaveToDisk();
  // The save stamp has moved back from the far future to exactly the answered 12:01:05.
  EXPECT_EQ(FromJson<std::shared_ptr<GameData>>(ReadFile(root->GetPath()))->LastSaveTimeTicks,
            DateTime(2026, 1, 5, 12, 1, 5).Ticks());
}

TEST_F(NetworkTest, KeysAndTheInstallsIdAreNotSentOverPlainHttpToAnotherMachine) {
  Configure({});
  // Set by hand because Configure can point a key only at the loopback server, whose plain address
  // is accepted as being on this machine. The second Restart makes these values count.
  options.settings["conversation.url"] = "http://192.0.2.1";
  options.settings["time.url"] = "http://192.0.2.1";
  Restart();
  EXPECT_TRUE(ContainsText(Say().message, "not https"));
  ServerTimeChecker clock;
  const Task<TimeResponse> check = clock.CheckTime();
  RunNetworkUntil([&] { return check.IsDone(); }, 0.02f);
  // The conversation client reports the refusal in its message, whereas the time check lets its
  // task fail, hence the two ways of looking.
  EXPECT_NE(FailureOf([&] { check.Result(); }), "");
  EXPECT_FALSE(WasLogged("0123456789abcdef"));
}

TEST_F(NetworkTest, SilenceTimesOutThreeTimesAndLosingTheFocusHangsUp) {
  Configure({"time.url"});
  server.StaySilent();
  ServerTimeChecker clock;
  const Task<TimeResponse> check = clock.CheckTime();
  RunNetworkUntil([&] { return check.IsDone(); }, 0.02f);
  EXPECT_EQ(FailureOf([&] { check.Result(); }), "Network request timed out");
  // Three silent attempts take about 36 seconds of game time in all. The tolerance leaves room for
  // the 0.02-second frames.
  EXPECT_NEAR(Time::UnscaledNow(), 36, 0.5);

  clock.Initialize();
  // Three requests came from CheckTime, so the fourth is the first one from Initialize. Frames of
  // zero seconds hold the clock still, which keeps this request from timing out.
  ASSERT_TRUE(RunUntilRequests(4, 0));
  App().FocusChanged.Raise(false);
  // Three connections were given up by timeout and the fourth by the loss of focus. Getting the
  // focus back then brings a fifth request.
  EXPECT_TRUE(RunNetworkUntil([&] { return server.Abandoned() == 4; }, 0));
  App().FocusChanged.Raise(true);
  EXPECT_TRUE(RunUntilRequests(5, 0));
}

TEST_F(NetworkTest, ACareerLoadsWithoutTheTimeAndCanBeLeftInMidRequest) {
  Configure({"time.url", "conversation.url"});
  server.StaySilent();
  Boot();
  const Handle<IDailyLoginManager> daily = Service<IDailyLoginManager>();
  EXPECT_FALSE(daily->CanDailyLoginRewardBeClaimed(0));

  server.Reply(200, kTimeAnswer);
  ASSERT_TRUE(RunNetworkUntil([&] { return daily->CanDailyLoginRewardBeClaimed(0); }, 0.02f));
  EXPECT_FALSE(daily->CanDailyLoginRewardBeClaimed(1));

  server.StaySilent();
  // Silent time requests may have been dropped already during the boot, so the later check
  // compares with this count instead of zero.
  const int abandoned = server.Abandoned();
  hg::Run(CareerScope(), Client::StartConversation("npc-7", "English", "work", {}));
  // The conversation is the one sender of POST here. Leaving before its request has reached the
  // server would leave no connection to abandon.
  ASSERT_TRUE(RunNetworkUntil([&] { return server.Requests().back().method == "POST"; }, 0));
  Service<IGamePlayFlowManager>()->ExitGame();
  // With zero-second frames no timeout can be the cause, so the connection closes because the
  // career that owned the task ended.
  EXPECT_TRUE(RunNetworkUntil([&] { return server.Abandoned() > abandoned; }, 0));
}

TEST_F(NetworkTest, TheNoticeFollowsTheProbe) {
  Configure({"connectivity.url"});
  server.Reply(503, "");
  Boot();
  const Handle<IUIElement> notice = UI().GetElement(UIIDs::kInternetChecker);
  EXPECT_TRUE(RunNetworkUntil([&] { return notice->IsVisible(); }, 0.02f));
  // The probe goes by the status: a 204 with no body hides the notice that the 503 brought up.
  server.Reply(204, "");
  EXPECT_TRUE(RunNetworkUntil([&] { return !notice->IsVisible(); }, 0.02f));
}

}  // namespace
}  // namespace hg
