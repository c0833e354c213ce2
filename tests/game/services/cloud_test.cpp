// Cloud save and login: without a service, and against a real one on this machine.

#include <filesystem>
#include <map>

#include "engine/base/files.h"
#include "engine/base/time.h"
#include "engine/online/online_back_ends.h"
#include "game/core/data/save_storage.h"
#include "game/services/cloud/cloud_login.h"
#include "game/services/cloud/cloud_save.h"
#include "support/engine_loopback_server.h"
#include "support/game_test.h"

namespace hg {
namespace {

// Must stay equal to the ticket inside kCloud, because the tests look for it in the headers of
// later requests.
constexpr char kTicket[] = "t0k3n.Session-1";
// One answer for every request: the login's ticket and the player's data both.
constexpr char kCloud[] = R"({"sessionTicket": "t0k3n.Session-1", "data": {"ProfileData": "{\"Name\":\"Ada\"}"}})";

// Maps each path to its content, so two equal maps mean that no file was added, removed or changed
// in between.
std::map<std::filesystem::path, std::string> FilesIn(const std::filesystem::path& folder) {
  std::map<std::filesystem::path, std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) {
      files[entry.path()] = ReadFile(entry.path());
    }
  }
  return files;
}

// Each test starts with nothing booted and then either boots without a cloud address or connects
// to the loopback server, which records requests and gives the answer set last.
class CloudTest : public GameTest {
 protected:
  void SetUp() override {}
  void Connect() {
    // Replaces all settings, not just this one, and does so before Restart so that the new run
    // starts with the address.
    options.settings = {{"cloud.url", server.Url()}};
    Restart();
  }
  bool SignIn() {
    // This answer stays in force after the login, so later requests get the same body until a test
    // sets another.
    server.Reply(200, kCloud);
    LoginWithCustomID login;
    return AwaitNetwork(login.LoginAsync());
  }
  std::vector<std::string> Sent() const {
    std::vector<std::string> sent;
    for (const LoopbackServer::Request& request : server.Requests()) {
      // A request without a body still ends in a space, as the expected GET line does.
      sent.push_back(request.method + " " + request.target + " " + request.body);
    }
    return sent;
  }

  LoopbackServer server;
};

TEST_F(CloudTest, WithoutAServiceNobodySignsInAndTheCareerIsUntouched) {
  Boot();
  // Writes still under way are finished before the snapshot; otherwise a late save would look like
  // damage done by the cloud code.
  Settle();
  Service<ISaveLoadManager>()->FinishWriting();
  const auto before = FilesIn(DataFolder() / "Save_0");
  EXPECT_FALSE(AwaitNetwork(LoginManager().LoginExecute()));
  EXPECT_FALSE(AwaitNetwork(LoginWithGameCenter().LoginAsync()));
  LoginWithCustomID login;
  const double started = Time::UnscaledNow();
  EXPECT_FALSE(AwaitNetwork(login.LoginAsync()));
  EXPECT_NEAR(Time::UnscaledNow() - started, 2, 0.2) << "three attempts, a second apart";
  EXPECT_EQ(TimesLogged("Retrying login in 1000 ms..."), 2);
  EXPECT_EQ(TimesLogged("Max login attempts reached. Login failed."), 2) << "once for each of the two logins";

  CloudLoadData load;
  CloudSetData set;
  CloudDeleteData remove(load, set);
  EXPECT_FALSE(AwaitNetwork(set.Set("ProfileData", std::string("{}"))));
  EXPECT_FALSE(AwaitNetwork(remove.EnsureDeleteAsync("ProfileData")));
  EXPECT_FALSE(load.HasSavesDatas());
  // Anything the calls above might have queued has to reach the disk before the folders are
  // compared.
  Service<ISaveLoadManager>()->FinishWriting();
  EXPECT_EQ(FilesIn(DataFolder() / "Save_0"), before);
}

