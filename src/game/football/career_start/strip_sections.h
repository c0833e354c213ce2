#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/scene/pool.h"
#include "game/football/career_start/flag_strip.h"
#include "game/football/career_start/section.h"
#include "game/football/records/league.h"

namespace hg {

class Text;

// A page on which one picture of a sideways strip is chosen.
class StripSection : public BaseSection {
 public:
  static void Describe(Type<StripSection>& type);

  void Next() { _processor->Next(); }
  void Previous() { _processor->Previous(); }
  void SetIndex(int index) { _processor->SetIndex(index); }

 protected:
  // Replaces the strip's pictures by this many blank ones, and chooses the first.
  const std::vector<Handle<FlagGUI>>& FillStrip(int count);
  int Position() const { return _processor->Index(); }
  virtual void OnChosen(int position) = 0;

  Handle<Text> _nameText;

 private:
  void ProcessorOnIndexChanged(int position);

  Handle<ScrollView> _scrollView;
  Handle<GameObject> _container;
  std::optional<Pool<FlagGUI>> _flagPool;
  std::unique_ptr<ScrollRectProcessor> _processor;
};

// Asks for the player's nation, or for the country he wants to play in.
class CountrySection final : public StripSection {
 public:
  CountryCode Country() const { return _countries.at(Position()); }

 private:
  void OnInitialize() override;
  void OnChosen(int position) override;

  std::vector<CountryCode> _countries;
};

// Offers the leagues of the chosen country, top division first.
class LeagueSection final : public StripSection {
 public:
  static void Describe(Type<LeagueSection>& type);

  // Null in a country without leagues.
  std::shared_ptr<LeagueData> GetLeagueData() const;

 private:
  void OnInitialize() override;
  void OnBecameVisible() override { Display(); }
  void OnChosen(int position) override;
  void Display();

  Handle<Text> _detailText;
  Handle<GameObject> _noLeagues;
  std::map<CountryCode, std::vector<std::shared_ptr<LeagueData>>> _leagueDictionary;
  std::vector<std::shared_ptr<LeagueData>> _leagues;
  // Logos that arrive after the strip was filled anew are dropped.
  Scope _logoRequests;
};

}  // namespace hg
