#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/task.h"

namespace hg {

// Names and values, sent in this order. An empty value is sent as an empty header.
using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

enum class HttpMethod { Get, Post };

struct HttpRequest {
  HttpMethod method = HttpMethod::Get;
  std::string url = {};
  HttpHeaders headers = {};
  std::string body = {};
  std::chrono::milliseconds timeout = std::chrono::seconds(10);  // of real time
  std::size_t maxReplyBytes = 4 * 1024 * 1024;
};

enum class HttpResult {
  Success = 1,
  ConnectionError = 2,      // refused, timed out, or a certificate that does not check out
  ProtocolError = 3,        // the server answered with a status of 400 or more
  DataProcessingError = 4,  // the reply was too large or could not be decoded
};

struct HttpReply {
  HttpResult result = HttpResult::ConnectionError;
  int status = 0;
  std::string body = {};
  std::string error = {};

  bool Succeeded() const { return result == HttpResult::Success; }
};

// Whether keys and identifiers may travel to this address: over https, or plain http only to this machine.
bool KeepsSecretsOnTheWire(std::string_view url);

// Runs the request a step each frame, so the game never waits for the network. Every failure comes
// back as a reply. When the awaiting task's owner goes, the connection is dropped with it.
Task<HttpReply> SendHttp(HttpRequest request);

// How many requests are on their way now: sent and neither answered nor dropped.
int HttpRequestsInFlight();

}  // namespace hg
