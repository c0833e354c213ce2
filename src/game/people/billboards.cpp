/*
 * Opens, moves and closes the panels above an NPC and animates the labels that show a change in
 * his standing. Station components and graph tasks find a BillboardManager, which picks the
 * billboard of the wanted kind and hands it a shared arguments object; the billboard casts that to
 * its own type and refuses any other. A slider stays live while open because it subscribes to its
 * arguments' OnValueChanged, so the holder of the same object can move the bar without looking up
 * the billboard. Searches that find nothing end quietly or with a logged error, and the graph
 * tasks end either way.
 */
#include "game/people/billboards.h"

#include <optional>

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/graph/tasks.h"
#include "engine/localization/localization.h"
#include "engine/reflect/type.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/scene/game_object.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/people/npc_controller.h"
#include "game/people/npc_data.h"
#include "game/people/npc_model.h"
#include "game/people/npc_stations.h"
#include "game/ui/popups/floating_text_canvas.h"

namespace hg {
namespace {

// Added to the label's default local position: with the default height of 0.2 the label climbs to
// 0.4 in three quarters of a second.
constexpr float kFeedbackRise = 0.2f;
constexpr float kFeedbackSeconds = 0.75f;

// The NPC standing at the station, his record and his billboards; an error names what is missing.
struct StationBillboards {
  // Null is possible when the search was told that no record is needed; the manager is set in
  // every result returned. Both pointers are borrowed from handles and are meant for use at once,
  // not for keeping.
  NPCController* npc = nullptr;
  BillboardManager* billboards = nullptr;
};

// Looks below the station for both components. With needsRecord the result is refused unless the
// NPC exists and has his record, so such a caller may read npc without a check; without it a
// station with no NPC still yields its manager.
std::optional<StationBillboards> FindStationBillboards(const Handle<NPCStation>& station, bool needsRecord) {
  if (!station) {
    LogError("The billboard worker has no NPC station.");
    return std::nullopt;
  }
  const Handle<NPCController> npc = station->Owner().GetComponentInChildren<NPCController>();
  if (needsRecord && (!npc || !npc->NpcData())) {
    LogError("NPCData not found in the NPC station.");
    return std::nullopt;
  }
  const Handle<BillboardManager> billboards = station->Owner().GetComponentInChildren<BillboardManager>();
  if (!billboards) {
    LogError("BillboardManager not found in the NPC station.");
    return std::nullopt;
  }
  return StationBillboards{npc ? npc.Get() : nullptr, billboards.Get()};
}

// A null sprite leaves the picture the image already has and changes just its tint, which is how
// the icon holder is coloured. The image's object is switched on here because closing a slider
// billboard switches it off.
void SetImage(const Handle<Image>& image, const std::shared_ptr<Sprite>& sprite, Color color) {
  if (!image) {
    return;
  }
  image->Owner().SetActive(true);
  if (sprite) {
    image->SetSprite(sprite);
  }
  image->SetColor(color);
}

}  // namespace

void IconBillboardArgs::Describe(Type<IconBillboardArgs>& type) {
  type.Field("Icon", &IconBillboardArgs::Icon).Field("IconColor", &IconBillboardArgs::IconColor);
}
HG_REGISTER(IBillboardArgs)
HG_REGISTER(IconBillboardArgs, IBillboardArgs)

void SliderBillboardWithIconArgs::Describe(Type<SliderBillboardWithIconArgs>& type) {
  using Self = SliderBillboardWithIconArgs;
  type.Field("Icon", &Self::Icon).Field("Value", &Self::Value);
  type.Field("MinValue", &Self::MinValue).Field("MaxValue", &Self::MaxValue);
  type.Field("IconColor", &Self::IconColor).Field("IconHolderColor", &Self::IconHolderColor);
  type.Field("SliderBackgroundColor", &Self::SliderBackgroundColor).Field("SliderFillColor", &Self::SliderFillColor);
}
HG_REGISTER(SliderBillboardWithIconArgs, IBillboardArgs)

void BaseBillboard::Describe(Type<BaseBillboard>& /*type*/) {}
HG_REGISTER(BaseBillboard, Component)

void IconBillboard::Describe(Type<IconBillboard>& type) {
  type.Field("iconImage", &IconBillboard::_iconImage);
}
HG_REGISTER(IconBillboard, BaseBillboard)

void IconBillboard::Open(const std::shared_ptr<IBillboardArgs>& args) {
  // Null arguments and arguments of another kind both give a null cast, so either one is logged
  // and the panel stays as it was.
  auto icon = std::dynamic_pointer_cast<IconBillboardArgs>(args);
  if (!icon) {
    LogError("Invalid arguments for IconBillboardArgs");
    return;
  }
  _args = std::move(icon);
  SetImage(_iconImage, _args->Icon, _args->IconColor);
  Owner().SetActive(true);
}

void IconBillboard::Close() {
  // The arguments are kept after closing, until the next successful Open replaces them.
  Owner().SetActive(false);
}

void SliderBillboardWithIcon::Describe(Type<SliderBillboardWithIcon>& type) {
  using Self = SliderBillboardWithIcon;
  type.Field("slider", &Self::_slider).Field("fillImage", &Self::_fillImage);
  type.Field("iconImage", &Self::_iconImage).Field("iconHolderImage", &Self::_iconHolderImage);
}
HG_REGISTER(SliderBillboardWithIcon, BaseBillboard)

void SliderBillboardWithIcon::Open(const std::shared_ptr<IBillboardArgs>& args) {
  // Both checks come before anything is changed, so a refused call leaves the earlier arguments
  // and their subscription in place.
  auto slider = std::dynamic_pointer_cast<SliderBillboardWithIconArgs>(args);
  if (!slider) {
    LogError("Invalid arguments for SliderBillboardWithIcon");
    return;
  }
  if (!_slider) {
    LogError("SliderBillboardWithIcon is not initialized properly.");
    return;
  }
  // The billboard listens to one arguments object at a time. Without this step the previous object
  // could still move the bar after new arguments had taken over.
  if (_sliderArgs) {
    _sliderArgs->OnValueChanged.Unsubscribe(this);
  }
  _sliderArgs = std::move(slider);
  _slider->Owner().SetActive(true);
  // The range goes in before the value, so that the value is placed on the scale it belongs to, 0
  // to 100 unless the arguments say otherwise.
  _slider->SetRange(_sliderArgs->MinValue, _sliderArgs->MaxValue);
  _slider->SetValueWithoutNotify(_sliderArgs->Value);
  SetImage(_iconImage, _sliderArgs->Icon, _sliderArgs->IconColor);
  SetImage(_iconHolderImage, nullptr, _sliderArgs->IconHolderColor);
  if (_fillImage) {
    _fillImage->SetColor(_sliderArgs->SliderFillColor);
  }
  // From here on, raising the event on the shared arguments moves this bar, until Close, OnDestroy
  // or another Open unsubscribes.
  _sliderArgs->OnValueChanged.Subscribe(this, &SliderBillboardWithIcon::OnSliderValueChanged);
  Owner().SetActive(true);
}

// Moves the bar but does not write to the arguments' Value. Whoever raises the event must set
// Value too, or the next Open with the same object would start from the old number.
void SliderBillboardWithIcon::OnSliderValueChanged(float value) {
  if (!_slider) {
    LogError("SliderBillboardWithIcon is not initialized properly.");
    return;
  }
  _slider->SetValueWithoutNotify(value);
}

// Undoes what Open switched on: the slider, the icon, its holder and the billboard's own object.
// The arguments stay referenced, so a later Open, Close or OnDestroy unsubscribes from them once
// more.
void SliderBillboardWithIcon::Close() {
  if (!_slider) {
    LogError("SliderBillboardWithIcon is not initialized properly.");
    return;
  }
  if (_sliderArgs) {
    _sliderArgs->OnValueChanged.Unsubscribe(this);
  }
  _slider->Owner().SetActive(false);
  for (const Handle<Image>& image : {_iconImage, _iconHolderImage}) {
    if (image) {
      image->Owner().SetActive(false);
    }
  }
  Owner().SetActive(false);
}

// The arguments are shared and can outlive the billboard, for instance in the worker that opened
// it, so the subscription has to go before this object does.
void SliderBillboardWithIcon::OnDestroy() {
  if (_sliderArgs) {
    _sliderArgs->OnValueChanged.Unsubscribe(this);
  }
}

void BillboardTypePair::Describe(Type<BillboardTypePair>& type) {
  type.Field("BillboardType", &BillboardTypePair::BillboardType).Field("Billboard", &BillboardTypePair::Billboard);
  type.Field("IsActiveOnDefault", &BillboardTypePair::IsActiveOnDefault);
}
HG_REGISTER(BillboardTypePair)

void BillboardManager::Describe(Type<BillboardManager>& type) {
  using Self = BillboardManager;
  type.Field("billboards", &Self::_billboards).Field("canvas", &Self::_canvas);
  type.Field("headOffset", &Self::_headOffset).Field("defaultBillboardArgs", &Self::_defaultBillboardArgs);
}
HG_REGISTER(BillboardManager, Component)

void BillboardManager::OnStart() {
  // The controller is expected on the manager's own object. Without one the default billboards
  // still open and the canvas still turns, but it does not follow a head.
  _npcController = Owner().GetComponent<NPCController>();
  OpenDefaultBillboard();
}

// The canvas keeps above his head and faces the camera. It follows the head rather than hanging from it, since a
// stranger's body goes back to its pool when he leaves.
void BillboardManager::OnLateUpdate() {
  if (!_canvas) {
    return;
  }
  // The model is asked for again in every update and never stored, as the body can change or be
  // absent. With no model or no head bone the canvas keeps its last position.
  const NPCModelController* model = _npcController ? _npcController->Model() : nullptr;
  if (model && model->HeadBone) {
    // The offset is added as it stands, not turned with the bone, so a tilted head does not swing
    // the panel sideways. A head at height 1.60 puts the canvas at 1.84 with the default offset.
    _canvas->SetPosition(model->HeadBone->Position() + _headOffset);
  }
  if (const Handle<Camera> camera = Camera::Main()) {
    // Copying the camera's rotation keeps the panel parallel to the view, rather than aiming it at
    // the camera's position.
    _canvas->SetRotation(camera->Owner().Rotation());
  }
}

// A pair whose billboard is not set is passed over, so a later pair of the same kind can still
// answer. Null means none was found, and the callers then do nothing and log nothing.
BaseBillboard* BillboardManager::Find(BillboardType type) const {
  for (const BillboardTypePair& pair : _billboards) {
    if (pair.BillboardType == type && pair.Billboard) {
      return pair.Billboard.Get();
    }
  }
  return nullptr;
}

// The arguments are passed on unchecked; the billboard itself rejects those of the wrong kind.
void BillboardManager::OpenBillboard(BillboardType type, const std::shared_ptr<IBillboardArgs>& args) {
  if (BaseBillboard* billboard = Find(type)) {
    billboard->Open(args);
  }
}

void BillboardManager::CloseBillboard(BillboardType type) {
  if (BaseBillboard* billboard = Find(type)) {
    billboard->Close();
  }
}

// Opens each pair marked as default, not just the first, and gives them all the same arguments.
// With icon arguments, an icon billboard opens while a slider billboard also marked as default
// logs an error and stays as it was.
void BillboardManager::OpenDefaultBillboard() {
  for (const BillboardTypePair& pair : _billboards) {
    if (pair.IsActiveOnDefault && pair.Billboard) {
      pair.Billboard->Open(_defaultBillboardArgs);
    }
  }
}

void NPCBillboardOpener::Describe(Type<NPCBillboardOpener>& type) {
  type.Field("billboardType", &NPCBillboardOpener::_billboardType);
  type.Field("billboardArgs", &NPCBillboardOpener::_billboardArgs);
  type.Method("OnStationActivate", &NPCBillboardOpener::OnStationActivate);
}
HG_REGISTER(NPCBillboardOpener, Component)

void NPCBillboardOpener::OnStationActivate() {
  // Goes up to the station and then down again to its NPC, so this component may sit anywhere
  // below the station. If there is no station above, the search logs it and nothing opens.
  if (const auto found = FindStationBillboards(Owner().GetComponentInParent<NPCStation>(), true)) {
    found->billboards->OpenBillboard(_billboardType, _billboardArgs);
  }
}

void ShowBillboardWorker::Describe(Type<ShowBillboardWorker>& type) {
  type.Field("billboardType", &ShowBillboardWorker::_billboardType);
  type.Field("billboardArgs", &ShowBillboardWorker::_billboardArgs);
  type.Field("interactedNPCStation", &ShowBillboardWorker::_interactedNPCStation);
}
HG_REGISTER(ShowBillboardWorker, Component, IStateWorker)

void ShowBillboardWorker::Work(IPlayerController* /*player*/, IInteractionToWorker* /*interactionState*/) {
  if (const auto found = FindStationBillboards(_interactedNPCStation, true)) {
    found->billboards->OpenBillboard(_billboardType, _billboardArgs);
  }
}

void ShowSliderBillboardWorker::Describe(Type<ShowSliderBillboardWorker>& type) {
  type.Field("sliderArgs", &ShowSliderBillboardWorker::_sliderArgs);
  type.Field("interactedNPCStation", &ShowSliderBillboardWorker::_interactedNPCStation);
  type.Method("Refresh", &ShowSliderBillboardWorker::Refresh);
}
HG_REGISTER(ShowSliderBillboardWorker, Component, IStateWorker)

void ShowSliderBillboardWorker::Work(IPlayerController* /*player*/, IInteractionToWorker* /*interactionState*/) {
  // Asking for the record is what makes reading the score through npc valid on the next line.
  if (const auto found = FindStationBillboards(_interactedNPCStation, true)) {
    // Set before opening, since Open reads Value once to place the bar.
    _sliderArgs->Value = found->npc->GetNPCData().SocialData.SocialScore;
    found->billboards->OpenBillboard(BillboardType::SliderWithIcon, _sliderArgs);
  }
}

// Does its own search, so that a missing station, NPC or record is passed over without an error.
// When the standing goes from 40 to 45, Value becomes 45 and the event carries 45 to a billboard
// opened with these arguments; if none is listening, just Value changes and the next opening shows
// it.
void ShowSliderBillboardWorker::Refresh() {
  const Handle<NPCController> npc =
      _interactedNPCStation ? _interactedNPCStation->Owner().GetComponentInChildren<NPCController>() : nullptr;
  if (npc && npc->NpcData()) {
    _sliderArgs->Value = npc->GetNPCData().SocialData.SocialScore;
    _sliderArgs->OnValueChanged.Raise(_sliderArgs->Value);
  }
}

void CloseNpcBillboardWorker::Describe(Type<CloseNpcBillboardWorker>& type) {
  type.Field("interactedNPCStation", &CloseNpcBillboardWorker::_interactedNPCStation);
  type.Field("billboardType", &CloseNpcBillboardWorker::_billboardType);
}
HG_REGISTER(CloseNpcBillboardWorker, Component, IStateWorker)

void CloseNpcBillboardWorker::Work(IPlayerController* /*player*/, IInteractionToWorker* /*interactionState*/) {
  // Closing needs no record, so a panel can still be taken down after the NPC or his data has
  // gone. The npc in this result may be null and is not used.
  if (const auto found = FindStationBillboards(_interactedNPCStation, false)) {
    found->billboards->CloseBillboard(_billboardType);
  }
}

void RelationshipFeedbackHandler::Describe(Type<RelationshipFeedbackHandler>& type) {
  using Self = RelationshipFeedbackHandler;
  type.Field("changeAmountText", &Self::_changeAmountText)
      .Field("relationshipAmountText", &Self::_relationshipAmountText);
  type.Field("defaultPosition", &Self::_defaultPosition).Field("npcController", &Self::_npcController);
}
HG_REGISTER(RelationshipFeedbackHandler, Component)

void RelationshipFeedbackHandler::OnEnable() {
  // Shows the present standing as soon as the labels are enabled, before any change is reported.
  // If the record is not there yet, the text is left alone.
  if (_relationshipAmountText && _npcController && _npcController->NpcData()) {
    _relationshipAmountText->SetText(ToText(_npcController->GetNPCData().SocialData.SocialScore));
  }
}

// Writes both texts first, then restarts the rise of the change label. The standing label is
// switched on here and is not hidden again by the animation.
void RelationshipFeedbackHandler::UpdateRelationshipFeedback(float changeAmount, float relationshipAmount) {
  if (_changeAmountText) {
    _changeAmountText->SetText("+" + ToText(changeAmount));
  }
  if (_relationshipAmountText) {
    _relationshipAmountText->SetText(ToText(relationshipAmount));
    _relationshipAmountText->Owner().SetActive(true);
  }
  // The running tween must stop before the label is put back, or it would go on moving it. A
  // second gain halfway through a rise therefore starts again from the default position.
  _animationSequence.Kill();
  ResetRelationshipText();
  // At 100 or above the standing is still updated, but the change label stays hidden, as the reset
  // has just left it. A gain from 95 to 97 rises over the head; one from 98 to 100 does not.
  if (relationshipAmount >= 100 || !_changeAmountText) {
    return;
  }
  GameObject& label = _changeAmountText->Owner();
  label.SetActive(true);
  // The completion callback captures this component, so the tween is linked to it and should not
  // outlast it.
  _animationSequence = TweenLocalMove(label, _defaultPosition + Vec3(0, kFeedbackRise, 0), kFeedbackSeconds)
                           .SetEase(Ease::Linear)
                           .SetLink(this)
                           .OnComplete([this] { ResetRelationshipText(); });
}

// Hides the change label and returns it to its starting place; it serves both before a rise and at
// its end.
void RelationshipFeedbackHandler::ResetRelationshipText() {
  if (_changeAmountText) {
    _changeAmountText->Owner().SetActive(false);
    _changeAmountText->Owner().SetLocalPosition(_defaultPosition);
  }
}

namespace {

// The quests' and townspeople's graphs open and close the billboards of the NPCs of this world.
class ShowDefaultBillboardTask final : public ActionTask {
 public:
  static void Describe(Type<ShowDefaultBillboardTask>& type) { type.Field("NpcID", &ShowDefaultBillboardTask::_npcId); }

