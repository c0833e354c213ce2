/*
 * Answers HTTP requests on a loopback port from background threads, while the test's own thread
 * changes the reply and reads what came in. One thread accepts connections and gives each a thread
 * of its own, which reads one request, records it, waits while the server is silent, then replies
 * and closes. The mutex guards the reply and the recorded requests; the flags and the count of
 * abandoned requests are atomic. Waits are short polls, so that every loop soon notices when the
 * server stops.
 */
#include "engine_loopback_server.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <thread>

#include "engine/base/context.h"
#include "engine/base/text.h"

// Plain sockets, because the tests look at what server libraries hide: the order of the headers, empty ones, and a
// client that hangs up.
namespace hg {

struct LoopbackServer::State {
  bool IsReadable(int socket) const {
    pollfd waiting{socket, POLLIN, 0};
    return poll(&waiting, 1, 2) > 0;
  }

  // False when the client has hung up, or the server is stopping.
  bool ReadMore(int client, std::string& received) const {
    char buffer[4096];
    // Nothing to read within 2 ms gives -1, which adds no bytes and still returns true, so callers
    // simply ask again. Only a count of 0 means that the client closed its end.
    const ssize_t count = IsReadable(client) ? recv(client, buffer, sizeof buffer, 0) : -1;
    received.append(buffer, std::max<ssize_t>(count, 0));
    return count != 0 && !stopping;
  }

  std::optional<Request> ReadRequest(int client) const {
    std::string received;
    while (!ContainsText(received, "\r\n\r\n")) {
      if (!ReadMore(client, received)) {
        return std::nullopt;
      }
    }
    const std::size_t headEnd = received.find("\r\n\r\n");
    const std::vector<std::string> lines = Split(received.substr(0, headEnd), '\n');
    // The first read may already hold some of the body, so what follows the blank line is kept.
    // "POST /a HTTP/1.1" gives the method "POST" and the target "/a".
    Request request{Split(lines[0], ' ')[0], Split(lines[0], ' ')[1], {}, received.substr(headEnd + 4)};
    std::size_t length = 0;
    for (const std::string& line : std::span(lines).subspan(1)) {
      const std::size_t colon = line.find(':');
      const auto& [name, value] = request.headers.emplace_back(line.substr(0, colon), Trim(line.substr(colon + 1)));
      length = name == "Content-Length" ? std::stoul(value) : length;
    }
    // Without a Content-Length the length stays 0 and no more is read.
    while (request.body.size() < length && ReadMore(client, request.body)) {
    }
    return request;
  }

  void Serve(int client) {
    const std::optional<Request> request = ReadRequest(client);
    if (!request) {
      return;
    }
    std::unique_lock lock(mutex);
    requests.push_back(*request);
    // Released before the silent wait, or Reply and Requests would block for as long as the server
    // is silent.
    lock.unlock();
    for (std::string ignored; silent;) {
      if (!ReadMore(client, ignored)) {
        ++abandoned;
        return;
      }
    }
    lock.lock();
    const std::string text = fmt::format("HTTP/1.1 {} Status\r\nConnection: close\r\nContent-Length: {}\r\n\r\n{}",
                                         status, body.size(), body);
    // MSG_NOSIGNAL keeps a client that has already gone from ending the test process with SIGPIPE.
    send(client, text.data(), text.size(), MSG_NOSIGNAL);
  }

  void Listen() {
    // Leaving this function joins every connection's thread, so none outlives the state it uses.
    std::vector<std::jthread> connections;
    while (!stopping) {
      if (IsReadable(listener)) {
        connections.emplace_back([this, client = accept(listener, nullptr, nullptr)] {
          Serve(client);
          close(client);
        });
      }
    }
  }

  int listener = socket(AF_INET, SOCK_STREAM, 0);
  int port = 0;
  std::atomic<bool> stopping = false;
  std::atomic<bool> silent = false;
  std::atomic<int> abandoned = 0;
  std::mutex mutex;
  int status = 200;
  std::string body;
  std::vector<Request> requests;
  std::thread thread;
};

LoopbackServer::LoopbackServer() : _state(std::make_unique<State>()) {
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t size = sizeof address;
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  // The port is left at 0, so the system picks a free one, and getsockname writes it back into the
  // address.
  if (bind(_state->listener, generic, size) != 0 || listen(_state->listener, SOMAXCONN) != 0 ||
      getsockname(_state->listener, generic, &size) != 0) {
    Fail("The loopback server cannot listen.");
  }
  _state->port = ntohs(address.sin_port);
  _state->thread = std::thread(&State::Listen, _state.get());
}

LoopbackServer::~LoopbackServer() {
  _state->stopping = true;
  // The listener is closed only after the join, because the thread polls it until then.
  _state->thread.join();
  close(_state->listener);
}

std::string LoopbackServer::Url() const {
  return fmt::format("http://127.0.0.1:{}", _state->port);
}

void LoopbackServer::Reply(int status, std::string body) {
  const std::lock_guard lock(_state->mutex);
  _state->status = status;
  _state->body = std::move(body);
  // Cleared last, so that a connection let out of its silence finds the new status and body.
  _state->silent = false;
}

void LoopbackServer::StaySilent() {
  _state->silent = true;
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
  const std::lock_guard lock(_state->mutex);
  return _state->requests;
}

int LoopbackServer::Abandoned() const {
  return _state->abandoned;
}

bool RunNetworkUntil(const std::function<bool()>& condition, float secondsPerFrame, std::chrono::seconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  // The condition is checked before the deadline, so one that already holds runs no frame. The
  // limit counts real time, whatever a frame's length in game time.
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) {
      return false;
    }
    std::this_thread::sleep_for(1ms);
    App().Step(secondsPerFrame);
  }
  return true;
}

}  // namespace hg
