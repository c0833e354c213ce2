#include "saved_records.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <map>
#include <optional>

#include "engine/base/context.h"
#include "engine/base/text.h"
#include "engine/reflect/json.h"
#include "engine/scene/scenes.h"
#include "game/core/data/career_folder.h"
#include "game/core/data/data_manager.h"
#include "game/core/data/save_storage.h"
#include "game/core/scenes/scene_loading.h"
#include "game/core/signals.h"
#include "game/drill_records/high_scores.h"
#include "game/economy/finance/finance.h"
#include "game/economy/items/inventory_service.h"
#include "game/economy/items/item_data.h"
#include "game/people/npc_library.h"
#include "game/phone/messages/messenger.h"
#include "game/player/player_system.h"
#include "game/quests/quest_records.h"
#include "game/services/daily_login/daily_login.h"
#include "game/services/daily_login/daily_login_manager.h"
#include "game/services/store/purchase_history.h"
#include "game/shops/home_decoration.h"
#include "game/shops/item_placement.h"
#include "game/world/setup/game_world.h"
#include "game/world/setup/world_setup.h"

namespace hg {
namespace {

namespace fs = std::filesystem;

// One line for each record of a kind, sorted, so that a record lost and one doubled both show as a difference.
using Lines = std::vector<std::string>;

// The folder of the career, once every save handed to the disk is on it.
fs::path WrittenCareerFolder() {
  Service<ISaveLoadManager>()->FinishWriting();
  return App().DataFolder() / Service<ISaveLoadManager>()->CurrentLoadedGameDirectory();
}

// The career's last whole save, read afresh from its folder, as a load after a crash would read it, but without a word
// in the log of what it finds there: the load told of it already.
class LastSave {
 public:
  LastSave() : _folder(WrittenCareerFolder(), CareerFolder::ForALook{}) {}

  // Null when that save had not written the root.
  std::shared_ptr<GameData> Root(const std::string& id) {
    const auto known = _roots.find(id);
    if (known != _roots.end()) {
      return known->second;
    }
    const std::shared_ptr<GameData> live = Service<IDataManager>()->FindGameData(id);
    if (!live) {
      Fail("The career has no root {}.", id);
    }
    const fs::path path = live->GetPath();
    if (!_folder.Speaks(path)) {
      Fail("The career keeps no record of what its last save wrote to {}.", path.filename().string());
    }
    const std::optional<std::string> text = _folder.TakeText(path);
    std::shared_ptr<GameData> saved =
        text ? FromJson<std::shared_ptr<GameData>>(*text, path.filename().string()) : nullptr;
    return _roots[id] = std::move(saved);
  }

  // Whether the career's last save kept that root, which a root at the top of the data folder may not yet be.
  bool Keeps(const std::string& id) const {
    const std::shared_ptr<GameData> live = Service<IDataManager>()->FindGameData(id);
    return live && _folder.Speaks(live->GetPath());
  }

  template <class T>
  std::shared_ptr<T> Record(const std::string& rootId, const std::string& key) {
    const std::shared_ptr<GameData> root = Root(rootId);
    return root ? root->GetDataFor<T>(key) : nullptr;
  }

  const DataContainerManagerData* Containers() {
    return Record<DataContainerManagerData>(RootIDs::kInGameGeneralData, "DataContainerManagerData").get();
  }

  // Null when the save holds no container of that name and class.
  template <class T>
  std::shared_ptr<T> Custom(const std::string& name) {
    const DataContainerManagerData* containers = Containers();
    if (!containers) {
      return nullptr;
    }
    for (const std::shared_ptr<CustomDataContainer>& container : containers->customContainers) {
      if (container && container->containerName == name) {
        return std::dynamic_pointer_cast<T>(container);
      }
    }
    return nullptr;
  }

