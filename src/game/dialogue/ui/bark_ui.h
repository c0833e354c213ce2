#pragma once

#include <optional>

#include "game/dialogue/dialog_ui.h"

namespace hg {

class TMPTypeWriterEffect;
class Text;

// A one-liner over a speaker's head. It never holds the dialogue up, and hides itself after a while.
class BarkDialogUI final : public DialogUIBase {
 public:
  static void Describe(Type<BarkDialogUI>& type);

  BarkDialogUI() : DialogUIBase({}) {}

  std::string_view UIID() const override { return _uIID; }
  void Show() override;
  void StartDialog(DialogController& controller) override;
  void EndDialog(std::function<void()> endAction) override { endAction(); }
  void SubtitlesRequest(const SubtitleRequest& request) override;
  void MultipleChoiceRequest(const ChoiceRequest& request) override;

 private:
  void OnStart() override;
  void OnLateUpdate() override { FaceCamera(); }
  void FaceCamera();
  Task<> HideLater();

  std::string _uIID;
  float _stayDuration = 5;
  bool _useTypeWriterEffect = true;
  Handle<TMPTypeWriterEffect> _typeWriterEffect;
  Handle<Text> _actorSpeech;
  Handle<Text> _actorName;
  Scope _timers;
  bool _hasSpoken = false;
  std::optional<Vec3> _fullScale;  // As content made it.
};

// A marker over a speaker whose next dialogue is a conversation.
class DialogIndicatorUI final : public Component {
 public:
  static void Describe(Type<DialogIndicatorUI>& type);

 private:
  void OnStart() override;
  void OnUpdate() override;
  void Check();

  Handle<DialogController> _dialogController;
  Vec3 _offset{0};
};

}  // namespace hg
