#pragma once

#include <fmt/format.h>

#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace hg {

// A failure that the caller may catch. Left alone, it is logged where it reaches the main loop.
class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A content file that cannot be read, or that says something that cannot stand: the game's fault, never a save's, and
// so it stays one wherever it is thrown, also from within the reading of a save.
class ContentError final : public Error {
 public:
  using Error::Error;
};

// Runs what reads a content file that was found: an Error that it throws becomes a ContentError.
template <class Read>
decltype(auto) ReadingContent(Read&& read) {
  try {
    return std::forward<Read>(read)();
  } catch (const ContentError&) {
    throw;
  } catch (const Error& failure) {
    throw ContentError(failure.what());
  }
}

// Unwinds a task whose wait was called off. Never logged, and not an Error.
class Cancelled : public std::exception {
 public:
  const char* what() const noexcept override { return "The operation was cancelled."; }
};

template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
  throw Error(fmt::format(format, std::forward<Args>(args)...));
}

// Logs a failure, unless it is a cancellation.
void ReportFailure(const std::exception_ptr& failure);

// Runs code on somebody else's behalf: its failure is logged and goes no further.
template <class Function>
void Guarded(Function&& function) {
  try {
    std::forward<Function>(function)();
  } catch (...) {
    ReportFailure(std::current_exception());
  }
}

}  // namespace hg
