/*
 * Tests the people of the world and what hangs on them: scores and titles, saved containers,
 * actions, dialogue branches, strangers at stations, billboards and the graph tasks that quests
 * run on them. A test takes a record with Record or a placed NPC with Standing, changes it and
 * looks at the container, the record or the scene. Graph tests write a small YAML graph, load it
 * into a GraphRunner and run until its instance stops; variables its tasks need go in between
 * SetGraph and StartGraph. The workers of the night club and the spending loop are spawned from
 * inline templates.
 */
#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/graph/graph.h"
#include "engine/reflect/type.h"
#include "engine/render/lighting.h"
#include "engine/timeline/director.h"
#include "engine/ui/slider.h"
#include "game/core/data/data_container.h"
#include "game/core/data/data_manager.h"
#include "game/core/data/records.h"
#include "game/core/time/game_clock.h"
#include "game/dialogue/dialog_bridge.h"
#include "game/dialogue/dialog_ui.h"
#include "game/football/football_system.h"
#include "game/football/records/tables.h"
#include "game/people/actions/npc_action_controller.h"
#include "game/people/actions/npc_actions.h"
#include "game/people/billboards.h"
#include "game/people/night_club.h"
#include "game/people/npc_agents.h"
#include "game/people/npc_controller.h"
#include "game/people/npc_data.h"
#include "game/people/npc_dialog.h"
#include "game/people/npc_library.h"
#include "game/people/npc_model.h"
#include "game/people/npc_stations.h"
#include "game/player/exchange_manager.h"
#include "game/player/player_system.h"
#include "game/player/requirements/requirement_kinds.h"
#include "game/player/stats/stat_kinds.h"
#include "game/services/watch_to_earn/watch_to_earn.h"
#include "game/ui/ui_ids.h"
#include "game/ui/ui_manager.h"
#include "game/wheels/npc_radial_controllers.h"
#include "game/wheels/selection.h"
#include "game/world/interaction/interaction.h"
#include "game/world/player/player_controller.h"
#include "support/career_test.h"
#include "support/ui_input.h"

namespace hg {
namespace {

class PeopleTest : public CareerTest {
 protected:
  // Works also for people who are not placed, such as the Barman; the id has to be one the people
  // manager knows.
  static NPCData& Record(const std::string& id) { return *Service<IPeopleManager>()->GetNPC(id); }

  // For people who stand in the scene. The expectation puts the id into the log before the
  // dereference, which needs the NPC to be there. After an NPC is placed again, ask anew instead
  // of keeping the old reference.
  static NPCController& Standing(const std::string& id) {
    const Handle<INpcController> npc = FindNpc(id);
    EXPECT_TRUE(npc) << id << " does not stand in this world";
    return *dynamic_cast<NPCController*>(npc.Get());
  }

