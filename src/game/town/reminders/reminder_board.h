#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/tween/tween.h"
#include "game/town/reminders/reminder_manager.h"
#include "game/ui/ui_element.h"

namespace hg {

class CanvasGroup;
class Image;
class InteractPhoneWithCanvasRenderer;
class Sprite;
class Text;

// One row of the board.
class ReminderDisplay final : public Component {
 public:
  static void Describe(Type<ReminderDisplay>& type);

  void Enter(std::shared_ptr<IReminder> reminder, ReminderAddMethod method);
  // Destroys the row, after its farewell if the method has one.
  void Leave(ReminderRemoveMethod method);
  const IReminder& Reminder() const { return *_reminder; }

 private:
  // How a row says that its reminder was fulfilled or failed.
  struct Verdict {
    static void Describe(Type<Verdict>& type);

    std::shared_ptr<Sprite> icon;
    Color color;
    std::string sound;
  };

  void ShowMessage();
  void ShowVerdict(const Verdict& verdict);
  void Remove();

  Handle<Text> _messageText;
  Handle<Image> _icon;
  Handle<CanvasGroup> _group;
  Verdict _success;
  Verdict _fail;
  std::shared_ptr<IReminder> _reminder;
  Tween _animation;
};

// The rows of one group, highest priority first. Rows that are leaving sink below the others.
class ReminderGroupDisplay final : public Component {
 public:
  static void Describe(Type<ReminderGroupDisplay>& type);

  void Initialize(ReminderGroup& group);

 private:
  void OnReminderAdded(std::shared_ptr<IReminder> reminder, ReminderAddMethod method);
  void OnReminderRemoved(const std::string& id, ReminderRemoveMethod method);

  Handle<ReminderDisplay> _rowTemplate;
  std::vector<Handle<ReminderDisplay>> _rows;
};

// The board on the screen. Hidden, it is only transparent, so that it keeps up with the reminders.
class ReminderUIController final : public UIElement {
 public:
  static void Describe(Type<ReminderUIController>& type);
  ReminderUIController();
  ~ReminderUIController() override;

  void Initialize() override;
  void AddGroup(ReminderGroup& group);

  void Show() override;
  void Hide() override;
  void HideOnRegister() override { Hide(); }
  bool IsVisible() const override;
  void OnSetupChange(const SetupUIMask& uIMask) override;

 private:
  Handle<GameObject> _groupParent;
  Handle<ReminderGroupDisplay> _groupTemplate;
  Handle<CanvasGroup> _canvasGroup;
  std::unique_ptr<InteractPhoneWithCanvasRenderer> _phoneCanvas;
};

}  // namespace hg
