#pragma once

#include <memory>
#include <string>

#include "engine/base/date_time.h"
#include "engine/base/event.h"
#include "engine/base/object.h"
#include "engine/base/task.h"
#include "game/hud/pack_button.h"
#include "game/ui/ui_element.h"

namespace hg {

class Button;
class Text;

// An offer that runs for a while from the career's first start.
class ICampany {
 public:
  virtual ~ICampany() = default;
  virtual bool HasCampany() = 0;
  // Never negative.
  virtual TimeSpan GetRemainingTime() const = 0;
  virtual std::string GetRemainingTimeString() const = 0;
  virtual void StopTimer() = 0;
  virtual void StartTimer() = 0;

  // Each second of a running timer, with the time left as text.
  Event<std::string> TimerUpdated;
};

// The kick-off pack's seven days, counted on the trusted clock from the career's first start.
class KickOffTimer final : public ICampany {
 public:
  static constexpr char STARTER_PACK_CONTAINER[] = "FirstRegisterTime";
  static constexpr char STARTER_PACK_CONTAINER_ID[] = "FirstRegisterTime";
  static constexpr double DELTA_TIME = 7.0;

  ~KickOffTimer() override { StopTimer(); }

  bool HasCampany() override { return HasTime(); }
  // Stamps the career's first start once the trusted time is known; without a stamp the campaign runs.
  bool HasTime();
  bool InCampanyTime() const;
  TimeSpan GetRemainingTime() const override;
  std::string GetRemainingTimeString() const override;
  void StopTimer() override;
  void StartTimer() override;

 private:
  Task<> TimerLoop();

  DateTime _firstRegisterTime = DateTime::MinValue();
  // Ends the running timer loop; a new start ends the old one.
  Scope _timerCts;
};

// "6d 23h 59m " from a day on, "5h 3m 9s" below it.
std::string FormatCampaignTime(TimeSpan remaining);

// Offers the kick-off pack while its week runs; the third panel that greets the player.
class KickOffPopup final : public UIElement {
 public:
  static constexpr char KICK_OFF_PACK_ID[] = "kick_off_pack_IOS";

  static void Describe(Type<KickOffPopup>& type);
  KickOffPopup();

  void Initialize() override;
  // Hides at once outside the campaign, so that the greeting goes on.
  void Show() override;

  void BuyKickOffProduct();
  ICampany& KickOffCampany() { return *_kickOffCampany; }

 private:
  void OnTimerUpdated(const std::string& text);
  void OnPurchaseFailed();
  void OnDestroy() override;

  Handle<Text> _priceText;
  Handle<Text> _timerText;
  std::unique_ptr<ICampany> _kickOffCampany = std::make_unique<KickOffTimer>();
};

// The HUD's way to the kick-off pack, with the time left on it while the campaign runs.
class KickOffPackButton final : public Component, public IPackButton {
 public:
  static void Describe(Type<KickOffPackButton>& type);

  void ConstructSystem() override;
  void DeconstructSystem() override;

 private:
  void SetEnabledButton();
  void OnTimerUpdated(const std::string& text);

  Handle<Button> _packButton;
  Handle<Text> _timerText;
  Handle<KickOffPopup> _kickOffPopup;
  Scope _constructed;
};

}  // namespace hg
