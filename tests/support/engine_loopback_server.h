#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/http.h"

namespace hg {

// A real HTTP server on a free loopback port, which gives every request the same reply and remembers it.
class LoopbackServer {
 public:
  struct Request {
    std::string method;
    std::string target;
    // In the order they were sent.
    HttpHeaders headers;
    std::string body;
  };

  LoopbackServer();
  ~LoopbackServer();

  std::string Url() const;
  void Reply(int status, std::string body);
  // Reads requests and answers nothing, until the next Reply.
  void StaySilent();

  std::vector<Request> Requests() const;
  // Requests whose sender hung up while the server was silent.
  int Abandoned() const;

 private:
  struct State;
  std::unique_ptr<State> _state;
};

// Runs frames, with real time between them for the network to work in. False when the limit passed first.
bool RunNetworkUntil(const std::function<bool()>& condition, float secondsPerFrame = 0.001f,
                     std::chrono::seconds limit = std::chrono::seconds(30));

template <class T>
T AwaitNetwork(const Task<T>& task) {
  RunNetworkUntil([&task] { return task.IsDone(); });
  return task.Result();
}

}  // namespace hg
