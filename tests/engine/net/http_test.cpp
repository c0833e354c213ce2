/*
 * Sends real requests to a small server on this machine and checks the replies, the kinds of
 * failure and what the server saw. AwaitNetwork runs the network until a reply is there, and
 * RunNetworkUntil does so until a condition holds. The last tests cover which addresses may carry
 * keys and how the install id is kept across restarts.
 */
#include "engine/net/http.h"

#include "engine/base/files.h"
#include "engine/net/device_identity.h"
#include "support/engine_loopback_server.h"
#include "support/engine_test.h"

namespace hg {
namespace {

class HttpTest : public EngineTest {
 protected:
  LoopbackServer server;
};

TEST_F(HttpTest, PostsTheBodyWithItsHeadersInOrder) {
  server.Reply(201, "made");
  const HttpHeaders headers = {{"zebra", "1"}, {"empty", ""}, {"apple", "2"}};
  const HttpReply reply = AwaitNetwork(
      SendHttp({.method = HttpMethod::Post, .url = server.Url() + "//a/b?c=d", .headers = headers, .body = "héllo"}));

  EXPECT_TRUE(reply.Succeeded());
  EXPECT_EQ(reply.status, 201);
  EXPECT_EQ(reply.body, "made");
  const LoopbackServer::Request sent = server.Requests().at(0);
  EXPECT_EQ(sent.method + " " + sent.target + " " + sent.body, "POST //a/b?c=d héllo");
  // Searches for the headers as one unbroken run, so a changed order, a lost empty value or a
  // header slipped in between would fail.
  EXPECT_FALSE(std::ranges::search(sent.headers, headers).empty());
}

TEST_F(HttpTest, EachFailureHasItsKind) {
  server.Reply(500, "sorry");
  const HttpReply refused = AwaitNetwork(SendHttp({.url = server.Url()}));
  // An error status is a failure, yet the reply keeps its status and body for the caller.
  EXPECT_EQ(refused.result, HttpResult::ProtocolError);
  EXPECT_EQ(refused.status, 500);
  EXPECT_EQ(refused.body, "sorry");

  server.Reply(200, std::string(2000, 'x'));
  // The body is one byte longer than the limit.
  EXPECT_EQ(AwaitNetwork(SendHttp({.url = server.Url(), .maxReplyBytes = 1999})).result,
            HttpResult::DataProcessingError);

  server.StaySilent();
  // The temporary server is gone at the end of this statement, which leaves an address where
  // nobody listens.
  const std::string closedPort = LoopbackServer().Url();
  // A timeout, a refused connection, a scheme that is not HTTP and a header value with a line
  // break all end as the same kind, with a text that says more.
  const HttpRequest unreachable[] = {{.url = server.Url(), .timeout = 100ms},
                                     {.url = closedPort},
                                     {.url = "file:///etc/hostname"},
                                     {.url = server.Url(), .headers = {{"a", "1\r\nForged: 2"}}}};
  for (const HttpRequest& request : unreachable) {
    const HttpReply reply = AwaitNetwork(SendHttp(request));
    EXPECT_EQ(reply.result, HttpResult::ConnectionError) << request.url;
    EXPECT_NE(reply.error, "") << request.url;
  }
}

TEST_F(HttpTest, ARequestToThisMachineBypassesTheEnvironmentsProxy) {
  LoopbackServer proxy;
  proxy.Reply(200, "proxied");
  server.Reply(200, "direct");
  // The environment belongs to the whole process, so the variables are removed again as soon as
  // the reply is in.
  for (const char* variable : {"http_proxy", "HTTP_PROXY", "all_proxy"}) {
    setenv(variable, proxy.Url().c_str(), 1);
  }
  const HttpReply reply = AwaitNetwork(SendHttp({.url = server.Url(), .headers = {{"apiKey", "secret"}}}));
  for (const char* variable : {"http_proxy", "HTTP_PROXY", "all_proxy"}) {
    unsetenv(variable);
  }
  EXPECT_EQ(reply.body, "direct");
  EXPECT_TRUE(proxy.Requests().empty());
}

class Caller : public Object {
 public:
  Task<> Call(std::string url, bool* resumed) {
    co_await SendHttp({.url = url, .timeout = 60s});
    *resumed = true;
  }
};

TEST_F(HttpTest, AnOwnerThatGoesHangsUp) {
  server.StaySilent();
  bool resumed = false;
  auto caller = std::make_unique<Caller>();
  // Nobody holds the task after this, so the life of its owner is what decides whether it goes on.
  caller->Call(server.Url(), &resumed).Forget();
  // The request must have reached the server first; otherwise there might be no connection to
  // abandon yet.
  ASSERT_TRUE(RunNetworkUntil([&] { return !server.Requests().empty(); }));

  caller.reset();
  EXPECT_TRUE(RunNetworkUntil([&] { return server.Abandoned() == 1; }));
  EXPECT_FALSE(resumed);
}

TEST(HttpAddressTest, KeysTravelOnlyOverHttpsOrToThisMachine) {
  const std::pair<const char*, bool> addresses[] = {
      {"https://talk.example.com/api", true},
      {"HTTPS://talk.example.com", true},
      {"http://127.0.0.1:8080/api", true},
      {"http://localhost", true},
      {"http://[::1]:80/", true},
      {"http://talk.example.com/api", false},
      {"http://127.0.0.1.example.com/", false},
      {"http://127.0.0.1@example.com/", false},
      {"http://localhost.example.com/", false},
      {"http://example.com\\@127.0.0.1/", false},
      {"ftp://127.0.0.1/", false},
      {"talk.example.com", false},
      {"", false},
  };
  for (const auto& [address, keepsSecrets] : addresses) {
    EXPECT_EQ(KeepsSecretsOnTheWire(address), keepsSecrets) << address;
  }
}

TEST_F(HttpTest, AnInstallKeepsOneRandomIdAndANewInstallDrawsAnother) {
  const std::string id = InstallId();
  EXPECT_EQ(id.size(), 12u);
  EXPECT_EQ(id.find_first_not_of("0123456789ABCDEF"), std::string::npos) << id;
  Restart();
  EXPECT_EQ(InstallId(), id);
  // Removed before the restart, so that the next run finds no stored id and has to draw one.
  std::filesystem::remove(DataFolder() / "preferences.json");
  Restart();
  EXPECT_NE(InstallId(), id);
}

}  // namespace
}  // namespace hg
