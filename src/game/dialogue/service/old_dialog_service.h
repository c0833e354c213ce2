#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/reflect/type_info.h"
#include "game/dialogue/service/network_helper.h"

// The client of the dialogue service that came before the conversation service. Nothing in the game calls it.
namespace hg::DialogNetwork {

namespace Model {

struct Parameter {
  static void Describe(Type<Parameter>& type);

  std::string name;
  std::string value;
};

struct DialogRequestModel {
  std::string GetQuery() const;

  std::string npcId;
  std::string category;
  std::string language;
  std::string dialogId;
};

struct GetOrCreateDialogRequestModel {
  static void Describe(Type<GetOrCreateDialogRequestModel>& type);

  std::string npcId;
  std::string category;
  std::string language;
  std::string prompt;
  std::vector<Parameter> parameters;
};

struct PlayerRequestModel : GetOrCreateDialogRequestModel {
  static void Describe(Type<PlayerRequestModel>& type);

  std::string dialogId;
  int choiceIndex = 0;
};

struct DialogChoice {
  static void Describe(Type<DialogChoice>& type);

  std::string text;
  int stat = 0;
};

// Empty, apart from the status, unless that is 200.
struct Dialog {
  static void Describe(Type<Dialog>& type);

  std::string id;
  std::string answer;
  std::vector<DialogChoice> choices;
  std::optional<std::int64_t> statusCode;
};

}  // namespace Model

namespace DialogNetworkServiceOld {
Task<bool> CheckHealth();
Task<> ResetDb();
Task<Model::Dialog> GetDialogAsync(Model::DialogRequestModel request);
Task<Model::Dialog> GetOrCreateDialogAsync(Model::GetOrCreateDialogRequestModel request);
Task<Model::Dialog> PostDialogResponseAsync(Model::PlayerRequestModel request);
}  // namespace DialogNetworkServiceOld

}  // namespace hg::DialogNetwork
