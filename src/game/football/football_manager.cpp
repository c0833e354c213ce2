/*
 * Loads a career's six football tables and builds the database and the services on top of them.
 * Each collection knows how to fill its table for a new career, from a text asset or from
 * defaults. When all loads are done, the tables are gathered into one Career object that replaces
 * the previous one whole. The player's contract store lives outside it and is handed to the player
 * system in Initialize.
 */
#include "game/football/football_manager.h"

#include "engine/assets/assets.h"
#include "engine/reflect/json.h"
#include "game/core/data/data_manager.h"
#include "game/football/contracts/contract_managers.h"
#include "game/football/contracts/player_contract_manager.h"
#include "game/football/league/league_manager.h"
#include "game/football/model_generator.h"
#include "game/football/transfers/transfer_manager.h"
#include "game/player/player_system.h"

namespace hg {
namespace {

// Call this only with a finished table: the seeding paths fill theirs first and adopt it last.
void Adopt(const std::shared_ptr<BaseAbstractData>& table) {
  table->RegisterSelf();
  table->UpdateSelf();
}

template <class Table>
std::shared_ptr<Table> LoadedTable() {
  // Serves twice: it supplies the root id for the lookup, and it is the result when nothing was
  // loaded. The caller therefore never gets null.
  auto empty = std::make_shared<Table>();
  const std::shared_ptr<Table> table = Service<IDataManager>()->GetData<Table>(empty->RootID());
  return table ? table : empty;
}

}  // namespace

// A root whose table a new career reads from a text asset.
template <class Table>
class SeededCollection : public GameData {
 public:
  Task<> FillFirstData() override {
    AssetLoad load = AssetLoad::ByAddress(_seed, TypeOf<TextAsset>());
    co_await load.Done();
    // Releases the load on every way out, including an exception from parsing. The asset pointer
    // is declared later and so is destroyed before the release runs.
    const ScopeExit release([&load] { load.Release(); });
    const std::shared_ptr<TextAsset> asset = load.Result<TextAsset>();
    if (!asset) {
      // A failed load is only logged and no table is adopted, so the career goes on with the empty
      // one from LoadedTable. An asset with blank text ends the same way, without a log line.
      LogError("Failed to load {}.json via Addressables.", _seed);
    } else if (!asset->text.empty()) {
      const auto table = std::make_shared<Table>();
      ReadInto(*table, ParseJson(asset->text, _seed + ".json"));
      Adopt(table);
    }
  }

 protected:
  // RootID is a virtual method, so a temporary table is made just to ask for it.
  explicit SeededCollection(std::string seed) : GameData(Table().RootID(), SavePlace::Career), _seed(std::move(seed)) {}

 private:
  std::string _seed;
};

struct FootballerCollection final : SeededCollection<FootballerTable> {
  FootballerCollection() : SeededCollection("player") {}
};
HG_REGISTER(FootballerCollection, GameData)

struct TeamCollection final : SeededCollection<TeamTable> {
  TeamCollection() : SeededCollection("team") {}
};
HG_REGISTER(TeamCollection, GameData)

struct LeagueCollection final : SeededCollection<LeagueTable> {
  LeagueCollection() : SeededCollection("league") {}
};
HG_REGISTER(LeagueCollection, GameData)

struct CoachCollection final : SeededCollection<CoachTable> {
  CoachCollection() : SeededCollection("coach") {}
};
HG_REGISTER(CoachCollection, GameData)

struct RelationshipCollection final : GameData {
  RelationshipCollection()
      : GameData(RelationshipTable().RootID(), SavePlace::Career, "FootballRelationshipCollection") {}

  Task<> FillFirstData() override {
    const auto table = std::make_shared<RelationshipTable>();
    table->SetDefault(false, false);
    Adopt(table);
    // There is no co_await here, so this is a plain function and the table is already adopted when
    // the empty task is returned.
    return {};
  }
};
HG_REGISTER(RelationshipCollection, GameData)

struct StatisticsCollection final : GameData {
  StatisticsCollection() : GameData(StatisticsTable().RootID(), SavePlace::Career) {}

  Task<> FillFirstData() override {
    const auto table = std::make_shared<StatisticsTable>();
    table->SetDefault();
    Adopt(table);
    return {};
  }
};
HG_REGISTER(StatisticsCollection, GameData)

struct FootbalManager::Career {
  // Members are built in the order they are declared. The model generator and the transfer manager
  // take the database or the contracts, so they have to stay below them. LoadedTable's promise
  // never to return null is what lets the tables be dereferenced here.
  WorldFootballDatabase database{LoadedTable<FootballerTable>(),   LoadedTable<TeamTable>(),
                                 LoadedTable<LeagueTable>(),       LoadedTable<CoachTable>(),
                                 LoadedTable<RelationshipTable>(), LoadedTable<StatisticsTable>()};
  FootballSystemModelGenerator models{*database.FootballerTable, *database.TeamTable, *database.CoachTable};
  hg::ContractManager contracts;
  hg::TransferManager transfers{database, contracts};
  hg::LeagueManager leagues;
};

// Made with the manager and not with the career, so the store can be handed out in Initialize,
// before any career has loaded.
FootbalManager::FootbalManager() : _playerContracts(std::make_unique<PlayerContractManager>()) {}
// Defined here because the header only declares Career and PlayerContractManager, and unique_ptr
// needs the full types to delete them.
FootbalManager::~FootbalManager() = default;

void FootbalManager::Initialize() {
  Use<DefaultSprites>().Initialize();
  PlayerSystem().SetContractStore(*_playerContracts);
}

Task<> FootbalManager::InitializeOnGameStartAsync() {
  const Handle<IDataManager> data = Service<IDataManager>();
  // Together, since each load waits a frame and none needs another.
  co_await WhenAll({data->LoadData<FootballerCollection>(), data->LoadData<TeamCollection>(),
                    data->LoadData<LeagueCollection>(), data->LoadData<CoachCollection>(),
                    data->LoadData<RelationshipCollection>(), data->LoadData<StatisticsCollection>()});
  // Must follow the loads, as the constructor looks up the tables they brought in. The new career
  // is complete before the old one is destroyed, and references into the old one end there. It is
  // assigned before the leagues start because they reach the other services through this manager.
  _career = std::make_unique<Career>();
  // Last, because a restored league may end its season at once and then needs all the others.
  _career->leagues.Initialize(*this);
}

void FootbalManager::DisposeOnGameExit() {
  // There may be no career yet. An existing one is kept after its leagues are disposed, so the
  // accessors go on working until the next load.
  if (_career) {
    _career->leagues.Dispose();
  }
}

FootbalManager::Career& FootbalManager::Loaded() const {
  // The one guard behind the five accessors below, which turns early use into a clear failure
  // instead of a null dereference.
  if (!_career) {
    Fail("There is no football world before a career has loaded.");
  }
  return *_career;
}

WorldFootballDatabase& FootbalManager::Database() const {
  return Loaded().database;
}

FootballSystemModelGenerator& FootbalManager::ModelGenerator() const {
  return Loaded().models;
}

ILeagueManager& FootbalManager::LeagueManager() const {
  return Loaded().leagues;
}

IContractManager& FootbalManager::ContractManager() const {
  return Loaded().contracts;
}

ITransferManager& FootbalManager::TransferManager() const {
  return Loaded().transfers;
}

}  // namespace hg
