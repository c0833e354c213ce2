/*
 * Declares the page turner and the panel component that owns it. The panel holds the sections as
 * plain BaseSection handles set in the scene and passes them on in Init; the selector sorts them
 * by type and gives them back through typed getters, so that one section can read another's
 * choice. Listeners subscribe through the panel, which forwards the selector's own event.
 */
#pragma once

#include <vector>

#include "game/football/career_start/section.h"
#include "game/football/career_start/selection.h"
#include "game/world/setup/game_world.h"

namespace hg {

class Button;
class CountrySection;
class FlagGUI;
class LeagueSection;
class NameSection;
class PageProgressGUI;
class StatsSection;
class TeamSection;

// Turns the wizard's pages and gathers its result.
class PageSelector final : public Object {
 public:
  static void Describe(Type<PageSelector>& type);

  void Initialize(GameObject& panel, std::vector<Handle<ISection>> sections);

  // Turning to a page enables the button again, so a section that wants it blocked has to say so
  // each time its page is shown.
  void SetNextButtonInteractable(bool interactable);
  void SetBackButtonInteractable(bool interactable);
  void SetContinueButtonInteractable(bool interactable);
  void ActiveSectionSelectIndex(int index) { ActiveSection().SelectIndex(index); }
  void Submit();

  // The player's own nation, sent as NationCode; CountrySection below is his club's country, sent
  // as TeamCode.
  Handle<hg::CountrySection> NationalitySection() const { return _nationSection; }
  Handle<hg::CountrySection> CountrySection() const { return _countrySection; }
  Handle<hg::LeagueSection> LeagueSection() const { return _leagueSection; }
  Handle<FlagGUI> FlagTemplate() const { return _flagTemplate; }

  Event<const SelectionCompletedArgs&> SelectionCompleted;

 private:
  // The lookup is checked: with an empty section list it throws.
  ISection& ActiveSection() const { return *_sectionList.at(_activeSection); }
  void FileSection(ISection* section);
  void OnClickNext();
  void OnClickBack();
  void OnClickContinue();
  void OnExitClicked();
  void TurnTo(std::size_t section, int element);

  Handle<Button> _nextButton;
  Handle<Button> _backButton;
  Handle<Button> _continueButton;
  Handle<Button> _exitButton;
  Handle<PageProgressGUI> _pageProgressGUI;
  Handle<FlagGUI> _flagTemplate;
  // When false, the continue button is neither connected nor shown or hidden here, and the result
  // goes out only if something else calls Submit.
  bool _isContinueButtonActive = false;

  Handle<GameObject> _panel;
  // These typed handles point to the same sections as _sectionList. FileSection fills them, and
  // Submit needs all six.
  Handle<hg::CountrySection> _nationSection;
  Handle<NameSection> _nameSection;
  Handle<hg::CountrySection> _countrySection;
  Handle<hg::LeagueSection> _leagueSection;
  Handle<StatsSection> _statsSection;
  Handle<TeamSection> _teamSection;
  std::vector<Handle<ISection>> _sectionList;
  std::size_t _activeSection = 0;
};

// The career-start wizard.
class IntroSelectionPanelGUI final : public Component, public IWorldSystemToGameWorld {
 public:
  static void Describe(Type<IntroSelectionPanelGUI>& type);

  void Init() override;
  void ConstructSystem() override {}
  void DeconstructSystem() override {}

  Event<const SelectionCompletedArgs&>& SelectionCompleted() { return _pageSelector.SelectionCompleted; }

 private:
  PageSelector _pageSelector;
  Handle<BaseSection> _nationSection;
  Handle<BaseSection> _nameSection;
  Handle<BaseSection> _characterSection;
  Handle<BaseSection> _countrySection;
  Handle<BaseSection> _leagueSection;
  Handle<BaseSection> _statsSection;
  Handle<BaseSection> _teamSection;
};

}  // namespace hg