 private:
  CareerFolder _folder;
  std::map<std::string, std::shared_ptr<GameData>> _roots;
};

std::string ItemName(SerializableGuid guid) {
  const std::shared_ptr<ItemData> item = ItemCatalogue().Find(guid);
  return item ? item->Name : guid.ToString();
}

Lines Sorted(Lines lines) {
  std::ranges::sort(lines);
  return lines;
}

// The career itself: a container that the save holds, as the career holds it now, without making one.
template <class T>
std::shared_ptr<T> LiveCustom(const std::string& name) {
  return std::dynamic_pointer_cast<T>(Service<IDataContainerManager>()->GetCustomContainer(name));
}

Lines StashLines(const std::vector<SerializedStashItem>& items) {
  Lines lines;
  for (const SerializedStashItem& item : items) {
    lines.push_back(fmt::format("{} x{}", ItemName(item.Guid), item.Quantity));
  }
  return Sorted(std::move(lines));
}

std::pair<Lines, Lines> Stash(LastSave& save) {
  std::vector<SerializedStashItem> live;
  for (const std::shared_ptr<StashItem>& item : PlayerStash().GetStashedItems()) {
    live.push_back({item->Guid(), item->Quantity()});
  }
  const auto saved = save.Custom<InventoryComponent::PersistentData>("InventoryPersistentData");
  return {StashLines(live), StashLines(saved ? saved->Data : std::vector<SerializedStashItem>())};
}

std::string SlotLine(const std::string& home, const ComponentPersistentData& slot) {
  return fmt::format("{} {}: {}", home, slot.m_Guid.ToString(),
                     slot.IsPlaced() ? ItemName(slot.WorldItemGuid()) : "nothing");
}

Lines PlacementLines(const DecorationContainerData* homes) {
  Lines lines;
  if (!homes) {
    return lines;
  }
  for (const auto& [home, slots] : homes->m_SceneToPersistentDataDict) {
    for (const ComponentPersistentData& slot : slots.m_ItemPlacementComponentData) {
      lines.push_back(SlotLine(home, slot));
    }
  }
  return Sorted(std::move(lines));
}

// The homes' records and, in a home that is standing, what its slots hold: the save's record of each slot that it knew.
std::pair<Lines, Lines> Placements(LastSave& save) {
  const auto saved = save.Custom<DecorationContainerData>(DecorationContainerData::kContainerName);
  Lines live = PlacementLines(LiveCustom<DecorationContainerData>(DecorationContainerData::kContainerName).get());
  Lines kept = PlacementLines(saved.get());
  const std::string home = Service<IWorldSetupManager>()->CurrMainWorldId();
  const ScenePersistentData* savedHome = saved ? saved->Get(home) : nullptr;
  for (const Handle<ItemPlacementComponent>& slot : Use<Scenes>().FindComponents<ItemPlacementComponent>()) {
    if (const ComponentPersistentData* record =
            savedHome ? savedHome->GetComponentPersistentData(slot->Guid()) : nullptr) {
      live.push_back("in the room " + SlotLine(home, slot->GetPersistentData()));
      kept.push_back("in the room " + SlotLine(home, *record));
    }
  }
  return {Sorted(std::move(live)), Sorted(std::move(kept))};
}

std::string StandingLine(const NPCDataContainer& person) {
  return fmt::format("{}: score {}, title {}, {}, tags {}", person.containerName, person.SocialScore,
                     EnumName(person.SocialTitle), person.HasMet ? "met" : "not met", Join(person.Tags, " "));
}

// Each townsperson's standing, and what he and the player have done together. One that the save does not know is
// still as a new career has him.
std::pair<Lines, Lines> Relationships(LastSave& save) {
  Lines live;
  Lines kept;
  for (const std::shared_ptr<NPCData>& person : Service<IPeopleManager>()->GetAllNpcs()) {
    const auto saved = person->IsPersistent() ? save.Custom<NPCDataContainer>(person->Id) : nullptr;
    if (!saved) {
      continue;
    }
    live.push_back(StandingLine(*person->CreateNPCDataContainer()));
    kept.push_back(StandingLine(*saved));
  }
  if (const DataContainerManagerData* containers = save.Containers()) {
    for (const std::shared_ptr<DataContainer>& container : containers->containers) {
      if (container && container->containerName.ends_with(" Actions")) {
        live.push_back(ToJson(Service<IDataContainerManager>()->GetContainer(container->containerName)));
        kept.push_back(ToJson(container));
      }
    }
  }
  return {Sorted(std::move(live)), Sorted(std::move(kept))};
}

// The messages of every chat, and each townsperson's free talk.
std::pair<Lines, Lines> Chats(LastSave& save) {
  Lines live;
  Lines kept;
  if (const Messenger* sms = Service<IMessengerComponent>()->GetMessenger(Platform::SMS)) {
    for (const std::string& person : sms->GetPersons()) {
      live.push_back(person + ": " + ToJson(sms->GetMessages(person, 0, -1)));
    }
  }
  if (const auto saved = save.Record<SMSChatDataTable>(ChatDataTable::kRootId, "SMSChatDataTable")) {
    for (const auto& [person, messages] : saved->Data) {
      kept.push_back(person + ": " + ToJson(messages));
    }
  }
  for (const std::shared_ptr<NPCData>& person : Service<IPeopleManager>()->GetAllNpcs()) {
    const auto saved = person->IsPersistent() ? save.Custom<NPCDataContainer>(person->Id) : nullptr;
    if (saved && saved->AIDialogHistory) {
      live.push_back(person->Id + " talk: " + ToJson(person->AIDialogHistory));
      kept.push_back(person->Id + " talk: " + ToJson(saved->AIDialogHistory));
    }
  }
  return {Sorted(std::move(live)), Sorted(std::move(kept))};
}

bool IsBestScore(const std::string& key) {
  return key.starts_with("HighestScore") || key.starts_with("StarCount");
}

template <class T>
void AddBestScores(const std::string& container, const DataContainer::Values<T>& values, Lines& lines) {
  if (!values) {
    return;
  }
  for (const auto& [key, value] : *values) {
    if (IsBestScore(key)) {
      lines.push_back(fmt::format("{} {}: {}", container, key, value));
    }
  }
}

// The drills' best scores, and each gym station's best score and trophies by difficulty.
std::pair<Lines, Lines> BestScores(LastSave& save) {
  Lines live;
  Lines kept;
  const auto record = [](const PlayerHighScores* scores, Lines& lines) {
    if (!scores) {
      return;
    }
    for (const auto& [drill, score] : scores->HighScores) {
      lines.push_back(fmt::format("{}: {}", drill, score));
    }
  };
  const std::string key = SimpleName(typeid(PlayerHighScores));
  record(Service<IDataManager>()->GetData<PlayerHighScores>(RootIDs::kInGameGeneralData, key).get(), live);
  record(save.Record<PlayerHighScores>(RootIDs::kInGameGeneralData, key).get(), kept);
  if (const DataContainerManagerData* containers = save.Containers()) {
    for (const std::shared_ptr<DataContainer>& saved : containers->containers) {
      if (!saved) {
        continue;
      }
      const std::shared_ptr<DataContainer> now = Service<IDataContainerManager>()->GetContainer(saved->containerName);
      AddBestScores(saved->containerName, saved->intDatas, kept);
      AddBestScores(saved->containerName, saved->floatDatas, kept);
      AddBestScores(saved->containerName, now->intDatas, live);
      AddBestScores(saved->containerName, now->floatDatas, live);
    }
  }
  return {Sorted(std::move(live)), Sorted(std::move(kept))};
}

template <class Currency>
void AddCurrency(const char* name, IStatProvider* saved, Lines& live, Lines& kept) {
  live.push_back(fmt::format("{} {:.2f}", name, PlayerStat<Currency>().BaseValue()));
  for (const std::shared_ptr<IStat>& stat : saved ? saved->Stats() : StatList()) {
    if (const auto* currency = dynamic_cast<const Currency*>(stat.get())) {
      kept.push_back(fmt::format("{} {:.2f}", name, currency->BaseValue()));
    }
  }
}

std::string BankLine(const MoneyTransactionLog& log) {
  return fmt::format("{} {} {} {:.2f} {} {}", log.Date.ToIso(), EnumName(log.TransactionType),
                     EnumName(log.TransactionTopic), log.Amount, log.Description, Join(log.ItemIds, "+"));
}

// His money, diamonds and tickets, and each line of the bank history.
std::pair<Lines, Lines> Money(LastSave& save) {
  Lines live;
  Lines kept;
  const std::shared_ptr<IStatProvider> stats = save.Record<IStatProvider>(RootIDs::kInGameGeneralData, "PlayerStats");
  AddCurrency<MoneyStat>("money", stats.get(), live, kept);
  AddCurrency<DiamondStat>("diamonds", stats.get(), live, kept);
  AddCurrency<TicketStat>("tickets", stats.get(), live, kept);
  for (const MoneyTransactionLog& log : Service<IFinanceManager>()->GetMoneyTransactionLogs(
           TransactionTopic::All, std::numeric_limits<int>::max(), 0, TransactionType::All)) {
    live.push_back(BankLine(log));
  }
  // The history's container is the economy's own; its logs are read as the plain records they are.
  if (const auto history = save.Custom<CustomDataContainer>("MoneyTransactionLogData")) {
    const Value saved = ToValue(history);
    for (const MoneyTransactionLog& log : FromValue<std::vector<MoneyTransactionLog>>(ValueRef(saved).At("Logs"))) {
      kept.push_back(BankLine(log));
    }
  }
  return {Sorted(std::move(live)), Sorted(std::move(kept))};
}

// The days of the week's daily rewards taken, and how often each product was bought.
void AddRewardLines(const DailyLoginSaveData* daily, StorePurchaseData* store, Lines& lines) {
  for (std::size_t day = 0; daily && day < daily->DailyLoginRewards.size(); ++day) {
    if (daily->DailyLoginRewards[day]) {
      lines.push_back(fmt::format("day {} of week {} taken", day, std::max(daily->CurrentWeekIndex, 0)));
    }
  }
  std::map<std::string, int> bought;
  if (store) {
    store->ForEach([&bought](const std::string& key, StoreTransaction&) { ++bought[key]; });
  }
  for (const auto& [key, count] : bought) {
    lines.push_back(fmt::format("{} bought {} times", key, count));
  }
}

// The rewards and purchases kept at the top of the data folder, once the career's save keeps them.
std::pair<Lines, Lines> Rewards(LastSave& save) {
  const Handle<IDataManager> data = Service<IDataManager>();
  const bool daily = save.Keeps("DailyLoginData");
  const bool store = save.Keeps("StoreData");
  const std::string dailyKey = SimpleName(typeid(DailyLoginSaveData));
  const std::string storeKey = SimpleName(typeid(StorePurchaseData));
  Lines live;
  Lines kept;
  AddRewardLines(daily ? data->GetData<DailyLoginSaveData>("DailyLoginData").get() : nullptr,
                 store ? data->GetData<StorePurchaseData>("StoreData").get() : nullptr, live);
  AddRewardLines(daily ? save.Record<DailyLoginSaveData>("DailyLoginData", dailyKey).get() : nullptr,
                 store ? save.Record<StorePurchaseData>("StoreData", storeKey).get() : nullptr, kept);
  return {Sorted(std::move(live)), Sorted(std::move(kept))};
}

// The running quests and the history of each quest. A quest that the leagues start while the career loads is new, and
// so is the start that the history counts for it.
std::pair<Lines, Lines> QuestRecords(LastSave& save) {
  const std::string runnersKey = SimpleName(typeid(QuestRunnerData));
  const std::string historyKey = SimpleName(typeid(QuestHistoryData));
  const auto savedRunners = save.Record<QuestRunnerData>(QuestManagerData::kId, runnersKey);
  const auto savedHistory = save.Record<QuestHistoryData>(QuestManagerData::kId, historyKey);
  const auto loadedRunners = Service<IDataManager>()->GetData<QuestRunnerData>(QuestManagerData::kId, runnersKey);
  const std::uint64_t firstNew = savedRunners ? savedRunners->nextRunnerId : 1;
  Lines live;
  Lines kept;
  std::map<std::string, int> newStarts;
  const auto addRunners = [firstNew, &newStarts](const QuestRunnerData* runners, Lines& lines) {
    for (const QuestRunnerDataEntry& entry :
         runners ? runners->runnerDataEntries : std::vector<QuestRunnerDataEntry>()) {
      const std::string quest = entry.groupsId + "/" + entry.questId;
      if (entry.runnerId >= firstNew) {
        ++newStarts[quest];
      } else {
        lines.push_back(fmt::format("{} running as #{}: {}", quest, entry.runnerId, entry.blackboard));
      }
    }
  };
  addRunners(loadedRunners.get(), live);
  addRunners(savedRunners.get(), kept);
  const auto addHistory = [](const QuestHistoryData* history, const std::map<std::string, int>& fresh, Lines& lines) {
    for (const QuestHistoryDataEntry& entry : history ? history->Entries() : std::vector<QuestHistoryDataEntry>()) {
      const std::string quest = entry.groupId + "/" + entry.questId;
      const auto started = fresh.find(quest);
      const int starts = entry.generatedTimes - (started == fresh.end() ? 0 : started->second);
      if (starts > 0 || entry.completedTime > 0) {
        lines.push_back(fmt::format("{} started {} times, completed {}", quest, starts, entry.completedTime));
      }
    }
  };
  addHistory(&QuestHistory(), newStarts, live);
  addHistory(savedHistory.get(), {}, kept);
  return {Sorted(std::move(live)), Sorted(std::move(kept))};
}

// The quests as they loaded and as their last whole save held them, taken as the first place is built, before the
// saved quests run again: from then on a quest may end or start, and a restart counts as a start.
class QuestsAsLoaded final : public Object {
 public:
  QuestsAsLoaded() {
    Signals().SubscribeTo<Signal::World::Constructed>(this, &QuestsAsLoaded::OnWorldConstructed, kBeforeTheQuests);
    Signals().SubscribeTo<OnExitedGame>(this, [this] { taken.reset(); });
  }

