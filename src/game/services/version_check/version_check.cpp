/*
 * Compares the running build with the version published in the remote config and opens the version
 * canvas when the build is older. VersionShowCheck does this once, after the config is ready; the
 * canvas then offers a button that leads to the game's store page. A separate component writes the
 * version and build number into a text.
 */
#include "game/services/version_check/version_check.h"

#include <algorithm>

#include "engine/base/build_info.h"
#include "engine/base/context.h"
#include "engine/base/text.h"
#include "engine/localization/localization.h"
#include "engine/online/online_back_ends.h"
#include "engine/reflect/type.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/services/remote_config/remote_config.h"
#include "game/ui/popups/floating_text_canvas.h"
#include "game/ui/ui_manager.h"

namespace hg {
namespace {

constexpr auto kUpdateButtonSpamWait = 1s;

// Without trailing zeros, so that 1.2 and 1.2.0 are the same.
std::optional<std::vector<std::int64_t>> ParseVersion(std::string_view text) {
  std::vector<std::int64_t> numbers;
  for (const std::string& part : Split(text, '.')) {
    const std::optional<std::int64_t> number = ParseInteger(part);
    if (!number) {
      return std::nullopt;
    }
    numbers.push_back(*number);
  }
  // "1.2.0" becomes {1, 2}, while "1.0.2" keeps its inner zero as {1, 0, 2}.
  while (!numbers.empty() && numbers.back() == 0) {
    numbers.pop_back();
  }
  return numbers;
}

// A version that cannot be read must not lock the player out.
bool IsBuildCompatible() {
  const std::string published = RemoteConfig<VersionCheckConfig>().VersionAndroid;
  const std::optional<int> order = CompareVersions(BuildInfo::Version(), published);
  if (!order) {
    LogWarning("[VersionChecker] The published version \"{}\" cannot be read.", published);
  }
  // Without an order the value is 0, which counts as compatible. An equal or newer build passes as
  // well; only -1 fails.
  return order.value_or(0) >= 0;
}

}  // namespace

std::optional<int> CompareVersions(std::string_view installedVersion, std::string_view remoteVersion) {
  const auto installed = ParseVersion(installedVersion);
  const auto remote = ParseVersion(remoteVersion);
  if (!installed || !remote) {
    return std::nullopt;
  }
  if (*installed == *remote) {
    return 0;
  }
  // Vectors compare number by number, so 1.10 is newer than 1.9, and a version that merely
  // continues another is the newer: 1.2.1 beats 1.2.
  return *installed > *remote ? 1 : -1;
}

VersionCheckerCanvas::VersionCheckerCanvas() : UIElement(UIIDs::kVersionChecker, UIType::VersionChecker) {}

void VersionCheckerCanvas::Describe(Type<VersionCheckerCanvas>& type) {
  type.Field("versionUpdateButton", &VersionCheckerCanvas::_versionUpdateButton);
}
HG_REGISTER(VersionCheckerCanvas, UIElement)

void VersionCheckerCanvas::Initialize() {
  _versionUpdateButton->Clicked.Subscribe(this, &VersionCheckerCanvas::UpdateButton);
}

Task<> VersionCheckerCanvas::UpdateButton() {
  // Taps during the wait find the flag already set and end here, so a burst of taps opens the page
  // once.
  if (std::exchange(_isButtonBusy, true)) {
    co_return;
  }
  co_await DelayRealtime(kUpdateButtonSpamWait);
  // Released before the page is opened, so the button works again even if that fails.
  _isButtonBusy = false;
  if (!Use<OnlineBackEnds>().store->OpenGamePage()) {
    ShowToast(Translate("UI/Online/NoUpdatePage"));
  }
}

Task<> VersionCheckerManager::VersionShowCheck() {
  // The published version is read from the remote config, so the comparison has to wait until that
  // is initialized.
  co_await WaitUntil([] { return Service<IRemoteConfigManager>()->IsInitialized(); });
  if (!IsBuildCompatible()) {
    UI().OpenUI(UIIDs::kVersionChecker);
  }
}

void BuildInfoLogger::Describe(Type<BuildInfoLogger>& type) {
  type.Field("text", &BuildInfoLogger::_text);
}
HG_REGISTER(BuildInfoLogger, Component)

void BuildInfoLogger::OnStart() {
  _text->SetText(fmt::format("Version: {}\nBuild No: {}", BuildInfo::Version(), BuildInfo::Number()));
}

}  // namespace hg