 private:
  void OnExecute() override {
    const Handle<NPCWorldGenerator> world = Service<IPeopleWorld>()->GetCurrentNpcWorldGenerator();
    const std::string id = Get(_npcId);
    // With no current world the loop runs over an empty list. The conditional yields a vector of
    // its own that lives until the loop ends.
    for (const Handle<NPCController>& npc : world ? world->Npcs() : std::vector<Handle<NPCController>>{}) {
      if (npc && npc->NpcData() && npc->GetNPCData().Id == id) {
        if (const Handle<BillboardManager> billboards = npc->Owner().GetComponent<BillboardManager>()) {
          billboards->OpenDefaultBillboard();
        }
        // The search stops at the first NPC with this id, even if he has no manager.
        break;
      }
    }
    // Reached on every path, so the graph goes on when the world, the NPC or his manager is
    // missing.
    End();
  }

  Param<std::string> _npcId;
};
HG_REGISTER(ShowDefaultBillboardTask, ActionTask)

class HideBillboardTask final : public ActionTask {
 public:
  static void Describe(Type<HideBillboardTask>& type) {
    type.Field("StationID", &HideBillboardTask::_stationId).Field("BillboardType", &HideBillboardTask::_type);
  }

 private:
  // Searches by station id, not by NPC id, and needs no NPC record. As in the task above, the
  // first match ends the search and the task ends whether or not a panel was closed.
  void OnExecute() override {
    const Handle<NPCWorldGenerator> world = Service<IPeopleWorld>()->GetCurrentNpcWorldGenerator();
    const std::string id = Get(_stationId);
    for (const Handle<NPCStation>& station : world ? world->NpcStations() : std::vector<Handle<NPCStation>>{}) {
      if (station && station->Data().Id == id) {
        if (const auto billboards = station->Owner().GetComponentInChildren<BillboardManager>()) {
          billboards->CloseBillboard(_type);
        }
        break;
      }
    }
    End();
  }

  Param<std::string> _stationId;
  // A plain value set with the task, unlike the station id, which is resolved each time the task
  // executes.
  BillboardType _type = BillboardType::SliderWithIcon;
};
HG_REGISTER(HideBillboardTask, ActionTask)

class PutFloatingTextTask final : public ActionTask {
 public:
  static void Describe(Type<PutFloatingTextTask>& type) {
    type.Field("localizationKey", &PutFloatingTextTask::_localizationKey);
  }

 private:
  void OnExecute() override {
    // The key is translated when the task executes, so the text follows the language in force at
    // that moment. The task then ends at once, without waiting for the toast to fade.
    ShowToast(Translate(Get(_localizationKey)));
    End();
  }

  Param<std::string> _localizationKey;
};
HG_REGISTER(PutFloatingTextTask, ActionTask)

}  // namespace
}  // namespace hg
