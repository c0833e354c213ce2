#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/reflect/type_info.h"
#include "game/core/time/server_time.h"
#include "game/dialogue/service/network_helper.h"

// The client of the conversation service and of the time service; docs/online.md lists their settings.
namespace hg::DialogNetwork {

// One line of a conversation. The role is "system", "user" or "assistant".
struct DialogEntry {
  static void Describe(Type<DialogEntry>& type);

  std::string role;
  std::string content;
};

// The NPC's line and the change of the social score; or, unless the status is 200, what went wrong and 0.
struct Message {
  std::int64_t statusCode = 0;
  std::string message;
  float value = 0;
};

namespace Service {

// A failed transfer comes back as a Message. An answer of the wrong shape is an Error.
Task<Message> StartConversation(std::string npcId, std::string language, std::string topic,
                                std::vector<DialogEntry> conversationHistory);
Task<Message> SendMessage(std::string npcId, std::string language, std::string topic, std::string message,
                          std::vector<DialogEntry> conversationHistory);
Task<Message> GenerateSummary(std::string npcId, std::string language, std::string topic,
                              std::vector<DialogEntry> conversationHistory);

bool HasTimeService();
// Any failure is an Error.
Task<TimeResponse> GetTime();

// Who is asking: a random id made once for this install (the protocol's "macAddress", though it is no hardware
// address), and the player's id on the platform.
std::string GetMacAddress();
std::string GetUserId();

// These hold the keys: never log them.
HttpHeaders GenerateHeaders();
std::string GetApimSubscriptionKey();
// Changes with the trusted time, which counts as 0 until it is known.
std::string GenerateApiKey();
std::string EncryptMD5(const std::string& address, const std::string& userId, std::int64_t serverTime);

}  // namespace Service

}  // namespace hg::DialogNetwork
