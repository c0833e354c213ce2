/*
 * Sends the GET and POST requests of the dialogue services and folds each outcome into a Response.
 * Both go through Send, which may refuse a request before it reaches the network; a refusal takes
 * the same path as a failed transfer. On success the status is the HTTP status, otherwise it is
 * the number of the HttpResult.
 */
#include "game/dialogue/service/network_helper.h"

#include "engine/base/log.h"

namespace hg::DialogNetwork::NetworkHelper {
namespace {

// The caller's headers hold the keys and the install's id, which never travel in the clear.
Task<HttpReply> Send(const std::string& baseUrl, const std::string& target, HttpRequest request, bool holdsSecrets) {
  if (baseUrl.empty()) {
    return Completed(HttpReply{.error = "The service has no address"});
  }
  if (holdsSecrets && !KeepsSecretsOnTheWire(baseUrl)) {
    return Completed(HttpReply{.error = "The service's address is not https, so its keys are not sent"});
  }
  // The slash is added here, so the base address should not end with one and the path should not
  // begin with one.
  request.url = baseUrl + "/" + target;
  return SendHttp(std::move(request));
}

}  // namespace

Task<Response> PostRequest(std::string baseUrl, std::string path, HttpHeaders headers, std::string body,
                           std::chrono::seconds timeout) {
  // Must be read before Content-Type is added and the headers are moved. Otherwise every POST
  // would seem to hold secrets, and one without keys would be refused on a plain http address.
  const bool holdsSecrets = !headers.empty();
  headers.emplace_back("Content-Type", "application/json");
  const HttpReply reply = co_await Send(
      baseUrl, path,
      {.method = HttpMethod::Post, .headers = std::move(headers), .body = std::move(body), .timeout = timeout},
      holdsSecrets);
  if (reply.Succeeded()) {
    co_return Response{reply.status, reply.body};
  }
  LogWarning("DialogNetworkServiceOld[PostRequest] Code: {} Error: {}", reply.status, reply.error);
  const bool downloadFailed = reply.result == HttpResult::DataProcessingError;
  // The error text appears twice, as error and as exception; the last part is filled only when the
  // reply could not be processed.
  co_return Response{
      static_cast<std::int64_t>(reply.result),
      fmt::format("Request Error: {0}\n Exception: {0}\n DownloadHandler: {1}\n DownloadHandlerError: {2}", reply.error,
                  reply.body, downloadFailed ? reply.error : "")};
}

Task<Response> GetRequest(std::string baseUrl, std::string path, HttpHeaders headers, std::string query,
                          std::chrono::seconds timeout) {
  const std::string target = query.empty() ? path : path + "?" + query;
  const bool holdsSecrets = !headers.empty();
  const HttpReply reply =
      co_await Send(baseUrl, target, {.headers = std::move(headers), .timeout = timeout}, holdsSecrets);
  if (reply.Succeeded()) {
    co_return Response{reply.status, reply.body};
  }
  // Unlike PostRequest, this logs nothing and leaves that to the caller.
  co_return Response{static_cast<std::int64_t>(reply.result), "Request Error: " + reply.error};
}

}  // namespace hg::DialogNetwork::NetworkHelper
