#pragma once

#include <string>

#include "game/character_panel/panel/panel_tabs.h"
#include "game/core/helpers/serializable_values.h"

namespace hg {

class Image;
class IStat;
class IXpStat;
class RadarChartAdaptor;
class Text;

// One value of the player: a name, a value and, for a stat with a top, a bar.
class StatElementBase : public Component {
 public:
  static void Describe(Type<StatElementBase>& type);

  virtual float GetMaxValue() = 0;
  virtual float GetCurrentValue() = 0;
  virtual std::string NameString() = 0;

 protected:
  void ShowBar(float share) const;
  void HideBar() const;
  void ShowIcon(bool shown) const;

  Handle<Text> _statName;
  Handle<Image> _statIcon;
  Handle<Text> _statValue;
  Handle<GameObject> _valueBar;
  Handle<Image> _valueFill;
};

// A stat of the player's, found by its class, drawn afresh whenever it changes while shown.
class StatElement final : public StatElementBase {
 public:
  static void Describe(Type<StatElement>& type);

  float GetMaxValue() override;
  float GetCurrentValue() override;
  std::string NameString() override;
  void UpdateStat();
  void OnLocalize();
  // "120 XP" in the experience label, when the element has one.
  void PrintXpLevel(const IXpStat& xpStat);

 private:
  void OnEnable() override;
  void OnDisable() override;
  // Null when he has no such stat.
  Handle<IStat> Stat();

  Handle<Text> _xpText;
  SerializableType _statType;
  Handle<IStat> _stat;
};

// His overall rating, drawn each time it is shown.
class OverallElement final : public StatElementBase {
 public:
  static void Describe(Type<OverallElement>& type) { type.Base<StatElementBase>(); }

  float GetMaxValue() override { return 100; }
  float GetCurrentValue() override;
  std::string NameString() override;

 private:
  void OnEnable() override;
};

// His fame and its level, drawn each time it is shown.
class FameLevelElement final : public StatElementBase {
 public:
  static void Describe(Type<FameLevelElement>& type) { type.Base<StatElementBase>(); }

  float GetMaxValue() override { return 100; }
  float GetCurrentValue() override;
  std::string NameString() override;

 private:
  void OnEnable() override;
};

// A sub-page of the stats: its elements, and a radar chart of them if it has one.
class StatsContentTabContentBase : public AnimatedMonoGUITemplate {
 public:
  static void Describe(Type<StatsContentTabContentBase>& type);

  virtual void Open();
  // Ends when the closing animation is over and the chart is cleared.
  virtual Task<> Close();

 private:
  Handle<RadarChartAdaptor> _radarChartAdaptor;
};

// The sub-page every stats tab uses; it adds nothing to its base.
class StatsContentTabBasicContent final : public StatsContentTabContentBase {
 public:
  static void Describe(Type<StatsContentTabBasicContent>& type) { type.Base<StatsContentTabContentBase>(); }
};

// The stats page: a second row of tabs, each of which shows one sub-page.
class StatsContent final : public TabbedCharacterPanelContent<StatsContentTabContentBase> {
 public:
  static void Describe(Type<StatsContent>& type) {
    type.Base<TabbedCharacterPanelContent<StatsContentTabContentBase>>();
  }
};

}  // namespace hg
