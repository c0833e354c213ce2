#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/scene/component.h"
#include "game/core/services.h"
#include "game/world/input/input_manager.h"

namespace hg {

class Image;
class KeyUIRefresher;
class Sprite;

struct KeyUIMap {
  static void Describe(Type<KeyUIMap>& type);

  InputScheme device = InputScheme::KeyboardMouse;
  OrderedMap<std::string, std::shared_ptr<Sprite>> keyUIs;  // By a binding's display text, or a fixed key name.
};

class KeyUILibraryData final : public Asset {
 public:
  static void Describe(Type<KeyUILibraryData>& type);

  std::vector<KeyUIMap> UIMaps;
  std::shared_ptr<Sprite> NonexistKey;
};

// The pictures of keys and buttons, for the device the player used last.
class IKeyUILibrary {
 public:
  virtual ~IKeyUILibrary() = default;

  // These answer null when there is no picture.
  virtual std::shared_ptr<Sprite> GetImageWithAction(std::string_view map, std::string_view action) const = 0;
  virtual std::shared_ptr<Sprite> GetImageWithKey(const std::optional<std::string>& key) const = 0;
  virtual void OnDeviceChange(InputScheme scheme) = 0;
  virtual void SetDevice(InputScheme scheme) = 0;
  virtual void Subscribe(KeyUIRefresher& refresher) = 0;
  virtual void UpdateUIs() = 0;
};

class KeyUILibrary final : public Object, public IKeyUILibrary, public IManager {
 public:
  void Initialize() override;

  std::shared_ptr<Sprite> GetImageWithAction(std::string_view map, std::string_view action) const override;
  std::shared_ptr<Sprite> GetImageWithKey(const std::optional<std::string>& key) const override;
  void OnDeviceChange(InputScheme scheme) override;
  void SetDevice(InputScheme scheme) override;
  void Subscribe(KeyUIRefresher& refresher) override;
  void UpdateUIs() override { _redraw.Raise(); }

 private:
  std::shared_ptr<Sprite> FindImage(const std::string& key, InputScheme scheme) const;

  Event<> _redraw;
  InputScheme _currDevice = InputScheme::KeyboardMouse;
  std::shared_ptr<KeyUILibraryData> _data;
};

// Keeps an image showing the key of an action, or a fixed key.
class KeyUIRefresher final : public Component {
 public:
  static void Describe(Type<KeyUIRefresher>& type);

  void Init();
  // An action of any map, the Player map asked first, then UI; or of one map, as "Minigame.Action".
  void SetAction(std::string action);
  void SetKey(std::optional<std::string> key);
  void UpdateUI();

 private:
  void OnStart() override { Init(); }

  std::string _action;
  std::optional<std::string> _key = "";
  Handle<Image> _image;  // By default the one on this object.
};

// Tells the key prompts which device the player has picked up.
class DeviceInputListener final : public Component {
 public:
  static void Describe(Type<DeviceInputListener>& type);

  void Initialize();
  void SetDeviceMouseKeyboard();
  void SetDeviceGamepad();

 private:
  void OnUpdate() override;

  Handle<IKeyUILibrary> _keyUILibrary;
};

}  // namespace hg
