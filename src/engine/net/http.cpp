#include "engine/net/http.h"

#include <curl/curl.h>
#include <dlfcn.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/context.h"

namespace hg {
namespace {

constexpr int kFirstErrorStatus = 400;

// Transfers live on the main thread only.
int transfersInFlight = 0;

template <typename Function>
Function* Find(void* library, const char* name) {
  return library ? reinterpret_cast<Function*>(dlsym(library, name)) : nullptr;
}

// The transfer library, opened at the first request: a game that stays offline never maps it, nor the libraries of
// encryption and name look-up that it brings. It is never closed, as libraries of encryption do not take being
// unloaded well; opening it again is only counted.
struct Curl {
  void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
  std::string problem = library ? "" : dlerror();
  decltype(curl_easy_init)* easyInit = Find<decltype(curl_easy_init)>(library, "curl_easy_init");
  decltype(curl_easy_cleanup)* easyCleanup = Find<decltype(curl_easy_cleanup)>(library, "curl_easy_cleanup");
  decltype(curl_easy_setopt)* easySetopt = Find<decltype(curl_easy_setopt)>(library, "curl_easy_setopt");
  decltype(curl_easy_getinfo)* easyGetinfo = Find<decltype(curl_easy_getinfo)>(library, "curl_easy_getinfo");
  decltype(curl_easy_strerror)* easyStrerror = Find<decltype(curl_easy_strerror)>(library, "curl_easy_strerror");
  decltype(curl_multi_init)* multiInit = Find<decltype(curl_multi_init)>(library, "curl_multi_init");
  decltype(curl_multi_cleanup)* multiCleanup = Find<decltype(curl_multi_cleanup)>(library, "curl_multi_cleanup");
  decltype(curl_multi_add_handle)* multiAddHandle =
      Find<decltype(curl_multi_add_handle)>(library, "curl_multi_add_handle");
  decltype(curl_multi_remove_handle)* multiRemoveHandle =
      Find<decltype(curl_multi_remove_handle)>(library, "curl_multi_remove_handle");
  decltype(curl_multi_perform)* multiPerform = Find<decltype(curl_multi_perform)>(library, "curl_multi_perform");
  decltype(curl_multi_info_read)* multiInfoRead = Find<decltype(curl_multi_info_read)>(library, "curl_multi_info_read");
  decltype(curl_multi_strerror)* multiStrerror = Find<decltype(curl_multi_strerror)>(library, "curl_multi_strerror");
  decltype(curl_slist_append)* slistAppend = Find<decltype(curl_slist_append)>(library, "curl_slist_append");
  decltype(curl_slist_free_all)* slistFreeAll = Find<decltype(curl_slist_free_all)>(library, "curl_slist_free_all");

  bool IsWhole() const {
    return easyInit && easyCleanup && easySetopt && easyGetinfo && easyStrerror && multiInit && multiCleanup &&
           multiAddHandle && multiRemoveHandle && multiPerform && multiInfoRead && multiStrerror && slistAppend &&
           slistFreeAll;
  }
};

// The host of an address, without brackets, user or port: "http://me@127.0.0.1:80/x" gives "127.0.0.1". A backslash,
// which readers of addresses take in different ways, gives no host.
std::string_view HostOf(std::string_view url) {
  const std::size_t scheme = url.find("://");
  std::string_view authority = scheme == std::string_view::npos ? url : url.substr(scheme + 3);
  authority = authority.substr(0, authority.find_first_of("/?#"));
  if (authority.find('\\') != std::string_view::npos) {
    return {};
  }
  if (const std::size_t user = authority.rfind('@'); user != std::string_view::npos) {
    authority.remove_prefix(user + 1);
  }
  if (authority.starts_with('[')) {
    return authority.substr(1, authority.find(']') - 1);
  }
  return authority.substr(0, authority.find(':'));
}

// A name such as "127.example.com" may lead anywhere, so only the numbers count.
bool IsLoopback(std::string_view host) {
  const bool isNumeric = std::ranges::all_of(host, [](char c) { return c == '.' || (c >= '0' && c <= '9'); });
  return host == "localhost" || host == "::1" || (host.starts_with("127.") && isNumeric);
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view start) {
  return text.size() >= start.size() && std::ranges::equal(text.substr(0, start.size()), start, [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) == b;
         });
}

// A line break in a header would let its text forge further headers.
bool HasLineBreak(const HttpHeaders::value_type& header) {
  return (header.first + header.second).find_first_of("\r\n") != std::string::npos;
}

// One request in flight. Destroying it abandons the request.
class Transfer {
 public:
  Transfer(const Curl& curl, const HttpRequest& request) : _curl(curl), _maxReplyBytes(request.maxReplyBytes) {
    CURL* easy = _easy.get();
    curl.easySetopt(easy, CURLOPT_URL, request.url.c_str());
    // A request to this machine never goes through a proxy named in the environment: its plain text carries keys.
    if (IsLoopback(HostOf(request.url))) {
      curl.easySetopt(easy, CURLOPT_PROXY, "");
    }
    curl.easySetopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl.easySetopt(easy, CURLOPT_PATH_AS_IS, 1L);
    curl.easySetopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
    curl.easySetopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Without this, abandoning a request waits for its name look-up to end.
    curl.easySetopt(easy, CURLOPT_QUICK_EXIT, 1L);
    curl.easySetopt(easy, CURLOPT_ERRORBUFFER, _errorText.data());
    curl.easySetopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    curl.easySetopt(easy, CURLOPT_WRITEDATA, this);
    if (request.method == HttpMethod::Post) {
      curl.easySetopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
      curl.easySetopt(easy, CURLOPT_COPYPOSTFIELDS, request.body.data());
    }
    for (const auto& [name, value] : request.headers) {
      // "Name:" would remove the header; "Name;" is the library's spelling of an empty one.
      const std::string line = value.empty() ? name + ";" : name + ": " + value;
      _headers.reset(curl.slistAppend(_headers.release(), line.c_str()));
    }
    curl.easySetopt(easy, CURLOPT_HTTPHEADER, _headers.get());
    curl.multiAddHandle(_multi.get(), easy);
    ++transfersInFlight;
  }

