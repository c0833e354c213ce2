#pragma once

#include "engine/scene/pool.h"

namespace hg {

class IContract;
class Image;
class Text;
struct ContractQuestData;

// One goal of a contract, and how far the player has come.
class GoalRowView final : public Component {
 public:
  static void Describe(Type<GoalRowView>& type);

  void Initialize(const ContractQuestData& goal);

 private:
  void SetCurrentText(int value, int targetValue);

  Handle<Text> _descriptionText;
  Handle<Text> _targetText;
  Handle<Text> _currentText;
  Handle<Image> _fillImage;
  Color _defaultColor;
  Color _activeColor;
  Color _completeColor;
};

class GoalListPanelView final : public Component {
 public:
  static void Describe(Type<GoalListPanelView>& type);

  // Lists the goals that the contract's clauses begin with. Null empties the list.
  void Show(const IContract* contract);

 private:
  void OnCreate() override { _goalRowPool = Pool<GoalRowView>(_goalRowPrefab, _goalRowParent); }

  Handle<GoalRowView> _goalRowPrefab;
  Handle<GameObject> _goalRowParent;
  Pool<GoalRowView> _goalRowPool;
};

}  // namespace hg
