#pragma once

#include <string>
#include <vector>

#include "engine/tween/tween.h"
#include "game/dialogue/dialog_ui.h"
#include "game/football/match_rules/match_action.h"

namespace hg {

class CanvasGroup;
class FocusButtonParent;
class Image;
class MatchEngineManager;
class ScrollbarSmoother;
class Text;

// One line of commentary.
class MatchNarratorText final : public Component {
 public:
  static void Describe(Type<MatchNarratorText>& type);
  // "12''", or "45+2''" in added time.
  static std::string GetTimeText(int time, MatchPeriod period);

  void Initialize(std::string text, const MatchActionDialogue& actionDialogue);

 private:
  Handle<Text> _timeText;
  Handle<Text> _dialogueText;
  Handle<CanvasGroup> _canvasGroup;
  // By MatchActionImageType.
  std::vector<Handle<GameObject>> _positionImages;
};

// Lists the narrator's lines as they come, without ever making him wait, beside the player's focus and energy.
class MatchNarratorPanel final : public DialogUIBase {
 public:
  static void Describe(Type<MatchNarratorPanel>& type);
  MatchNarratorPanel() : DialogUIBase("MatchNarratorPanel") {}

  void StartDialog(DialogController& /*controller*/) override {}
  void EndDialog(std::function<void()> endAction) override;
  void SubtitlesRequest(const SubtitleRequest& request) override;

  void Show() override;
  void Hide() override;
  void ShowImmediate(MatchEngineManager& matchEngineManager);
  void HideImmediate();
  void Clear();

 private:
  void SetOpen(bool isOpen);
  void OnStatsUpdated();
  Task<> MoveDown();

  Handle<GameObject> _textParent;
  Handle<MatchNarratorText> _textPrefab;
  Handle<ScrollbarSmoother> _smoothScrollbar;
  Handle<FocusButtonParent> _focusButtonParent;
  Handle<Image> _energyBar;
  Handle<CanvasGroup> _canvasGroup;
  Tween _fadeTween;
  Tween _energyTween;
};

}  // namespace hg
