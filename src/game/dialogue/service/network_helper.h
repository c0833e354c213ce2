#pragma once

#include <cstdint>
#include <string>

#include "engine/net/http.h"

namespace hg::DialogNetwork {

inline constexpr std::int64_t kStatusOk = 200;

// How a request ended: its HTTP status and body, or the number of its HttpResult and what went wrong.
struct Response {
  std::int64_t status = 0;
  std::string message;
};

// Requests go to baseUrl + "/" + path. Without a base address nothing is sent and the connection counts as failed.
namespace NetworkHelper {
Task<Response> PostRequest(std::string baseUrl, std::string path, HttpHeaders headers, std::string body,
                           std::chrono::seconds timeout);
Task<Response> GetRequest(std::string baseUrl, std::string path, HttpHeaders headers, std::string query,
                          std::chrono::seconds timeout);
}  // namespace NetworkHelper

}  // namespace hg::DialogNetwork
