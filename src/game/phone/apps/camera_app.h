#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "game/phone/shell/phone_app.h"

namespace hg {

class Camera;
class Image;
class Text;

enum class PhoneCameraType { Front, Back };
HG_ENUM(PhoneCameraType, Front, Back)

// The field of view at a zoom step: 75 degrees at 1, wider below and narrower above.
float ZoomedFieldOfView(float defaultFov, float zoom);

// A photo of the camera, kept for as long as the phone is; a photo taken without a window has no pixels.
struct PhonePhoto {
  std::shared_ptr<Sprite> picture;
};

// A zoom step's button, with the step it stands for. Nothing reads the value: the app zooms by its own steps, in the
// order of its buttons.
class CameraAppZoomButton final : public Component {
 public:
  static void Describe(Type<CameraAppZoomButton>& type);

  float ZoomValue = 1;
};

// The camera: the world through the photo camera, four zoom steps, a selfie side, and photos that show for two
// seconds, then stay as the last photo's thumbnail and, for this visit to town, among the photos a chat can send.
class CameraApp final : public BaseApp {
 public:
  static void Describe(Type<CameraApp>& type);

  void Initialize(std::shared_ptr<PhoneAppData> appData, Handle<PhoneAppIconButton> appButton, IPlayerController& owner,
                  ShowNotificationAction showNotification) override;
  void OnOpened() override;
  void OnClosed() override;

  void SwitchCamera();
  void ChangeZoomIndex(int index);
  // Ignored while paused and within a second of the last photo.
  void TakePhotoInput();
  int PhotoCount() const { return static_cast<int>(_photos.size()); }
  // The photos of this visit to town, oldest first.
  const std::vector<PhonePhoto>& Photos() const { return _photos; }
  PhoneCameraType CameraType() const { return _cameraType; }

 private:
  void UpdateCamera();
  void ZoomCamera();
  void TakePhoto();
  Task<> HideSnapshotLater();

  Handle<Image> _preview;
  Handle<GameObject> _snapshotPanel;
  Handle<Image> _snapshotImage;
  Handle<Image> _thumbnail;
  Handle<Text> _galleryCount;
  std::vector<Handle<GameObject>> _zoomButtons;
  std::array<float, 4> _zoomValues{0.5f, 1, 2, 5};
  float _defaultFov = 75;
  float _takePhotoCooldown = 1;

  int _zoomIndex = 0;
  PhoneCameraType _cameraType = PhoneCameraType::Back;
  double _lastPhotoTime = 0;
  Handle<Camera> _camera;
  std::vector<PhonePhoto> _photos;
  std::shared_ptr<Sprite> _lastPhoto;
  Task<> _snapshot;
};

}  // namespace hg
