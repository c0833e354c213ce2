/*
 * Keeps the townspeople of a career: records of named people looked up by id, and themed pools
 * from which background people are drawn at random. A template asset is read and checked, then a
 * library is built from it at game start, with its own copies of the person records, and indexed
 * by id and theme. The manager owns that library from game start to game exit and answers
 * questions through it. Before a save it has the live records write themselves into their
 * containers. Pools remember which of their models were drawn, so that repeats come only once a
 * category is used up.
 */
#include "game/people/npc_library.h"

#include <algorithm>
#include <set>

#include "engine/assets/assets.h"
#include "engine/base/text.h"
#include "engine/localization/localization.h"
#include "engine/reflect/type.h"
#include "game/core/data/records.h"
#include "game/football/football_system.h"
#include "game/football/records/league.h"
#include "game/football/records/nations.h"
#include "game/people/actions/npc_actions.h"
#include "game/people/ai/ai_dialog_data.h"
#include "game/people/npc_controller.h"
#include "game/people/npc_model.h"
#include "game/people/people_chance.h"

namespace hg {

void NPCCategory::Describe(Type<NPCCategory>& type) {
  type.Field("Category", &NPCCategory::Category).Field("Npcs", &NPCCategory::Npcs);
}
HG_REGISTER(NPCCategory)

Handle<NPCModelController> NPCCategory::GetUniqueNPC(const std::set<int>& spawned) const {
  // Callers must be ready for null, which is what an empty category yields.
  if (Npcs.empty()) {
    return nullptr;
  }
  // With every index drawn already, any model may come again. Passing this test also proves that
  // at least one index is still free, so the list built below is never empty.
  if (std::ssize(spawned) >= std::ssize(Npcs)) {
    return Npcs[PeopleChance().Range(0, static_cast<int>(Npcs.size()))];
  }
  // Draws among the free indices rather than retrying until one fits. With four models and spawned
  // {0, 2}, left becomes {1, 3}, and a draw of 1 gives Npcs[3]. The code counts on Range leaving
  // out its upper bound.
  std::vector<int> left;
  for (int i = 0; i < std::ssize(Npcs); ++i) {
    if (!spawned.contains(i)) {
      left.push_back(i);
    }
  }
  return Npcs[left[PeopleChance().Range(0, static_cast<int>(left.size()))]];
}

void NPCPool::Describe(Type<NPCPool>& type) {
  type.Field("Theme", &NPCPool::Theme).Field("NpcCategories", &NPCPool::NpcCategories);
  type.Field("PrioritizeUniqueSpawn", &NPCPool::PrioritizeUniqueSpawn);
}
HG_REGISTER(NPCPool, Asset)

void NPCPool::Initialize() {
  if (!PrioritizeUniqueSpawn) {
    return;
  }
  // Forgets earlier draws, so models may appear as new again. Pools that don't prioritise unique
  // spawns return above, since their draws never read or write these sets.
  _spawnedNPCIndices.clear();
  for (const NPCCategory& category : NpcCategories) {
    if (!Trim(category.Category).empty()) {
      _spawnedNPCIndices[category.Category] = {};
    }
  }
}

// A category with no entry in the map counts as unused. One that has an entry but no models counts
// as used up, since 0 >= 0, which keeps it out of the draw in GetRandomNPCFromAnyCategory.
bool NPCPool::IsUsedUp(const NPCCategory& category) const {
  const auto spawned = _spawnedNPCIndices.find(category.Category);
  return spawned != _spawnedNPCIndices.end() && std::ssize(spawned->second) >= std::ssize(category.Npcs);
}

// Draws a category first and then a model within it, so models in small categories come up more
// often. With categories of 2 and 10 models, one in the first has a chance of 1/4, one in the
// second 1/20. The result is null if the drawn category is empty.
Handle<NPCModelController> NPCPool::GetRandomNPCWithoutFilter() const {
  if (NpcCategories.empty()) {
    return nullptr;
  }
  const NPCCategory& category = NpcCategories[PeopleChance().Range(0, static_cast<int>(NpcCategories.size()))];
  return category.Npcs.empty() ? nullptr
                               : category.Npcs[PeopleChance().Range(0, static_cast<int>(category.Npcs.size()))];
}

// Stores the position in Npcs, not the model, because GetUniqueNPC compares positions. Changing
// the order of Npcs between draws would make the stored indices point at other models.
void NPCPool::MarkNPCAsSpawned(const NPCCategory& category, const Handle<NPCModelController>& model) {
  const auto index = std::ranges::find(category.Npcs, model);
  if (index != category.Npcs.end()) {
    _spawnedNPCIndices[category.Category].insert(static_cast<int>(index - category.Npcs.begin()));
  }
}

Handle<NPCModelController> NPCPool::GetRandomNPCFromAnyCategory() {
  // Holds pointers into NpcCategories, which stay valid because nothing here changes that list.
  std::vector<const NPCCategory*> open;
  for (const NPCCategory& category : NpcCategories) {
    if (!IsUsedUp(category)) {
      open.push_back(&category);
    }
  }
  // Once all categories are used up the pool goes on with repeats instead of returning null. Those
  // draws are not recorded.
  if (!PrioritizeUniqueSpawn || open.empty()) {
    return GetRandomNPCWithoutFilter();
  }
  const NPCCategory& category = *open[PeopleChance().Range(0, static_cast<int>(open.size()))];
  // The draw reads the set before MarkNPCAsSpawned adds to it, so the model just chosen is
  // excluded only from later draws.
  Handle<NPCModelController> model = category.GetUniqueNPC(_spawnedNPCIndices[category.Category]);
  MarkNPCAsSpawned(category, model);
  return model;
}

Handle<NPCModelController> NPCPool::GetRandomNPCFromCategory(const std::string& name) {
  const auto category = std::ranges::find(NpcCategories, name, &NPCCategory::Category);
  // A blank or unknown name widens the draw to the whole pool. The match is exact: the name is
  // trimmed only to test for blankness, so stray spaces around it make it unknown.
  if (Trim(name).empty() || category == NpcCategories.end()) {
    return GetRandomNPCFromAnyCategory();
  }
  // A category that exists but is empty gives null, with no fallback to the others.
  if (category->Npcs.empty()) {
    return nullptr;
  }
  if (!PrioritizeUniqueSpawn || IsUsedUp(*category)) {
    return category->Npcs[PeopleChance().Range(0, static_cast<int>(category->Npcs.size()))];
  }
  Handle<NPCModelController> model = category->GetUniqueNPC(_spawnedNPCIndices[category->Category]);
  MarkNPCAsSpawned(*category, model);
  return model;
}

namespace {

// Each persistent person has an id and a body of his own, and a name for the league of every country that a career
// may be played in. Written elsewhere, a mistake would show only as a raw id on the screen, or as one person answering
// for another.
void CheckPersistentPeople(ValueRef written) {
  const std::optional<ValueRef> people = written.Find("NpcData");
  if (!people || !people->IsList()) {
    return;
  }
  std::set<std::string, std::less<>> ids;
  std::set<std::string, std::less<>> bodies;
  for (const ValueRef person : people->Items()) {
    const std::optional<ValueRef> id = person.Find("Id");
    // The second member of emplace's result is false when the value was in the set already, so a
    // repeat is caught in the same step that records the first use.
    if (id && id->IsText() && !ids.emplace(id->AsText()).second) {
      id->Fail(fmt::format("a second townsperson has the id \"{}\"", id->AsText()));
    }
    const std::optional<ValueRef> prefab = person.Find("Prefab");
    const std::optional<ValueRef> body = prefab ? prefab->Find("template") : std::nullopt;
    if (body && body->IsText() && !bodies.emplace(body->AsText()).second) {
      body->Fail(fmt::format("a second townsperson has the body \"{}\"", body->AsText()));
    }
    const std::optional<ValueRef> name = person.Find("Name");
    if (!name || !name->IsText()) {
      continue;
    }
    for (const CountryCode country : NationExtensions::CountryCodes()) {
      // Must keep the same shape as the key that GetNPCName looks up, or this check would pass
      // names that the game can't find.
      const std::string term = fmt::format("Names/{}/{}", name->AsText(), EnumName(country));
      if (!Use<Localization>().Find(term)) {
        name->Fail(Use<Localization>().NoTermFault(
            fmt::format("there is no term \"{}\", the name for a league of {}", term, EnumName(country))));
      }
    }
  }
}

}  // namespace

void NPCDataLibraryTemplate::Describe(Type<NPCDataLibraryTemplate>& type) {
  type.Field("NpcData", &NPCDataLibraryTemplate::NpcData).Field("NpcPools", &NPCDataLibraryTemplate::NpcPools);
  type.Field("DefaultNpcPrefab", &NPCDataLibraryTemplate::DefaultNpcPrefab);
  type.Field("DefaultNpcActions", &NPCDataLibraryTemplate::DefaultNpcActions);
  // Runs on the written content, where CheckPersistentPeople looks up "NpcData" by its text.
  // Renaming that field above without changing the check would make the check return early and
  // pass everything.
  type.AfterContentRead([](const NPCDataLibraryTemplate&, ValueRef written) { CheckPersistentPeople(written); });
}
HG_REGISTER(NPCDataLibraryTemplate, Asset)

// Each career works on copies, so that one career's relationships never reach another's.
NPCDataLibrary::NPCDataLibrary(const NPCDataLibraryTemplate& source)
    : NpcPools(source.NpcPools),
      DefaultNpcPrefab(source.DefaultNpcPrefab),
      DefaultNpcActions(source.DefaultNpcActions) {
  for (const std::shared_ptr<NPCData>& data : source.NpcData) {
    if (data) {
      std::shared_ptr<NPCData> record = data->Copy();
      // Gives the copy a container of its own, made for its id, in place of whatever Copy left
      // there.
      record->DialogUserData = std::make_shared<DialogUserDataContainer>(record->Id);
      Npcs.push_back(std::move(record));
    }
  }
  // Initialize and InitializeNPCPools dereference each pool without a test, so empty entries have
  // to go here.
  std::erase(NpcPools, nullptr);
}

// Must run once before GetNPC or GetPool, which search only the dictionaries filled here. A second
// run on the same library would meet its own ids and report them as duplicates.
void NPCDataLibrary::Initialize() {
  for (const std::shared_ptr<NPCData>& record : Npcs) {
    record->SyncDataWithContainer();
    record->AddDefaultActions(DefaultNpcActions);
  }
  for (const std::shared_ptr<NPCData>& record : Npcs) {
    if (!_npcDictionary.emplace(record->Id, record).second) {
      Fail("The NPC library holds the id \"{}\" twice.", record->Id);
    }
  }
  for (const std::shared_ptr<NPCPool>& pool : NpcPools) {
    if (!_poolDictionary.emplace(pool->Theme, pool).second) {
      Fail("The NPC library holds the pool theme \"{}\" twice.", pool->Theme);
    }
  }
}

std::shared_ptr<NPCData> NPCDataLibrary::GetNPC(const std::string& id) const {
  const auto found = _npcDictionary.find(id);
  return found == _npcDictionary.end() ? nullptr : found->second;
}

std::shared_ptr<NPCPool> NPCDataLibrary::GetPool(const std::string& theme) const {
  const auto found = _poolDictionary.find(theme);
  return found == _poolDictionary.end() ? nullptr : found->second;
}

// An optional early load. If it's skipped, InitializeOnGameStartAsync loads the template itself.
void NPCManager::ReadAhead() {
  _source = Load<NPCDataLibraryTemplate>("NPC Data Library");
}

Task<> NPCManager::InitializeOnGameStartAsync() {
  // Taking the template out of _source leaves that empty, so a later game start loads it again
  // unless ReadAhead has run in between.
  const std::shared_ptr<NPCDataLibraryTemplate> source =
      _source ? std::exchange(_source, nullptr) : Load<NPCDataLibraryTemplate>("NPC Data Library");
  // Awaited before the library is built, so the dialog data is loaded by the time Initialize syncs
  // the records.
  co_await Service<IDataManager>()->LoadData<AIDialogData>();
  _library = std::make_unique<NPCDataLibrary>(*source);
  _library->Initialize();
  Service<IDataManager>()->RegisterListener(this);
}

void NPCManager::DisposeOnGameExit() {
  if (const auto data = FindService<IDataManager>()) {
    data->UnRegisterListener(this);
  }
  _library.reset();
}

// Records are written out only for the general in-game data, and saves under other ids leave the
// containers as they are.
void NPCManager::OnBeforeSave(const std::string& id) {
  if (id == RootIDs::kInGameGeneralData) {
    WriteEveryRecord();
  }
}

void NPCManager::OnBeforeSaveAll() {
  WriteEveryRecord();
}

void NPCManager::WriteEveryRecord() const {
  // Without a library there is nothing to write, so a save notice outside a career does no harm
  // here.
  if (!_library) {
    return;
  }
  for (const std::shared_ptr<NPCData>& record : _library->Npcs) {
    record->UpdateNPCDataContainer();
  }
}

// For callers that can't go on without a career. The dereference at the end relies on Fail not
// returning. GetSocialStanding, GetPortrait and SocialScoreChanged test _library themselves and
// give an empty result instead.
NPCDataLibrary& NPCManager::CurrentLibrary() const {
  if (!_library) {
    Fail("The townspeople were asked for outside a career.");
  }
  return *_library;
}

// The name of a person depends on the country of the player's league: "Names/Coach/TR".
std::string NPCManager::GetNPCName(const std::string& nameKey) const {
  const std::shared_ptr<LeagueData> league = PlayerLeague();
  const std::string country = league ? std::string(EnumName(league->Country)) : "UK";
  const Localization& terms = Use<Localization>();
  if (const auto name = terms.Find(fmt::format("Names/{}/{}", nameKey, country))) {
    return *name;
  }
  // Second try with the white space taken out: with no league, "Head Coach" is sought as
  // "Names/Head Coach/UK" and then as "Names/HeadCoach/UK". If that is missing or blank too, the
  // key itself is shown.
  std::string compact = nameKey;
  // The cast matters because std::isspace is undefined for negative values, which a plain char can
  // hold for non-ASCII bytes.
  std::erase_if(compact, [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
  const auto name = terms.Find(fmt::format("Names/{}/{}", compact, country));
  return name && !Trim(*name).empty() ? *name : nameKey;
}

std::optional<SocialStanding> NPCManager::GetSocialStanding(const std::string& npcId) const {
  const std::shared_ptr<NPCData> record = _library ? _library->GetNPC(npcId) : nullptr;
  if (!record) {
    return std::nullopt;
  }
  return SocialStanding{record->SocialData.SocialScore, record->SocialData.CurrentTags};
}

std::shared_ptr<Sprite> NPCManager::GetPortrait(const std::string& npcId) const {
  const std::shared_ptr<NPCData> record = _library ? _library->GetNPC(npcId) : nullptr;
  return record ? record->Photo : nullptr;
}

// The pointer leads into the record itself, so it must not be used after the record is gone, for
// instance once DisposeOnGameExit has dropped the library.
Event<float>* NPCManager::SocialScoreChanged(const std::string& npcId) {
  const std::shared_ptr<NPCData> record = _library ? _library->GetNPC(npcId) : nullptr;
  return record ? &record->SocialData.OnSocialDataUpdated : nullptr;
}

// Returns the library's own list by reference, valid only as long as that library exists.
const std::vector<std::shared_ptr<NPCData>>& NPCManager::GetAllNpcs() const {
  return CurrentLibrary().Npcs;
}

std::shared_ptr<NPCData> NPCManager::GetNPC(const std::string& id) const {
  return CurrentLibrary().GetNPC(id);
}

// Null means an unknown theme or a draw that found no model. A successful draw may also mark the
// model as spawned in the pool.
Handle<NPCModelController> NPCManager::GetBackroundNPC(const std::string& theme) {
  const std::shared_ptr<NPCPool> pool = CurrentLibrary().GetPool(theme);
  return pool ? pool->GetRandomNPCFromAnyCategory() : nullptr;
}

Handle<NPCModelController> NPCManager::GetBackroundNPC(const std::string& theme, const std::string& category) {
  const std::shared_ptr<NPCPool> pool = CurrentLibrary().GetPool(theme);
  return pool ? pool->GetRandomNPCFromCategory(category) : nullptr;
}

namespace {

// Copies pointers, not people, so changes made through the result reach the live records. Order is
// kept, and records must not be null, which the library's constructor ensures by skipping empty
// entries.
std::vector<std::shared_ptr<NPCData>> RecordsWhere(const std::vector<std::shared_ptr<NPCData>>& records,
                                                   const std::function<bool(const NPCData&)>& test) {
  std::vector<std::shared_ptr<NPCData>> found;
  std::ranges::copy_if(records, std::back_inserter(found), [&](const auto& record) { return test(*record); });
  return found;
}

}  // namespace

std::vector<std::shared_ptr<NPCData>> NPCManager::GetNpcsWithTitle(SocialTitleType title) const {
  return RecordsWhere(GetAllNpcs(), [title](const NPCData& r) { return r.SocialData.CurrentSocialTitle == title; });
}

std::vector<std::shared_ptr<NPCData>> NPCManager::GetNpcsWithTag(const std::string& tag) const {
  return RecordsWhere(GetAllNpcs(), [&tag](const NPCData& r) { return r.SocialData.HasTag(tag); });
}

std::vector<std::shared_ptr<NPCData>> NPCManager::GetMetNPCs() const {
  return RecordsWhere(GetAllNpcs(), [](const NPCData& r) { return r.SocialData.HasMet; });
}

Handle<NPCController> NPCManager::GetDefaultNPCPrefab() const {
  return CurrentLibrary().DefaultNpcPrefab;
}

// Starts a new round of unique draws in the pools that prioritise them. It needs a running career,
// as CurrentLibrary fails without one.
void NPCManager::InitializeNPCPools() {
  for (const std::shared_ptr<NPCPool>& pool : CurrentLibrary().NpcPools) {
    pool->Initialize();
  }
}

}  // namespace hg
