#pragma once

#include <vector>

#include "game/core/time/time_skip.h"
#include "game/town/quick_menu/radial_menu.h"
#include "game/ui/ui_element.h"

namespace hg {

class IndicatorManager;
class StatChangeViewer;
class Text;
class TimeSkipFillController;

// Lets the player wait for whole hours, up to the next morning or reserved event. The quick menu opens it.
class TimeSkipUIPanel final : public UIElement, public IRadialMenuItem, public ITimeSkipEntry {
 public:
  static void Describe(Type<TimeSkipUIPanel>& type);
  TimeSkipUIPanel();

  void Initialize() override;
  void Show() override;
  void DestroyUI() override { SetOffered(false); }

  std::string NameKey() const override { return _nameKey; }
  std::shared_ptr<Sprite> Icon() const override { return _icon; }
  bool IsLocked() const override { return _isLocked; }
  void Use() override { Show(); }

  void SetLocked(bool locked) override { _isLocked = locked; }
  void SetOffered(bool offered) override;

 private:
  DateTime TimeAfter(int hours) const;
  bool IsTimeAvailable(int hours) const;
  void FindBlockers();
  void ChooseHours(int requested);
  void PlaceIndicators(int hours);
  void ShowTexts(int hours);
  void Skip();

  Handle<TimeSkipFillController> _dial;
  Handle<Text> _waitText;
  Handle<Text> _passText;
  std::vector<Handle<StatChangeViewer>> _statChangeViewers;
  // Stands in the hint's place while the hours chosen leave a need at nothing.
  Handle<Text> _hintText;
  Handle<Text> _warningText;
  Handle<IndicatorManager> _indicatorManager;
  float _radius = 100;
  std::string _nameKey;
  std::shared_ptr<Sprite> _icon;

  DateTime _currentTime;
  // What lies ahead, earliest first. Only the reserved ones limit the choice.
  std::vector<CanTimeSkipResult> _blockers;
  bool _isLocked = false;
};

}  // namespace hg
