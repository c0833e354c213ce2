/*
 * Sends messages and caught exceptions to the log. Formatted text is built first, then goes
 * through the plain WriteLog, which prefers the context's subscribers. With none, warnings and
 * errors go to standard error through LogLine and information is dropped.
 */
#include "engine/base/log.h"

#include <cstdio>

#include "engine/base/context.h"
#include "engine/base/error.h"

namespace hg {

std::string LogLine(LogLevel level, std::string_view message) {
  static constexpr const char* kMarks[] = {"", "WARNING: ", "ERROR: "};
  std::string line = kMarks[static_cast<int>(level)];
  for (const char character : message) {
    // Unsigned, so that UTF-8 bytes from 0x80 up do not count as control characters.
    const auto code = static_cast<unsigned char>(character);
    if (character == '\n') {
      line += "\\n";
    } else if (character == '\r') {
      line += "\\r";
    } else if (character == '\t') {
      line += "\\t";
    } else if (code < 0x20 || code == 0x7F) {
      line += fmt::format("\\x{:02X}", code);
    } else {
      line += character;
    }
  }
  return line;
}

void WriteLog(LogLevel level, std::string_view message) {
  if (Context::Exists() && App().Logged.HasSubscribers()) {
    App().Logged.Raise(level, message);
  } else if (level != LogLevel::Info) {
    fmt::print(stderr, "{}\n", LogLine(level, message));
  }
}

void WriteLog(LogLevel level, fmt::string_view format, fmt::format_args args) {
  WriteLog(level, fmt::vformat(format, args));
}

// Needs a non-null pointer. A Cancelled ends here silently; what() is passed as plain text, so
// braces in it are harmless.
void ReportFailure(const std::exception_ptr& failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const Cancelled&) {
  } catch (const std::exception& error) {
    WriteLog(LogLevel::Error, error.what());
  } catch (...) {
    WriteLog(LogLevel::Error, "An unknown failure occurred.");
  }
}

}  // namespace hg
