/*
 * Registers console commands that send, list, pause and resume notifications, all through
 * INotificationManager. Dates are counted from game time, so a notification comes due as the game
 * clock moves.
 */
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/console/console.h"
#include "game/core/notifications.h"
#include "game/core/time/game_clock.h"

namespace hg {
namespace {

INotificationManager& Queue() {
  return *Service<INotificationManager>();
}

void Add(int minutes, int type, int tag, const std::string& title, const std::string& description) {
  // The type and tag are positions in the enums' lists of values, not names. Minutes of 0 date the
  // notification now, and 5 makes it wait five minutes of game time.
  Queue().Send({.Title = title,
                .Description = description,
                .Date = GameTime() + TimeSpan::FromMinutes(minutes),
                .Type = EnumValues<NotificationType>().at(type),
                .Tag = EnumValues<NotificationTag>().at(tag)});
}

void LogHistory(bool isSeen) {
  for (const std::shared_ptr<NotificationData>& entry : Queue().GetList(isSeen)) {
    LogInfo("Title: {}, Description: {}, Date: {}", entry->Title, entry->Description,
            entry->Date.ToString("yyyy-MM-dd HH:mm"));
  }
}

void SendSamples() {
  constexpr int kSamples = 10;
  // Sample 0 is dated now and sample 9 nine minutes later.
  for (int i = 0; i < kSamples; ++i) {
    std::string description = fmt::format("{}- Notification Test Description", i);
    // The count starts at 1, so a draw of 0 adds no paragraph and 2 adds paragraphs 1 and 2.
    for (int paragraph = 1, count = Rng().Range(0, 3); paragraph <= count; ++paragraph) {
      description += fmt::format(
          "Paragraph {}. Lorem ipsum dolor sit amet, consectetur adipiscing elit. Nullam nec pur", paragraph);
    }
    const int type = Rng().Range(0, 3);
    const int tag = Rng().Range(static_cast<int>(NotificationTag::Calendar), static_cast<int>(NotificationTag::Effect));
    Add(i, type, tag, fmt::format("Notification Test Title {}", i), description);
  }
}

}  // namespace

HG_CONSOLE_COMMANDS(Notification) {
  console.Command("notification.Add", "Sends a notification: minutes from now, type, tag, title, description.", &Add);
  console.Command("notification.History", "Lists the seen notifications, or the pending ones.", &LogHistory);
  console.Command("notification.Test", "Sends ten sample notifications, a minute apart.", &SendSamples);
  console.Command("notification.Pause", "Holds notifications back.", [] { Queue().Pause(); });
  console.Command("notification.Resume", "Lets notifications through again.", [] { Queue().Resume(); });
}

}  // namespace hg
