#pragma once

#include <functional>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/pool.h"
#include "game/phone/messages/messenger.h"

namespace hg {

class Button;
class Image;
class InputField;
class Text;
class Toggle;

// A way for the player to write his answer: it fills the chat's message builder and runs `changed` after each change.
class BaseAnswerAreaController : public Component {
 public:
  static void Describe(Type<BaseAnswerAreaController>& type);

  virtual void Open(MessageBuilder& builder, std::function<void()> changed) = 0;
  virtual void Close() = 0;

 protected:
  MessageBuilder* _builder = nullptr;
  std::function<void()> _changed;
};

// The answer typed as text. It opens with whatever text the answer already has.
class FreeTextAnswerAreaController final : public BaseAnswerAreaController {
 public:
  static void Describe(Type<FreeTextAnswerAreaController>& type);
  void Open(MessageBuilder& builder, std::function<void()> changed) override;
  void Close() override;

 private:
  Handle<InputField> _inputField;
};

// One of the player's photos, switched on to go with the answer.
class PhotoAnswerView final : public Component {
 public:
  static void Describe(Type<PhotoAnswerView>& type);
  void SetPhoto(const Attachment& photo);
  Toggle& GetToggle() const { return *_toggle; }
  const Attachment& Photo() const { return _photo; }

 private:
  Handle<Toggle> _toggle;
  Handle<Image> _image;
  Attachment _photo;
};

// The photos the camera has taken on this visit to town; each one switched on rides on the answer.
class ImageAnswerAreaController final : public BaseAnswerAreaController {
 public:
  static void Describe(Type<ImageAnswerAreaController>& type);
  void Open(MessageBuilder& builder, std::function<void()> changed) override;
  void Close() override;

 private:
  void OnToggled(const PhotoAnswerView& view, bool isOn);

  Handle<GameObject> _photoParent;
  Handle<PhotoAnswerView> _photoTemplate;
  Handle<GameObject> _emptyNote;
  Pool<PhotoAnswerView> _photos;
  bool _hasPool = false;
};

class InputAreaTabManager;

// A tab over the answer area, one for each way of writing.
class InputAreaTab final : public Component {
 public:
  static void Describe(Type<InputAreaTab>& type);
  void Initialize(InputAreaTabManager& manager, AnswerType kind);
  void Activate();
  void Deactivate();
  AnswerType Kind() const { return _kind; }

 private:
  void OnCreate() override;

  Handle<Text> _tabText;
  Handle<Image> _backgroundImage;
  Color _activeColor = Color::White();
  Color _inactiveColor = Color::Black();
  InputAreaTabManager* _manager = nullptr;
  AnswerType _kind = AnswerType::FreeText;
};

// The tabs of the answer area. With one way of writing there is no tab bar, and that way is opened at once.
class InputAreaTabManager final : public Component {
 public:
  static void Describe(Type<InputAreaTabManager>& type);
  void Initialize(const std::vector<AnswerType>& kinds, std::function<void(AnswerType)> switchTo);
  void Dispose();
  void OnTabClicked(AnswerType kind);

 private:
  Handle<InputAreaTab> _tabTemplate;
  Pool<InputAreaTab> _tabs;
  bool _hasPool = false;
  std::function<void(AnswerType)> _switchTo;
};

}  // namespace hg
