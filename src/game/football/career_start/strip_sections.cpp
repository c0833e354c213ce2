/*
 * Lets the player choose a country and then a league by scrolling, stepping or clicking along a
 * strip of pictures. A subclass loads its own list and calls FillStrip, which makes the pictures
 * and a new index processor; index changes then come back through ProcessorOnIndexChanged to the
 * subclass's OnChosen. A strip position is also an index into the subclass's list, so the two must
 * keep the same order and length. The league page reads the country page's position, so the
 * country strip must be filled first.
 */
#include "game/football/career_start/strip_sections.h"

#include <algorithm>

#include "engine/reflect/type.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/football/career_start/page_selector.h"
#include "game/football/career_start/team_section.h"
#include "game/football/football_system.h"

namespace hg {

void StripSection::Describe(Type<StripSection>& type) {
  type.Field("scrollView", &StripSection::_scrollView).Field("container", &StripSection::_container);
  type.Field("nameText", &StripSection::_nameText);
  type.Method("Next", &StripSection::Next).Method("Previous", &StripSection::Previous);
  type.Method("SetIndex", &StripSection::SetIndex);
}
HG_REGISTER(StripSection, BaseSection)

const std::vector<Handle<FlagGUI>>& StripSection::FillStrip(int count) {
  // Made on the first fill and not at construction, since the template comes from the page
  // selector.
  if (!_flagPool) {
    _flagPool.emplace(_pageSelector->FlagTemplate(), _container);
  }
  _flagPool->ReleaseAll();
  _processor = std::make_unique<ScrollRectProcessor>(_scrollView, count);
  _processor->IndexChanged.Subscribe(this, &StripSection::ProcessorOnIndexChanged);
  for (int i = 0; i < count; ++i) {
    const Handle<FlagGUI> flag = _flagPool->Get();
    flag->Owner().SetSiblingIndex(i);
    // A click only moves the processor's index, so it selects by the same path as the Next and
    // Previous methods.
    flag->Clicked().Subscribe(_processor.get(), [this, i] { SetIndex(i); });
  }
  _scrollView->SetNormalizedPosition(0);
  // An empty strip chooses nothing and OnChosen does not run, so a subclass must set its own empty
  // state beforehand.
  if (count > 0) {
    ProcessorOnIndexChanged(0);
  }
  return _flagPool->InUse();
}

void StripSection::ProcessorOnIndexChanged(int position) {
  const std::vector<Handle<FlagGUI>>& flags = _flagPool->InUse();
  if (position < 0 || position >= std::ssize(flags)) {
    LogError("Invalid index passed to ProcessorOnIndexChanged");
    return;
  }
  // Goes over all the pictures, so that the one chosen before loses its mark.
  for (int i = 0; i < std::ssize(flags); ++i) {
    flags[i]->SetSelected(i == position);
  }
  OnChosen(position);
}

HG_REGISTER(CountrySection, StripSection)

void CountrySection::OnInitialize() {
  _countries = NationExtensions::CountryCodes();
  // It has neither leagues nor names yet.
  std::erase(_countries, CountryCode::PL);
  // The list must be final by now: FillStrip calls OnChosen(0) before it returns, and that reads
  // _countries.
  const std::vector<Handle<FlagGUI>>& flags = FillStrip(static_cast<int>(_countries.size()));
  for (std::size_t i = 0; i < flags.size(); ++i) {
    flags[i]->Owner().SetName(EnumName(_countries[i]));
    flags[i]->SetSprite(NationExtensions::GetSprite(_countries[i]));
  }
}

void CountrySection::OnChosen(int position) {
  _nameText->SetText(NationExtensions::GetLocalizedNationalityName(_countries[position]));
}

void LeagueSection::Describe(Type<LeagueSection>& type) {
  type.Field("detailText", &LeagueSection::_detailText).Field("noLeagues", &LeagueSection::_noLeagues);
}
HG_REGISTER(LeagueSection, StripSection)

std::shared_ptr<LeagueData> LeagueSection::GetLeagueData() const {
  // The empty check comes first because position 0 of an empty list would make at() throw.
  return _leagues.empty() ? nullptr : _leagues.at(Position());
}

void LeagueSection::OnInitialize() {
  for (const std::shared_ptr<LeagueData>& league : FootballDatabase().LeagueTable->Leagues) {
    _leagueDictionary[league->Country].push_back(league);
    // Asked for now, so that it is there when the page is.
    league->GetLogo([](const std::shared_ptr<Sprite>&) {});
  }
  // Leagues with an equal Order keep their order from the table.
  for (auto& [country, leagues] : _leagueDictionary) {
    std::ranges::stable_sort(leagues, {}, &LeagueData::Order);
  }
  Display();
}

void LeagueSection::Display() {
  constexpr float kLogoSize = 256;
  // For a country without leagues, operator[] adds an empty list, which leads to the noLeagues
  // display below.
  _leagues = _leagueDictionary[_pageSelector->CountrySection()->Country()];
  // The strip's pictures are pooled, so a late logo for the previous country could otherwise land
  // on another league's picture.
  _logoRequests.Reset();
  _noLeagues->SetActive(_leagues.empty());
  _nameText->SetText("");
  _detailText->SetText("");
  // Must come before FillStrip, whose OnChosen(0) may lift the block again. With no leagues it
  // stays.
  BlockNext(true);
  const std::vector<Handle<FlagGUI>>& logos = FillStrip(static_cast<int>(_leagues.size()));
  for (std::size_t i = 0; i < logos.size(); ++i) {
    logos[i]->Owner().SetName(_leagues[i]->Id);
    logos[i]->SetSize(kLogoSize, kLogoSize);
    _leagues[i]->GetLogo(Bind(
        &_logoRequests, [logo = logos[i]](std::shared_ptr<Sprite> sprite) { logo->SetSprite(std::move(sprite)); }));
  }
}

void LeagueSection::OnChosen(int position) {
  const LeagueData& league = *_leagues[position];
  _nameText->SetText(league.Name);
  _detailText->SetText(Translate("UI/CreationPanel/LeagueDetail", position + 1, league.Teams.size()));
  // A league needs enough clubs to fill the offers: with 2 the way on is blocked, with 3 it is
  // open.
  BlockNext(std::ssize(league.Teams) < TeamSection::kOfferedTeams);
}

}  // namespace hg
