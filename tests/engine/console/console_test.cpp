/*
 * Runs lines of text through a console and compares the replies. The echo command is registered
 * once for the whole program and is found by a fresh Console, while commands and properties added
 * inside a test stay with that test's own object.
 */
#include "engine/console/console.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace hg {
namespace {

HG_CONSOLE_COMMANDS(Echo) {
  // The lambda's parameter types decide how the words of a line are read, and they also appear in
  // the help text.
  console.Command("test.echo", "repeats its arguments", [](const std::string& text, int count, float scale, bool flag) {
    return fmt::format("{}|{}|{}|{}", text, count, scale, flag);
  });
}

TEST(Console, ReadsTypedAndQuotedArguments) {
  Console console;
  EXPECT_EQ(console.Execute("test.echo a -3 1.5 on").text, "a|-3|1.5|true");
  EXPECT_EQ(console.Execute(R"(  test.echo "say \"hi\" twice"  2 1e2 False)").text, R"(say "hi" twice|2|100|false)");
  // A pair of quotes with nothing between them still counts as an argument, here an empty text.
  EXPECT_EQ(console.Execute(R"(test.echo "" 0 0 0)").text, "|0|0|false");
}

TEST(Console, RefusesABadLineWithTheReason) {
  Console console;
  // Pairs a line with a fragment its error must contain. 99999999999 is made of digits alone but
  // does not fit an int, so it gets the same reason as 1.5.
  const std::pair<const char*, const char*> cases[] = {
      {"test.nothing", "Unknown command"},
      {"test.echo a 1 2", "missing"},
      {"test.echo a 1 2 on extra", "Unexpected argument 'extra'"},
      {"test.echo a 1.5 2 on", "not a whole number"},
      {"test.echo a 99999999999 2 on", "not a whole number"},
      {"test.echo a 1 nan on", "not a number"},
      {"test.echo a 1 2 maybe", "neither true nor false"},
  };
  for (const auto& [line, reason] : cases) {
    const ConsoleReply reply = console.Execute(line);
    EXPECT_FALSE(reply.succeeded) << line;
    EXPECT_NE(reply.text.find(reason), std::string::npos) << line << ": " << reply.text;
  }
}

TEST(Console, APropertyPrintsAloneAndSetsOnlyFromAWholeValidLine) {
  Console console;
  Vec2 range(1, 2);
  console.Property("test.range", "", [&] { return range; }, [&](Vec2 to) { range = to; });

  EXPECT_TRUE(console.Execute("test.range 0.5 4").succeeded);
  // 7 and 8 are valid by themselves, but the surplus 9 spoils the line, so the setter must not run
  // and the range stays (0.5, 4).
  EXPECT_FALSE(console.Execute("test.range 7 8 9").succeeded);
  EXPECT_EQ(console.Execute("test.range").text, "(0.5, 4)");
}

TEST(Console, AnErrorInsideACommandBecomesAFailedReply) {
  Console console;
  console.Command("test.fail", "", [] { throw std::runtime_error("out of luck"); });
  const ConsoleReply reply = console.Execute("test.fail");
  EXPECT_FALSE(reply.succeeded);
  EXPECT_EQ(reply.text, "out of luck");
}

TEST(Console, HelpListsTheCommandsOfAPrefix) {
  Console console;
  // The comparison covers the whole reply, so a second command under this prefix, registered for
  // the whole program, would break it.
  EXPECT_EQ(console.Execute("help test.").text, "test.echo <text> <int> <float> <bool> - repeats its arguments");
}

}  // namespace
}  // namespace hg
