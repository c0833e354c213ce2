/*
 * Asks the conversation service for NPC lines and summaries, and the time service for the time.
 * The three conversation calls differ in path and body; Converse adds the history, posts the
 * request and lets ReadAnswer turn the reply into a Message. Each request, the one for the time
 * included, carries fresh headers from GenerateHeaders, whose key is a digest of the install id,
 * the player's id and the server time.
 */
#include "game/dialogue/service/conversation_service.h"

#include "engine/base/context.h"
#include "engine/base/text.h"
#include "engine/net/device_identity.h"
#include "engine/reflect/json.h"
#include "game/core/platform.h"

namespace hg::DialogNetwork {

void DialogEntry::Describe(Type<DialogEntry>& type) {
  type.Field("role", &DialogEntry::role).Field("content", &DialogEntry::content);
}

namespace Service {
namespace {

constexpr auto kTimeout = 10s;

// The services' member names are matched without regard to case. A null member counts as absent.
const Value* FindMember(const Value& object, std::string_view name) {
  // The first match that is not null wins; a null one is passed over, so a later member whose name
  // differs only in case can still be found.
  for (const auto& [key, member] : object.Members()) {
    if (EqualsIgnoreCase(key, name) && !member.IsNull()) {
      return &member;
    }
  }
  return nullptr;
}

template <class T>
T MemberOr(const Value& object, std::string_view name, T fallback) {
  // The fallback stands in only for an absent or null member. One that is present goes through
  // FromValue, whatever its type.
  const Value* member = FindMember(object, name);
  return member ? FromValue<T>(*member) : fallback;
}

Message ReadAnswer(const std::string& body) {
  const Value answer = ParseJson(body, "The conversation service's answer");
  const Value* value = FindMember(answer, "Value");
  // A missing IsSuccess counts as success, but a missing Value is a failure either way.
  if (!value || !MemberOr(answer, "IsSuccess", true)) {
    // The status is an HttpResult number, so callers that test for 200 see a failure. Without a
    // Message member the raw body is given instead.
    return {static_cast<std::int64_t>(HttpResult::DataProcessingError), MemberOr(answer, "Message", body), 0};
  }
  // For example, {"Value": {"message": "Hi", "value": 2}} gives status 200, "Hi" and 2.
  return {kStatusOk, MemberOr(*value, "message", std::string()), MemberOr(*value, "value", 0.0f)};
}

// The parameters are taken by value because the coroutine is suspended during the request and may
// outlive the caller's own strings.
Task<Message> Converse(std::string path, Value::Map body, std::vector<DialogEntry> history) {
  body.emplace_back("conversationHistory", ToValue(history, JsonStyle::Plain));
  const Response response = co_await NetworkHelper::PostRequest(App().Setting("conversation.url"), std::move(path),
                                                                GenerateHeaders(), WriteJson(body), kTimeout);
  // On failure the message holds error text and not the service's JSON, so it must not reach
  // ReadAnswer.
  if (response.status != kStatusOk) {
    co_return Message{response.status, response.message, 0};
  }
  co_return ReadAnswer(response.message);
}

}  // namespace

Task<Message> StartConversation(std::string npcId, std::string language, std::string topic,
                                std::vector<DialogEntry> conversationHistory) {
  return Converse("api/Npc/start-conversation/" + npcId, {{"topic", topic}, {"language", language}},
                  std::move(conversationHistory));
}

Task<Message> SendMessage(std::string npcId, std::string language, std::string topic, std::string message,
                          std::vector<DialogEntry> conversationHistory) {
  return Converse("api/Npc/send-conversation/" + npcId,
                  {{"topic", topic}, {"language", language}, {"message", message}}, std::move(conversationHistory));
}

Task<Message> GenerateSummary(std::string npcId, std::string language, std::string topic,
                              std::vector<DialogEntry> conversationHistory) {
  return Converse("api/Npc/summary-conversation/" + npcId, {{"topic", topic}, {"language", language}},
                  std::move(conversationHistory));
}

bool HasTimeService() {
  return !App().Setting("time.url").empty();
}

Task<TimeResponse> GetTime() {
  const Response response = co_await NetworkHelper::GetRequest(App().Setting("time.url"), "api/time/utc-now",
                                                               GenerateHeaders(), "", kTimeout);
  // The status is not tested first: the text of a failed request begins with "Request Error",
  // which is no JSON, so the failure surfaces here as a parse error.
  const Value answer = ParseJson(response.message, "The time service's answer");
  co_return TimeResponse{.StatusCode = response.status,
                         .UtcNow = MemberOr(answer, "UtcNow", DateTime()),
                         .Timestamp = MemberOr<std::int64_t>(answer, "Timestamp", 0),
                         .YourIp = MemberOr(answer, "YourIp", std::string())};
}

std::string GetMacAddress() {
  return InstallId();
}

std::string GetUserId() {
  std::string userId;
  PlatformHandler::GetUserId(userId);
  return userId;
}

// Built anew for each request, since the key depends on the time.
HttpHeaders GenerateHeaders() {
  return {{"apiKey", GenerateApiKey()},
          {"macAddress", GetMacAddress()},
          {"steamId", GetUserId()},
          {"Ocp-Apim-Subscription-Key", GetApimSubscriptionKey()}};
}

std::string GetApimSubscriptionKey() {
  return App().Setting("conversation.subscription_key");
}

std::string GenerateApiKey() {
  const auto clock = FindService<IServerTimeChecker>();
  return EncryptMD5(GetMacAddress(), GetUserId(), clock ? clock->GetTimestamp() : 0);
}

// The order of the parts is fixed: with separators "-" and "+", address A, user 7 and time 5, the
// digest is that of "A-7+5". Another order gives another key.
std::string EncryptMD5(const std::string& address, const std::string& userId, std::int64_t serverTime) {
  return Md5Hex(fmt::format("{}{}{}{}{}", address, App().Setting("conversation.first_separator"), userId,
                            App().Setting("conversation.second_separator"), serverTime));
}

}  // namespace Service
}  // namespace hg::DialogNetwork
