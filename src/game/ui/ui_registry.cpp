/*
 * Keeps the registry of UI elements and the holds that visible ones have on the game. A request by
 * id looks among scene elements, then main ones, and failing that loads a matching template,
 * instantiates it under a lasting parent and registers its elements. Registration subscribes to
 * each element's Shown and Hidden events, and these drive the list of elements that are up, the
 * holds and the HUD. World signals renew holds after a new world is built, and leaving a game
 * hides the main screens that still hold something. Callbacks can change these lists, so loops
 * that call elements walk copies.
 */
#include "game/ui/ui_registry.h"

#include "engine/assets/assets.h"
#include "engine/base/text.h"
#include "game/core/scenes/scene_loading.h"
#include "game/core/signals.h"
#include "game/world/setup/game_world.h"
#include "game/world/setup/world_setup.h"

namespace hg {

void UIStorageSO::Describe(Type<UIStorageSO>& type) {
  type.Field("folder", &UIStorageSO::_folder);
}
HG_REGISTER(UIStorageSO, Asset)

Handle<GameObject> UIStorageSO::GetFromID(std::string_view id) const {
  Handle<GameObject> original = Find(id);
  if (!original) {
    LogWarning("UIStorageSO: No UI object found with ID '{}'.", id);
  }
  return original;
}

bool UIStorageSO::Holds(std::string_view id) const {
  return static_cast<bool>(Find(id));
}

// The id reported by the element on the template's root decides the match; the file name affects
// only the order of the search. A template under an unrelated name is therefore still found, after
// those before it have been loaded.
Handle<GameObject> UIStorageSO::Find(std::string_view id) const {
  std::vector<const ContentFile*> files = Use<Assets>().Files("templates");
  // The added slash keeps out folders that merely begin alike: with the folder "ui", "ui/shop"
  // stays and "ui_old/shop" goes.
  std::erase_if(files, [this](const ContentFile* file) { return !file->path.starts_with(_folder + "/"); });
  if (files.empty()) {
    LogError("UIStorageSO: MainUiObjects is null or empty.");
    return nullptr;
  }

  // The file that is named after the id is tried first, which usually spares reading the others.
  const std::string plainId = ReplaceAll(id, "_", "");
  // For the id TimeSkipUIPanel, a file stem time_skip_ui_panel loses its underscores and matches
  // without regard to case, so it moves to the front. The other files keep their order.
  std::ranges::stable_partition(files, [&plainId](const ContentFile* file) {
    return EqualsIgnoreCase(ReplaceAll(std::filesystem::path(file->location).stem().string(), "_", ""), plainId);
  });
  for (const ContentFile* file : files) {
    Handle<GameObject> original;
    Guarded([&] { original = LoadTemplate(file->path); });
    // A template that yields nothing is logged and passed over, so the remaining files still get
    // their turn.
    if (!original) {
      LogWarning("UIStorageSO: Found a null UI object in MainUiObjects.");
    } else if (const auto element = original->GetComponent<IUIElement>(); element && element->UIID() == id) {
      return original;
    }
  }
  return nullptr;
}

void UIManager::Initialize() {
  Signals().SubscribeTo<Signal::World::ConstructStarted>(this, &UIManager::NoteScreensUnderNewWorld);
  Signals().SubscribeTo<Signal::World::Constructed>(this, &UIManager::OnSetupChange);
  Signals().SubscribeTo<OnExitedGame>(this, &UIManager::HideHoldingScreens);
  SceneEvents().SceneUnloaded.Subscribe(this, &UIManager::UnregisterUIsWithOwner);
}

void UIManager::Dispose() {
  // The list is emptied before the holds are released and the parent is destroyed, so an element
  // that asks for its needs to be released on the way down finds no entry.
  for (HeldNeeds& held : std::exchange(_held, {})) {
    held.hold->Release();
  }
  SceneEvents().SceneUnloaded.Unsubscribe(this);
  Destroy(std::exchange(_uiParent, nullptr));
  Signals().UnsubscribeFrom<Signal::World::ConstructStarted>(this);
  Signals().UnsubscribeFrom<Signal::World::Constructed>(this);
  Signals().UnsubscribeFrom<OnExitedGame>(this);
}

Handle<IUIElement> UIManager::GetElement(std::string_view ui) {
  // A main screen is made from its template the first time it is asked for; that first lookup warns too, as the
  // manager's lookup always does.
  const UIElementData* entry = Lookup(ui);
  if (!entry) {
    const Handle<GameObject> original = LoadRequired<UIStorageSO>(UIStorageSO::kPath)->GetFromID(ui);
    if (!original) {
      LogError("UI with ID {} not found in UI Storage!", ui);
      return nullptr;
    }
    CreateUIObject(*original);
    // Creation registers elements through AddUI, so the entry has to be looked up afresh. It stays
    // null if the template's elements did not register this id.
    entry = Lookup(ui);
  }
  return entry ? entry->Element : nullptr;
}

void UIManager::OpenUI(std::string_view ui) {
  const Handle<IUIElement> element = GetElement(ui);
  if (element && element->IsVisible()) {
    LogInfo("{} is already opened! Call CloseUI firts!", ui);
  } else if (element) {
    element->Show();
  }
}

void UIManager::CloseUI(std::string_view ui) {
  if (const Handle<IUIElement> element = GetElement(ui)) {
    element->Hide();
  }
}

void UIManager::SwitchUI(std::string_view ui) {
  if (const Handle<IUIElement> element = GetElement(ui)) {
    // The requested screen has this type as well, so if it was up it is hidden too; otherwise
    // OpenUI would find it visible and only log.
    CleanScreen(element->GetUIType());
    OpenUI(ui);
  }
}

void UIManager::AddUI(IUIElement& uIElement, std::string ownerID, bool destroyWhenUnregistered, bool hideOnRegister) {
  Registry& registry = Trim(ownerID).empty() ? _mainUIs : _sceneUIs;
  // Elements destroyed without RemoveUI leave dead entries behind, which are cleared at the next
  // registration.
  std::erase_if(registry, [](const UIElementData& entry) { return !entry.Element; });
  if (!Find(registry, uIElement.UIID())) {
    registry.push_back({std::string(uIElement.UIID()), std::move(ownerID), &uIElement, destroyWhenUnregistered});
  }
  if (hideOnRegister) {
    uIElement.HideOnRegister();
  } else {
    OnShown(uIElement);
  }
  // Subscribing last keeps the initial hiding from being heard here, even where HideOnRegister
  // raises Hidden, as TutorialMessagePanel's does. An element left showing is reported by the
  // direct call to OnShown instead.
  uIElement.Shown.Subscribe(this, &UIManager::OnShown);
  uIElement.Hidden.Subscribe(this, &UIManager::OnHidden);
}

void UIManager::RemoveUI(std::string_view uIID) {
  const UIElementData* found = Lookup(uIID);
  if (!found) {
    return;
  }
  // A copy, because the erase below invalidates the pointer into the registry.
  const UIElementData entry = *found;
  // Scene entries come first here as they do in Lookup, so the pointer belongs to the chosen
  // vector and the subtraction gives its index.
  Registry& registry = Find(_sceneUIs, uIID) ? _sceneUIs : _mainUIs;
  registry.erase(registry.begin() + (found - registry.data()));
  // Removal does not call Hide, so the bookkeeping is done directly, and before DestroyUI can take
  // the element away.
  OnHidden(*entry.Element);
  entry.Element->Shown.Unsubscribe(this);
  entry.Element->Hidden.Unsubscribe(this);
  if (entry.DestroyOnUnregister) {
    entry.Element->DestroyUI();
  }
}

void UIManager::CleanScreen(UIType type) {
  // Hiding an element removes it from _activeUIs through OnHidden, hence the copy. The latest
  // shown goes first.
  const std::vector<Handle<IUIElement>> up = _activeUIs;
  for (auto element = up.rbegin(); element != up.rend(); ++element) {
    if (*element && (*element)->GetUIType() == type) {
      (*element)->Hide();
    }
  }
}

bool UIManager::IsElementPresent(std::string_view uiID) const {
  return Find(_sceneUIs, uiID) || Find(_mainUIs, uiID);
}

const UIManager::UIElementData* UIManager::Find(const Registry& registry, std::string_view id) {
  const auto found =
      std::ranges::find_if(registry, [id](const UIElementData& entry) { return entry.Element && entry.Id == id; });
  return found == registry.end() ? nullptr : &*found;
}

const UIManager::UIElementData* UIManager::Registered(std::string_view id) const {
  for (const Registry* registry : {&_sceneUIs, &_mainUIs}) {
    if (const UIElementData* entry = Find(*registry, id)) {
      return entry;
    }
  }
  return nullptr;
}

const UIManager::UIElementData* UIManager::Lookup(std::string_view id) const {
  const UIElementData* entry = Registered(id);
  if (!entry) {
    LogWarning("{} is not registered!", id);
  }
  return entry;
}

GameObject& UIManager::Parent() {
  if (!_uiParent) {
    _uiParent = GameObject::Create("UI Parent");
    // Main screens hang below this object, so it must outlive scene changes for them to do so.
    KeepAcrossScenes(*_uiParent);
  }
  return *_uiParent;
}

void UIManager::CreateUIObject(const GameObject& original) {
  const Handle<GameObject> object = Instantiate(&original, &Parent());
  for (const Handle<IUIElement>& element : object->GetComponentsInChildren<IUIElement>()) {
    // A template may carry several elements; the blank owner makes each a main one, and the first
    // flag has RemoveUI destroy it.
    AddUI(*element, "", true, true);
    element->Initialize();
  }
}

void UIManager::UnregisterUIsWithOwner(const std::string& sceneName) {
  // RemoveUI erases from _sceneUIs, so the loop runs over a copy, last registered first.
  const Registry entries = _sceneUIs;
  for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
    if (entry->Element && entry->OwnerIdentifier == sceneName) {
      RemoveUI(entry->Id);
    }
  }
}

