#include "engine/backends/command_line.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace hg {
namespace {

TEST(CommandLineTest, AMistakenFlagStopsTheProgramAndAGoodOneIsKept) {
  const std::vector<std::string> mistakes[] = {
      {"--set", "key"}, {"--set", "=value"}, {"--set", " = value"}, {"--size", "1280x720x3"}, {"--size", "9x9"}};
  for (const std::vector<std::string>& arguments : mistakes) {
    SCOPED_TRACE(arguments.back());
    ContextOptions options;
    EXPECT_EQ(ParseCommandLine(arguments, options), EXIT_FAILURE);
    EXPECT_TRUE(options.settings.empty());
  }
  ContextOptions options;
  EXPECT_EQ(ParseCommandLine({"--set", " time.url = http://x?a=b "}, options), std::nullopt);
  EXPECT_EQ(options.settings.at("time.url"), "http://x?a=b");
}

}  // namespace
}  // namespace hg
