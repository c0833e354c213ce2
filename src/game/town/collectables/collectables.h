#pragma once

#include <memory>
#include <string>

#include "engine/tween/tween.h"
#include "game/economy/items/item_templates.h"
#include "game/ui/ui_element.h"
#include "game/world/interaction/interaction.h"
#include "game/world/setup/game_world.h"

namespace hg {

class Button;
class Image;
class ParticleSystem;
class RectTransform;
class Sprite;
class Text;
struct ItemData;

// A collectable placed in a scene, which plays its show when used and then goes into the bag.
class CollectableItem : public WorldItemTemplate {
 public:
  static void Describe(Type<CollectableItem>& type);

  // Hides the collectable when the bag holds its item already.
  virtual void Initialize();
  void UseOnInventory(Object* /*user*/, IInventoryComponent& /*inventory*/) override {}
  void UseOnWorld(Object* /*user*/) override { PlayCollectionAnimation(); }
  void Dispose() override {}
  virtual void PlayCollectionAnimation() = 0;

  Event<> OnCollected;

 protected:
  std::shared_ptr<ItemData> Item() const;

  std::string _itemName;
};

// A card: it flies up before the eyes, spins, turns to him and shows its title; on continue it flies away into the bag.
// As the world template of its item it holds the card's two pictures, the found card and the card still to find, for
// the collection and for the face of the card in the scene.
class CollectableCard final : public CollectableItem, public ICollectablePictures {
 public:
  static void Describe(Type<CollectableCard>& type);

  const std::shared_ptr<Sprite>& UnlockedSprite() const override { return _unlockedSprite; }
  const std::shared_ptr<Sprite>& LockedSprite() const override { return _lockedSprite; }

  void PlayCollectionAnimation() override;
  void OnCollectClicked();
  void StartHovering();
  // For scene events: a push along its forward axis.
  void AddForce();

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void ShowTitle(bool upperCase);

  std::shared_ptr<Sprite> _unlockedSprite;
  std::shared_ptr<Sprite> _lockedSprite;
  // The face, which shows the found card's picture.
  Handle<Image> _picture;
  Vec3 _finalRotationOffset{-10, -16, 0};
  float _force = 1;
  Handle<Text> _title;
  Handle<ParticleSystem> _particle;
  Handle<GameObject> _trail;
  Vec3 _titleStart{0};
  Sequence _collection;
  Sequence _hover;
};

// The station of a collectable: used once a visit, it holds the player while the card shows itself.
class CollectableInteractable final : public InteractionActionAbstract {
 public:
  static void Describe(Type<CollectableInteractable>& type);

  void Interact(IPlayerController* player) override;
  void EndInteraction();
  bool IsInteractable() const { return _isInteractable; }

 private:
  void OnStart() override;

  std::string _sound;
  Handle<CollectableItem> _item;
  bool _isInteractable = true;
};

// Hides the collectables under it that the bag holds already, when the scene's world starts; one that the world does
// not list among its systems does so when it starts itself.
class CollectableInitializer final : public Component, public IWorldSystemToGameWorld {
 public:
  void Init() override;
  void ConstructSystem() override {}
  void DeconstructSystem() override {}

 private:
  void OnStart() override { Init(); }

  bool _done = false;
};

// Asks him to go on once the card has shown itself.
class CollectablePanel final : public UIElement {
 public:
  static void Describe(Type<CollectablePanel>& type);
  CollectablePanel();

  void ApplyData(std::function<void()> continueAction);
  void Hide() override;
  void OnContinueClicked() { Hide(); }

 private:
  Handle<Button> _continueButton;
};

// Keeps a plate as wide as its text and a little more.
class TextBGScaler final : public Component {
 public:
  static void Describe(Type<TextBGScaler>& type);

 private:
  void OnLateUpdate() override;

  Handle<RectTransform> _text;
  Handle<RectTransform> _background;
};

}  // namespace hg