void UIManager::OnShown(IUIElement& element) {
  std::erase(_activeUIs, nullptr);
  // An element shown again while up keeps its place in the order that CleanScreen follows.
  if (std::ranges::find(_activeUIs, &element, &Handle<IUIElement>::Get) == _activeUIs.end()) {
    _activeUIs.push_back(&element);
  }
  TakeNeeds(element);
}

void UIManager::OnHidden(IUIElement& element) {
  std::erase(_activeUIs, &element);
  ReleaseNeeds(element);
}

void UIManager::TakeNeeds(IUIElement& element) {
  // An element that registers without being hidden counts as up, but holds nothing until it is seen.
  const ScreenNeeds& needs = element.Needs();
  // The last test matters because the typed OpenUI shows an element even when it is visible, which
  // must not take a second hold.
  if (needs.IsEmpty() || !element.IsVisible() ||
      std::ranges::find(_held, &element, &HeldNeeds::element) != _held.end()) {
    return;
  }
  HeldNeeds& held = _held.emplace_back(&element, std::make_unique<ModalHold>(), needs.hidesHud);
  held.hold->Take(needs);
  UpdateHud();
}

void UIManager::ReleaseNeeds(IUIElement& element) {
  const auto found = std::ranges::find(_held, &element, &HeldNeeds::element);
  if (found == _held.end()) {
    return;
  }
  // The entry leaves the list before the release, so a nested call for the same element finds
  // nothing, and UpdateHud no longer counts it.
  const std::unique_ptr<ModalHold> hold = std::move(found->hold);
  _held.erase(found);
  hold->Release();
  UpdateHud();
}

