// Workers that tell the quests, or the player, what has happened.
#include "engine/assets/assets.h"
#include "engine/localization/localization.h"
#include "game/core/notifications.h"
#include "game/core/quest_signals.h"
#include "game/core/time/game_clock.h"
#include "game/economy/finance/finance.h"
#include "game/economy/items/inventory.h"
#include "game/football/news_flash.h"
#include "game/player/effects/effect.h"
#include "game/player/player_system.h"
#include "game/town/props/check_has_item.h"
#include "game/town/workers/worker.h"
#include "game/ui/popups/floating_text_canvas.h"

namespace hg {

// Passes on what a step has done: as a signal to the quests, a notification, an item in the papers
// or a toast. Ids and texts mostly come from content through Describe, and the workers hand them
// to the service concerned. The two quest senders differ only in whether a value goes along with
// the ids. The toast and the phone purchase also leave the station's state when they are done; the
// others do not touch it.
class QuestSignalSender : public Worker {
 public:
  static void Describe(Type<QuestSignalSender>& type) {
    type.Field("groupId", &QuestSignalSender::_groupId).Field("signalId", &QuestSignalSender::_signalId);
  }

 protected:
  void DoWork() override { SendQuestSignal(_groupId, _signalId); }

  std::string _groupId;
  std::string _signalId;
};
HG_REGISTER(QuestSignalSender, Worker)

class StringQuestSignalSender final : public QuestSignalSender {
 public:
  // groupId and signalId are not repeated here, since they belong to the base that the
  // registration names.
  static void Describe(Type<StringQuestSignalSender>& type) { type.Field("value", &StringQuestSignalSender::_value); }

 private:
  void DoWork() override { SendQuestSignal(_groupId, _signalId, _value); }

  std::string _value;
};
HG_REGISTER(StringQuestSignalSender, QuestSignalSender)

class NotificationWorker final : public Worker {
 public:
  static void Describe(Type<NotificationWorker>& type) {
    type.Field("notificationData", &NotificationWorker::_notificationData);
  }

 private:
  void DoWork() override { _notificationData.Send(); }

  QuestNotificationData _notificationData;
};
HG_REGISTER(NotificationWorker, Worker)

// The papers report the step only while the player is too famous to go unnoticed.
class NewsFlashWorker final : public Worker {
 public:
  static void Describe(Type<NewsFlashWorker>& type) { type.Field("newsFlashData", &NewsFlashWorker::_newsFlashData); }

 private:
  void DoWork() override {
    if (PlayerEffectController().HasEffect("TooFamous")) {
      // Both dates are set anew on each run, over whatever content gave, and both count from now:
      // a step at 14:00 is scheduled for 14:01 and expires at 14:05.
      _newsFlashData.ScheduledDate = GameTime().AddMinutes(1);
      _newsFlashData.ExpirationDate = GameTime().AddMinutes(5);
      Service<INewsFlashManager>()->Schedule(_newsFlashData);
    }
  }

  NewsFlashData _newsFlashData;
};
HG_REGISTER(NewsFlashWorker, Worker)

class ShowToastMessageWorker final : public Worker {
 public:
  static void Describe(Type<ShowToastMessageWorker>& type) {
    type.Field("messageLocalizationKey", &ShowToastMessageWorker::_messageLocalizationKey).Shorthand();
  }

 private:
  void DoWork() override {
    // The key becomes text when the step runs, not when the worker is loaded.
    ShowToast(_messageLocalizationKey.Text());
    LeaveState();
  }

  Term _messageLocalizationKey;
};
HG_REGISTER(ShowToastMessageWorker, Worker)

// The story needs the phone, so a shortage of money does not stop the purchase.
class BuyPhoneWorker final : public Worker {
  void DoWork() override {
    // Both outcomes fill the same notice, which is sent once below. Only the warning sets a Type;
    // a purchase keeps the default one.
    NotificationData notice{.Date = GameTime(), .Tag = NotificationTag::Finance};
    // A player who has a phone gets a warning and is neither given another nor charged, but the
    // state is left just the same.
    if (CheckHasItem::OwnsPhone()) {
      notice.Title = "Phone already in inventory";
      notice.Description = "You already have a phone in your inventory.";
      notice.Type = NotificationType::Warning;
    } else {
      notice.Title = "Phone bought successfully";
      notice.Description = "You have successfully bought a phone.";
      // A phone that the catalogue lacks makes Buy fail here, before a notice can announce the
      // purchase.
      Buy();
    }
    Service<INotificationManager>()->Send(std::move(notice));
    LeaveState();
  }

  static void Buy() {
    const std::shared_ptr<ItemData> phone = ItemCatalogue().Get(std::string(CheckHasItem::kPhoneItem));
    if (!phone) {
      Fail("The catalogue has no {}.", CheckHasItem::kPhoneItem);
    }
    // The phone goes into the stash before the money is taken, and the result of the payment is
    // not looked at, so he keeps it either way. The signal comes last: a quest that reacts to it
    // finds the phone already there.
    PlayerStash().Add(phone->Guid);
    Service<IFinanceManager>()->TrySpendMoney(
        {TransactionTopic::Shopping, static_cast<float>(phone->Price), "UI/Shopping/Bought", {phone->Name}}, true);
    SendQuestSignal("Prolog", "PhoneBought");
  }
};
HG_REGISTER(BuyPhoneWorker, Worker)

}  // namespace hg