TEST_F(CloudTest, ASignedInPlayerSavesReadsAndDeletesAKey) {
  Connect();
  ASSERT_TRUE(SignIn());
  CloudLoadData load;
  CloudSetData set;
  CloudGetData get(load);
  CloudDeleteData remove(load, set);

  EXPECT_TRUE(AwaitNetwork(set.Set("GeneralData", std::string(R"({"Day":3})"))));
  // Nothing has been loaded yet, so this call fetches the data itself; that is the single GET in
  // the list below.
  EXPECT_EQ(AwaitNetwork(get.EnsureGetTextAsync("ProfileData")), std::optional<std::string>(R"({"Name":"Ada"})"));
  EXPECT_TRUE(load.HasSavesDatas());
  EXPECT_TRUE(AwaitNetwork(remove.EnsureDeleteAsync("ProfileData")));
  // The delete also takes the key out of what `load` holds, without asking the server for the data
  // again.
  EXPECT_FALSE(IsLoaded(&load, "ProfileData"));

  // The exact list proves both the order and that nothing else was sent. A value travels as text
  // inside the JSON, hence the escaped quotes.
  EXPECT_EQ(Sent(), (std::vector<std::string>{
                        R"(POST /api/cloud/login {"customId":")" + CustomIDGenerator().GetOrCreateUniqueId() + R"("})",
                        R"(POST /api/cloud/user-data {"data":{"GeneralData":"{\"Day\":3}"}})",
                        "GET /api/cloud/user-data ", R"(POST /api/cloud/user-data/remove {"keys":["ProfileData"]})"}));
  const std::vector<LoopbackServer::Request> requests = server.Requests();
  // The login is skipped, since it is the request that earns the ticket. Each one after it must
  // carry the ticket exactly once.
  for (const LoopbackServer::Request& request : std::span(requests).subspan(1)) {
    EXPECT_EQ(std::ranges::count(request.headers, std::pair<std::string, std::string>("X-Session-Ticket", kTicket)), 1);
  }
  EXPECT_FALSE(WasLogged(kTicket) || WasLogged(CustomIDGenerator().GetOrCreateUniqueId()));
}

TEST_F(CloudTest, AFailingServiceIsAskedThreeTimesASecondApartAndLosesNothing) {
  Connect();
  ASSERT_TRUE(SignIn());
  CloudLoadData load;
  CloudSetData set;
  // A good load comes first, so that there is something the failing ones below could lose.
  AwaitNetwork(load.Load());

  server.Reply(500, "broken");
  // Counted after the login and the load, so that the three attempts of this write stand alone.
  const std::size_t asked = server.Requests().size();
  const double started = Time::UnscaledNow();
  EXPECT_FALSE(AwaitNetwork(set.Set("GeneralData", std::string("{}"))));
  EXPECT_EQ(server.Requests().size(), asked + 3);
  // Two waits of a second, and the three round trips to the server, which take longer on a busy machine.
  const double elapsed = Time::UnscaledNow() - started;
  EXPECT_GT(elapsed, 1.99);
  EXPECT_LT(elapsed, 3);
  EXPECT_EQ(TimesLogged("WS::Data gonderme hatasi"), 3);

  // Answers that are not the player's data, or not from a working service, leave the last load as it was.
  for (const auto& [status, body] : std::initializer_list<std::pair<int, const char*>>{
           {200, "<html>"}, {200, R"({"data": {"ProfileData": 5}})"}, {200, R"({"data": []})"}, {503, ""}}) {
    server.Reply(status, body);
    // A load that fails throws, whereas a failed Set returns false, so callers have to handle the
    // two differently.
    EXPECT_NE(FailureOf([&load] { AwaitNetwork(load.Load()); }), "") << body;
    EXPECT_TRUE(IsLoaded(&load, "ProfileData")) << body;
  }
}

TEST_F(CloudTest, ALoginTakesOnlyATicketThatCanTravelBack) {
  Connect();
  // The third answer decodes to a ticket with a line break in it. Sent back in a header, it would
  // begin a second header, so it is refused like an empty ticket or one that is not text.
  for (const char* answer :
       {"<html>", R"({"sessionTicket": 5})", R"({"sessionTicket": "a\r\nX-Evil: 1"})", R"({"sessionTicket": ""})"}) {
    server.Reply(200, answer);
    EXPECT_FALSE(AwaitNetwork(LoginWithCustomID().LoginAsync())) << answer;
  }
  CloudSetData set;
  EXPECT_FALSE(AwaitNetwork(set.Set("GeneralData", std::string("{}"))));
  // Four answers with three attempts each make 12, so a refused ticket is retried just as a failed
  // request is.
  EXPECT_EQ(server.Requests().size(), 12u) << "three login attempts each, and no write without a ticket";

  // The id is made once, kept where only this user may read it, and never put in the preferences.
  const std::string id = CustomIDGenerator().GetOrCreateUniqueId();
  EXPECT_EQ(id.size(), 36u);
  EXPECT_EQ(CustomIDGenerator().GetOrCreateUniqueId(), id);
  const auto permissions = std::filesystem::status(DataFolder() / "PLAYER_UNIQUE_ID").permissions();
  // The mask leaves only the read, write and execute bits of owner, group and others, and of these
  // just the owner's read and write may be set.
  EXPECT_EQ(permissions & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

// Plain http is accepted for the loopback server that the other tests use, but not for another
// host, where the id and the ticket would cross the network unencrypted.
TEST_F(CloudTest, NothingSecretGoesToAPlainAddressElsewhere) {
  options.settings = {{"cloud.url", "http://10.0.0.7:8080"}};
  Restart();
  EXPECT_FALSE(AwaitNetwork(LoginWithCustomID().LoginAsync()));
  EXPECT_TRUE(WasLogged("neither at an https address nor on this machine"));
}

}  // namespace
}  // namespace hg
