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
  EXPECT_FALSE(std::ranges::search(sent.headers, headers).empty());
}

TEST_F(HttpTest, EachFailureHasItsKind) {
  server.Reply(500, "sorry");
  const HttpReply refused = AwaitNetwork(SendHttp({.url = server.Url()}));
  EXPECT_EQ(refused.result, HttpResult::ProtocolError);
  EXPECT_EQ(refused.status, 500);
  EXPECT_EQ(refused.body, "sorry");

  server.Reply(200, std::string(2000, 'x'));
  EXPECT_EQ(AwaitNetwork(SendHttp({.url = server.Url(), .maxReplyBytes = 1999})).result,
            HttpResult::DataProcessingError);

  server.StaySilent();
  const std::string closedPort = LoopbackServer().Url();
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
  caller->Call(server.Url(), &resumed).Forget();
  ASSERT_TRUE(RunNetworkUntil([&] { return !server.Requests().empty(); }));

  caller.reset();
  EXPECT_TRUE(RunNetworkUntil([&] { return server.Abandoned() == 1; }));
  EXPECT_FALSE(resumed);
}

TEST_F(HttpTest, TheHardwareAddressIsThatOfTheFirstEthernetLinkThatIsUp) {
  const std::filesystem::path folder = DataFolder() / "net";
  EXPECT_EQ(HardwareAddress(folder), "");
  const std::array<const char*, 5> links[] = {{"lo", "1", "772", "up", "00:00:00:00:00:00"},
                                              {"eth0", "2", "1", "down", "11:11:11:11:11:11"},
                                              {"wlan0", "3", "1", "up", "0a:1b:2c:3d:4e:5f"},
                                              {"bridge", "10", "1", "up", "22:22:22:22:22:22"}};
  for (const auto& [name, index, type, state, address] : links) {
    WriteFileAtomically(folder / name / "ifindex", index);
    WriteFileAtomically(folder / name / "type", type);
    WriteFileAtomically(folder / name / "operstate", state);
    WriteFileAtomically(folder / name / "address", address);
  }
  EXPECT_EQ(HardwareAddress(folder), "0A1B2C3D4E5F");
}

}  // namespace
}  // namespace hg
