#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "game/core/services.h"
#include "game/dialogue/dialog_branch.h"

namespace hg {

class DialogUIBase;

class DialogPool final : public Asset {
 public:
  static void Describe(Type<DialogPool>& type);

  // Null for an empty pool.
  std::shared_ptr<DialogueTree> GetRandomDailogTree() const;

  std::string PoolID;
  std::vector<std::shared_ptr<DialogueTree>> DialogIDs;
};

struct DialogTreeHolder {
  static void Describe(Type<DialogTreeHolder>& type);

  std::string DialogTreeId;
  std::shared_ptr<DialogueTree> DialogTree;
};

// The resource "Dialog Library": pools and trees that code asks for by id.
class DialogLibrary final : public Asset {
 public:
  static void Describe(Type<DialogLibrary>& type);

  std::vector<std::shared_ptr<DialogPool>> DialogPools;
  std::vector<DialogTreeHolder> DialogTrees;
};

// Lets one dialogue run at a time, and routes what its tree reports to the UI that shows it.
class IDialogBridge : public IManager {
 public:
  // Of the running dialogue, or the last.
  virtual Handle<DialogController> CurrentController() const = 0;
  virtual Handle<DialogUser> CurrentUser() const = 0;
  virtual std::shared_ptr<DialogBranch> CurrentBranch() const = 0;
  // For a controller without a conversation UI of its own.
  virtual Handle<DialogUIBase> DefaultDialogUI() const = 0;
  // From the start until the dialogue's UI has closed.
  virtual bool IsActive() const = 0;

  // Dropped while a dialogue runs.
  virtual void StartDialog(DialogController& controller, std::shared_ptr<DialogBranch> branch) = 0;
  virtual void PauseDialog() = 0;
  virtual void ResumeDialog() = 0;
  virtual void StopDialog() = 0;
  virtual void DialogEnded() = 0;
  // Shows a line that stands in while the real one is on its way.
  virtual void WaitRequest(const SubtitleRequest& request) = 0;
};

class DialogBridge final : public Object, public IDialogBridge {
 public:
  // Null for an unknown id, and while there is no initialised bridge.
  static std::shared_ptr<DialogPool> GetDialogPool(std::string_view poolID);
  static std::shared_ptr<DialogueTree> GetDialogTree(std::string_view id);

  void Initialize() override;
  void Dispose() override;

  Handle<DialogController> CurrentController() const override { return _currentController; }
  Handle<DialogUser> CurrentUser() const override;
  std::shared_ptr<DialogBranch> CurrentBranch() const override { return _currentBranch; }
  Handle<DialogUIBase> DefaultDialogUI() const override;
  bool IsActive() const override { return _isActive; }
  bool IsInConversation() const { return _isInConversation; }

  void StartDialog(DialogController& controller, std::shared_ptr<DialogBranch> branch) override;
  void PauseDialog() override;
  void ResumeDialog() override;
  void StopDialog() override;
  void DialogEnded() override;
  void WaitRequest(const SubtitleRequest& request) override;

 private:
  static const DialogLibrary& Library();
  template <class Argument>
  void Route(Event<Argument>& event, void (DialogUIBase::*handler)(Argument));
  Handle<DialogUIBase> CurrentUI() const;
  void WithdrawCursorRequests();

  std::shared_ptr<DialogLibrary> _library;
  Handle<DialogController> _currentController;
  std::shared_ptr<DialogBranch> _currentBranch;
  Scope _routes;
  bool _isActive = false;
  bool _isInConversation = false;
};

struct QuestDialogDatas {
  static void Describe(Type<QuestDialogDatas>& type);

  std::string questID;
  DialogBranchList dialogs;
};

// The resource "DialogLibraryData": branches that quests give to townspeople.
class DialogLibraryData final : public Asset {
 public:
  static void Describe(Type<DialogLibraryData>& type);

  std::vector<QuestDialogDatas> questDialogs;
  DialogBranchList dialogs;
};

// Every answer is a fresh copy, or null.
class IDialogLibraryManager : public IManager {
 public:
  virtual std::shared_ptr<DialogBranch> GetDialogBranch(std::string_view dialogBranchID) const = 0;
  virtual std::shared_ptr<DialogBranch> GetDialogBranch(std::string_view questID,
                                                        std::string_view dialogBranchID) const = 0;
};

class DialogLibraryManager final : public Object, public IDialogLibraryManager {
 public:
  void Initialize() override;
  std::shared_ptr<DialogBranch> GetDialogBranch(std::string_view dialogBranchID) const override;
  std::shared_ptr<DialogBranch> GetDialogBranch(std::string_view questID,
                                                std::string_view dialogBranchID) const override;

 private:
  std::shared_ptr<DialogLibraryData> _dialogLibrary;
};

}  // namespace hg
