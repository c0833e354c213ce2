#pragma once

#include <memory>
#include <string>

#include "engine/localization/localization.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "engine/scene/wired_event.h"
#include "engine/tween/tween.h"
#include "game/core/time/game_clock.h"
#include "game/player/requirements/requirement.h"
#include "game/world/highlight/highlight.h"

namespace hg {

class MapManager;
class SpriteRenderer;
class Text;
struct SetupData;

enum class LocationType { Social, Sports };
HG_ENUM(LocationType, Social, Sports)

class LocationData final : public Asset {
 public:
  static void Describe(Type<LocationData>& type);

  Term LocationName;  // Also its identity, which the player's LocationStat holds.
  std::string SetupName;
  std::shared_ptr<Sprite> Icon;
  hg::LocationType LocationType = hg::LocationType::Social;
};

// The small label over a map point.
class MapPointIndicator final : public Component {
 public:
  static void Describe(Type<MapPointIndicator>& type);

  void Activate(std::string info);
  void Deactivate() { Owner().SetActive(false); }

 private:
  Handle<Text> _text;
};

enum class MapPointType { Parent, Child };
HG_ENUM(MapPointType, Parent, Child)

// A place on the town map. The rules of the setup it leads to show, hide, lock and unlock it, hour by hour.
class MapPoint : public Component, public ITimeSubscriber, public IHighlightable, public IColliderPointerListener {
 public:
  static void Describe(Type<MapPoint>& type);

  virtual void Initialize(MapManager& manager);
  virtual void CheckStatus();
  virtual std::shared_ptr<LocationData> GetTravelData() const { return _locationData; }
  void SetupVisuals();
  void UpdateTime(DateTime /*time*/) override { CheckStatus(); }
  void UnsubscribeToTimeManager() { GameClock()->Unsubscribe(this); }

  const LocationData& Location() const;
  MapPointType PointType() const { return _pointType; }
  // A parent point whose area the map is zoomed in on.
  virtual bool IsSelected() const { return false; }

  const std::string& Id() const override { return _id; }
  void Highlight() override;
  void Unhighlight() override;
  void SetAsPlayerLocation();
  void SetQuestTarget(bool isTarget);
  // A tutorial's lock, which holds whatever the rules say.
  void LockPoint();
  void UnlockPoint();
  void ToggleCollider(bool isOn);

  void OnMouseEnter() override { OnHover(); }
  void OnMouseExit() override;
  void OnMouseDown() override;
  void OnMouseUp() override;

  virtual void OnClickUp();
  virtual void OnHover();
  virtual void OnExit();

  Event<MapPoint&> OnMouseClickUp;
  Event<MapPoint&> OnMouseEntered;
  Event<MapPoint&> OnMouseExited;

 protected:
  static constexpr const char* kClickSound = "MapPointClick";

  void OnCreate() override { SetupVisuals(); }
  void OnDestroy() override { HighlightService::Unregister(this); }

  // Whether a click may act. A locked point says why it may not.
  bool AdmitsClick() const;
  virtual std::shared_ptr<Sprite> IconSprite() const { return Location().Icon; }
  // Shown upper-cased under the icon.
  virtual std::string Caption() const { return Location().LocationName.Text(); }
  void SetClickable(bool clickable) { _isClickable = clickable; }
  void SetAnimatorFlag(std::string_view name, bool value) const;
  MapManager& Manager() const;

 private:
  bool AdmitsHover() const;
  void OnLanguageChanged();
  void SetDimmed(bool dimmed);
  void StartHighlightTweens();
  void StopHighlightTweens();

  std::shared_ptr<LocationData> _locationData;
  MapPointType _pointType = MapPointType::Parent;
  Handle<SpriteRenderer> _background;
  Handle<SpriteRenderer> _icon;
  Handle<GameObject> _lockedIcon;
  Handle<GameObject> _playerLocationMarker;
  Handle<Text> _nameText;
  Handle<MapPointIndicator> _indicator;
  Handle<SpriteRenderer> _highlightImage;
  WiredEvent<> _availableEvent;
  WiredEvent<> _unavailableEvent;
  bool _isClickable = true;
  std::string _id;

  Handle<MapManager> _mapManager;
  const SetupData* _setupData = nullptr;
  RequirementController::Rule _failedUnlockStrategy;
  Tween _highlightTween;
  Tween _iconTween;
  bool _isHighlighted = false;
  bool _isQuestTarget = false;
  bool _isTutorialLocked = false;
  bool _isUnlocked = true;
  bool _isVisible = true;
  bool _wasCliked = false;
};

}  // namespace hg
