/*
 * Leads the player through the sections page by page and sends out his choices at the end.
 * Initialize files the sections by kind, connects the buttons and shows the first page. From then
 * on the next and back buttons hide the current page and pass through TurnTo, which sets the
 * buttons, the page and the progress bar together. Submit reads the filed sections and raises
 * SelectionCompleted; leaving by the exit button deletes the career instead.
 */
#include "game/football/career_start/page_selector.h"

#include "engine/reflect/type.h"
#include "engine/ui/selectable.h"
#include "game/core/data/profiles.h"
#include "game/core/game_flow.h"
#include "game/football/career_start/name_section.h"
#include "game/football/career_start/page_progress.h"
#include "game/football/career_start/stats_section.h"
#include "game/football/career_start/strip_sections.h"
#include "game/football/career_start/team_section.h"

namespace hg {
namespace {

template <class Section>
void FileAs(Handle<Section>& slot, ISection* section) {
  // A section of another type leaves the slot as it was, so each section can be offered to every
  // slot in turn.
  if (auto* match = dynamic_cast<Section*>(section)) {
    slot = match;
  }
}

}  // namespace

void PageSelector::Describe(Type<PageSelector>& type) {
  type.Field("nextButton", &PageSelector::_nextButton).Field("backButton", &PageSelector::_backButton);
  type.Field("continueButton", &PageSelector::_continueButton).Field("exitButton", &PageSelector::_exitButton);
  type.Field("pageProgressGUI", &PageSelector::_pageProgressGUI).Field("flagTemplate", &PageSelector::_flagTemplate);
  type.Field("isContinueButtonActive", &PageSelector::_isContinueButtonActive);
}

void PageSelector::Initialize(GameObject& panel, std::vector<Handle<ISection>> sections) {
  _panel = &panel;
  _sectionList = std::move(sections);
  // All sections are filed before the first one is initialized, because a section may ask the
  // selector for another while it sets itself up.
  for (const Handle<ISection>& section : _sectionList) {
    FileSection(section);
  }

  _nextButton->Clicked.Subscribe(this, &PageSelector::OnClickNext);
  _backButton->Clicked.Subscribe(this, &PageSelector::OnClickBack);
  // With the flag set, the continue button must exist; without it, the button may be missing.
  if (_isContinueButtonActive) {
    _continueButton->Clicked.Subscribe(this, &PageSelector::OnClickContinue);
  }
  // There is nothing to submit until a club is confirmed.
  SetContinueButtonInteractable(false);
  if (_exitButton) {
    _exitButton->Clicked.Subscribe(this, &PageSelector::OnExitClicked);
  }

  for (const Handle<ISection>& section : _sectionList) {
    section->Initialize(*this);
  }
  _pageProgressGUI->Initialize(_sectionList);
  // Comes last, since it needs initialized sections and a progress bar that knows its pages.
  TurnTo(0, 0);
}

void PageSelector::FileSection(ISection* section) {
  FileAs(_nameSection, section);
  FileAs(_leagueSection, section);
  FileAs(_statsSection, section);
  FileAs(_teamSection, section);
  const std::string& firstPage = section->Elements().at(0).Name();
  // The nationality and the club's country use the same section type, so only the name of the
  // first page tells them apart. Renaming either page without changing this leaves its slot empty,
  // and Submit reads both.
  if (firstPage == "Nation") {
    FileAs(_nationSection, section);
  } else if (firstPage == "Team Country") {
    FileAs(_countrySection, section);
  }
}

void PageSelector::SetNextButtonInteractable(bool interactable) {
  _nextButton->SetInteractable(interactable);
}

void PageSelector::SetBackButtonInteractable(bool interactable) {
  _backButton->SetInteractable(interactable);
}

void PageSelector::SetContinueButtonInteractable(bool interactable) {
  if (_continueButton) {
    _continueButton->SetInteractable(interactable);
  }
}

void PageSelector::OnClickNext() {
  ISection& section = ActiveSection();
  const int shown = section.ActiveElementIndex();
  // The old page must be hidden before the new one is shown. Both may belong to one section, whose
  // shown flag would otherwise end up false, and its rule could no longer block the next button.
  section.DeselectIndex(shown);
  if (section.IsLastElementSelected()) {
    TurnTo(_activeSection + 1, 0);
  } else {
    TurnTo(_activeSection, shown + 1);
  }
}

void PageSelector::OnClickBack() {
  const int shown = ActiveSection().ActiveElementIndex();
  ActiveSection().DeselectIndex(shown);
  // Going back enters the previous section at its last page: from page 0 of section 3 to page 1 of
  // section 2, if that has two pages. On the very first page there is no previous section, which
  // is why TurnTo hides the back button there.
  if (shown == 0) {
    TurnTo(_activeSection - 1, _sectionList.at(_activeSection - 1)->ElementsCount() - 1);
  } else {
    TurnTo(_activeSection, shown - 1);
  }
}

void PageSelector::TurnTo(std::size_t section, int element) {
  _activeSection = section;
  const bool isFirstPage = section == 0 && element == 0;
  const bool isLastSection = section + 1 == _sectionList.size();
  _backButton->Owner().SetActive(!isFirstPage);
  // Hidden on the very last page only; the last section's earlier pages keep it, next to the
  // continue button if that is in use.
  _nextButton->Owner().SetActive(!isLastSection || element + 1 < ActiveSection().ElementsCount());
  if (_isContinueButtonActive) {
    _continueButton->Owner().SetActive(isLastSection);
  }
  // Before the page is shown, so that its own rule has the last word.
  SetNextButtonInteractable(true);
  ActiveSectionSelectIndex(element);
  _pageProgressGUI->SetElement(ActiveSection().Elements().at(element));
}

void PageSelector::OnClickContinue() {
  // Switched off before submitting, so that a second click cannot send the result twice and the
  // player cannot turn back.
  SetContinueButtonInteractable(false);
  SetBackButtonInteractable(false);
  Submit();
}

void PageSelector::Submit() {
  SelectionCompletedArgs args;
  // An empty name leaves the field of the arguments at its default.
  if (std::string name = _nameSection->Name(); !name.empty()) {
    args.Name = std::move(name);
  }
  args.NationCode = _nationSection->Country();
  args.TeamCode = _countrySection->Country();
  args.LeagueData = _leagueSection->GetLeagueData();
  args.Positioning = _statsSection->Positioning();
  args.Shooting = _statsSection->Shooting();
  args.Dribbling = _statsSection->Dribbling();
  args.Technique = _statsSection->Technique();
  args.TeamData = _teamSection->GetTeamData();
  // Listeners run while the panel is still active; it is hidden only after they return.
  SelectionCompleted.Raise(args);
  if (_panel) {
    _panel->SetActive(false);
  }
}

// Nothing of the new career survives.
void PageSelector::OnExitClicked() {
  _exitButton->SetInteractable(false);
  // Taken before leaving for the main menu, so that the deletion does not depend on which profile
  // is current afterwards.
  const std::string profileId = Service<IDataManager>()->CurrentProfile()->Id();
  Service<IGamePlayFlowManager>()->ExitToMainMenu();
  Service<IDataManager>()->DeleteCareer(profileId);
}

void IntroSelectionPanelGUI::Describe(Type<IntroSelectionPanelGUI>& type) {
  using Panel = IntroSelectionPanelGUI;
  type.Field("pageSelector", &Panel::_pageSelector).Field("nationSection", &Panel::_nationSection);
  type.Field("nameSection", &Panel::_nameSection).Field("characterSection", &Panel::_characterSection);
  type.Field("countrySection", &Panel::_countrySection).Field("leagueSection", &Panel::_leagueSection);
  type.Field("statsSection", &Panel::_statsSection).Field("teamSection", &Panel::_teamSection);
}
HG_REGISTER(IntroSelectionPanelGUI, Component, IWorldSystemToGameWorld)

void IntroSelectionPanelGUI::Init() {
  // The order of this list is the order of the pages, on screen and on the progress bar.
  _pageSelector.Initialize(
      Owner(), {_nationSection, _nameSection, _countrySection, _leagueSection, _statsSection, _teamSection});
}

}  // namespace hg
