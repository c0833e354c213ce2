/*
 * Fetches, creates and answers dialogues over HTTP. The request models become a query or a JSON
 * body, Get and Post send them without headers, and ReadDialog turns the reply into a Dialog that
 * also carries the status. Since no headers are passed, NetworkHelper does not demand https for
 * these requests.
 */
#include "game/dialogue/service/old_dialog_service.h"

#include "engine/base/context.h"
#include "engine/reflect/json.h"

namespace hg::DialogNetwork {

namespace Model {

void Parameter::Describe(Type<Parameter>& type) {
  type.Field("name", &Parameter::name).Field("value", &Parameter::value);
}

std::string DialogRequestModel::GetQuery() const {
  // For example "dialog_id=7&language=en&category=shop". The npcId is left out because
  // GetDialogAsync puts it in the path.
  return fmt::format("dialog_id={}&language={}&category={}", dialogId, language, category);
}

void GetOrCreateDialogRequestModel::Describe(Type<GetOrCreateDialogRequestModel>& type) {
  using Self = GetOrCreateDialogRequestModel;
  type.Field("npc_id", &Self::npcId).Field("category", &Self::category).Field("language", &Self::language);
  type.Field("prompt", &Self::prompt).Field("parameters", &Self::parameters);
}

void PlayerRequestModel::Describe(Type<PlayerRequestModel>& type) {
  // Adds the fields of the base request, so the body holds them beside dialog_id and choice_index.
  type.Base<GetOrCreateDialogRequestModel>();
  type.Field("dialog_id", &PlayerRequestModel::dialogId).Field("choice_index", &PlayerRequestModel::choiceIndex);
}

void DialogChoice::Describe(Type<DialogChoice>& type) {
  type.Field("text", &DialogChoice::text).Field("stat", &DialogChoice::stat);
}

void Dialog::Describe(Type<Dialog>& type) {
  type.Field("id", &Dialog::id).Field("answer", &Dialog::answer).Field("choices", &Dialog::choices);
  type.Field("statusCode", &Dialog::statusCode);
}

}  // namespace Model

namespace DialogNetworkServiceOld {
namespace {

constexpr auto kTimeout = 5s;
// A lower status is taken for an HttpResult number, which means that the request itself failed.
constexpr std::int64_t kFirstHttpStatus = 100;

std::string BaseUrl() {
  return App().Setting("old_dialogue.url");
}

Task<Response> Get(std::string path, std::string query) {
  const Response response = co_await NetworkHelper::GetRequest(BaseUrl(), path, {}, query, kTimeout);
  // GetRequest does not log its failures, so it is done here. Post needs no such step, because
  // PostRequest logs its own.
  if (response.status < kFirstHttpStatus) {
    LogWarning("DialogNetworkServiceOld[GetRequest] Code: {} Error: {}", response.status, response.message);
  }
  co_return response;
}

Task<Response> Post(std::string path, std::string body) {
  return NetworkHelper::PostRequest(BaseUrl(), std::move(path), {}, std::move(body), kTimeout);
}

Task<Model::Dialog> ReadDialog(Task<Response> request) {
  const Response response = co_await request;
  Model::Dialog dialog;
  // Only a 200 is parsed. With any other status the message may be plain error text, and the
  // dialog keeps its empty fields.
  if (response.status == kStatusOk) {
    dialog = FromJson<Model::Dialog>(response.message, "The dialogue service's answer");
  }
  // Set after the parse, which replaces the whole dialog and would wipe an earlier status.
  dialog.statusCode = response.status;
  co_return dialog;
}

}  // namespace

Task<bool> CheckHealth() {
  const Response response = co_await Get("health/", "");
  // Only 200 counts as healthy; another success code such as 204 does not.
  co_return response.status == kStatusOk;
}

Task<> ResetDb() {
  // The Response is dropped, so the caller does not learn whether the reset worked; a failed
  // request shows only in the log.
  return Post("reset_db/", "");
}

Task<Model::Dialog> GetDialogAsync(Model::DialogRequestModel request) {
  return ReadDialog(Get("dialog/" + request.npcId, request.GetQuery()));
}

Task<Model::Dialog> GetOrCreateDialogAsync(Model::GetOrCreateDialogRequestModel request) {
  return ReadDialog(Post("dialog/", ToJson(request, JsonStyle::Plain)));
}

Task<Model::Dialog> PostDialogResponseAsync(Model::PlayerRequestModel request) {
  return ReadDialog(Post("dialog/response/", ToJson(request, JsonStyle::Plain)));
}

}  // namespace DialogNetworkServiceOld
}  // namespace hg::DialogNetwork
