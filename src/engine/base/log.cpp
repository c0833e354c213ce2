#include "engine/base/log.h"

#include <cstdio>

#include "engine/base/context.h"
#include "engine/base/error.h"

namespace hg {

void WriteLog(LogLevel level, std::string_view message) {
  if (Context::Exists() && App().Logged.HasSubscribers()) {
    App().Logged.Raise(level, message);
  } else if (level != LogLevel::Info) {
    fmt::print(stderr, "{}\n", message);
  }
}

void WriteLog(LogLevel level, fmt::string_view format, fmt::format_args args) {
  WriteLog(level, fmt::vformat(format, args));
}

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
