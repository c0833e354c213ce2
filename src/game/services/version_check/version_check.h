#pragma once

#include <optional>
#include <string_view>

#include "game/ui/ui_element.h"

namespace hg {

class Button;
class Text;

// 1 when the installed version is the newer, -1 when it is the older, else 0; none when either is not whole numbers
// joined by dots. A missing part counts as 0.
std::optional<int> CompareVersions(std::string_view installedVersion, std::string_view remoteVersion);

// The update screen. It cannot be closed; its one button opens the game's store page.
class VersionCheckerCanvas final : public UIElement {
 public:
  static void Describe(Type<VersionCheckerCanvas>& type);
  VersionCheckerCanvas();

  void Initialize() override;
  void Show() override { Owner().SetActive(true); }
  void Hide() override { Owner().SetActive(false); }

 private:
  Task<> UpdateButton();

  Handle<Button> _versionUpdateButton;
  bool _isButtonBusy = false;
};

// Shows the update screen when a newer version has been published. It checks once, when the remote configuration is in.
class VersionCheckerManager final : public Object {
 public:
  VersionCheckerManager() { VersionShowCheck().Forget(); }

 private:
  Task<> VersionShowCheck();
};

// Writes the version and the build's number into a label.
class BuildInfoLogger final : public Component {
 public:
  static void Describe(Type<BuildInfoLogger>& type);

 private:
  void OnStart() override;

  Handle<Text> _text;
};

}  // namespace hg