  // This stat scales gains but not losses: at 0.5 a change of +10 gives 5, while -10 still takes
  // the full 10.
  static void SetSocialStat(float value) {
    PlayerStat<SocialStat>().SetBaseValue(value);
    PlayerStat<SocialStat>().Reset();
  }
};

TEST_F(PeopleTest, GainsAreScaledAndClimbTitlesLossesAreNotAndEverythingStaysWithinTheCeiling) {
  using enum SocialTitleType;
  struct Case {
    float start;
    SocialTitleType title;
    std::vector<float> changes;
    float socialStat;
    float score;
    SocialTitleType expected;
  };
  // The score stays within 0 and 100: 95 + 20 ends at 100 and 10 - 30 at 0. One rise of 90 goes
  // all the way to SoulFriend, but one to exactly 40 stops at Familiar, and it takes a further
  // change, even of 0, to reach Friend. A fall can cross several titles at once, as 45 - 30 does.
  for (const Case& c : std::vector<Case>{
           {0, Notr, {25}, 1, 25, Familiar},
           {0, Notr, {90}, 1, 90, SoulFriend},
           {0, Notr, {40}, 1, 40, Familiar},
           {0, Notr, {40, 0}, 1, 40, Friend},
           {95, SoulFriend, {20}, 1, 100, SoulFriend},
           {10, Notr, {-30}, 1, 0, Notr},
           {45, Friend, {-30}, 1, 15, Notr},
           {45, Friend, {-10}, 1, 35, Familiar},
           {0, Notr, {10}, 0.5f, 5, Notr},
           {30, Familiar, {-10}, 0.5f, 20, Familiar},
       }) {
    SetSocialStat(c.socialStat);
    SocialData social;
    social.SocialScore = c.start;
    social.CurrentSocialTitle = c.title;
    std::vector<float> announced;
    social.OnSocialDataUpdated.Subscribe(&App(), [&announced](float score) { announced.push_back(score); });
    for (const float change : c.changes) {
      social.ChangeScore(change);
    }
    EXPECT_FLOAT_EQ(social.SocialScore, c.score) << c.start << " changed by " << c.changes.front();
    EXPECT_EQ(social.CurrentSocialTitle, c.expected) << c.start << " changed by " << c.changes.front();
    // Each change is announced once, also one of 0 and one that is cut off at the floor or the
    // ceiling.
    EXPECT_EQ(announced.size(), c.changes.size());
  }
}

TEST_F(PeopleTest, ATitleWhoseRulesFailHoldsTheClimbUntilTheyPass) {
  SocialData social;
  auto rule = std::make_shared<ManuelUnlockStrategy>();
  // The rule locks one title near the bottom. A score of 50 would be enough for Friend, but titles
  // are climbed in order, so the climb stops below the locked one.
  social.SocialTitleDatas[1].TitleRequirementController.UnlockStrategies = {rule};
  social.ChangeScore(50);
  EXPECT_EQ(social.CurrentSocialTitle, SocialTitleType::Notr);
  rule->IsUnlocked = true;
  // A change of 0 leaves the score at 50 and makes the climb be tried again, this time through the
  // opened title.
  social.ChangeScore(0);
  EXPECT_EQ(social.CurrentSocialTitle, SocialTitleType::Friend);
}

TEST_F(PeopleTest, ANewCareerKeepsEveryPersistentNpcInAContainerAndASaveTakesWhatTheSceneChanged) {
  for (const std::shared_ptr<NPCData>& record : Service<IPeopleManager>()->GetAllNpcs()) {
    const auto saved = Service<IDataContainerManager>()->GetCustomContainer<NPCDataContainer>(record->Id);
    EXPECT_EQ(saved->SocialScore, 0) << record->Id;
    EXPECT_FALSE(saved->HasMet) << record->Id;
    EXPECT_EQ(saved->NpcLocationData, record->NpcLocationData) << record->Id;
    // Their own actions first, then the library's gift and chat, unless they keep to their own.
    if (record->OverrideDefaultActions) {
      EXPECT_TRUE(record->AvailableNPCActions.empty()) << record->Id;
      continue;
    }
    ASSERT_GE(record->AvailableNPCActions.size(), 2u) << record->Id;
    // The last entry but one; the size check above makes this index valid.
    EXPECT_EQ(record->AvailableNPCActions.end()[-2]->ActionID(), "Gift") << record->Id;
    EXPECT_EQ(record->AvailableNPCActions.back()->ActionID(), "Chat") << record->Id;
  }
  EXPECT_EQ(Record("Neighbour").GetParameters(), "SocialScore: 0, Location: Player's house");

  // The neighbour stands in the flat; what he has just gained is written when the general data is saved.
  Standing("Neighbour").GetNPCData().SocialData.ChangeScore(12);
  // Saving the general data is the step that carries the score from the record into the save.
  // Relaunch adds no save of its own.
  Service<IDataManager>()->SaveData(RootIDs::kInGameGeneralData);
  Relaunch();
  EXPECT_FLOAT_EQ(Record("Neighbour").SocialData.SocialScore, 12);
}

// The library hands each career copies of its records: what changes during a career must be the copy's own, the
// speaker's dialogue state and the actions stay shared, and nobody who listens to the original hears the copy.
TEST_F(PeopleTest, ARecordsCopyOwnsWhatChangesSharesWhatItShouldAndHasNoListeners) {
  // Score, tag, history and branch are all changed before the copy is made, so that the copy has
  // something to carry over in each of them.
  NPCData& original = Record("Neighbour");
  original.SocialData.ChangeScore(12);
  original.SocialData.AddTag("Neighbourly");
  original.AIDialogHistory->Add("user", "Nice fence.");
  auto branch = std::make_shared<SimpleDialogBranch>();
  branch->DialogBranchID = "Fence";
  original.NpcDialogData.QuestDialogContainer->AddBranch(branch);
  int heard = 0;
  // Subscribed after the changes above and before the copy, so anything heard can only come from
  // the copy or from changes made to it.
  original.DataUpdated.Subscribe(&App(), [&heard] { ++heard; });
  original.SocialData.OnSocialDataUpdated.Subscribe(&App(), [&heard](float /*score*/) { ++heard; });

  const std::shared_ptr<NPCData> copy = original.Copy();
  EXPECT_EQ(copy->Id, original.Id);
  EXPECT_EQ(copy->Name, original.Name);
  EXPECT_EQ(copy->Prefab.Get(), original.Prefab.Get());
  EXPECT_EQ(copy->NpcLocationData, original.NpcLocationData);
  EXPECT_FLOAT_EQ(copy->SocialData.SocialScore, original.SocialData.SocialScore);
  EXPECT_EQ(copy->SocialData.CurrentTags, original.SocialData.CurrentTags);
  EXPECT_EQ(copy->SocialData.SocialTitleDatas.size(), original.SocialData.SocialTitleDatas.size());

  const QuestDialogContainer& quests = *copy->NpcDialogData.QuestDialogContainer;
  // Addresses are compared here, not contents: the container and the branch in it must be new
  // objects, or a quest in one career would write into the library.
  EXPECT_NE(&quests, original.NpcDialogData.QuestDialogContainer.get());
  ASSERT_TRUE(quests.GetBranch("Fence"));
  EXPECT_NE(quests.GetBranch("Fence"), branch);
  EXPECT_NE(copy->NpcDialogData.PoolDialogContainer, original.NpcDialogData.PoolDialogContainer);
  EXPECT_NE(copy->NpcDialogData.AIDialogContainer, original.NpcDialogData.AIDialogContainer);
  ASSERT_NE(copy->AIDialogHistory, original.AIDialogHistory);
  ASSERT_EQ(copy->AIDialogHistory->History.size(), original.AIDialogHistory->History.size());
  EXPECT_EQ(copy->AIDialogHistory->History.back().Content, "Nice fence.");

  EXPECT_EQ(copy->DialogUserData, original.DialogUserData);
  EXPECT_EQ(copy->AvailableNPCActions, original.AvailableNPCActions);
  ASSERT_FALSE(original.AvailableNPCActions.empty());
  const size_t actions = original.AvailableNPCActions.size();
  // The actions are shared objects, but the list that holds them is the copy's own. Adding to it
  // must not lengthen the original's.
  copy->AddActions({original.AvailableNPCActions.front()});
  EXPECT_EQ(original.AvailableNPCActions.size(), actions);

  const float score = original.SocialData.SocialScore;
  copy->SocialData.ChangeScore(5);
  copy->AIDialogHistory->Add("user", "Bye.");
  EXPECT_FLOAT_EQ(original.SocialData.SocialScore, score);
  EXPECT_EQ(original.AIDialogHistory->History.back().Content, "Nice fence.");
  // Both the score and the history of the copy have changed by now, and the listeners of the
  // original must have stayed silent.
  EXPECT_EQ(heard, 0);
}

TEST_F(PeopleTest, AnActionUsedUpOnOneDayIsOfferedAgainOnTheSameDayOfTheNextMonth) {
  NPCController& neighbour = Standing("Neighbour");
  // Stores a use count of 2, which is the day's limit, and the moment of the last use under the
  // same key. It then opens the wheel and reads its first entry, the gift. The wheel is closed
  // again so that the next call opens it anew.
  const auto giftOffered = [&](DateTime lastUse) {
    Service<IDataContainerManager>()->SetData("Neighbour Actions", "Gift", 2);
    Service<IDataContainerManager>()->SetData("Neighbour Actions", "Gift", lastUse);
    neighbour.ActionController()->GetInteraction()->Interact(PlayerSystem().GetPlayerController().Get());
    Frames(2);
    const bool offered =
        UI().GetElement<NPCActionRadialSelectionController>(UIIDs::kRadialSelectionController_NPCAction)
            ->Selections()
            .front()
            ->CanBeSelected();
    neighbour.ActionController()->ExitFromActionSelection();
    return offered;
  };
  const DateTime today = GameClock()->GetTime();
  EXPECT_FALSE(giftOffered(today));
  // A month back has the same day number as today. A check of the number alone would keep the gift
  // locked.
  EXPECT_TRUE(giftOffered(today.AddMonths(-1)));
  EXPECT_TRUE(giftOffered(today.AddDays(-1)));
  // One log entry for each of the three calls, so the wheel really was opened each time.
  EXPECT_EQ(TimesLogged("Execute InteractionExternal"), 3);
}

// An action that ends after another has taken its place leaves that one running to its own end.
TEST_F(PeopleTest, ALateExitOfAReplacedActionLeavesTheRunningOneToFinish) {
  NPCActionController& actions = *Standing("Neighbour").ActionController();
  // Both are copies of GiftAction, whatever the variables are called. What matters is that they
  // are two objects, so that the exit of one can be told from the exit of the other.
  const std::shared_ptr<BaseNPCAction> chat = actions.InitializeCopyAction(GiftAction());
  const std::shared_ptr<BaseNPCAction> gift = actions.InitializeCopyAction(GiftAction());
  int giftExits = 0;
  actions.StartAction(*chat, {});
  actions.StartAction(*gift, [&giftExits] { ++giftExits; });
  // The first action was replaced when the second started. Its exit now must not clear the active
  // action or call the second one's callback.
  chat->Exit();
  EXPECT_TRUE(actions.IsActionActive());
  // The running action has to end by its own course, and its callback is counted to show that it
  // came once.
  ASSERT_TRUE(RunUntil([&giftExits] { return giftExits == 1; }, 15));
  EXPECT_FALSE(gift->IsRunning());
  EXPECT_FALSE(actions.IsActionActive());
}

TEST_F(PeopleTest, QuestBranchesAreChosenByTheirExchangeOrderAndReachTheirNpcAlsoWhenAddedLater) {
  const auto branch = [](std::string id, float priority, bool available) {
    auto made = std::make_shared<SimpleDialogBranch>();
    made->DialogBranchID = std::move(id);
    made->Priority = priority;
    made->SetAvailable(available);
    return made;
  };
  QuestDialogContainer ties;
  // The highest priority among the available branches wins: C with 2 beats the two at 1. In the
  // next list B has 5 but is not available, so C with 3 beats A with 2.
  ties.DialogBranches = {branch("A", 1, true), branch("B", 1, true), branch("C", 2, true)};
  EXPECT_EQ(ties.GetBranch()->DialogBranchID, "C");
  ties.DialogBranches = {branch("A", 2, true), branch("B", 5, false), branch("C", 3, true)};
  EXPECT_EQ(ties.GetBranch()->DialogBranchID, "C");

  // A branch that a quest gives the neighbour now, locked until he has met the player.
  NPCController& neighbour = Standing("Neighbour");
  const auto later = branch("Later", 9, true);
  // The strategy is created by its type name through reflection. The branch's own flag is true, so
  // it is this requirement alone that locks it.
  later->requirements.UnlockStrategies = {
      CreateAs<RequirementCheckStrategy>(*TypeInfo::Find("CheckHasMetNpcStrategy"))};
  // Adding the branch has to tie it to the container's NPC, or the requirement would have nobody
  // to ask whether he has met the player.
  neighbour.GetNPCData().NpcDialogData.QuestDialogContainer->AddBranch(later);
  EXPECT_FALSE(later->IsAvailable());
  neighbour.GetNPCData().SocialData.HasMet = true;
  EXPECT_TRUE(later->IsAvailable());

  SetBranchAvailability off;
  off.TargetBranchId = "Later";
  DialogBundle bundle;
  // Switches the branch off in two places, on the branch itself and in the speaker's dialogue
  // data. Both are checked, since the second is what a save would bring back.
  off.ModifyDialog(*neighbour.DialogController(), bundle);
  EXPECT_FALSE(later->IsAvailable());
  const DialogBranchData* saved = neighbour.DialogController()->DialogUser->GetData()->GetBranchData("Later");
  ASSERT_TRUE(saved);
  EXPECT_FALSE(saved->IsAvailable);
}

TEST(SignMeSpawnerTest, TheFirstStationWhoseRunningSumOfWeightsReachesTheDrawIsTaken) {
  // The running sums are 2, 2 and 3. Draws of 0 and 2 take the first station, 2.01 and 3 the
  // third, and 3.5 lies beyond the total and takes none. A station of weight 0 adds nothing to the
  // sum, so the one before it is reached first.
  const std::vector<SignMeSpawner::WeightedStation> stations = {{.Weight = 2}, {.Weight = 0}, {.Weight = 1}};
  const std::vector<std::pair<float, int>> draws = {{0, 0}, {2, 0}, {2.01f, 2}, {3, 2}, {3.5f, -1}};
  for (const auto& [draw, index] : draws) {
    const SignMeSpawner::WeightedStation* chosen = SignMeSpawner::Pick(stations, draw);
    // The result points into the list that was passed in, so subtracting the list's start gives
    // the index; -1 stands for no station.
    EXPECT_EQ(chosen ? static_cast<int>(chosen - stations.data()) : -1, index) << draw;
  }
  EXPECT_EQ(SignMeSpawner::Pick({}, 0), nullptr);
}

TEST_F(PeopleTest, AUniquePoolHandsOutEveryBodyOnceBeforeItRepeats) {
  const auto body = [](std::string_view path) { return LoadTemplate(path)->GetComponent<NPCModelController>(); };
  NPCPool pool;
  pool.PrioritizeUniqueSpawn = true;
  pool.NpcCategories = {
      {"Male", {body("npc/strangers/man_1"), body("npc/strangers/man_2"), body("npc/strangers/man_3")}},
      {"Female", {body("npc/strangers/woman_1")}},
  };
  pool.Initialize();
  std::set<NPCModelController*> seen;
  // Four bodies and four draws: each draw has to bring a new one. The fifth draw below must still
  // return somebody, although all have been used.
  for (int draw = 0; draw < 4; ++draw) {
    seen.insert(pool.GetRandomNPCFromAnyCategory().Get());
  }
  EXPECT_EQ(seen.size(), 4u);
  EXPECT_TRUE(pool.GetRandomNPCFromAnyCategory());
  // An unknown category does not come back empty-handed.
  EXPECT_TRUE(pool.GetRandomNPCFromCategory("nobody's"));
}

TEST_F(PeopleTest, StrangersFillTheFreeStationsAndNoneIsTakenForTheDate) {
  const Handle<NPCWorldGenerator> generator = Spawn(R"(
NPCWorldGenerator: {NpcStations: [A, B, Kept], Theme: Town, DialogPoolId: Town, FillRatio: 1}
children:
  - {name: A, NPCStation: {}, NPCStationData: {Id: A, NpcCategory: Female}}
  - {name: B, position: [2, 0, 0], NPCStation: {}, NPCStationData: {Id: B}}
  - {name: Kept, position: [4, 0, 0], NPCStation: {IsReserved: true}, NPCStationData: {Id: Kept}}
)")
                                                  ->GetComponent<NPCWorldGenerator>();
  // Init has to come before ConstructSystem, which places the strangers. DeconstructSystem at the
  // end takes them away again.
  generator->Init();
  generator->ConstructSystem();
  // A fill ratio of 1 fills every free station. Kept is reserved, which leaves two of the three.
  ASSERT_EQ(generator->Npcs().size(), 2u);
  for (const Handle<NPCController>& stranger : generator->Npcs()) {
    EXPECT_EQ(stranger->GetNPCData().Name, "Stranger");
    EXPECT_TRUE(stranger->InteractionStation()->IsAvailable());
    EXPECT_EQ(stranger->GetIndicatorType(), NPCIndicatorType::Empty);
  }
  // The strangers come in the order of the stations, so the first one stands at A, the station
  // that asks for Female.
  EXPECT_EQ(generator->Npcs().front()->Model()->Rig, RigType::Female);
  generator->DeconstructSystem();
}

TEST_F(PeopleTest, AStrangerBarksUnderTheNameHisRecordGivesHim) {
  const Handle<NPCWorldGenerator> generator = Spawn(R"(
NPCWorldGenerator: {NpcStations: [A], Theme: Town, DialogPoolId: Town, FillRatio: 1}
children: [{name: A, NPCStation: {}, NPCStationData: {Id: A}}]
)")
                                                  ->GetComponent<NPCWorldGenerator>();
  generator->Init();
  generator->ConstructSystem();
  ASSERT_EQ(generator->Npcs().size(), 1u);
  NPCController& stranger = *generator->Npcs().front();
  const std::shared_ptr<IInteraction> bark =
      stranger.GetNPCData().NpcDialogData.PoolDialogContainer->GetInteractionData();
  bark->Init({});
  bark->Interact(PlayerSystem().GetPlayerController().Get());
  Frames(2);
  const Texts shown = TextsIn(stranger.DialogController()->OneLinerDialogUI->Owner());
  // The speaker's label is set in capitals.
  EXPECT_NE(std::ranges::find(shown, "STRANGER"), shown.end()) << fmt::format("{}", fmt::join(shown, " | "));
  generator->DeconstructSystem();
}

TEST_F(PeopleTest, AQuestTalkThatTheBridgeRefusesFreesThePlayerAndExitsAtOnce) {
  NPCController& neighbour = Standing("Neighbour");
  QuestDialogContainer& talk = *neighbour.GetNPCData().NpcDialogData.QuestDialogContainer;
  ASSERT_TRUE(talk.GetBranch());
  IPlayerController* player = PlayerSystem().GetPlayerController().Get();
  // Starts the quest talk and counts its exits through the callback. The interaction is handed
  // back so that the caller keeps it alive while it runs.
  const auto start = [&](int& exits) {
    const std::shared_ptr<IInteraction> interaction = talk.GetInteractionData();
    interaction->Init({[&exits] { ++exits; }});
    interaction->Interact(player);
    return interaction;
  };
  int firstExits = 0;
  const auto first = start(firstExits);
  ASSERT_TRUE(Service<IDialogBridge>()->IsActive());

  // While that conversation holds the bridge, a second is refused: it ends at once and holds nobody.
  int secondExits = 0;
  const auto second = start(secondExits);
  // The refused talk has already exited, without a single frame in between, while the first one
  // has not.
  EXPECT_EQ(std::pair(firstExits, secondExits), std::pair(0, 1));
  Service<IDialogBridge>()->StopDialog();
  neighbour.DialogController()->CurrentDialogUI()->SkipAction();
  ASSERT_TRUE(RunUntil([] { return !Service<IDialogBridge>()->IsActive(); }, 5));
  Wait(2);
  // The first talk exits once as well, and the refused one has not exited a second time.
  EXPECT_EQ(std::pair(firstExits, secondExits), std::pair(1, 1));
  // Both talks took hold of the same player, so he is free only if the refused one let go of him
  // too.
  EXPECT_FALSE(player->GetPlayer().IsInteracting());
}

TEST_F(PeopleTest, AScoreOrTagGivenToAnotherNpcIsInHisContainerBeforeHeIsPlacedAgain) {
  WriteContent("resources/praise.yaml", R"(
$type: StateGraph
states:
  praise:
    actions:
      - AddSocialScore: {UseDifferentNpc: true, TargetNpc: Barman, Amount: 6}
      - AddSocialTag: {UseDifferentNpc: true, TargetNpc: Barman, TargetTag: Regular}
)");
  // At 1 the gain is not scaled, so an amount of 6 arrives as 6.
  SetSocialStat(1);
  SocialTag regular;
  regular.Tag = "Regular";
  Record("Barman").SocialData.AvailableTags = {regular};
  const Handle<GraphRunner> runner = Spawn("GraphRunner: {}")->GetComponent<GraphRunner>();
  runner->SetGraph(Load<Graph>("praise"));
  runner->StartGraph();
  ASSERT_TRUE(RunUntil([&] { return !runner->Instance()->IsRunning(); }, 5));
  // Read without any save in between: the tasks themselves must have written the score and the tag
  // into the container, as the Barman may have no body in this scene to do it.
  const auto saved = Service<IDataContainerManager>()->GetCustomContainer<NPCDataContainer>("Barman");
  EXPECT_FLOAT_EQ(saved->SocialScore, 6);
  EXPECT_EQ(saved->Tags, std::vector<std::string>{"Regular"});
}

TEST_F(PeopleTest, TheFirstBillboardOfAKindOpensAndItsBarFollowsItsArgumentsUntilItCloses) {
  const Handle<BillboardManager> billboards = Spawn(R"(
Canvas: {}
Rect: {}
BillboardManager: {billboards: [{BillboardType: SliderWithIcon, Billboard: A}, {BillboardType: SliderWithIcon, Billboard: B}]}
children:
  - {name: A, active: false, Rect: {}, SliderBillboardWithIcon: {slider: Bar}, children: [{template: ui/slider, name: Bar}]}
  - {name: B, active: false, Rect: {}, SliderBillboardWithIcon: {slider: Bar}, children: [{template: ui/slider, name: Bar}]}
)")
                                                  ->GetComponent<BillboardManager>();
  GameObject& first = *billboards->Owner().FindDescendant("A");
  const Handle<Slider> bar = first.FindDescendant("Bar")->GetComponent<Slider>();
  // Neither billboard is of this kind, so the call must open nothing.
  billboards->OpenBillboard(BillboardType::Icon, std::make_shared<IconBillboardArgs>());
  EXPECT_FALSE(first.IsActiveSelf());

  auto standing = std::make_shared<SliderBillboardWithIconArgs>();
  standing->Value = 10;
  billboards->OpenBillboard(BillboardType::SliderWithIcon, standing);
  // Both entries have the same type. The first in the list is the one that opens, and the other
  // stays closed.
  EXPECT_EQ(std::pair(first.IsActiveSelf(), billboards->Owner().FindDescendant("B")->IsActiveSelf()),
            std::pair(true, false));
  EXPECT_FLOAT_EQ(bar->Value(), 10);
  standing->OnValueChanged.Raise(35);
  EXPECT_FLOAT_EQ(bar->Value(), 35);
  billboards->CloseBillboard(BillboardType::SliderWithIcon);
  // Closing must also stop listening to the arguments, which outlive the billboard here. The bar
  // therefore stays at 35.
  standing->OnValueChanged.Raise(50);
  EXPECT_FALSE(first.IsActiveSelf());
  EXPECT_FLOAT_EQ(bar->Value(), 35);

  // These arguments are of the wrong type for this billboard. It has to log an error and stay
  // closed instead of opening without a value.
  billboards->OpenBillboard(BillboardType::SliderWithIcon, std::make_shared<IconBillboardArgs>());
  EXPECT_TRUE(TakeError("Invalid arguments for SliderBillboardWithIcon"));
  EXPECT_FALSE(first.IsActiveSelf());
}

TEST_F(PeopleTest, GraphTasksCompareAnotherNpcsStandingAndRaiseThePlayersStatsAndRelationships) {
  // The states form a chain in which each transition is one check, so the graph reaches its reward
  // only if all five pass. The last check asks for a stat that does not exist; it fails, and
  // invert turns that into a pass.
  WriteContent("resources/checks.yaml", R"(
$type: StateGraph
states:
  score:
    transitions: [{to: title, when: {CheckSocialScore: {UseDifferentNpc: true, TargetNpc: Barman, CheckType: EqualTo, TargetValue: 20}}}]
  title:
    transitions: [{to: met, when: {CheckSocialTitle: {UseDifferentNpc: true, TargetNpc: Barman, CheckType: GreaterOrEqualTo, TargetTitle: Friend}}}]
  met:
    transitions: [{to: station, when: {CheckHasMet: {UseDifferentNpc: true, TargetNpc: Barman, TargetValue: false}}}]
  station:
    transitions: [{to: missing, when: {CheckIfNPCStationIsEmpty: {StationID: Nowhere}}}]
  missing:
    transitions: [{to: reward, when: {CheckPlayerStat: {StatName: NoSuchStat, TargetValue: 0, invert: true}}}]
  reward:
    actions: [AddPlayerStat: {StatName: MoodStat, Amount: 5}, AddFootballRelationship: {RelationshipName: Coach, Amount: 7}]
)");
  NPCData& barman = Record("Barman");
  // CloseFriend is above the Friend that the graph asks for, which tests the "or greater" side of
  // the comparison.
  barman.SocialData.CurrentSocialTitle = SocialTitleType::CloseFriend;
  const float mood = PlayerStat<MoodStat>().ModifiedValue();
  const float coach = FootballDatabase().RelationshipTable->Get(FootballRelationshipType::Coach);
  // A score a half point above the target is not equal to it, and the graph waits at its first check.
  for (const float score : {20.5f, 20.0f}) {
    barman.SocialData.SocialScore = score;
    const Handle<GraphRunner> runner = Spawn("GraphRunner: {}")->GetComponent<GraphRunner>();
    runner->SetGraph(Load<Graph>("checks"));
    runner->StartGraph();
    EXPECT_EQ(RunUntil([&] { return !runner->Instance()->IsRunning(); }, 2), score == 20) << score;
  }
  EXPECT_GT(PlayerStat<MoodStat>().ModifiedValue(), mood);
  EXPECT_FLOAT_EQ(FootballDatabase().RelationshipTable->Get(FootballRelationshipType::Coach),
                  std::min(coach + 7, 100.0f));
}

TEST_F(PeopleTest, ACocktailIsPaidInDiamondsOrByAnAdvertAndWithNeitherNothingIsGiven) {
  const Handle<TryToSpendDiamondWorker> cocktail = Spawn(R"(
TryToSpendDiamondWorker: {diamondAmount: 2, showRewardedAd: true, rewardedAdKey: cocktail, successWorkers: [Cheers]}
children: [{name: Cheers, StatWorker: {results: [{statType: MoodStat, addValue: 1}]}}]
)")
                                                       ->GetComponent<TryToSpendDiamondWorker>();
  IPlayerController* player = PlayerSystem().GetPlayerController().Get();
  // Tells a purchase by its effect: the success worker adds 1 to the mood. Settle lets the advert
  // and the workers finish before the mood is read again.
  const auto buy = [&] {
    const float mood = PlayerStat<MoodStat>().BaseValue();
    cocktail->Work(player, nullptr);
    Settle();
    return PlayerStat<MoodStat>().BaseValue() > mood;
  };
  // Three diamonds pay for one cocktail of 2 and leave 1, which is too little for the next. From
  // then on each purchase has to go through the advert.
  PlayerExchange().SetDiamond(3);
  EXPECT_TRUE(buy());
  EXPECT_FLOAT_EQ(PlayerExchange().Diamond(), 1);
  // Two adverts an hour stand in for the diamonds; then there is nothing but the reason.
  EXPECT_TRUE(buy());
  EXPECT_TRUE(buy());
  EXPECT_FALSE(buy());
  EXPECT_FLOAT_EQ(PlayerExchange().Diamond(), 1);
  EXPECT_EQ(Service<IWatchToEarnManager>()->GetClaimCount("cocktail"), 2);
}

TEST_F(PeopleTest, AGraphFindsWhoeverStandsAtAStationAndClosesHisBillboard) {
  NPCController& neighbour = Standing("Neighbour");
  // Opened by hand first, so that the closing below has something to close.
  neighbour.Owner().GetComponent<BillboardManager>()->OpenBillboard(BillboardType::SliderWithIcon,
                                                                    std::make_shared<SliderBillboardWithIconArgs>());
  GameObject& standing = *neighbour.Owner().FindDescendant("Score");
  ASSERT_TRUE(standing.IsActiveSelf());
  WriteContent("resources/hide.yaml",
               "{$type: StateGraph, states: {hide: {actions: [HideBillboardTask: {StationID: Home_Neighbour}, "
               "FillNPCControllerToBlackboardTask: {NPCStationID: Home_Neighbour}]}}}");
  const Handle<GraphRunner> runner = Spawn("GraphRunner: {}")->GetComponent<GraphRunner>();
  runner->SetGraph(Load<Graph>("hide"));
  runner->StartGraph();
  ASSERT_TRUE(RunUntil([&] { return !runner->Instance()->IsRunning(); }, 2));
  EXPECT_FALSE(standing.IsActiveSelf());
  // The same key, spelled with a space, is the one the other graph tests fill by hand for tasks
  // that act on an NPC.
  EXPECT_EQ(runner->Instance()->variables.Get<Handle<NPCController>>("Npc Controller").Get(), &neighbour);
}

TEST_F(PeopleTest, AnAnimationTheBodyLacksEndsItsTaskRatherThanHoldingTheState) {
  WriteContent("resources/stuck.yaml",
               "{$type: StateGraph, states: {play: {actions: [PlayAnimationState: {AnimationId: Nope}]}}}");
  const Handle<GraphRunner> runner = Spawn("GraphRunner: {}")->GetComponent<GraphRunner>();
  runner->SetGraph(Load<Graph>("stuck"));
  runner->Instance()->variables.Set("Npc Controller", Handle<NPCController>(&Standing("Neighbour")));
  runner->StartGraph();
  Frames(3);
  // The missing animation is reported as an error, and the task ends within these few frames.
  // Otherwise the state would wait for an animation that cannot finish.
  EXPECT_TRUE(TakeError("has no animation \"Nope\""));
  EXPECT_FALSE(runner->Instance()->IsRunning());
}

TEST_F(PeopleTest, AFreeConversationsBranchOpensWithItsFirstBundleUntilTheyHaveTalkedAndWantsItsMinimumScore) {
  NPCController& neighbour = Standing("Neighbour");
  // Two separate bundles, the first for the opening and the second for later talks, so that
  // comparing pointers shows which was chosen. The 40 is the minimum score.
  AIDialogBranch branch("Football", std::make_shared<DialogBundle>(), std::make_shared<DialogBundle>(), {}, 40, " ");
  EXPECT_FALSE(branch.IsAvailable()) << "without a speaker";
  branch.SetController(neighbour.DialogController());
  EXPECT_EQ(branch.ChooseBundle(), branch.StartDialogBundle);
  // A remembered dialogue is what marks the two as having talked before.
  branch.LastDialogID = "Football/1";
  EXPECT_EQ(branch.ChooseBundle(), branch.ContinueDialogBundle);
  for (const auto& [score, available] : {std::pair{39.5f, false}, std::pair{40.0f, true}}) {
    // The score is set directly, without scaling or titles. The minimum is inclusive: 39.5 is
    // refused and 40 accepted.
    neighbour.GetNPCData().SocialData.SocialScore = score;
    EXPECT_EQ(branch.IsAvailable(), available) << score;
  }
  EXPECT_EQ(branch.GetDialogType(), DialogType::Conversation);
  EXPECT_TRUE(branch.DontSaveThisBranch);
}

// The neighbour's station gets a director, a cup as its agent and a timeline whose moment hands her the cup.
TEST_F(PeopleTest, AStationsTimelineHandsTheAgentsCupToTheHandPlaysOnlyTheRigsTrackAndEndsItsTask) {
  // The signal at 0.2 s asks the agent Cup for its action Take. The two animation tracks differ in
  // the rig at the end of their names, and that is how the task knows which one to mute.
  WriteContent("resources/cup.yaml",
               "{$type: TimelineAsset, duration: 1, tracks: ["
               "SignalTrack: {name: NPCAgentInteractionTrack, signals: "
               "[{time: 0.2, call: Notify, argument: {AgentId: Cup, ActionId: Take}}]},"
               "AnimationTrack: {name: NPCModelAnimatorTrack_Male, clips: [{start: 0, clip: animations/clap}]},"
               "AnimationTrack: {name: NPCModelAnimatorTrack_Female, clips: [{start: 0, clip: animations/clap}]}]}");
  WriteContent("resources/play_cup.yaml",
               "{$type: StateGraph, states: {play: {actions: [PlayTimeline: {TimelineId: Cup}]}}}");
  WriteContent("resources/play_none.yaml",
               "{$type: StateGraph, states: {play: {actions: [PlayTimeline: {TimelineId: Nope}]}}}");
  WriteContent("resources/drop_cup.yaml",
               "{$type: StateGraph, states: {drop: {actions: [ClearHandSocketTask: {TargetHandSocket: Right}]}}}");
  NPCStation& station = *Service<IPeopleWorld>()->GetCurrentNpcWorldGenerator()->FindStation("Home_Neighbour");
  const Handle<TimelineDirector> director = station.Owner().AddComponent<TimelineDirector>();
  // The cup is a child of the station, and its action names itself as the item to be taken.
  const Handle<GameObject> cup =
      Spawn("NPCStationAgent: {Id: Cup, Actions: [TakeItemToHandAction: {Id: Take, Item: ., TargetHand: Right}]}",
            &station.Owner());
  const std::shared_ptr<TimelineAsset> timeline = Load<TimelineAsset>("cup");
  station.Data().Content.NpcTimelineDatas.push_back({"Cup", timeline});
  station.Data().Content.NpcStationAgents.push_back(cup->GetComponent<NPCStationAgent>());
  // Places the neighbour again after the timeline and the agent have been added, so that she takes
  // up the station's new content. The controller is looked up only after this.
  Service<IPeopleWorld>()->ForceSetNpcToStation("Neighbour", "Home_Neighbour");
  Frames(2);
  NPCController& neighbour = Standing("Neighbour");
  ASSERT_EQ(neighbour.Model()->Rig, RigType::Female);
  // The director's mutes are the opposite of her rig's before the timeline plays.
  director->SetTimeline(timeline);
  // Were the mutes already right, a task that did nothing would pass as well.
  director->SetMuted(timeline->FindTrack("NPCModelAnimatorTrack_Female"), true);

  // Puts the neighbour into the graph's variables after SetGraph and before StartGraph, because
  // the tasks look for her there as soon as they run.
  const auto run = [&](const std::string& graph) {
    const Handle<GraphRunner> runner = Spawn("GraphRunner: {}")->GetComponent<GraphRunner>();
    runner->SetGraph(Load<Graph>(graph));
    runner->Instance()->variables.Set("Npc Controller", Handle<NPCController>(&neighbour));
    runner->StartGraph();
    return runner;
  };
  const Handle<GraphRunner> playing = run("play_cup");
  Frames(30);
  // By now the signal at 0.2 s has passed but the timeline's second has not, as the running graph
  // below shows. Socket 1 is the right hand.
  EXPECT_EQ(cup->Parent(), &neighbour.Model()->GetTargetHandSocket(1));
  EXPECT_FALSE(director->IsMuted(timeline->FindTrack("NPCModelAnimatorTrack_Female")));
  EXPECT_TRUE(director->IsMuted(timeline->FindTrack("NPCModelAnimatorTrack_Male")));
  EXPECT_TRUE(playing->Instance()->IsRunning());
  EXPECT_TRUE(RunUntil([&] { return !playing->Instance()->IsRunning(); }, 2));

  const Handle<GraphRunner> dropping = run("drop_cup");
  Frames(2);
  // Clearing the hand drops the cup from the hierarchy altogether; it does not go back to the
  // station by itself.
  EXPECT_EQ(cup->Parent(), nullptr);
  EXPECT_EQ(cup->Position(), Vec3(0));

  const Handle<GraphRunner> missing = run("play_none");
  Frames(2);
  EXPECT_TRUE(TakeError("No timeline \"Nope\""));
  // An unknown timeline is reported and its task ended, so the graph does not hang.
  EXPECT_FALSE(missing->Instance()->IsRunning());

  // A state of the station that holds the cup gives it back as it ends, also when he is taken away in the middle.
  auto back = std::make_shared<SetParentAction>();
  back->Id = "Back";
  back->TargetParent = &station.Owner();
  cup->GetComponent<NPCStationAgent>()->Actions.push_back(back);
  // Reuses the timeline graph, so the state puts the cup into her hand again. Its exit action then
  // asks the same agent for Back, which was added just above.
  station.Data().Content.NpcStates.push_back(
      {.Id = "Hold", .Fsm = Load<Graph>("play_cup"), .ExitActions = {{.AgentId = "Cup", .ActionIds = {"Back"}}}});
  Service<IPeopleWorld>()->ForceSetNpcToStation("Neighbour", "Home_Neighbour");
  Frames(2);
  // The brain has to be switched to Action before it is told which state to enter. Standing is
  // asked again because she has just been placed anew.
  Standing("Neighbour").Brain().SwitchBrain("Action");
  Standing("Neighbour").Brain().HandleEnterState("Hold");
  Frames(30);
  ASSERT_EQ(cup->Parent(), &Standing("Neighbour").Model()->GetTargetHandSocket(1));
  Service<IPeopleWorld>()->RemoveNpcFromStation("Home_Neighbour");
  // Checked with no frame in between: the removal itself has to run the exit actions while the
  // state is still in progress.
  EXPECT_EQ(cup->Parent(), &station.Owner());
}

}  // namespace
}  // namespace hg

