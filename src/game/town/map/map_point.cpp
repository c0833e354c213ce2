/*
 * Shows one place on the town map and answers the pointer. Initialize finds the setup behind the
 * place, CheckStatus stores whether that setup is visible and unlocked, and SetupVisuals draws the
 * stored result, so hovering and clicking work from the last check. Accepted hovers and clicks are
 * raised as events for the map manager, which does the travelling. Quest targets and the player's
 * own place share one indicator text, and a highlight swaps the background for a pulsing image.
 */
#include "game/town/map/map_point.h"

#include "engine/animation/animator.h"
#include "engine/assets/assets.h"
#include "engine/base/text.h"
#include "engine/render/renderer.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text.h"
#include "game/player/requirements/requirement_kinds.h"
#include "game/town/map/map_manager.h"
#include "game/ui/popups/floating_text_canvas.h"
#include "game/world/audio/audio_manager.h"
#include "game/world/setup/world_setup.h"

namespace hg {
namespace {

constexpr float kDimAlpha = 0.5f;

bool IsPointerOverUI() {
  return Use<UiInput>().IsPointerOverUI();
}

// Alpha runs from 1 down to 0.5 and back without end, so the tween has to be killed by whoever
// started it.
Tween Pulse(SpriteRenderer* sprite) {
  return TweenBetween(sprite, 1.0f, kDimAlpha, 1, [sprite](float alpha) { sprite->SetAlpha(alpha); })
      .SetEase(Ease::InSine)
      .SetLoops(Tween::kForever, LoopType::Yoyo);
}

}  // namespace

void LocationData::Describe(Type<LocationData>& type) {
  type.Field("locationName", &LocationData::LocationName).Field("setupName", &LocationData::SetupName);
  type.Field("icon", &LocationData::Icon).Field("locationType", &LocationData::LocationType);
}
HG_REGISTER(LocationData, Asset)

void MapPointIndicator::Describe(Type<MapPointIndicator>& type) {
  type.Field("text", &MapPointIndicator::_text);
}
HG_REGISTER(MapPointIndicator, Component)

void MapPointIndicator::Activate(std::string info) {
  // Looked up on first use when no text was assigned. Inactive children are searched too, because
  // the indicator is switched on only after its text is set.
  if (!_text) {
    _text = Owner().GetComponentInChildren<Text>(Search::IncludeInactive);
  }
  _text->SetText(std::move(info));
  Owner().SetActive(true);
}

void MapPoint::Describe(Type<MapPoint>& type) {
  type.Field("locationData", &MapPoint::_locationData).Field("pointType", &MapPoint::_pointType);
  type.Field("background", &MapPoint::_background).Field("icon", &MapPoint::_icon);
  type.Field("lockedIcon", &MapPoint::_lockedIcon).Field("playerLocationMarker", &MapPoint::_playerLocationMarker);
  type.Field("nameText", &MapPoint::_nameText).Field("indicator", &MapPoint::_indicator);
  type.Field("highlightImage", &MapPoint::_highlightImage);
  type.Field("availableEvent", &MapPoint::_availableEvent).Field("unavailableEvent", &MapPoint::_unavailableEvent);
  type.Field("isClickable", &MapPoint::_isClickable).Field("id", &MapPoint::_id);
  type.Method("SetQuestTarget", &MapPoint::SetQuestTarget);
  type.Method("LockPoint", &MapPoint::LockPoint).Method("UnlockPoint", &MapPoint::UnlockPoint);
  type.Method("Highlight", &MapPoint::Highlight).Method("Unhighlight", &MapPoint::Unhighlight);
}
HG_REGISTER(MapPoint, Component, IHighlightable)

const LocationData& MapPoint::Location() const {
  if (!_locationData) {
    // Names the object, so that the point lacking its location can be found among the others.
    Fail("The map point {} has no location.", Owner().Name());
  }
  return *_locationData;
}

// Valid only after Initialize, which is why SetupVisuals tests _mapManager before it asks.
MapManager& MapPoint::Manager() const {
  return *_mapManager;
}

void MapPoint::Initialize(MapManager& manager) {
  _mapManager = &manager;
  if (!_id.empty()) {
    HighlightService::Register(this);
  }
  // Without setup data there are no rules to check, so the point subscribes to nothing and its
  // look is left untouched here.
  _setupData = Service<IWorldSetupManager>()->GetSetupData(Location().SetupName);
  if (_setupData) {
    GameClock()->Subscribe(this, TimeChangeTypes::Hour, true);
    Use<Localization>().LanguageChanged.Subscribe(this, &MapPoint::OnLanguageChanged);
    CheckStatus();
  }
}

// The failed rule is kept beside the result, as SetupVisuals picks the kind of lock by it and
// AdmitsClick may quote it.
void MapPoint::CheckStatus() {
  if (_setupData) {
    _isUnlocked = _setupData->UnlockRequirement.CheckRequirements(&_failedUnlockStrategy);
    _isVisible = _setupData->VisibilityRequirement.CheckRequirements();
  }
  SetupVisuals();
}

void MapPoint::SetupVisuals() {
  _icon->SetSprite(IconSprite());
  _nameText->SetText(ToUpper(Caption()));
  (_isVisible || _isUnlocked || _isTutorialLocked ? _unavailableEvent : _availableEvent).Raise();
  // While one parent point is selected, the other parents stay hidden. With A, B and C as parents
  // and A selected, a refresh of B switches B off and a refresh of A leaves A on.
  const bool isOutsideZoom =
      _pointType == MapPointType::Parent && !IsSelected() && _mapManager && Manager().IsZoomedIn();
  Owner().SetActive(_isVisible && !isOutsideZoom);
  if (!_isVisible) {
    return;
  }
  // A place waiting for a manual unlock is dimmed to half and gets no lock; one held back by
  // another rule shows the lock at full strength. A tutorial lock always shows the lock and is
  // never dimmed.
  const bool isManuallyLocked = !_isTutorialLocked && !_isUnlocked &&
                                dynamic_cast<const ManuelUnlockStrategy*>(_failedUnlockStrategy.get()) != nullptr;
  _lockedIcon->SetActive(_isTutorialLocked || (!_isUnlocked && !isManuallyLocked));
  SetDimmed(isManuallyLocked);
}

void MapPoint::SetDimmed(bool dimmed) {
  // Covers inactive sprites as well, so one that is switched on later already has the right alpha.
  for (const auto& sprite : Owner().GetComponentsInChildren<SpriteRenderer>(Search::IncludeInactive)) {
    sprite->SetAlpha(dimmed ? kDimAlpha : 1);
  }
}

// CheckStatus redoes the caption, but the indicator holds text translated earlier, so it has to be
// set again. On a quest target where the player also stands, the player's text wins because it is
// set last.
void MapPoint::OnLanguageChanged() {
  CheckStatus();
  if (_isQuestTarget) {
    LogInfo("Map point language changed and setting target");
    SetQuestTarget(true);
  }
  if (_playerLocationMarker->IsActiveSelf()) {
    LogInfo("Map point language changed and setting as player location : ");
    SetAsPlayerLocation();
  }
}

void MapPoint::OnMouseDown() {
  // A press that begins over the UI is not counted, so releasing it on the point is no click.
  _wasCliked = _wasCliked || !IsPointerOverUI();
}

void MapPoint::OnMouseUp() {
  if (_wasCliked && !IsPointerOverUI()) {
    _wasCliked = false;
    OnClickUp();
  }
}

void MapPoint::OnMouseExit() {
  OnExit();
  // Leaving the point drops the press, so dragging off and back before the release does not
  // travel.
  _wasCliked = false;
}

bool MapPoint::AdmitsHover() const {
  return !IsPointerOverUI() && _isUnlocked && _isClickable && !_isTutorialLocked;
}

// UI, a point made unclickable and a tutorial lock refuse silently; an unmet unlock rule tells the
// player why.
bool MapPoint::AdmitsClick() const {
  if (IsPointerOverUI() || !_isClickable || _isTutorialLocked) {
    return false;
  }
  if (!_isUnlocked) {
    // The rule that failed at the last check may have come right since.
    ShowToast(_setupData->UnlockRequirement.GetFailedDescription().value_or(
        _failedUnlockStrategy ? _failedUnlockStrategy->GetCheckFailedDescription() : ""));
  }
  return _isUnlocked;
}

void MapPoint::OnHover() {
  if (!AdmitsHover()) {
    return;
  }
  SetAnimatorFlag("MouseOver", true);
  OnMouseEntered.Raise(*this);
  PlaySound("MapPointHover");
  // The pulse rests while the pointer is over the point, and OnExit starts it again as long as
  // _isHighlighted holds.
  if (_isHighlighted) {
    StopHighlightTweens();
  }
}

void MapPoint::OnExit() {
  if (!AdmitsHover()) {
    return;
  }
  if (_isHighlighted) {
    StartHighlightTweens();
  }
  SetAnimatorFlag("MouseOver", false);
  OnMouseExited.Raise(*this);
}

void MapPoint::OnClickUp() {
  if (AdmitsClick()) {
    PlaySound(kClickSound);
    OnMouseClickUp.Raise(*this);
  }
}

void MapPoint::SetAnimatorFlag(std::string_view name, bool value) const {
  if (const Handle<Animator> animator = GetComponent<Animator>()) {
    animator->SetBool(name, value);
  }
}

// Without its collider the point gets no pointer events, which is how the map silences it during
// offers and journeys.
void MapPoint::ToggleCollider(bool isOn) {
  if (const Handle<Collider> collider = GetComponent<Collider>()) {
    collider->SetEnabled(isOn);
  }
}

void MapPoint::SetAsPlayerLocation() {
  LogInfo("Map Point setting as player location");
  // The active marker is also the record that the player is here, and OnLanguageChanged reads it.
  _playerLocationMarker->SetActive(true);
  _indicator->Activate(Translate("UI/Map/YouAreHere"));
}

void MapPoint::SetQuestTarget(bool isTarget) {
  _isQuestTarget = isTarget;
  LogInfo("Map point setting quest target: {}", isTarget ? "True" : "False");
  if (isTarget) {
    Highlight();
    _indicator->Activate(Translate("UI/Map/ClickHere"));
  } else {
    Unhighlight();
    _indicator->Deactivate();
  }
}

// Kept apart from _isUnlocked, so a later CheckStatus cannot lift the tutorial's lock.
void MapPoint::LockPoint() {
  _isTutorialLocked = true;
  _unavailableEvent.Raise();
  _lockedIcon->SetActive(true);
}

void MapPoint::UnlockPoint() {
  _isTutorialLocked = false;
  (_isVisible || _isUnlocked ? _unavailableEvent : _availableEvent).Raise();
  _lockedIcon->SetActive(false);
}

void MapPoint::Highlight() {
  _isHighlighted = true;
  StartHighlightTweens();
}

void MapPoint::Unhighlight() {
  _isHighlighted = false;
  StopHighlightTweens();
}

void MapPoint::StartHighlightTweens() {
  // Ends a running pulse first; otherwise a second call would lose hold of the old tweens, and two
  // would drive the same alpha.
  StopHighlightTweens();
  // The highlight image takes the background's place, so the swap is made only when both are
  // there; a point lacking one has no pulse at all.
  if (_highlightImage && _background) {
    _highlightImage->Owner().SetActive(true);
    _background->SetEnabled(false);
    _highlightTween = Pulse(_highlightImage);
    _iconTween = Pulse(_icon);
  }
}

void MapPoint::StopHighlightTweens() {
  _highlightTween.Kill();
  _iconTween.Kill();
  if (_highlightImage && _background) {
    _highlightImage->Owner().SetActive(false);
    _background->SetEnabled(true);
    // A killed tween leaves the alpha where it was, say 0.7, so both sprites are set back to full.
    _highlightImage->SetAlpha(1);
    _icon->SetAlpha(1);
  }
}

}  // namespace hg
