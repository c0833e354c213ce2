#include "engine/base/context.h"
#include "engine/console/console.h"
#include "steps.h"

namespace hg {
namespace {

// console LINE: the reply goes to the log, where `expect log` can find it.
void RunConsoleLine(Driver& driver, const ScriptLine& line) {
  const ConsoleReply reply = Use<Console>().Execute(line.rest);
  if (!reply.succeeded) {
    Fail("{}", reply.text);
  }
  if (!reply.text.empty()) {
    LogInfo("{}: {}", line.Word(0), reply.text);
  }
  driver.Frames(1);
}

HG_AT_STARTUP(Steps::Add("console", RunConsoleLine))

}  // namespace
}  // namespace hg