namespace hg {
namespace {

class PeopleQuestTest : public PeopleTest {
 protected:
  // The content has to be written before the base SetUp, which starts the career and with it the
  // loading of the dialogue library. The library ties the branch Hello to the quest Visit, and the
  // graph makes, names, places and addresses the visitor in that order. The state called again
  // inserts the same branch a second time on purpose.
  void SetUp() override {
    WriteContent("resources/DialogLibraryData.yaml", R"(
$type: DialogLibraryData
questDialogs: [{quest: Visit, dialogs: [SimpleDialogBranch: {id: Hello, priority: 3, bundle: NPC/Talk/Neighbour}]}]
)");
    WriteContent("resources/visit.yaml", R"(
$type: StateGraph
states:
  make:
    actions: [GenerateNPCDataTask: {npcData: $visitor}]
    transitions: [name]
  name:
    actions: [SetNPCIDTask: {npcData: $visitor, npcId: Visitor, npcName: Stranger}]
    transitions: [place]
  place:
    actions: [GenerateNPCTask: {npcData: $visitor, stationId: Home_Date_Table}]
    transitions: [talk]
  talk:
    actions: [InsertDialogTask: {questID: Visit, dialogBranchID: Hello, npcData: $visitor}]
    transitions: [again]
  again:
    actions: [InsertDialogTask: {questID: Visit, dialogBranchID: Hello, npcData: $visitor}]
    transitions: [off]
  off:
    actions: [SetNPCDataDialogAvailableTask: {npcData: $visitor, branch: Hello, isAvailable: false}]
)");
    PeopleTest::SetUp();
  }
};

TEST_F(PeopleQuestTest, AQuestMakesAVisitorPlacesHimAndGivesHimItsBranchOnceThenSwitchesItOff) {
  const Handle<GraphRunner> runner = Spawn("GraphRunner: {}")->GetComponent<GraphRunner>();
  runner->SetGraph(Load<Graph>("visit"));
  runner->StartGraph();
  ASSERT_TRUE(RunUntil([&] { return !runner->Instance()->IsRunning(); }, 5));

  const Handle<INpcController> visitor = FindNpcAtStation("Home_Date_Table");
  ASSERT_TRUE(visitor);
  NPCData& record = dynamic_cast<NPCController*>(visitor.Get())->GetNPCData();
  EXPECT_EQ(record.Id, "Visitor");
  // The branch was inserted twice and must be there once. The graph's last state has then switched
  // it off.
  ASSERT_EQ(record.NpcDialogData.QuestDialogContainer->DialogBranches.size(), 1u);
  EXPECT_FALSE(record.NpcDialogData.QuestDialogContainer->DialogBranches.front()->IsAvailable());
}

TEST_F(PeopleTest, AnInvitationChargesTheCostItWasConfiguredWith) {
  PlayerExchange().SetDiamond(50);
  NPCController& neighbour = Standing("Neighbour");
  auto invitation = std::make_shared<DateQuestStarterAction>();
  invitation->dateCost = 35;
  // The cost is set on the original and charged by the copy, so Copy has to carry it over: 50 - 35
  // leaves 15.
  const std::shared_ptr<BaseNPCAction> copy = invitation->Copy(*neighbour.ActionController());
  copy->Start({});
  EXPECT_FLOAT_EQ(PlayerExchange().Diamond(), 15);
  TakeError("Attempted to start quest");
}

}  // namespace
}  // namespace hg