void UIManager::HideHoldingScreens() {
  // Hiding a screen changes _held, so the screens are gathered first.
  std::vector<Handle<IUIElement>> shown;
  for (const UIElementData& entry : _mainUIs) {
    if (entry.Element && std::ranges::find(_held, entry.Element.Get(), &HeldNeeds::element) != _held.end()) {
      shown.push_back(entry.Element);
    }
  }
  for (const Handle<IUIElement>& screen : shown) {
    if (screen) {
      Guarded([&] { screen->Hide(); });
    }
    // Covers a screen whose Hide did not lead to OnHidden; if it did, this second release finds no
    // entry. The handle is tested again because hiding may have destroyed the screen.
    if (screen) {
      ReleaseNeeds(*screen);
    }
  }
}

// With two screens that both hide the HUD, closing one leaves the other's flag set and the HUD
// stays away; closing the second brings it back.
void UIManager::UpdateHud() {
  // Notifications that fall due while it is away wait in their queue.
  if (std::ranges::any_of(_held, &HeldNeeds::hidesHud)) {
    _hudAwayForScreens.PutAway();
  } else {
    _hudAwayForScreens.BringBack();
  }
}

void UIManager::NoteScreensUnderNewWorld() {
  // Drops whatever an earlier construction noted if it never reached Constructed.
  _upUnderNewWorld.clear();
  for (const HeldNeeds& held : _held) {
    _upUnderNewWorld.push_back(held.element);
  }
}

void UIManager::OnSetupChange() {
  // Those that were shown after them are renewed too, so that each stays over the ones shown before it. By identity,
  // since a renewal may show or hide a screen.
  const std::vector<const IUIElement*> under = std::exchange(_upUnderNewWorld, {});
  // If A and B were noted, A has since been hidden and C shown, then _held is B, C and both are
  // renewed in that order.
  std::vector<const IUIElement*> renewed;
  for (const HeldNeeds& held : _held) {
    if (!renewed.empty() || std::ranges::find(under, held.element) != under.end()) {
      renewed.push_back(held.element);
    }
  }
  for (const IUIElement* element : renewed) {
    // Searched anew each time, since an earlier renewal may have removed the entry; the noted
    // pointer is only compared, never dereferenced.
    if (const auto held = std::ranges::find(_held, element, &HeldNeeds::element); held != _held.end()) {
      held->hold->Renew();
    }
  }
  const Handle<IWorldSetupManager> worlds = Service<IWorldSetupManager>();
  const SetupData* setup = worlds->FindSetup(worlds->CurrMainWorldId());
  // Without a setup there is no mask to pass on, but the holds above have been renewed by then.
  if (!setup) {
    return;
  }
  // Copies, since an element may open another.
  for (const Registry& registry : {_mainUIs, _sceneUIs}) {
    for (const UIElementData& entry : registry) {
      // The copied entry keeps a handle, which may have gone null if an element called earlier
      // destroyed this one.
      if (entry.Element) {
        Guarded([&] { entry.Element->OnSetupChange(setup->setupUIMask); });
      }
    }
  }
}

}  // namespace hg
