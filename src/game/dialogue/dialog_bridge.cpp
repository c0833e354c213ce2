/*
 * Keeps track of the one dialogue that may run at a time, and looks up trees, pools and branches
 * in two loaded libraries. StartDialog records the controller and branch, then hands over to the
 * controller, which plays the tree; the tree's events come back through Route to that controller's
 * UI. The controller reports the end with DialogEnded, and until then a further StartDialog is
 * dropped. Controller and branch stay recorded afterwards, so _isActive, not a non-null
 * controller, tells whether a dialogue runs.
 */
#include "game/dialogue/dialog_bridge.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "game/core/helpers/random_picks.h"
#include "game/core/runtime/cursor_service.h"
#include "game/dialogue/dialog_controller.h"
#include "game/dialogue/dialog_ui.h"
#include "game/ui/ui_ids.h"
#include "game/ui/ui_manager.h"

namespace hg {
namespace {

// Callers get their own copy, so what they change in a branch does not reach the loaded library.
std::shared_ptr<DialogBranch> CopyOfBranch(const DialogBranchList& branches, std::string_view id) {
  const std::shared_ptr<DialogBranch> branch = FindBranch(branches, id);
  return branch ? branch->Copy() : nullptr;
}

}  // namespace

void DialogPool::Describe(Type<DialogPool>& type) {
  type.Field("id", &DialogPool::PoolID).Field("trees", &DialogPool::DialogIDs);
}
HG_REGISTER(DialogPool, Asset)

std::shared_ptr<DialogueTree> DialogPool::GetRandomDailogTree() const {
  return GetRandom(DialogIDs);
}

void DialogTreeHolder::Describe(Type<DialogTreeHolder>& type) {
  type.Field("id", &DialogTreeHolder::DialogTreeId).Field("tree", &DialogTreeHolder::DialogTree);
}

void DialogLibrary::Describe(Type<DialogLibrary>& type) {
  type.Field("pools", &DialogLibrary::DialogPools).Field("trees", &DialogLibrary::DialogTrees);
}
HG_REGISTER(DialogLibrary, Asset)

const DialogLibrary& DialogBridge::Library() {
  static const DialogLibrary kEmpty;
  // Looked up at each call, because the static getters have no instance. Without a bridge, before
  // Initialize or after Dispose, they search kEmpty and find nothing.
  const Handle<DialogBridge> bridge = FindService<IDialogBridge>().As<DialogBridge>();
  return bridge && bridge->_library ? *bridge->_library : kEmpty;
}

std::shared_ptr<DialogPool> DialogBridge::GetDialogPool(std::string_view poolID) {
  const auto& pools = Library().DialogPools;
  // The first pool with the id wins if two share it. The projection reads through each pointer, so
  // the list must hold no null entry.
  const auto found = std::ranges::find(pools, poolID, &DialogPool::PoolID);
  return found == pools.end() ? nullptr : *found;
}

std::shared_ptr<DialogueTree> DialogBridge::GetDialogTree(std::string_view id) {
  const auto& trees = Library().DialogTrees;
  const auto found = std::ranges::find(trees, id, &DialogTreeHolder::DialogTreeId);
  return found == trees.end() ? nullptr : found->DialogTree;
}

template <class Argument>
void DialogBridge::Route(Event<Argument>& event, void (DialogUIBase::*handler)(Argument)) {
  // The UI is asked for when the event arrives, not when subscribing, so one subscription serves
  // every later controller. An event that finds no UI is dropped.
  event.Subscribe(&_routes, [this, handler](Argument argument) {
    if (DialogUIBase* ui = CurrentUI()) {
      (ui->*handler)(argument);
    }
  });
}

void DialogBridge::Initialize() {
  _library = LoadRequired<DialogLibrary>("Dialog Library");
  DialogueEvents& events = Use<DialogueEvents>();
  Route(events.Started, &DialogUIBase::DialogueStarted);
  Route(events.Paused, &DialogUIBase::DialoguePaused);
  Route(events.Finished, &DialogUIBase::DialogueFinished);
  Route(events.SubtitleRequested, &DialogUIBase::SubtitlesRequest);
  Route(events.ChoiceRequested, &DialogUIBase::MultipleChoiceRequest);
  events.Finished.Subscribe(&_routes, [this] { WithdrawCursorRequests(); });
}

void DialogBridge::Dispose() {
  // The routes go first, so that events raised by the stop no longer reach the UI.
  _routes.Reset();
  StopDialog();
  _library = nullptr;
}

Handle<DialogUser> DialogBridge::CurrentUser() const {
  return _currentController ? _currentController->DialogUser : nullptr;
}

Handle<DialogUIBase> DialogBridge::CurrentUI() const {
  return _currentController ? _currentController->CurrentDialogUI() : nullptr;
}

Handle<DialogUIBase> DialogBridge::DefaultDialogUI() const {
  return UI().GetElement<DialogUIBase>(UIIDs::kConversationDialogUI);
}

void DialogBridge::StartDialog(DialogController& controller, std::shared_ptr<DialogBranch> branch) {
  if (_isActive || !branch) {
    return;
  }
  // All of this is set before DialogueStart: the tree's events need _currentController to find the
  // UI, and a controller that cannot play calls DialogEnded from inside that call. Setting
  // _isActive afterwards would then leave the bridge taken.
  _currentController = &controller;
  _currentBranch = branch;
  _isActive = true;
  // Before the start, since a dialogue may end inside it.
  _isInConversation = branch->GetDialogType() == DialogType::Conversation;
  if (_isInConversation) {
    // Removes the hide and lock requests that the end of an earlier conversation may have left.
    WithdrawCursorRequests();
    CursorService::ShowCursorRequest(this);
    CursorService::FreeCursorRequest(this);
  }
  controller.DialogueStart(std::move(branch));
}

void DialogBridge::DialogEnded() {
  // The flag is read and cleared in one step, so a second call for the same dialogue, as from
  // DialogController::OnDestroy, does not repeat the cursor requests.
  if (std::exchange(_isInConversation, false)) {
    WithdrawCursorRequests();
    CursorService::HideCursorRequest(this);
    CursorService::LockCursorRequest(this);
  }
  _isActive = false;
}

void DialogBridge::PauseDialog() {
  if (_currentController) {
    _currentController->PauseDialog();
  }
}

void DialogBridge::ResumeDialog() {
  if (_currentController) {
    _currentController->ResumeDialog();
  }
}

void DialogBridge::StopDialog() {
  if (_currentController) {
    _currentController->StopDialog();
    // If the UI closed at once, DialogEnded has already run, and its hide and lock requests are
    // removed again here.
    WithdrawCursorRequests();
  }
}

void DialogBridge::WaitRequest(const SubtitleRequest& request) {
  if (DialogUIBase* ui = CurrentUI()) {
    ui->WaitRequest(request);
  }
}

void DialogBridge::WithdrawCursorRequests() {
  CursorService::RemoveLockCursorRequest(this);
  CursorService::RemoveVisibilityCursorRequest(this);
}

void QuestDialogDatas::Describe(Type<QuestDialogDatas>& type) {
  type.Field("quest", &QuestDialogDatas::questID).Field("dialogs", &QuestDialogDatas::dialogs);
}

void DialogLibraryData::Describe(Type<DialogLibraryData>& type) {
  type.Field("questDialogs", &DialogLibraryData::questDialogs).Field("dialogs", &DialogLibraryData::dialogs);
}
HG_REGISTER(DialogLibraryData, Asset)

void DialogLibraryManager::Initialize() {
  _dialogLibrary = LoadRequired<DialogLibraryData>("DialogLibraryData");
}

std::shared_ptr<DialogBranch> DialogLibraryManager::GetDialogBranch(std::string_view dialogBranchID) const {
  // Initialize must have run: _dialogLibrary is null before it.
  return CopyOfBranch(_dialogLibrary->dialogs, dialogBranchID);
}

std::shared_ptr<DialogBranch> DialogLibraryManager::GetDialogBranch(std::string_view questID,
                                                                    std::string_view dialogBranchID) const {
  // Only the quest's own list is searched: a branch missing there gives null even if the general
  // list has it.
  const auto quest = std::ranges::find(_dialogLibrary->questDialogs, questID, &QuestDialogDatas::questID);
  return quest == _dialogLibrary->questDialogs.end() ? nullptr : CopyOfBranch(quest->dialogs, dialogBranchID);
}

}  // namespace hg
