/*
 * Finds the picture of a key or button for the device in use and redraws the images that show one.
 * DeviceInputListener asks for the last used device on each update and reports it to the library,
 * which passes on only a changed scheme. That raises the redraw event, and each subscribed
 * KeyUIRefresher then asks the library again, first by action and then by fixed key.
 */
#include "game/world/input/key_prompts.h"

#include "engine/assets/assets.h"
#include "engine/input/input_devices.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"

namespace hg {

void KeyUIMap::Describe(Type<KeyUIMap>& type) {
  type.Field("device", &KeyUIMap::device).Field("keyUIs", &KeyUIMap::keyUIs);
}

void KeyUILibraryData::Describe(Type<KeyUILibraryData>& type) {
  type.Field("uiMaps", &KeyUILibraryData::UIMaps).Field("nonexistKey", &KeyUILibraryData::NonexistKey);
}
HG_REGISTER(KeyUILibraryData, Asset)

void KeyUILibrary::Initialize() {
  _data = Load<KeyUILibraryData>("KeyUIMaps");
  GameObject::Create("DeviceInputListener")->AddComponent<DeviceInputListener>()->Initialize();
}

std::shared_ptr<Sprite> KeyUILibrary::GetImageWithAction(std::string_view map, std::string_view action) const {
  const auto input = FindService<IInputManager>();
  if (!input) {
    return nullptr;
  }
  // Some shortcuts have a key but no gamepad button.
  const InputScheme scheme =
      input->GetBinding(map, action, _currDevice).empty() ? InputScheme::KeyboardMouse : _currDevice;
  // The scheme goes along with the binding, so a keyboard fallback is also looked up among the
  // keyboard pictures while a gamepad is in use.
  return FindImage(input->GetBinding(map, action, scheme), scheme);
}

std::shared_ptr<Sprite> KeyUILibrary::GetImageWithKey(const std::optional<std::string>& key) const {
  // Only an absent key gets the NonexistKey picture; a key that is set but has no picture answers
  // null.
  if (!key) {
    return _data ? _data->NonexistKey : nullptr;
  }
  return FindImage(*key, _currDevice);
}

std::shared_ptr<Sprite> KeyUILibrary::FindImage(const std::string& key, InputScheme scheme) const {
  if (!_data) {
    return nullptr;
  }
  for (const KeyUIMap& map : _data->UIMaps) {
    // Several maps may serve the same device: the search goes on past a map that lacks the key,
    // and the first match in list order wins.
    if (const auto* picture = map.keyUIs.Find(key); picture && map.device == scheme) {
      return *picture;
    }
  }
  return nullptr;
}

void KeyUILibrary::OnDeviceChange(InputScheme scheme) {
  // The listener reports on every update, so without this test all prompts would be redrawn each
  // frame. SetDevice itself redraws even for the same scheme.
  if (scheme != _currDevice) {
    SetDevice(scheme);
  }
}

void KeyUILibrary::SetDevice(InputScheme scheme) {
  _currDevice = scheme;
  UpdateUIs();
}

void KeyUILibrary::Subscribe(KeyUIRefresher& refresher) {
  // Init can run more than once, from OnStart and from a caller; dropping the old subscription
  // first keeps it to one redraw per event.
  _redraw.Unsubscribe(&refresher);
  _redraw.Subscribe(&refresher, &KeyUIRefresher::UpdateUI);
}

void KeyUIRefresher::Describe(Type<KeyUIRefresher>& type) {
  type.Field("action", &KeyUIRefresher::_action).Field("key", &KeyUIRefresher::_key);
  type.Field("image", &KeyUIRefresher::_image);
  type.Method("Init", &KeyUIRefresher::Init).Method("SetAction", &KeyUIRefresher::SetAction);
}
HG_REGISTER(KeyUIRefresher, Component)

void KeyUIRefresher::Init() {
  if (const auto library = FindService<IKeyUILibrary>()) {
    library->Subscribe(*this);
  }
  UpdateUI();
}

void KeyUIRefresher::SetAction(std::string action) {
  _action = std::move(action);
  UpdateUI();
}

void KeyUIRefresher::SetKey(std::optional<std::string> key) {
  _key = std::move(key);
  UpdateUI();
}

void KeyUIRefresher::UpdateUI() {
  const auto library = FindService<IKeyUILibrary>();
  if (!library) {
    return;
  }
  std::shared_ptr<Sprite> picture;
  // "Minigame.Action" is split at the first dot into the map "Minigame" and the action "Action". A
  // name without a dot leaves the picture null for the loop below.
  if (const size_t dot = _action.find('.'); dot != std::string::npos) {
    picture = library->GetImageWithAction(std::string_view(_action).substr(0, dot), _action.substr(dot + 1));
  }
  for (const char* map : {ActionMaps::kPlayerActionMap, ActionMaps::kUIActionMap, ActionMaps::kShortcutActionMap,
                          ActionMaps::kMinigameActionMap, ActionMaps::kGeneralShortcutActionMap}) {
    // A picture once found is kept, so the order of the maps decides when two of them have an
    // action of the same name.
    picture = picture ? picture : library->GetImageWithAction(map, _action);
  }
  (_image ? _image : GetComponent<Image>())->SetSprite(picture ? picture : library->GetImageWithKey(_key));
}

void DeviceInputListener::Describe(Type<DeviceInputListener>& type) {
  type.Method("Initialize", &DeviceInputListener::Initialize);
  type.Method("SetDeviceMouseKeyboard", &DeviceInputListener::SetDeviceMouseKeyboard);
  type.Method("SetDeviceGamepad", &DeviceInputListener::SetDeviceGamepad);
}
HG_REGISTER(DeviceInputListener, Component)

void DeviceInputListener::Initialize() {
  KeepAcrossScenes(Owner());
  _keyUILibrary = Service<IKeyUILibrary>();
}

void DeviceInputListener::SetDeviceMouseKeyboard() {
  _keyUILibrary->OnDeviceChange(InputScheme::KeyboardMouse);
}

void DeviceInputListener::SetDeviceGamepad() {
  _keyUILibrary->OnDeviceChange(InputScheme::Gamepad);
}

void DeviceInputListener::OnUpdate() {
  if (!_keyUILibrary) {
    return;
  }
  // The devices are asked directly: the detector actions are off on every screen without the Player map, and
  // they miss the mouse.
  if (Use<InputDevices>().LastUsedDevice() == DeviceKind::Gamepad) {
    SetDeviceGamepad();
  } else {
    SetDeviceMouseKeyboard();
  }
}

}  // namespace hg