  ~Transfer() {
    _curl.multiRemoveHandle(_multi.get(), _easy.get());
    --transfersInFlight;
  }

  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  // Does whatever can be done without waiting; answers once the transfer has ended.
  std::optional<HttpReply> Step() {
    int running = 0;
    if (const CURLMcode code = _curl.multiPerform(_multi.get(), &running); code != CURLM_OK) {
      return HttpReply{.error = _curl.multiStrerror(code)};
    }
    if (running > 0) {
      return std::nullopt;
    }
    int queued = 0;
    const CURLMsg* outcome = _curl.multiInfoRead(_multi.get(), &queued);
    return MakeReply(outcome != nullptr ? outcome->data.result : CURLE_FAILED_INIT);
  }

 private:
  static std::size_t Receive(char* data, std::size_t, std::size_t size, void* owner) {
    auto& transfer = *static_cast<Transfer*>(owner);
    if (transfer._body.size() + size > transfer._maxReplyBytes) {
      return CURL_WRITEFUNC_ERROR;
    }
    transfer._body.append(data, size);
    return size;
  }

  HttpReply MakeReply(CURLcode code) {
    long status = 0;
    _curl.easyGetinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status);
    HttpReply reply{.status = static_cast<int>(status), .body = std::move(_body)};
    if (code == CURLE_WRITE_ERROR) {
      reply.result = HttpResult::DataProcessingError;
      reply.error = fmt::format("The reply is larger than {} bytes", _maxReplyBytes);
    } else if (code != CURLE_OK) {
      reply.result = code == CURLE_BAD_CONTENT_ENCODING ? HttpResult::DataProcessingError : HttpResult::ConnectionError;
      reply.error = _errorText[0] != '\0' ? _errorText.data() : _curl.easyStrerror(code);
    } else if (status >= kFirstErrorStatus) {
      reply.result = HttpResult::ProtocolError;
      reply.error = fmt::format("HTTP {}", status);
    } else {
      reply.result = HttpResult::Success;
    }
    return reply;
  }

  const Curl& _curl;
  std::size_t _maxReplyBytes;
  std::string _body;
  std::array<char, CURL_ERROR_SIZE> _errorText{};
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> _headers{nullptr, _curl.slistFreeAll};
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> _easy{_curl.easyInit(), _curl.easyCleanup};
  std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> _multi{_curl.multiInit(), _curl.multiCleanup};
};

}  // namespace

bool KeepsSecretsOnTheWire(std::string_view url) {
  return StartsWithIgnoringCase(url, "https://") || (StartsWithIgnoringCase(url, "http://") && IsLoopback(HostOf(url)));
}

int HttpRequestsInFlight() {
  return transfersInFlight;
}

Task<HttpReply> SendHttp(HttpRequest request) {
  if (std::ranges::any_of(request.headers, HasLineBreak)) {
    co_return HttpReply{.error = "A header holds a line break"};
  }
  const Curl& curl = Use<Curl>();
  if (!curl.IsWhole()) {
    co_return HttpReply{.error = "The network library cannot be loaded: " + curl.problem};
  }
  Transfer transfer(curl, request);
  while (true) {
    if (std::optional<HttpReply> reply = transfer.Step()) {
      co_return std::move(*reply);
    }
    co_await NextFrame();
  }
}

}  // namespace hg
