#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/base/date_time.h"
#include "game/core/services.h"
#include "game/player/requirements/requirement.h"

namespace hg {

class Sprite;

// A newspaper page to show once game time is between its two dates. A "{0}" in either text is the player's name.
struct NewsFlashData {
  static void Describe(Type<NewsFlashData>& type);

  std::string NewsTitleText;  // Terms.
  std::string NewsInfoText;
  std::shared_ptr<Sprite> NewsImage;
  RequirementController Requirements;  // For whoever picks from a library; the service does not look at it.
  DateTime ExpirationDate;
  DateTime ScheduledDate;
};

// Flashes for a producer to choose from.
class NewsFlashDataLibrary final : public Asset {
 public:
  static void Describe(Type<NewsFlashDataLibrary>& type);

  std::vector<NewsFlashData> NewsFlashes;
};

// The newspaper, which the phone shows. The season's end, the stadium and the town schedule its pages.
class INewsFlashManager : public IManager {
 public:
  // Shows the next flash that is waiting, if there is one.
  virtual void OnNewsFlashClosed() = 0;
  virtual void Schedule(NewsFlashData flash) = 0;
};

}  // namespace hg
