/*
 * Shows the player's stats as rows of name, value, bar and icon, and feeds the same rows to a
 * radar chart. A plain row finds its stat by type, draws it according to its kind and draws it
 * again on each change while enabled. The rows for the overall rating and the fame level have no
 * single stat behind them: they ask the stat manager and write their text only when enabled. A tab
 * gathers the name, current value and maximum of each row beneath it for the chart when it opens,
 * so those three must work without the row being visible.
 */
#include "game/character_panel/stats/stats_content.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/assets.h"
#include "engine/base/context.h"
#include "engine/localization/localization.h"
#include "engine/reflect/enum.h"
#include "engine/reflect/type.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/core/time/game_clock.h"
#include "game/economy/items/item_data.h"
#include "game/football/football_system.h"
#include "game/football/records/league.h"
#include "game/football/records/nations.h"
#include "game/football/records/tables.h"
#include "game/football/records/team.h"
#include "game/phone/apps/small_apps.h"
#include "game/player/player_system.h"
#include "game/player/stats/experience.h"
#include "game/ui/widgets/radar_chart.h"

namespace hg {
namespace {

// Truncated toward zero, in plain digits.
std::string Whole(float value) {
  // 72.9 reads 72 and -3.7 reads -3; the cast to a whole number is what keeps decimals out of the
  // text.
  return std::to_string(static_cast<long long>(std::trunc(value)));
}

// A bar shows its fill only from a share of 4 per cent up, so that a sliver never looks like progress.
constexpr float kFillShownFrom = 0.04f;

}  // namespace

void StatElementBase::Describe(Type<StatElementBase>& type) {
  type.Field("statName", &StatElementBase::_statName).Field("statIcon", &StatElementBase::_statIcon);
  type.Field("statValue", &StatElementBase::_statValue).Field("valueBar", &StatElementBase::_valueBar);
  type.Field("valueFill", &StatElementBase::_valueFill);
}
HG_REGISTER(StatElementBase, Component)

void StatElementBase::ShowBar(float share) const {
  // The bar and its fill are both optional. The fill is limited to the range 0 to 1, so 130 of 100
  // shows a full bar, while the share before limiting decides whether the fill appears: 0.03
  // leaves an empty bar, 0.05 shows its fill.
  if (!_valueBar) {
    return;
  }
  _valueBar->SetActive(true);
  if (_valueFill) {
    _valueFill->SetFillAmount(std::clamp(share, 0.0f, 1.0f));
    _valueFill->Owner().SetActive(share > kFillShownFrom);
  }
}

void StatElementBase::HideBar() const {
  if (_valueBar) {
    _valueBar->SetActive(false);
  }
}

void StatElementBase::ShowIcon(bool shown) const {
  if (_statIcon) {
    _statIcon->Owner().SetActive(shown);
  }
}

void StatElement::Describe(Type<StatElement>& type) {
  type.Base<StatElementBase>();
  type.Field("xpText", &StatElement::_xpText).Field("statType", &StatElement::_statType);
}
HG_REGISTER(StatElement, StatElementBase)

Handle<IStat> StatElement::Stat() {
  // Looked up at first use and kept until the next OnEnable clears it. Null while the row has no
  // stat type, so callers must test it.
  if (!_stat && _statType) {
    _stat = PlayerStatController().GetStat(_statType);
  }
  return _stat;
}

float StatElement::GetMaxValue() {
  // A stat without a limit counts as 1 at most. One that is not a number has a current value of 1
  // as well, so the chart gets 1 of 1 for it.
  const Handle<LimitedFloatStat> limited = Stat().As<LimitedFloatStat>();
  return limited ? limited->MaxValue() : 1;
}

float StatElement::GetCurrentValue() {
  const Handle<FloatStat> value = Stat().As<FloatStat>();
  return value ? value->ModifiedValue() : 1;
}

std::string StatElement::NameString() {
  return Stat() ? Stat()->NameString() : std::string();
}

// The career's stats are fetched afresh each time: another career has stats of its own.
void StatElement::OnEnable() {
  // Cleared first, because the calls below fetch the stat through Stat(), which would otherwise
  // return the one kept from before.
  _stat = nullptr;
  Use<Localization>().LanguageChanged.Subscribe(this, &StatElement::OnLocalize);
  OnLocalize();
  UpdateStat();
  if (Stat()) {
    // The value was drawn just above, as the event tells only of later changes.
    Stat()->OnValueChanged.Subscribe(this, [this](IStat&) { UpdateStat(); });
  }
}

void StatElement::OnDisable() {
  Use<Localization>().LanguageChanged.Unsubscribe(this);
  // Uses the kept handle and not Stat(), which could look up a stat this row never subscribed to.
  if (_stat) {
    _stat->OnValueChanged.Unsubscribe(this);
  }
}

void StatElement::OnLocalize() {
  if (!_statName || !_statType) {
    return;
  }
  // The type's name is the translation key: FameStat looks up Stats/FameStat. A missing entry
  // shows the type's name with a note, so the gap is visible on screen.
  const std::string className = _statType.Name();
  _statName->SetText(Use<Localization>().Find("Stats/" + className).value_or(className + " (Translation Missing)"));
}

void StatElement::PrintXpLevel(const IXpStat& xpStat) {
  if (_xpText) {
    _xpText->SetText(std::to_string(xpStat.CurrentXpAmount()) + " XP");
  }
}

void StatElement::UpdateStat() {
  const Handle<IStat> stat = Stat();
  if (!stat) {
    return;
  }
  // Icon and bar are hidden first and each branch brings back only what its kind needs, so nothing
  // remains from an earlier drawing.
  ShowIcon(false);
  HideBar();
  // The first kind that fits wins, so the order matters: a limited number is tried before a plain
  // one, and the team, nation and league before plain text. A stat fitting two kinds would
  // otherwise lose its bar or show its raw id.
  if (const Handle<LimitedFloatStat> limited = stat.As<LimitedFloatStat>()) {
    if (auto* xpStat = dynamic_cast<IXpStat*>(limited.Get())) {
      const int xp = xpStat->CurrentXpAmount();
      // At least 1, so a threshold of 0 cannot divide by zero. With 30 XP of 120 the bar is a
      // quarter full, while the text shows the level and not the XP.
      const int threshold = std::max(1, xpStat->CurrentXpThreshold());
      PrintXpLevel(*xpStat);
      ShowBar(static_cast<float>(xp) / static_cast<float>(threshold));
      _statValue->SetText(Translate("UI/Stats/LevelShort") + Whole(limited->ModifiedValue()));
    } else {
      // 45 of 90 fills half the bar; a maximum of 0 or less gives an empty one instead of a
      // division by zero.
      ShowBar(limited->MaxValue() > 0 ? limited->ModifiedValue() / limited->MaxValue() : 0);
      _statValue->SetText(Whole(limited->ModifiedValue()));
    }
  } else if (const Handle<FloatStat> number = stat.As<FloatStat>()) {
    _statValue->SetText(Whole(number->ModifiedValue()));
  } else if (const Handle<TeamStat> team = stat.As<TeamStat>()) {
    // The stat holds only the club's id. An id the table does not know gives a dash, and the icon
    // stays hidden.
    if (const std::shared_ptr<TeamData> record = FootballDatabase().TeamTable->Get(team->ModifiedValue())) {
      _statValue->SetText(record->Name);
      record->SetLogoImage(_statIcon.Get());
      ShowIcon(true);
    } else {
      _statValue->SetText("-");
    }
  } else if (const Handle<NationalityStat> nation = stat.As<NationalityStat>()) {
    // A text that names no known country falls back to TR, so a name and a sprite can still be
    // looked up.
    const CountryCode code = ParseEnum<CountryCode>(nation->ModifiedValue()).value_or(CountryCode::TR);
    _statValue->SetText(NationExtensions::GetLocalizedNationalityName(code));
    if (_statIcon) {
      _statIcon->SetSprite(NationExtensions::GetSprite(code));
      ShowIcon(true);
    }
  } else if (const Handle<BirthDayStat> birthday = stat.As<BirthDayStat>()) {
    // A difference of calendar years, as the age is told everywhere in the game.
    _statValue->SetText(std::to_string(GameTime().Year() - birthday->ModifiedValue().Year()));
  } else if (const Handle<LeagueStat> league = stat.As<LeagueStat>()) {
    const std::shared_ptr<LeagueData> record = FootballDatabase().LeagueTable->Get(league->ValueString());
    _statValue->SetText(record ? record->Name : "-");
  } else if (const Handle<TextStat> text = stat.As<TextStat>()) {
    _statValue->SetText(text->ValueString());
  } else if (const Handle<BoolStat> flag = stat.As<BoolStat>()) {
    _statValue->SetText(Translate(std::string("Common/") + (flag->ModifiedValue() ? "Yes" : "No")));
  }
  // The new text may need a different width, so the parent is laid out again; a row without a
  // parent, or under one without a RectTransform, skips this.
  if (RectTransform* parent = Owner().Parent() ? Owner().Parent()->GetComponent<RectTransform>().Get() : nullptr) {
    parent->RebuildLayout();
  }
}

float OverallElement::GetCurrentValue() {
  return static_cast<float>(PlayerSystem().StatManager().GetOverall());
}

std::string OverallElement::NameString() {
  return Translate("OverallStat");
}

// Written once per enabling, with no subscription: a rating that changes while the row is visible
// appears at the next enabling.
void OverallElement::OnEnable() {
  HideBar();
  ShowIcon(false);
  _statValue->SetText(Whole(GetCurrentValue()));
}

HG_REGISTER(OverallElement, StatElementBase)

float FameLevelElement::GetCurrentValue() {
  return static_cast<float>(PlayerSystem().StatManager().GetFameLevel());
}

std::string FameLevelElement::NameString() {
  return Translate("Stats/FameStat");
}

void FameLevelElement::OnEnable() {
  HideBar();
  ShowIcon(false);
  // Fame of 1250.6 at level 4 reads as 1250, followed in brackets by the short word for level and
  // 4.
  _statValue->SetText(Whole(PlayerStat<FameStat>().ModifiedValue()) + " (" + Translate("Common/Level_Short") + " " +
                      Whole(GetCurrentValue()) + ")");
}

HG_REGISTER(FameLevelElement, StatElementBase)

void StatsContentTabContentBase::Describe(Type<StatsContentTabContentBase>& type) {
  type.Base<AnimatedMonoGUITemplate>();
  type.Field("radarChartAdaptor", &StatsContentTabContentBase::_radarChartAdaptor);
}
HG_REGISTER(StatsContentTabContentBase, AnimatedMonoGUITemplate)
HG_REGISTER(StatsContentTabBasicContent, StatsContentTabContentBase)

void StatsContentTabContentBase::Open() {
  AnimatedMonoGUITemplate::Open().Forget();
  if (_radarChartAdaptor) {
    std::vector<RadarChartAdaptor::StatElement> values;
    // Inactive rows are included, so the chart does not depend on which rows are enabled yet. A
    // StatElement not enabled so far still answers, since Stat() looks its stat up on demand.
    for (const Handle<StatElementBase>& element :
         Owner().GetComponentsInChildren<StatElementBase>(Search::IncludeInactive)) {
      values.push_back({element->NameString(), element->GetCurrentValue(), element->GetMaxValue()});
    }
    _radarChartAdaptor->UpdateStat(values);
  }
}

Task<> StatsContentTabContentBase::Close() {
  // The chart is cleared only after the closing has finished, so it does not go blank while the
  // panel is still closing.
  co_await AnimatedMonoGUITemplate::Close();
  if (_radarChartAdaptor) {
    _radarChartAdaptor->Clear();
  }
}

HG_REGISTER(StatsContent, TabbedCharacterPanelContent<StatsContentTabContentBase>)

}  // namespace hg