namespace hg {
namespace {

TEST_F(PeopleTest, TheNightClubsAllowanceComesBackOnALaterDayAlsoWithTheSameNumber) {
  const Handle<NightClubInteractionManager> club = Spawn(R"(
NightClubInteractionManager: {nightClubSocialScoreLimitData: {socialScoreLimitData: {DateA: 3}}}
)")
                                                       ->GetComponent<NightClubInteractionManager>();
  const DateTime now = GameClock()->GetTime();
  // The default of -1 tells a missing entry from an allowance that has been used up.
  const auto left = [] { return Service<IDataContainerManager>()->GetIntData(kNightClubContainer, "DateA", -1); };
  // A gain of today leaves the allowance at 0. One from yesterday, or from the same day number a
  // month ago, brings it back to the configured 3.
  for (const auto& [firstGain, refilled] :
       {std::pair{now, false}, {now.AddMonths(-1), true}, {now.AddDays(-1), true}}) {
    Service<IDataContainerManager>()->SetData(kNightClubContainer, "DateA", 0);
    // The allowance and the moment of the first gain lie side by side under one key, as with the
    // actions above.
    Service<IDataContainerManager>()->SetData(kNightClubContainer, "DateA", firstGain);
    club->UpdateTime(now);
    EXPECT_EQ(left(), refilled ? 3 : 0) << firstGain.ToString("yyyy-MM-dd");
  }
}

TEST_F(PeopleTest, TheClubsLightStartsItsSwellWithinASecondAndAHalfAndKeepsItUp) {
  const Handle<Light> light =
      Spawn(
          "{Light: {type: Point, intensity: 0.4}, AnimationPlayer: {clip: animations/bar/dance_light, playOnEnable: "
          "false}, CCDanceLightDelay: {animationComponent: .}}")
          ->GetComponent<Light>();
  // The clip does not play by itself, so the delay component has to start it. 1.6 s is just past
  // the longest delay of a second and a half.
  Wait(1.6f);
  std::set<float> seen;
  for (int sample = 0; sample < 6; ++sample) {
    Wait(0.3f);
    seen.insert(light->intensity);
  }
  // Six samples over 1.8 s with more than three different values mean that the light is still
  // moving. A clip that had stopped would repeat one value.
  EXPECT_GT(seen.size(), 3u);
}

TEST_F(PeopleTest, ASpendingLoopStartedAgainOrWhoseWorkerIsGoneSpendsNoMore) {
  PlayerExchange().SetMoney(100);
  const Handle<GameObject> table =
      Spawn("SpendMoneyWorker: {spendInRoutine: true, spendInterval: 1, moneyToSpend: 10}");
  const Handle<SpendMoneyWorker> pay = table->GetComponent<SpendMoneyWorker>();
  pay->Work(nullptr, nullptr);
  // A second call while the loop runs must not leave two loops going. After 1.5 s one loop has
  // paid once, 100 - 10 = 90, where two would have left 80.
  pay->Work(nullptr, nullptr);
  Wait(1.5f);
  EXPECT_FLOAT_EQ(PlayerExchange().Money(), 90);
  // The loop has to end with its worker. Three more seconds would otherwise cost up to three more
  // payments.
  Destroy(table.Get());
  Wait(3);
  EXPECT_FLOAT_EQ(PlayerExchange().Money(), 90);
}

}  // namespace
}  // namespace hg
