#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace hg {

class CanvasGroup;
class ProfileData;
class Text;

// A folder with files is somebody's career, even when its profile is gone.
bool IsSlotFree(int slot);

// The card of a slot that holds a career.
class LoadGameButtonDesktopUI final : public Component {
 public:
  static void Describe(Type<LoadGameButtonDesktopUI>& type);

  void Initialize(const ProfileData& profile);
  void OnLoadGamePressed();
  void OnDeleteClicked();

  Event<> OnDeleted;

 private:
  void OnDisable() override { Cancel(); }
  void Delete();
  void Cancel();

  Handle<CanvasGroup> _buttons;
  Handle<Text> _playerName;
  Handle<Text> _teamName;
  Handle<Text> _money;
  Handle<Text> _diamonds;
  Handle<Text> _fame;
  Handle<Text> _overall;
  Handle<Text> _lastSaveDate;
  Handle<Text> _totalTimePlayed;
  std::string _profileId;
};

// Shows either its career's card or a button that starts one.
class LoadPanelSlot final : public Component {
 public:
  static void Describe(Type<LoadPanelSlot>& type);

  void Initialize(int slotId);
  void NewGameClicked();

 private:
  void OnCreate() override;
  void ShowProfile();

  Handle<GameObject> _newGameButton;
  Handle<LoadGameButtonDesktopUI> _loadButton;
  int _slotId = 0;
};

// One slot for each career there can be, filled from the profiles whenever the panel appears.
class LoadPanel final : public Component {
 public:
  static void Describe(Type<LoadPanel>& type);

  void Initialize();

 private:
  void OnEnable() override { Initialize(); }

  std::vector<Handle<LoadPanelSlot>> _loadPanelSlots;
};

}  // namespace hg
