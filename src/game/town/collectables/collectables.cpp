/*
 * Takes a collectable from its station to the player's stash. The station holds the player and
 * starts the item's show; the end of the show opens a panel, whose button leads to
 * OnCollectClicked. That raises OnCollected, on which the station lets the player go, and then
 * adds the item to the stash while the card flies off and is destroyed. Collectables whose item is
 * already in the stash are switched off by an initializer when the scene starts.
 */
#include "game/town/collectables/collectables.h"

#include "engine/base/context.h"
#include "engine/base/text.h"
#include "engine/localization/localization.h"
#include "engine/physics/collider.h"
#include "engine/reflect/type.h"
#include "engine/render/particle_system.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/economy/items/inventory.h"
#include "game/economy/items/item_data.h"
#include "game/ui/ui_manager.h"
#include "game/world/audio/audio_manager.h"
#include "game/world/camera/camera_manager.h"
#include "game/world/player/player_interface.h"

namespace hg {
namespace {

// Used for three steps in a row, the flight, the turn towards the camera and the title, so the
// show takes 1.5 seconds with a title and 1 without.
constexpr float kFlyIn = 0.5f;
constexpr float kFlyAway = 0.5f;
constexpr float kTitleOut = 0.25f;

GameObject& CameraObject() {
  return MainCamera().Cam().Owner();
}

}  // namespace

void CollectableItem::Describe(Type<CollectableItem>& type) {
  type.Field("itemName", &CollectableItem::_itemName);
}
HG_REGISTER(CollectableItem, WorldItemTemplate)

std::shared_ptr<ItemData> CollectableItem::Item() const {
  return ItemCatalogue().Get(_itemName);
}

void CollectableItem::Initialize() {
  // A name that yields no item leaves the collectable visible.
  const std::shared_ptr<ItemData> item = Item();
  if (item && PlayerStash().Exists(item->Guid)) {
    Owner().SetActive(false);
  }
}

void CollectableCard::Describe(Type<CollectableCard>& type) {
  type.Field("finalRotationOffset", &CollectableCard::_finalRotationOffset).Field("force", &CollectableCard::_force);
  type.Field("title", &CollectableCard::_title).Field("particle", &CollectableCard::_particle);
  type.Field("trail", &CollectableCard::_trail).Field("picture", &CollectableCard::_picture);
  type.Field("unlockedSprite", &CollectableCard::_unlockedSprite)
      .Field("lockedSprite", &CollectableCard::_lockedSprite);
  type.Method("AddForce", &CollectableCard::AddForce).Method("OnCollectClicked", &CollectableCard::OnCollectClicked);
}
HG_REGISTER(CollectableCard, CollectableItem)

void CollectableCard::OnCreate() {
  // The face shows the found card's picture, which the item's own card, its world template, holds.
  const std::shared_ptr<ItemData> item = Item();
  // Null when there is no item or when its template holds no pictures; the face then keeps the
  // sprite it was set up with.
  const auto* itemCard = item ? dynamic_cast<const ICollectablePictures*>(item->WorldItemPrefab.Get()) : nullptr;
  if (_picture && itemCard) {
    _picture->SetSprite(itemCard->UnlockedSprite());
  }
  if (!_title) {
    return;
  }
  // Must be read before the position is zeroed below, since the show later moves the title back to
  // this place.
  _titleStart = _title->Owner().LocalPosition();
  ShowTitle(true);
  // Until the show brings it out, the title waits at its parent's origin with no size and so
  // cannot be seen.
  _title->Owner().SetLocalPosition(Vec3(0));
  _title->Owner().SetLocalScale(Vec3(0));
  Use<Localization>().LanguageChanged.Subscribe(this, [this] { ShowTitle(false); });
}

void CollectableCard::OnDestroy() {
  // The callbacks of the show capture this card, and both sequences move its object, so neither
  // may run on after it is gone.
  _collection.Kill();
  _hover.Kill();
}

// Needs _title to be set; OnCreate calls it, and subscribes it to language changes, only after
// checking that. Without an item the raw item name is shown.
void CollectableCard::ShowTitle(bool upperCase) {
  const std::shared_ptr<ItemData> item = Item();
  const std::string name = item ? item->LocalizedDisplayName() : _itemName;
  _title->SetText(upperCase ? ToUpper(name) : name);
}

void CollectableCard::PlayCollectionAnimation() {
  GameObject& card = Owner();
  const GameObject& cam = CameraObject();
  if (_trail) {
    _trail->SetActive(true);
  }
  // A point just in front of the camera and slightly above its axis. The pose is read once, so the
  // card flies to a fixed spot and would not follow a camera that moved during the show.
  const Vec3 target = cam.Position() + cam.Forward() * 0.25f + cam.Up() * 0.05f;
  // Its picture is on its back (-z), so that faces him when its forward axis points away.
  const Quat finalRotation = LookRotation(target - cam.Position()) * Euler(_finalRotationOffset);
  TweenScale(&card, 1.7f, 1).SetEase(Ease::Linear);
  _collection = Sequence(this);
  _collection.Append(TweenMove(&card, target, kFlyIn));
  // Joined to the flight, so both run together: 1080 degrees are three full turns about y, which
  // end at the angle the card started from. Only then does the next step turn it to its final
  // rotation.
  _collection.Join(
      TweenRotate(&card, card.EulerAngles() + Vec3(0, 1080, 0), kFlyIn, Turn::Beyond360).SetEase(Ease::Linear));
  _collection.Append(TweenRotate(&card, finalRotation, kFlyIn).SetEase(Ease::OutSine));
  _collection.AppendCallback([this] {
    if (_particle) {
      _particle->Play();
    }
    if (_trail) {
      _trail->SetActive(false);
    }
  });
  if (_title) {
    _collection.Append(TweenLocalMove(&_title->Owner(), _titleStart, kFlyIn));
    _collection.Join(TweenScale(&_title->Owner(), 1.0f, kFlyIn));
  }
  // The hover starts only here because it moves the same object as the flight and takes the place
  // where the flight ended as its resting point.
  _collection.OnComplete([this] {
    if (const Handle<CollectablePanel> panel = UI().GetElement<CollectablePanel>(UIIDs::kCollectablePanel)) {
      panel->ApplyData(Bind(this, &CollectableCard::OnCollectClicked));
      panel->Show();
    }
    StartHovering();
  });
}

void CollectableCard::StartHovering() {
  GameObject& card = Owner();
  // The loop swings between this point and one 0.01 up and 0.01 forward, one second each way, and
  // repeats until the sequence is killed.
  const Vec3 rest = card.Position();
  const Vec3 lifted = rest + card.Up() * 0.01f + card.Forward() * 0.01f;
  _hover = Sequence(this);
  _hover.Append(TweenMove(&card, lifted, 1).SetEase(Ease::InOutSine));
  _hover.Append(TweenMove(&card, rest, 1).SetEase(Ease::InOutSine));
  _hover.SetLoops(-1);
}

void CollectableCard::OnCollectClicked() {
  // Both are stopped first, or they would go on moving the card against the fly-away below.
  _hover.Kill();
  _collection.Kill();
  if (!_title) {
    LogError("No title text");
    return;
  }
  GameObject& card = Owner();
  // The view goes back to him at once, as the station lets him go. Riding with the camera, the card leaves the screen
  // it was shown on, below the view, instead of hanging in the room over the returning HUD.
  card.SetParent(&CameraObject());
  // The title shrinks back for 0.25 seconds, then the card drops and shrinks for 0.5, so the
  // object is destroyed about 0.75 seconds after the click. The card's target is local to the
  // camera, which is why the parent is set before this.
  Sequence away(this);
  away.Append(TweenLocalMove(&_title->Owner(), Vec3(0), kTitleOut).SetEase(Ease::InBack));
  away.Join(TweenScale(&_title->Owner(), 0.0f, kTitleOut));
  away.Append(TweenLocalMove(&card, Vec3(0, -1, 0), kFlyAway).SetEase(Ease::InBack));
  away.Join(TweenScale(&card, 0.0f, kFlyAway));
  away.OnComplete([this] { Destroy(&Owner()); });
  // The card is his before it has flown away.
  OnCollected.Raise();
  // Listeners of OnCollected have already run at this point, so they cannot count on finding the
  // item in the stash.
  if (const std::shared_ptr<ItemData> item = Item()) {
    PlayerStash().Add(item->Guid);
  }
}

void CollectableCard::AddForce() {
  // With a force of 1 the card slides 0.1 units in 0.3 seconds; a negative force pulls it
  // backwards.
  TweenMove(&Owner(), Owner().Position() + Owner().Forward() * _force * 0.1f, 0.3f).SetEase(Ease::OutQuad);
}

void CollectableInteractable::Describe(Type<CollectableInteractable>& type) {
  type.Field("sound", &CollectableInteractable::_sound).Field("item", &CollectableInteractable::_item);
}
HG_REGISTER(CollectableInteractable, InteractionActionAbstract)

void CollectableInteractable::OnStart() {
  if (_item) {
    _item->OnCollected.Subscribe(this, &CollectableInteractable::EndInteraction);
  }
}

void CollectableInteractable::Interact(IPlayerController* player) {
  // A station that was used before, or that has no item, is left again at once without holding the
  // player.
  if (!_isInteractable || !_item) {
    InteractionActionAbstract::ExitStation();
    return;
  }
  // The colliders of the children go too, so that no part of the station can be hit during the
  // show.
  for (const Handle<Collider>& collider : Owner().GetComponentsInChildren<Collider>()) {
    collider->SetEnabled(false);
  }
  // Nothing in this class sets it back, so a second call takes the early exit above.
  _isInteractable = false;
  PlaySound(_sound);
  // Kept because the end comes later, through OnCollected, which passes no player along.
  _player = player;
  _player->StartInteraction();
  CallEnterWorkers(player);
  _item->UseOnWorld(&Owner());
}

void CollectableInteractable::EndInteraction() {
  _item->OnCollected.Unsubscribe(this);
  if (_player) {
    _player->EndInteraction();
  }
  ExitStation();
}

HG_REGISTER(CollectableInitializer, Component, IWorldSystemToGameWorld)

void CollectableInitializer::Init() {
  // The world's start and the component's own start can both call this. The exchange returns the
  // old value, so the first call sees false and goes on, and later ones see true and leave.
  if (std::exchange(_done, true)) {
    return;
  }
  for (const Handle<CollectableItem>& item : Owner().GetComponentsInChildren<CollectableItem>()) {
    item->Initialize();
  }
}

void CollectablePanel::Describe(Type<CollectablePanel>& type) {
  type.Field("continueButton", &CollectablePanel::_continueButton);
}
HG_REGISTER(CollectablePanel, UIElement)

// The HUD steps aside, so that the card held up before him stands clear of it.
CollectablePanel::CollectablePanel()
    : UIElement(UIIDs::kCollectablePanel, UIType::Panel, {.hidesHud = true, .freesPointer = true}) {}

void CollectablePanel::ApplyData(std::function<void()> continueAction) {
  // Two handlers under one owner: the caller's action and the one that closes the panel. Hide must
  // run before the next ApplyData, or the earlier action would still be subscribed.
  _continueButton->Clicked.Subscribe(this, std::move(continueAction));
  _continueButton->Clicked.Subscribe(this, &CollectablePanel::OnContinueClicked);
}

void CollectablePanel::Hide() {
  // Drops both handlers at once, as they share this owner.
  _continueButton->Clicked.Unsubscribe(this);
  UIElement::Hide();
}

void TextBGScaler::Describe(Type<TextBGScaler>& type) {
  type.Field("text", &TextBGScaler::_text).Field("background", &TextBGScaler::_background);
}
HG_REGISTER(TextBGScaler, Component)

void TextBGScaler::OnLateUpdate() {
  if (_text && _background) {
    // Done in the late update, so that a text changed earlier in the frame is measured at its new
    // width. A text 100 wide gets a plate of 117.
    _background->SetWidth(_text->Width() * 1.17f);
  }
}

}  // namespace hg
