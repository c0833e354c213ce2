#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>

namespace hg {

enum class LogLevel { Info, Warning, Error };

// The line that a log file or terminal shows for a message: its mark ("WARNING: ", "ERROR: "), then the text with
// control characters written as escapes, so that a text from outside can neither forge a line nor steer a terminal.
std::string LogLine(LogLevel level, std::string_view message);

// Passes a line to Context::Logged, or to standard error while there is no context.
void WriteLog(LogLevel level, std::string_view message);
void WriteLog(LogLevel level, fmt::string_view format, fmt::format_args args);

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Info, format, fmt::make_format_args(args...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Warning, format, fmt::make_format_args(args...));
}

// An error fails the test or playthrough that did not expect it.
template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Error, format, fmt::make_format_args(args...));
}

}  // namespace hg
