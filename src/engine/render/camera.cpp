/*
 * Builds a camera's view and projection, tests boxes against it, and converts points between the
 * world and the screen. The conversions are worked out afresh from the owner's place and the
 * current picture size, so nothing has to be refreshed when either changes. Enabled cameras stand
 * in the RenderScene's list, from which the main one is chosen.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/base/context.h"
#include "engine/reflect/type.h"
#include "engine/render/render_scene.h"
#include "engine/render/screen.h"

namespace hg {

View View::From(Vec3 position, Quat rotation, const Mat4& projection) {
  const Mat4 toView = glm::inverse(ComposeMatrix(position, rotation, Vec3(1)));
  // An orthographic projection has 1 in its last corner and a perspective one has 0, which tells
  // them apart.
  return {position, rotation, projection, projection * toView, projection[3][3] == 1};
}

// Each sum or difference of rows is a plane of the view volume, positive inside. The box's reach
// along the plane's normal is added to its centre's value, so only a box wholly outside one plane
// is refused: a centre at -0.2 with a reach of 0.1 is out, with 0.4 it stays. A box near a corner
// of the volume may pass unseen.
bool View::Sees(const Bounds& local, const Mat4& toWorld) const {
  const Mat4 rows = glm::transpose(toClip * toWorld);
  const Vec4 centre(local.Center(), 1);
  const Vec3 half = local.Size() * 0.5f;
  for (int axis = 0; axis < 3; ++axis) {
    for (const Vec4& plane : {rows[3] + rows[axis], rows[3] - rows[axis]}) {
      if (glm::dot(plane, centre) + glm::dot(glm::abs(Vec3(plane)), half) < 0) {
        return false;
      }
    }
  }
  return true;
}

void Camera::Describe(Type<Camera>& type) {
  type.Field("orthographic", &Camera::orthographic).Field("orthographicSize", &Camera::orthographicSize);
  type.Field("fieldOfView", &Camera::fieldOfView)
      .Field("nearClip", &Camera::nearClip)
      .Field("farClip", &Camera::farClip);
  type.Field("depth", &Camera::depth).Field("clear", &Camera::clear).Field("backgroundColor", &Camera::backgroundColor);
  type.Field("cullingMask", &Camera::cullingMask)
      .Field("softLayers", &Camera::softLayers)
      .Field("rendererIndex", &Camera::rendererIndex);
  type.Field("targetSize", &Camera::_targetSize).Field("stack", &Camera::stack);
}
HG_REGISTER(Camera, Component)

Handle<Camera> Camera::Main() {
  Camera* main = nullptr;
  for (Camera* camera : Use<RenderScene>().cameras) {
    // On equal depth the camera enabled later wins.
    if (!camera->targetTexture && camera->clear != CameraClear::Depth && (!main || camera->depth >= main->depth)) {
      main = camera;
    }
  }
  return main;
}

Vec2 Camera::PixelSize() const {
  return targetTexture ? Vec2(targetTexture->Width(), targetTexture->Height()) : Use<Screen>().Size();
}

float Camera::Aspect() const {
  return PixelSize().x / PixelSize().y;
}

View Camera::GetView() const {
  const float halfWidth = orthographicSize * Aspect();
  return View::From(Owner().Position(), Owner().Rotation(),
                    orthographic
                        ? glm::orthoLH_NO(-halfWidth, halfWidth, -orthographicSize, orthographicSize, nearClip, farClip)
                        : glm::perspectiveLH_NO(fieldOfView * kDegToRad, Aspect(), nearClip, farClip));
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
  const View view = GetView();
  const Vec4 clip = view.toClip * Vec4(world, 1);
  // A point level with a perspective camera has w = 0 and is put at the centre instead of dividing
  // by zero. Behind the camera z is negative, and callers must check it, since x and y still look
  // valid.
  const Vec2 fromCentre = clip.w == 0 ? Vec2(0) : Vec2(clip) / clip.w;
  return {fromCentre * 0.5f + 0.5f, glm::dot(world - view.position, view.rotation * kForward)};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  return WorldToViewportPoint(world) * Vec3(PixelSize(), 1);
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
  // Half the height of the picture at that distance: 60 degrees at 10 metres gives 10 * tan(30°),
  // about 5.77.
  const float halfHeight = orthographic ? orthographicSize : screen.z * std::tan(fieldOfView * kDegToRad / 2);
  const Vec2 offset = (Vec2(screen) / PixelSize() * 2.0f - 1.0f) * Vec2(Aspect(), 1) * halfHeight;
  return Owner().Position() + Owner().TransformDirection(Vec3(offset, screen.z));
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
  const Vec3 start = ScreenToWorldPoint(Vec3(screen, nearClip));
  return {start, Normalized(ScreenToWorldPoint(Vec3(screen, farClip)) - start)};
}

void Camera::OnCreate() {
  // Without a target size the camera keeps whatever texture it has, or draws to the screen.
  if (_targetSize.x > 0) {
    targetTexture = Texture::RenderTarget(_targetSize.x, _targetSize.y);
  }
}

void Camera::OnEnable() {
  Use<RenderScene>().cameras.push_back(this);
}

void Camera::OnDisable() {
  std::erase(Use<RenderScene>().cameras, this);
}

}  // namespace hg
