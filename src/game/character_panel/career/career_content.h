#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/character_panel/panel/panel_tabs.h"
#include "game/football/records/relationships.h"

namespace hg {

class Image;
class ItemVendor;
class Sprite;
class Text;

// A card of a page's main view that opens one of the page's sub-pages when clicked.
class SubPanelSelection final : public Component {
 public:
  static void Describe(Type<SubPanelSelection>& type);

  void OpenSubContent();

 private:
  void OnCreate() override;

  Handle<CharacterPanelTabSubContent> _subContent;
};

// One quest of his contract and how far he has come.
class ContractQuestRow final : public AnimatedMonoGUITemplate {
 public:
  static void Describe(Type<ContractQuestRow>& type);

  void Set(const std::string& quest, const std::string& progress);

 private:
  Handle<Text> _questText;
  Handle<Text> _progressText;
};

class ContractQuestLayout final : public LayoutPanelTemplate<ContractQuestRow> {
 public:
  static void Describe(Type<ContractQuestLayout>& type) { type.Base<LayoutPanelTemplate<ContractQuestRow>>(); }
};

// His contract with his club: salary, goal and match bonus, and its quests with their progress.
class ContractPanel final : public CharacterPanelTabSubContent {
 public:
  static void Describe(Type<ContractPanel>& type);

  void Open() override;
  void Close() override;

 private:
  Handle<Text> _currentWageText;
  Handle<Text> _currentGoalBonusText;
  Handle<Text> _currentMatchBonusText;
  Handle<ContractQuestLayout> _contractQuestLayout;
};

// One of his football relationships, with a bar from 0 to 100.
class RelationshipItem final : public Component {
 public:
  static void Describe(Type<RelationshipItem>& type);

  void Set(FootballRelationshipType type);

 private:
  Handle<Text> _relationshipNameText;
  Handle<Image> _relationshipFillImage;
  Handle<Image> _relationshipImage;
  Handle<Text> _relationshipValueText;
};

// His standing with the coach, the fans, the team, the president, the press and the sponsors.
class RelationshipPanel final : public CharacterPanelTabSubContent {
 public:
  static void Describe(Type<RelationshipPanel>& type);

  void Open() override;
  void Close() override;

 private:
  Handle<RelationshipItem> _rowTemplate;
  Handle<GameObject> _relationshipItemParentTransform;
  std::vector<Handle<RelationshipItem>> _rows;
};

struct TrophyItemData {
  std::shared_ptr<Sprite> trophyImage;
  std::string trophyName;
  int count = 0;
};

// A cup of the trophy room: how many he holds, or its picture dimmed while he holds none.
class TrophyItem final : public Component {
 public:
  static void Describe(Type<TrophyItem>& type);

  void Set(const TrophyItemData& data);

 private:
  Handle<Image> _trophyImage;
  Handle<Text> _trophyName;
  Handle<GameObject> _counterFrame;
  Handle<Text> _counterText;
};

// Every cup there is, cheapest first, with a separator between two.
class TrophyRoomPanel final : public CharacterPanelTabSubContent {
 public:
  static void Describe(Type<TrophyRoomPanel>& type);

  void Open() override;
  void ClearPools();

 private:
  std::shared_ptr<ItemVendor> _cupVendor;
  Handle<GameObject> _trophyParent;
  Handle<TrophyItem> _trophyTemplate;
  Handle<GameObject> _separatorTemplate;
  std::vector<Handle<TrophyItem>> _trophies;
  std::vector<Handle<GameObject>> _separators;
  size_t _activeTrophies = 0;
  size_t _activeSeparators = 0;
};

}  // namespace hg
