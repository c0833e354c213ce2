/*
 * Declares the saved form of a news flash and the manager that schedules flashes and shows them by
 * the game's clock.
 */
#pragma once

#include <deque>
#include <vector>

#include "game/core/data/data_container.h"
#include "game/core/time/game_clock.h"
#include "game/football/news_flash.h"

namespace hg {

// A flash as it is saved: its picture by name, and without its rules.
struct ScheduledNewsFlash {
  static void Describe(Type<ScheduledNewsFlash>& type);

  std::string NewsTitleText;
  std::string NewsInfoText;
  // The picture's asset path; empty for a flash without one.
  std::string NewsImage;
  DateTime ExpirationDate;
  DateTime ScheduledDate;
};

class NewsFlashDataContainer final : public CustomDataContainer {
 public:
  static void Describe(Type<NewsFlashDataContainer>& type);

  std::vector<ScheduledNewsFlash> ScheduledNewsFlashes;
};

class NewsFlashManager final : public Object, public INewsFlashManager, public IInGameManager, public ITimeSubscriber {
 public:
  Task<> InitializeOnGameStartAsync() override;
  void DisposeOnGameExit() override;

  void OnNewsFlashClosed() override;
  void Schedule(NewsFlashData flash) override;
  void UpdateTime(DateTime now) override;

 private:
  // Must follow every change to the schedule that the save should keep.
  void Store();

  std::vector<NewsFlashData> _scheduledNewsFlashes;
  // Due flashes, already off the schedule, waiting for the paper before them to close.
  std::deque<NewsFlashData> _newsFlashesToShow;
  // Null outside a running game.
  std::shared_ptr<NewsFlashDataContainer> _container;
};

}  // namespace hg
