/*
 * Runs the phone's camera: it previews the photo camera's texture, zooms through the field of
 * view, switches between the back and selfie sides and turns snapshots into photos held in memory.
 * Opening fetches the camera and starts on the back side; closing undoes the blur and the selfie
 * mode and stops a pending snapshot routine. Player input passes the pause and cooldown checks
 * before a photo is made, and a delayed routine then moves the picture to the thumbnail.
 */
#include "game/phone/apps/camera_app.h"

#include <cmath>

#include "engine/base/time.h"
#include "engine/reflect/type.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/core/helpers/media.h"
#include "game/core/quest_signals.h"
#include "game/phone/shell/phone.h"
#include "game/world/camera/camera_manager.h"

namespace hg {
namespace {

constexpr float kSnapshotSeconds = 2;

}  // namespace

// The zoom must be above zero. From 75 degrees, 0.5 gives about 106, 2 about 53 and 5 about 33.5.
float ZoomedFieldOfView(float defaultFov, float zoom) {
  return defaultFov / std::sqrt(zoom);
}

void CameraApp::Describe(Type<CameraApp>& type) {
  using Self = CameraApp;
  type.Namespace("PhoneSystem").Field("preview", &Self::_preview).Field("snapshotPanel", &Self::_snapshotPanel);
  type.Field("snapshotImage", &Self::_snapshotImage).Field("thumbnail", &Self::_thumbnail);
  type.Field("galleryCount", &Self::_galleryCount).Field("zoomButtons", &Self::_zoomButtons);
  type.Field("defaultFov", &Self::_defaultFov).Field("takePhotoCooldown", &Self::_takePhotoCooldown);
  // The registered name TakePhoto leads to TakePhotoInput, so a call by that name cannot skip the
  // pause and cooldown checks.
  type.Method("SwitchCamera", &Self::SwitchCamera).Method("TakePhoto", &Self::TakePhotoInput);
}
HG_REGISTER(CameraApp, BaseApp)

void CameraAppZoomButton::Describe(Type<CameraAppZoomButton>& type) {
  type.Namespace("PhoneSystem").Field("zoomValue", &CameraAppZoomButton::ZoomValue);
}
HG_REGISTER(CameraAppZoomButton, Component)

void CameraApp::Initialize(std::shared_ptr<PhoneAppData> appData, Handle<PhoneAppIconButton> appButton,
                           IPlayerController& owner, ShowNotificationAction showNotification) {
  BaseApp::Initialize(std::move(appData), appButton, owner, std::move(showNotification));
  // Set back by one cooldown, so that the first photo need not wait.
  _lastPhotoTime = Time::Now() - _takePhotoCooldown;
  for (size_t index = 0; index < _zoomButtons.size(); ++index) {
    if (const Handle<Button> button = _zoomButtons[index]->GetComponent<Button>()) {
      // The button's position becomes the zoom index, so the buttons must be in the order of
      // _zoomValues.
      button->Clicked.Subscribe(this, [this, index] { ChangeZoomIndex(static_cast<int>(index)); });
    }
  }
  _snapshotPanel->SetActive(false);
  _thumbnail->Owner().SetActive(false);
}

// The world around the phone goes soft while the player looks through its lens.
void CameraApp::OnOpened() {
  if (const Handle<ICameraManager> cameras = FindService<ICameraManager>()) {
    cameras->ToggleBlur(true);
  }
  const Handle<GameObject> photoCamera = GetPhone().PhotoCamera();
  _camera = photoCamera ? photoCamera->GetComponent<Camera>() : nullptr;
  // Without a photo camera the app still opens; the preview and the zoom just leave the camera
  // out.
  if (_camera) {
    _preview->SetTexture(_camera->targetTexture);
  }
  // The side is reset on each opening, but the zoom step stays as the player left it.
  _cameraType = PhoneCameraType::Back;
  UpdateCamera();
  Owner_().EnableCamera();
}

void CameraApp::OnClosed() {
  if (const Handle<ICameraManager> cameras = FindService<ICameraManager>()) {
    cameras->ToggleBlur(false);
  }
  // Stopped so that the routine does not change the panel and thumbnail after the app has closed.
  _snapshot.Stop();
  _snapshotPanel->SetActive(false);
  if (_cameraType == PhoneCameraType::Front) {
    Owner_().DisableSelfieCamera();
  }
  _cameraType = PhoneCameraType::Back;
  Owner_().DisableCamera();
  _camera = nullptr;
}

void CameraApp::UpdateCamera() {
  if (_cameraType == PhoneCameraType::Back) {
    Owner_().DisableSelfieCamera();
  } else {
    Owner_().EnableSelfieCamera();
  }
  ZoomCamera();
}

void CameraApp::SwitchCamera() {
  if (IsPaused()) {
    return;
  }
  _cameraType = _cameraType == PhoneCameraType::Back ? PhoneCameraType::Front : PhoneCameraType::Back;
  UpdateCamera();
}

void CameraApp::ChangeZoomIndex(int index) {
  // Keeps the index inside _zoomValues even if there are more buttons than steps: a fifth button,
  // index 4, gives 3.
  _zoomIndex = std::clamp(index, 0, static_cast<int>(_zoomValues.size()) - 1);
  ZoomCamera();
}

void CameraApp::ZoomCamera() {
  if (_camera) {
    _camera->fieldOfView = ZoomedFieldOfView(_defaultFov, _zoomValues[static_cast<size_t>(_zoomIndex)]);
  }
  for (size_t index = 0; index < _zoomButtons.size(); ++index) {
    // Each button is written, so the one chosen before shrinks back to normal size.
    _zoomButtons[index]->SetLocalScale(Vec3(static_cast<int>(index) == _zoomIndex ? 1.35f : 1.0f));
  }
}

void CameraApp::TakePhotoInput() {
  if (IsPaused() || Time::Now() - _lastPhotoTime < _takePhotoCooldown) {
    return;
  }
  TakePhoto();
  // Noted only for an accepted press, so pressing during the cooldown does not prolong it.
  _lastPhotoTime = Time::Now();
}

// The photo shows for two seconds, then becomes the thumbnail; a later photo shows for its own two seconds.
void CameraApp::TakePhoto() {
  if (std::shared_ptr<Sprite> photo = CreateSpriteFromRenderTexture(_camera.Get())) {
    // Photos live in memory only: no file is written, and the career's folder does not grow with them.
    _lastPhoto = photo;
    _photos.push_back(PhonePhoto{photo});
    _snapshotImage->SetSprite(photo);
    _snapshotPanel->SetActive(true);
    // Ends the previous photo's timer, which would otherwise hide this one early. With photos at 0
    // and 1.5 seconds, the panel closes at 3.5 and not at 2.
    _snapshot.Stop();
    _snapshot = StartRoutine(HideSnapshotLater());
  }
  // Sent even when no sprite was made, so quests count the press and not the picture.
  const char* signal = _cameraType == PhoneCameraType::Back ? "PictureTaken" : "SelfiTaken";
  LogInfo("Photo {}: {}", _photos.size(), signal);
  SendQuestSignal("Phone", signal);
}

Task<> CameraApp::HideSnapshotLater() {
  co_await Delay(kSnapshotSeconds);
  _snapshotPanel->SetActive(false);
  // Without a picture the thumbnail keeps the one it has.
  if (_lastPhoto) {
    _thumbnail->Owner().SetActive(true);
    _thumbnail->SetSprite(_lastPhoto);
  }
  _galleryCount->SetText(std::to_string(_photos.size()));
}

}  // namespace hg
