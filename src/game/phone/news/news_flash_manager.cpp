/*
 * Keeps news flashes until their date comes and then shows them one at a time. Each clock update
 * moves the due ones from the schedule to a queue and opens the first, and every closed paper
 * opens the next. The schedule is copied to a saved container whenever it changes, and is rebuilt
 * from that container when a game starts. The queue itself is not saved.
 */
#include "game/phone/news/news_flash_manager.h"

#include "engine/assets/assets.h"
#include "engine/render/sprite.h"
#include "game/phone/news/news_flash_canvas.h"
#include "game/ui/ui_manager.h"

namespace hg {

void ScheduledNewsFlash::Describe(Type<ScheduledNewsFlash>& type) {
  using Self = ScheduledNewsFlash;
  type.Namespace("NewsFlashSystem").Field("NewsTitleText", &Self::NewsTitleText);
  type.Field("NewsInfoText", &Self::NewsInfoText).Field("NewsImage", &Self::NewsImage);
  type.Field("ExpirationDate", &Self::ExpirationDate).Field("ScheduledDate", &Self::ScheduledDate);
}

void NewsFlashDataContainer::Describe(Type<NewsFlashDataContainer>& type) {
  type.Namespace("NewsFlashSystem").Field("ScheduledNewsFlashes", &NewsFlashDataContainer::ScheduledNewsFlashes);
}
HG_REGISTER(NewsFlashDataContainer, CustomDataContainer)

Task<> NewsFlashManager::InitializeOnGameStartAsync() {
  GameClock()->Subscribe(this, TimeChangeTypes::Minute, true);
  _container = Service<IDataContainerManager>()->GetCustomContainer<NewsFlashDataContainer>("NewsFlashContainer");
  // Whatever was scheduled earlier in this career's start comes after what was saved.
  std::vector<NewsFlashData> schedule;
  for (const ScheduledNewsFlash& saved : _container->ScheduledNewsFlashes) {
    // An empty name means a flash without a picture, as Store writes it.
    const std::shared_ptr<Sprite> picture = saved.NewsImage.empty() ? nullptr : Load<Sprite>(saved.NewsImage);
    // The empty braces stand for the rules, which are not saved.
    schedule.push_back(
        {saved.NewsTitleText, saved.NewsInfoText, picture, {}, saved.ExpirationDate, saved.ScheduledDate});
  }
  // With A and B saved and C scheduled before this ran, the list becomes A, B, C.
  _scheduledNewsFlashes.insert(_scheduledNewsFlashes.begin(), schedule.begin(), schedule.end());
  // Anything scheduled before the container was there has not been saved yet, as Store does
  // nothing without one.
  Store();
  return {};
}

void NewsFlashManager::DisposeOnGameExit() {
  GameClock()->Unsubscribe(this);
  _container = nullptr;
  _scheduledNewsFlashes.clear();
  // Must be emptied before the canvas is closed below: its Hide calls OnNewsFlashClosed, which
  // would open the next flash while the game is being left.
  _newsFlashesToShow.clear();
  if (UI().IsElementPresent(UIIDs::kNewsFlashCanvas)) {
    UI().CloseUI(UIIDs::kNewsFlashCanvas);
  }
}

// Called by the canvas when a paper is closed, and by UpdateTime to start the run.
void NewsFlashManager::OnNewsFlashClosed() {
  if (_newsFlashesToShow.empty()) {
    return;
  }
  // Moved out before the pop, which destroys the front element.
  const NewsFlashData flash = std::move(_newsFlashesToShow.front());
  _newsFlashesToShow.pop_front();
  UI().OpenUI<NewsFlashCanvas>(UIIDs::kNewsFlashCanvas)->ApplyData(flash);
}

void NewsFlashManager::Schedule(NewsFlashData flash) {
  _scheduledNewsFlashes.push_back(std::move(flash));
  Store();
}

void NewsFlashManager::UpdateTime(DateTime now) {
  if (_scheduledNewsFlashes.empty()) {
    return;
  }
  // Both ends are left out. A flash scheduled for 9:00 that expires at 12:00 is not due at 9:00
  // but is at 9:01. At 12:00 it is neither due nor dropped, and after that it is dropped unseen.
  const auto isDue = [now](const NewsFlashData& flash) {
    return now > flash.ScheduledDate && now < flash.ExpirationDate;
  };
  // The copy has to come before the erase, which removes the same flashes from the schedule.
  std::ranges::copy_if(_scheduledNewsFlashes, std::back_inserter(_newsFlashesToShow), isDue);
  // erase_if returns how many it removed, so the container is written only when the schedule has
  // changed.
  if (std::erase_if(_scheduledNewsFlashes,
                    [&](const auto& flash) { return isDue(flash) || now > flash.ExpirationDate; })) {
    Store();
  }
  // Opens only the first in the queue; the others follow as each paper is closed.
  OnNewsFlashClosed();
}

void NewsFlashManager::Store() {
  // There is no container before the game has started or after it has been left.
  if (!_container) {
    return;
  }
  _container->ScheduledNewsFlashes.clear();
  for (const NewsFlashData& flash : _scheduledNewsFlashes) {
    // The asset path is what the start of the game loads the picture from again.
    const std::string picture = flash.NewsImage ? flash.NewsImage->AssetPath() : "";
    _container->ScheduledNewsFlashes.push_back(
        {flash.NewsTitleText, flash.NewsInfoText, picture, flash.ExpirationDate, flash.ScheduledDate});
  }
  Service<IDataContainerManager>()->AddUpdateCustomContainer(_container);
}

}  // namespace hg
