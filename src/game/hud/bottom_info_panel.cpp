/*
 * Shows player stats as bars in a drawer that a key or a caller toggles. Opening builds the bars
 * the first time, rereads the stats, opens the bars and raises a signal on which other panels
 * close. A bar listens to its stat and animates a change at once if it is open, or keeps it for
 * its next Open. Bars and stat types are paired by index, so both lists must keep the same order.
 */
#include "game/hud/bottom_info_panel.h"

#include "engine/base/text.h"
#include "engine/reflect/type.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "game/core/signals.h"
#include "game/player/player_system.h"
#include "game/world/input/input_manager.h"
#include "game/world/input/inputs.h"

namespace hg {
namespace {

float ShareOf(const LimitedFloatStat& stat) {
  // A value of 30 with a maximum of 120 fills 0.25 of the bar.
  return stat.ModifiedValue() / stat.MaxValue();
}

}  // namespace

void PlayerHudButtonBar::Describe(Type<PlayerHudButtonBar>& type) {
  type.Field("statName", &PlayerHudButtonBar::_statName).Field("statValue", &PlayerHudButtonBar::_statValue);
  type.Field("progressBar", &PlayerHudButtonBar::_progressBar).Field("filler", &PlayerHudButtonBar::_filler);
}
HG_REGISTER(PlayerHudButtonBar, Component)

void PlayerHudButtonBar::UpdateInfo(const SerializableType& statType) {
  _stat = PlayerStatController().GetStat(statType);
  _statName->SetText(_stat->NameString());
  _statValue->SetText(_stat->ValueString());
  // Ends the earlier subscription. UpdateInfo runs on each opening of the panel, and without this
  // a single change would reach one more handler every time.
  _listening.Reset();

  const Handle<LimitedFloatStat> limited = _stat.As<LimitedFloatStat>();
  // Only a limited stat has a maximum to measure against; for others the bar is hidden and nothing
  // is subscribed.
  _progressBar->SetActive(limited);
  if (limited) {
    _filler->SetFillAmount(ShareOf(*limited));
    limited->OnBaseValueChanged.Subscribe(&_listening, [this] { OnStatChanged(); });
  }
}

void PlayerHudButtonBar::OnStatChanged() {
  if (_isOpen) {
    PlayAnimation();
  } else {
    _shouldAnimate = true;
  }
}

void PlayerHudButtonBar::Open() {
  // Reads and clears the flag in one step, so several changes while closed give one animation, not
  // one each.
  if (std::exchange(_shouldAnimate, false)) {
    PlayAnimation();
  }
  _isOpen = true;
}

void PlayerHudButtonBar::PlayAnimation() {
  const Handle<LimitedFloatStat> limited = _stat.As<LimitedFloatStat>();
  if (!limited) {
    return;
  }
  // Ends a run still in progress, so that two sequences do not drive the same colour, fill and
  // scale.
  _animation.Complete();
  GameObject* track = _filler->Owner().Parent();
  // Colour and fill take 0.5 s together. Meanwhile the track grows to 1.1 in the first 0.25 s and
  // shrinks back in the second, and at the end the filler turns white again.
  _animation = Sequence(this)
                   .Append(TweenColor(_filler, {0, 1, 0, 1}, 0.5f))
                   .Join(TweenFillAmount(_filler, ShareOf(*limited), 0.5f))
                   .Insert(0, TweenScale(track, 1.1f, 0.25f))
                   .Insert(0.25f, TweenScale(track, 1.0f, 0.25f).SetEase(Ease::InBack))
                   .OnComplete([this] { _filler->SetColor(Color::White()); });
}

void PlayerHudBottomInfoPanel::Describe(Type<PlayerHudBottomInfoPanel>& type) {
  using Panel = PlayerHudBottomInfoPanel;
  type.Field("action", &Panel::_action).Field("statTypes", &Panel::_statTypes);
  type.Field("barParent", &Panel::_barParent).Field("barTemplate", &Panel::_barTemplate);
  type.Method("Toggle", &Panel::Toggle);
}
HG_REGISTER(PlayerHudBottomInfoPanel, Component)

void PlayerHudBottomInfoPanel::Initialize() {
  // Once bars exist the signal is subscribed too, so later openings add neither a second time.
  if (!_bars.empty()) {
    return;
  }
  for (size_t i = 0; i < _statTypes.size(); ++i) {
    _bars.push_back(Instantiate(_barTemplate, _barParent));
  }
  UpdateInfo();
  Signals().SubscribeTo<PlayerHudInfoPanelOpened>(this, [this](const PlayerHudInfoPanelOpened& signal) {
    // The signal also reaches the panel that raised it, which must stay open.
    if (signal.OpenedPanel != this) {
      Close();
    }
  });
}

// The key works from the start, before the bars are built; a hidden HUD ignores it.
void PlayerHudBottomInfoPanel::OnStart() {
  const std::vector<std::string> names = Split(_action, '.');
  // Needs exactly two parts: "Hud.Stats" looks up Stats in the map Hud, while "Stats" alone finds
  // no action and is logged. A panel with no action set gets no key and no error.
  InputAction* action = names.size() == 2 ? Service<IInputManager>()->GetActionFromMaps(names[0], names[1]) : nullptr;
  if (action) {
    action->Started.Subscribe(this, [this] {
      if (IsActiveAndEnabled()) {
        Toggle();
      }
    });
  } else if (!_action.empty()) {
    LogError("The info panel {} has no action '{}'.", Owner().Path(), _action);
  }
}

void PlayerHudBottomInfoPanel::UpdateInfo() {
  for (size_t i = 0; i < _bars.size(); ++i) {
    _bars[i]->UpdateInfo(_statTypes[i]);
  }
}

void PlayerHudBottomInfoPanel::Toggle() {
  _isOpen ? Close() : Open();
}

void PlayerHudBottomInfoPanel::Open() {
  Initialize();
  // Refreshes the bars before the drawer unfolds, as stats may have changed since the last
  // opening.
  UpdateInfo();
  SetOpen(true);
  Signals().Raise(PlayerHudInfoPanelOpened{this});
}

void PlayerHudBottomInfoPanel::Close() {
  SetOpen(false);
}

void PlayerHudBottomInfoPanel::SetOpen(bool open) {
  _isOpen = open;
  // Closing only flattens the drawer; the bars are kept and go on listening to their stats.
  TweenScale(_barParent, PoseAxis::Y, open ? 1.0f : 0.0f, 0.15f);
  for (const Handle<PlayerHudButtonBar>& bar : _bars) {
    open ? bar->Open() : bar->Close();
  }
}

}  // namespace hg
