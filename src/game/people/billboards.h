#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "game/world/interaction/interaction.h"

// The small panels over a townsperson's head: an icon, or his standing with the player on a slider with an icon.
namespace hg {

class Image;
class NPCController;
class NPCData;
class NPCStation;
class Slider;
class Sprite;
class Text;

enum class BillboardType { None = 0, Slider = 1, SliderWithIcon = 2, Icon = 3 };
HG_ENUM(BillboardType, None, Slider, SliderWithIcon, Icon)

// What a billboard is opened with; each kind of billboard takes its own kind.
class IBillboardArgs {
 public:
  virtual ~IBillboardArgs() = default;
};

struct IconBillboardArgs final : IBillboardArgs {
  static void Describe(Type<IconBillboardArgs>& type);

  std::shared_ptr<Sprite> Icon;
  Color IconColor = Color::White();
};

struct SliderBillboardWithIconArgs final : IBillboardArgs {
  static void Describe(Type<SliderBillboardWithIconArgs>& type);

  std::shared_ptr<Sprite> Icon;
  float Value = 0;
  float MinValue = 0;
  float MaxValue = 100;
  Color IconColor = Color::White();
  Color IconHolderColor = Color::White();
  Color SliderBackgroundColor{0.1019608f, 0.1254902f, 0.1607f, 0.8f};
  Color SliderFillColor = Color::White();
  // Whoever holds the arguments raises it to move the open slider.
  Event<float> OnValueChanged;
};

class BaseBillboard : public Component {
 public:
  static void Describe(Type<BaseBillboard>& type);

  virtual void Open(const std::shared_ptr<IBillboardArgs>& args) = 0;
  virtual void Close() = 0;
};

class IconBillboard final : public BaseBillboard {
 public:
  static void Describe(Type<IconBillboard>& type);

  void Open(const std::shared_ptr<IBillboardArgs>& args) override;
  void Close() override;

 private:
  Handle<Image> _iconImage;
  std::shared_ptr<IconBillboardArgs> _args;
};

class SliderBillboardWithIcon final : public BaseBillboard {
 public:
  static void Describe(Type<SliderBillboardWithIcon>& type);

  void Open(const std::shared_ptr<IBillboardArgs>& args) override;
  void Close() override;
  void OnSliderValueChanged(float value);

 protected:
  void OnDestroy() override;

 private:
  Handle<Slider> _slider;
  Handle<Image> _fillImage;
  Handle<Image> _iconImage;
  Handle<Image> _iconHolderImage;
  std::shared_ptr<SliderBillboardWithIconArgs> _sliderArgs;
};

struct BillboardTypePair {
  static void Describe(Type<BillboardTypePair>& type);

  hg::BillboardType BillboardType = BillboardType::None;
  Handle<BaseBillboard> Billboard;
  bool IsActiveOnDefault = false;
};

// One billboard of each kind, on the NPC's own object; the canvas rides on his head and faces the camera.
class BillboardManager final : public Component {
 public:
  static void Describe(Type<BillboardManager>& type);

  // The first billboard of the kind; a kind without one is ignored.
  void OpenBillboard(BillboardType type, const std::shared_ptr<IBillboardArgs>& args);
  void CloseBillboard(BillboardType type);
  void OpenDefaultBillboard();

 protected:
  void OnStart() override;
  void OnLateUpdate() override;

 private:
  BaseBillboard* Find(BillboardType type) const;

  std::vector<BillboardTypePair> _billboards;
  Handle<GameObject> _canvas;
  // From the head bone, in metres.
  Vec3 _headOffset{0, 0.24f, 0};
  Handle<NPCController> _npcController;
  std::shared_ptr<IBillboardArgs> _defaultBillboardArgs;
};

// Opens a billboard of the station's NPC when the station becomes active.
class NPCBillboardOpener final : public Component {
 public:
  static void Describe(Type<NPCBillboardOpener>& type);

  void OnStationActivate();

 private:
  BillboardType _billboardType = BillboardType::Icon;
  std::shared_ptr<IBillboardArgs> _billboardArgs;
};

class ShowBillboardWorker final : public Component, public IStateWorker {
 public:
  static void Describe(Type<ShowBillboardWorker>& type);
  void Work(IPlayerController* player, IInteractionToWorker* interactionState) override;

 private:
  BillboardType _billboardType = BillboardType::Icon;
  std::shared_ptr<IBillboardArgs> _billboardArgs;
  Handle<NPCStation> _interactedNPCStation;
};

// Shows the station's NPC's standing with the player on his slider billboard.
class ShowSliderBillboardWorker final : public Component, public IStateWorker {
 public:
  static void Describe(Type<ShowSliderBillboardWorker>& type);
  void Work(IPlayerController* player, IInteractionToWorker* interactionState) override;
  // Moves the open bar to his standing now.
  void Refresh();

 private:
  std::shared_ptr<SliderBillboardWithIconArgs> _sliderArgs = std::make_shared<SliderBillboardWithIconArgs>();
  Handle<NPCStation> _interactedNPCStation;
};

class CloseNpcBillboardWorker final : public Component, public IStateWorker {
 public:
  static void Describe(Type<CloseNpcBillboardWorker>& type);
  void Work(IPlayerController* player, IInteractionToWorker* interactionState) override;

 private:
  Handle<NPCStation> _interactedNPCStation;
  BillboardType _billboardType = BillboardType::SliderWithIcon;
};

// The labels over the NPC that tell what the player's last gain was and where his standing now is.
class RelationshipFeedbackHandler final : public Component {
 public:
  static void Describe(Type<RelationshipFeedbackHandler>& type);

  void UpdateRelationshipFeedback(float changeAmount, float relationshipAmount);
  void ResetRelationshipText();

 protected:
  void OnEnable() override;

 private:
  Handle<Text> _changeAmountText;
  Handle<Text> _relationshipAmountText;
  Vec3 _defaultPosition{0, 0.2f, 0};
  Tween _animationSequence;
  Handle<NPCController> _npcController;
};

}  // namespace hg
