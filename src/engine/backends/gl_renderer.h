#pragma once

#include <array>
#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/backends/gl_resources.h"
#include "engine/render/frame_plan.h"

namespace hg::gl {

// Draws the render scene with OpenGL ES 3.0.
class SceneRenderer {
 public:
  SceneRenderer();

  // Every camera with a target texture, then the main one, then the overlay canvases.
  const Target& DrawScreen();
  // The same into the window. Screens alone are drawn straight into it, also over a world beneath an opaque one;
  // a camera's picture is copied there.
  void Present();
  const Target& DrawToTexture(const Camera& camera);
  // The next piece of the warm-up, drawn where nobody sees it.
  void DrawAhead();
  // What a scene built ahead will draw first, its meshes and their pictures, is sent to the device in the time that
  // frames have to spare from now on, until a scene comes to life: what its first frame then still needs, it sends
  // itself. The pictures of its screens wait for their first frame: most are on panels not yet shown.
  void ReadyAhead(const std::vector<Handle<GameObject>>& roots);
  void StopReadyingAhead() { _readyAhead.clear(); }
  // As much of it as fits in `spare`, with a little of that kept in hand.
  void ReadySomeAhead(std::chrono::steady_clock::duration spare);

 private:
  struct SurfaceKind;
  // What a camera needs besides the target that its picture ends up in.
  struct Workspace {
    std::unique_ptr<Target> multisampled;
    std::unique_ptr<Target> reduced;
    std::unique_ptr<Target> shadowMap;
    // The shadows of the casters that stand still, beneath those of the ones that move.
    std::unique_ptr<Target> stillShadowMap;
    std::unique_ptr<Target> soft;
    std::size_t shadowSignature = 0;
    std::size_t stillShadowSignature = 0;
  };

  void BeginFrame();
  void ReadyTheDevice();
  void ReadySurface(const SurfaceKind& kind);
  void KeepWhatTheFirstPlaceDrew();
  void ShowInWindow(const Target& picture);
  // Over the bound target, pixel for pixel, in the present state.
  void LayPicture(const Target& picture);
  const Target& DrawOnScreenPicture();
  Handle<Camera> ShownCamera() const;
  void CollectCanvases();
  void DropHiddenCanvases();
  bool IsBlurredFirst() const;
  // A blurred camera's picture is blurred as it is drawn, for the overlay that asks for the blur.
  void DrawCamera(const Camera& camera, const Target& output, Workspace& workspace, bool isBlurred = false);
  void DrawScene(const Camera& camera, const Target& target, Workspace& workspace);
  void DrawShadows(const ShadowPlan& plan, Workspace& workspace);
  const Target& StillShadows(const ShadowPlan& plan, const std::vector<bool>& moves, std::size_t still,
                             Workspace& workspace);
  enum class Casters { All, Still, Moving };
  void DrawCasters(const ShadowPlan& plan, const std::vector<bool>& moves, Casters which);
  static void BindShadowMap(const Target& map);
  void DrawSky(const FramePlan& plan);
  void DrawSurface(const DrawItem& item, const FramePlan& plan, bool isBlended);
  Program& SurfaceProgram(const DrawItem& item, const FramePlan& plan, bool isTextured, bool isBlended);
  void SetKit(Program& program, const DrawItem& item);
  void DrawTriangles(Program& program, const DrawItem& item, bool twoSided);
  void DrawScreenCanvases(CanvasSpace space, LayerMask layers, const Target& target);
  void DrawScreenCanvases(CanvasSpace space, LayerMask layers, Vec2 size, const Target* backdrop);
  void DrawCanvas(const CanvasDraw& canvas, const Mat4& toClip, const Target* backdrop);
  void DrawSoft(const FramePlan& plan, const Target& target, Workspace& workspace);
  // Each level halves the picture once more before it is doubled back.
  void Blur(const Target& target, std::size_t levels);

  Resources _resources;
  Buffers _canvasBuffers;
  Buffers _noVertices;
  std::unique_ptr<Target> _screen;
  // The halvings of a blurred backdrop, and how many of them a world beneath one is drawn smaller by.
  static constexpr std::size_t kBackdropBlurLevels = 4;
  static constexpr std::size_t kBlurredWorldHalvings = 2;
  // Kept while something blurs: a frame after one that blurred nothing lets them go.
  std::array<std::unique_ptr<Target>, kBackdropBlurLevels> _blurSteps;
  bool _hasBlurred = false;
  // The screen's picture was blurred as the main camera drew it, for the first overlay that blurs it.
  bool _isBackdropBlurred = false;
  Workspace _screenWorkspace;
  Workspace _textureWorkspace;
  std::vector<CanvasDraw> _canvases;
  // What each shadow caster was drawn as, by its renderer and first index, this frame and the last: one that changed
  // in between moves.
  using CasterKeys = std::map<std::pair<const Renderer*, std::uint32_t>, std::size_t>;
  CasterKeys _casterKeys;
  CasterKeys _lastCasterKeys;
  // The signatures of the casters that stood still, this frame and the last.
  std::vector<std::size_t> _stillSignatures;
  std::vector<std::size_t> _lastStillSignatures;
  // An opaque screen hides the cameras' pictures this frame.
  bool _isCovered = false;
  // The camera beneath it is drawn only for what its drawing readies.
  bool _isReadying = false;
  // The programs that already have the present camera's uniforms.
  std::vector<const Program*> _prepared;
  std::shared_ptr<Texture> _clearTexture;
  std::shared_ptr<Texture> _plainMask;
  // A triangle of no size, for drawing only what a draw readies.
  std::shared_ptr<MeshGeometry> _speck;
  // The kinds of surface that the first place of the last start drew, and those that this one's draws.
  std::vector<std::uint32_t> _firstPlaceKinds;
  std::vector<std::uint32_t> _firstPlaceDraws;
  bool _hasKeptFirstPlace = false;
  // What is left to send of a scene built ahead, one picture or mesh a step.
  std::deque<std::function<void()>> _readyAhead;
};

}  // namespace hg::gl