  std::optional<std::pair<Lines, Lines>> taken;

 private:
  static constexpr float kBeforeTheQuests = 1;

  void OnWorldConstructed() {
    const std::string world = Service<IWorldSetupManager>()->CurrMainWorldId();
    if (taken || world.empty() || world == SceneIDs::kMainMenuScene || world == SceneIDs::kTeamSelectionScene ||
        !Service<IDataManager>()->FindGameData(QuestManagerData::kId)) {
      return;
    }
    LastSave save;
    taken = QuestRecords(save);
  }
};

std::pair<Lines, Lines> Quests(LastSave& /*save*/) {
  const std::optional<std::pair<Lines, Lines>>& taken = Use<QuestsAsLoaded>().taken;
  if (!taken) {
    Fail("The career's quests were not seen as they loaded.");
  }
  return *taken;
}

// What one side has that the other has not, in as many copies as it has more of them.
Lines Missing(const Lines& from, const Lines& in) {
  Lines missing;
  std::ranges::set_difference(from, in, std::back_inserter(missing));
  return missing;
}

// The save itself holds no container twice: the second would be read over the first.
void CheckNoContainerTwice(LastSave& save, std::vector<std::string>& faults) {
  const DataContainerManagerData* containers = save.Containers();
  if (!containers) {
    return;
  }
  std::map<std::string, int> copies;
  for (const auto& container : containers->containers) {
    ++copies[container ? container->containerName : ""];
  }
  for (const auto& container : containers->customContainers) {
    ++copies[container ? container->containerName : ""];
  }
  for (const auto& [name, count] : copies) {
    if (count > 1) {
      faults.push_back(fmt::format("The last save holds the container \"{}\" {} times.", name, count));
    }
  }
}

// Each daily reward taken this week has paid its money: the bank history holds at least that much of the earnings that
// rewards and purchases book.
void CheckRewardsPaid(std::vector<std::string>& faults) {
  const auto daily = Service<IDataManager>()->GetData<DailyLoginSaveData>("DailyLoginData");
  float owed = 0;
  for (int day = 0; daily && day < std::ssize(daily->DailyLoginRewards); ++day) {
    const DailyLoginRewardData* reward = Service<IDailyLoginManager>()->GetDailyLoginRewardData(day);
    if (!daily->DailyLoginRewards[day] || !reward) {
      continue;
    }
    for (const DailyLoginRewardBlock& block : reward->DailyLoginRewardBlocks) {
      if (block.Type == ProductBlockType::Money && block.SubType == ProductBlockSubType::Coin) {
        owed += block.Amount;
      }
    }
  }
  float earned = 0;
  for (const MoneyTransactionLog& log : Service<IFinanceManager>()->GetMoneyTransactionLogs(
           TransactionTopic::IAP, std::numeric_limits<int>::max(), 0, TransactionType::Earn)) {
    earned += log.Amount;
  }
  if (earned < owed) {
    faults.push_back(
        fmt::format("The daily rewards taken this week pay {:.2f} money, but the bank history holds {:.2f} "
                    "of what rewards and purchases earn.",
                    owed, earned));
  }
}

}  // namespace

void WatchQuestsAsTheyLoad() {
  Use<QuestsAsLoaded>();
}

std::vector<std::string> FindChangesSinceLastSave() {
  LastSave save;
  std::vector<std::string> faults;
  CheckNoContainerTwice(save, faults);
  using Kind = std::pair<Lines, Lines> (*)(LastSave&);
  for (const auto& [name, kind] : {std::pair<const char*, Kind>{"money", Money},
                                   {"stash", Stash},
                                   {"placements", Placements},
                                   {"relationships", Relationships},
                                   {"chats", Chats},
                                   {"best scores", BestScores},
                                   {"rewards and purchases", Rewards},
                                   {"quests", Quests}}) {
    const auto [live, kept] = kind(save);
    const Lines lost = Missing(kept, live);
    const Lines gained = Missing(live, kept);
    if (!lost.empty() || !gained.empty()) {
      faults.push_back(
          fmt::format("In the {}, the last save held [{}], which the career has not; the career holds "
                      "[{}], which the save did not.",
                      name, Join(lost, "; "), Join(gained, "; ")));
    }
  }
  CheckRewardsPaid(faults);
  return faults;
}

}  // namespace hg
