#include "engine/backends/gl_renderer.h"

#include <chrono>
#include <glm/gtc/matrix_transform.hpp>
#include <map>
#include <set>

#include "engine/assets/assets.h"
#include "engine/assets/start_record.h"
#include "engine/base/context.h"
#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/render/mipmaps.h"
#include "engine/render/render_scene.h"
#include "engine/render/screen.h"
#include "engine/render/warm_up.h"

namespace hg::gl {
namespace {

enum TextureUnit { kPictureUnit, kShadowUnit, kLogoUnit, kDigitsUnit, kCoverageUnit };

// A material's properties under its renderer's overrides.
struct Properties {
  explicit Properties(const DrawItem& item) : own(item.renderer->Properties()), material(*item.material) {}

  Vec4 GetColor(std::string_view name, Color fallback = Color::White()) const {
    return own.GetColor(name, material.GetColor(name, fallback)).ToVec4();
  }
  float GetFloat(std::string_view name) const { return own.GetFloat(name, material.GetFloat(name)); }
  Vec4 GetVector(std::string_view name, Vec4 fallback = Vec4(0)) const {
    return own.GetVector(name, material.GetVector(name, fallback));
  }
  std::shared_ptr<Texture> GetTexture(std::string_view name, std::shared_ptr<Texture> fallback = nullptr) const {
    return own.GetTexture(name, material.GetTexture(name, std::move(fallback)));
  }

  const PropertyBlock& own;
  const Material& material;
};

void Switch(GLenum feature, bool on) {
  (on ? glEnable : glDisable)(feature);
}

void Clear(Color color, GLbitfield buffers) {
  glDepthMask(GL_TRUE);
  glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
  glClear(buffers);
}

void AppendBytes(std::string& bytes, const auto& value) {
  bytes.append(reinterpret_cast<const char*>(&value), sizeof(value));
}

// Equal keys would paint the same shadows.
std::size_t KeyOf(const auto&... values) {
  std::string bytes;
  (AppendBytes(bytes, values), ...);
  return std::hash<std::string>()(bytes);
}

std::size_t KeyOf(const DrawItem& caster) {
  const Drawing& drawing = caster.drawing;
  std::string bytes;
  AppendBytes(bytes, reinterpret_cast<std::uintptr_t>(drawing.geometry.get()));
  AppendBytes(bytes, drawing.geometry->revision);
  AppendBytes(bytes, caster.firstIndex);
  AppendBytes(bytes, caster.indexCount);
  AppendBytes(bytes, drawing.toWorld);
  for (const Mat4& bone : drawing.bones) {
    AppendBytes(bytes, bone);
  }
  return std::hash<std::string>()(bytes);
}

void SetCameraUniforms(Program& program, const FramePlan& plan) {
  const Illumination& light = plan.light;
  program.Set("uViewProjection", plan.view.toClip);
  program.Set("uEye", plan.view.position);
  program.Set("uToSun", light.toSun);
  program.Set("uSunColor", light.sunColor);
  program.Set("uAmbientSky", light.ambientSky);
  program.Set("uAmbientGround", light.ambientGround);
  program.Set("uHazeRange", light.hazeRange);
  program.Set("uHazeColor", light.skyColors[1]);
  program.Set("uFilter", light.filter);
  if (!light.lampPlaces.empty()) {
    program.SetArray("uLampPlaces", light.lampPlaces);
    program.SetArray("uLampColors", light.lampColors);
  }
  if (plan.shadows) {
    program.Set("uToShadow", ComposeMatrix(Vec3(0.5f), Quat(1, 0, 0, 0), Vec3(0.5f)) * plan.shadows->view.toClip);
    program.Set("uShadowTexel", plan.shadows->texelMetres);
    program.Set("uShadowStep", 1.0f / float(plan.shadows->mapSize));
  }
  program.Set("uShadowMap", int{kShadowUnit});
  program.Set("uLogo", int{kLogoUnit});
  program.Set("uDigits", int{kDigitsUnit});
}

// The kinds of surface that the first place of the last start on this data folder drew.
constexpr std::string_view kFirstPlaceMagic = "HGPLACE1";

struct FirstPlaceHeader {
  std::uint64_t sum = 0;
  std::uint32_t count = 0;
};

std::filesystem::path FirstPlacePath() {
  const std::filesystem::path folder = StartNotesFolder();
  return folder.empty() ? folder : folder / "first_place.draws";
}

// Nothing when there is no file, or a damaged one.
std::vector<std::uint32_t> ReadFirstPlace() {
  if (FirstPlacePath().empty()) {
    return {};
  }
  CacheFileReader file(FirstPlacePath());
  const std::optional<FirstPlaceHeader> header = CacheFileHeader<FirstPlaceHeader>::Read(file, kFirstPlaceMagic);
  if (!header || header->count > 64) {
    return {};
  }
  std::vector<std::uint32_t> kinds(header->count);
  const std::span<char> bytes(reinterpret_cast<char*>(kinds.data()), kinds.size() * sizeof(std::uint32_t));
  if (!file.Read(bytes) || ContentKey({bytes.data(), bytes.size()}) != header->sum) {
    return {};
  }
  return kinds;
}

void KeepFirstPlace(const std::vector<std::uint32_t>& kinds) {
  if (FirstPlacePath().empty()) {
    return;
  }
  const std::string_view bytes(reinterpret_cast<const char*>(kinds.data()), kinds.size() * sizeof(std::uint32_t));
  const CacheFileHeader<FirstPlaceHeader> header(
      kFirstPlaceMagic, {.sum = ContentKey(bytes), .count = static_cast<std::uint32_t>(kinds.size())});
  const std::array<std::string_view, 2> parts{header.Bytes(), bytes};
  WriteCacheFile(FirstPlacePath(), parts);
}

}  // namespace

// What chooses a surface's program, and the state that it is drawn in: the driver makes code of its own for each the
// first time it is drawn. As a number it is remembered from one start to the next.
struct SceneRenderer::SurfaceKind {
  bool isLit = false;
  bool isTextured = false;
  bool isKit = false;
  bool isOpaque = false;
  bool isCutout = false;
  bool isSkinned = false;
  bool isTwoSided = false;
  bool isBlended = false;
  bool depthTest = true;
  int shadows = 0;  // 1 hard, 2 soft
  int lamps = 0;

  static constexpr int kLampBits = 3;
  static constexpr int kShadowBits = 2;

  std::string Switches() const {
    std::string switches;
    const auto define = [&switches](const char* name, int value) {
      if (value != 0) {
        switches += fmt::format("#define {} {}\n", name, value);
      }
    };
    define("LIT", isLit);
    define("TEXTURED", isTextured);
    define("KIT", isKit);
    define("OPAQUE", isOpaque);
    define("CUTOUT", isCutout);
    define("SKINNED", isSkinned);
    define("TWO_SIDED", isTwoSided);
    define("SHADOWS", shadows);
    define("LAMPS", lamps);
    return switches;
  }

  std::uint32_t Packed() const {
    std::uint32_t number = 0;
    for (const bool flag :
         {isLit, isTextured, isKit, isOpaque, isCutout, isSkinned, isTwoSided, isBlended, depthTest}) {
      number = number << 1 | (flag ? 1 : 0);
    }
    number = number << kShadowBits | static_cast<std::uint32_t>(shadows);
    return number << kLampBits | static_cast<std::uint32_t>(lamps);
  }

  // Nothing for a number that no kind packs into.
  static std::optional<SurfaceKind> Unpacked(std::uint32_t number) {
    SurfaceKind kind;
    kind.lamps = static_cast<int>(number & ((1 << kLampBits) - 1));
    number >>= kLampBits;
    kind.shadows = static_cast<int>(number & ((1 << kShadowBits) - 1));
    number >>= kShadowBits;
    for (bool* flag : {&kind.depthTest, &kind.isBlended, &kind.isTwoSided, &kind.isSkinned, &kind.isCutout,
                       &kind.isOpaque, &kind.isKit, &kind.isTextured, &kind.isLit}) {
      *flag = (number & 1) != 0;
      number >>= 1;
    }
    if (number != 0 || kind.shadows > 2 || kind.lamps > static_cast<int>(Illumination::kMaxLamps)) {
      return std::nullopt;
    }
    return kind;
  }
};

SceneRenderer::SceneRenderer()
    : _clearTexture(std::make_shared<Texture>(Bitmap(1, 1))),
      _plainMask(std::make_shared<Texture>(Bitmap(1, 1, {1, 0, 0, 1}))),
      _speck(std::make_shared<MeshGeometry>()) {
  _speck->vertices.resize(3);
  _speck->indices = {0, 1, 2};
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_DITHER);
  glPolygonOffset(1, 1);
  // Rows of one-byte pixels are packed without padding.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
}

const Target& SceneRenderer::DrawScreen() {
  BeginFrame();
  return DrawOnScreenPicture();
}

void SceneRenderer::Present() {
  BeginFrame();
  const bool blurs = std::ranges::any_of(_canvases, [](const CanvasDraw& canvas) {
    return std::ranges::any_of(canvas.list->Batches(), &DrawList::Batch::blursBackdrop);
  });
  const Handle<Camera> main = ShownCamera();
  if (blurs || (main && !_isCovered)) {
    ShowInWindow(DrawOnScreenPicture());
    if (main && !_isCovered) {
      KeepWhatTheFirstPlaceDrew();
    }
    return;
  }
  if (main) {
    // Beneath an opaque screen a world is drawn only to ready what it shows, its meshes, pictures, programs and
    // shadows: every draw is made, but cut to one pixel.
    _isReadying = true;
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 1, 1);
    DrawCamera(*main, Target::Ensure(_screen, Target::Kind::ColorAndDepth, Use<Screen>().Size()), _screenWorkspace);
    glDisable(GL_SCISSOR_TEST);
    _isReadying = false;
  }
  // Nothing reads the picture back, as a blur would: the screens are drawn straight into the window.
  const Vec2i size = Use<Screen>().Size();
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, size.x, size.y);
  Clear(Color::Black(), GL_COLOR_BUFFER_BIT);
  DrawScreenCanvases(CanvasSpace::Camera, LayerMask::All(), size, nullptr);
  DrawScreenCanvases(CanvasSpace::Overlay, LayerMask::All(), size, nullptr);
}

void SceneRenderer::BeginFrame() {
  _resources.FreeUnused();
  _lastCasterKeys = std::exchange(_casterKeys, {});
  _lastStillSignatures = std::exchange(_stillSignatures, {});
  _isBackdropBlurred = false;
  if (!std::exchange(_hasBlurred, false)) {
    std::ranges::fill(_blurSteps, nullptr);
  }
  CollectCanvases();
  for (const Camera* camera : Use<RenderScene>().cameras) {
    if (camera->targetTexture && camera->targetTexture->IsRenderTarget()) {
      DrawCamera(*camera, _resources.TargetOf(camera->targetTexture), _textureWorkspace);
    }
  }
}

const Target& SceneRenderer::DrawOnScreenPicture() {
  const Target& screen = Target::Ensure(_screen, Target::Kind::ColorAndDepth, Use<Screen>().Size());
  if (const Handle<Camera> main = ShownCamera()) {
    DrawCamera(*main, screen, _screenWorkspace, IsBlurredFirst());
  } else {
    screen.Bind();
    Clear(Color::Black(), GL_COLOR_BUFFER_BIT);
    DrawScreenCanvases(CanvasSpace::Camera, LayerMask::All(), screen);
  }
  DrawScreenCanvases(CanvasSpace::Overlay, LayerMask::All(), screen);
  return screen;
}

// A world with nothing in it shows only its sky, which an opaque screen hides; a world that holds something is drawn
// all the same, since its first drawing readies what it shows once the screen goes.
Handle<Camera> SceneRenderer::ShownCamera() const {
  const bool isHidden = _isCovered && Use<RenderScene>().renderers.empty();
  return isHidden ? nullptr : Camera::Main();
}

const Target& SceneRenderer::DrawToTexture(const Camera& camera) {
  CollectCanvases();
  const Target& target = _resources.TargetOf(camera.targetTexture);
  DrawCamera(camera, target, _textureWorkspace);
  return target;
}

// On the screen's own picture, which the next frame clears: what a piece makes fits the screen, as the blur's steps
// must, and is there for the frame that first shows it.
void SceneRenderer::DrawAhead() {
  // Frames that show only screens go without the screen's picture: it is made, and what a place's first frame asks of
  // the driver readied, on the first frame with time to spare rather than on the first frame of a place. That is this
  // frame's piece.
  if (!_screen && Use<WarmUp>().IsDeviceWanted()) {
    ReadyTheDevice();
    return;
  }
  const std::optional<WarmUp::Piece> piece = Use<WarmUp>().TakeNext();
  if (!piece) {
    return;
  }
  const Target& screen = Target::Ensure(_screen, Target::Kind::ColorAndDepth, Use<Screen>().Size());
  const Vec2 size = screen.Size();
  const Mat4 toClip = glm::orthoLH_NO(0.0f, size.x, 0.0f, size.y, -1e4f, 1e4f);
  Guarded([&] {
    (*piece)([&](const CanvasDraw& canvas) {
      screen.Bind();
      glDisable(GL_DEPTH_TEST);
      glEnable(GL_BLEND);
      DrawCanvas(canvas, toClip, &screen);
    });
  });
}

void SceneRenderer::ReadyAhead(const std::vector<Handle<GameObject>>& roots) {
  _readyAhead.clear();
  std::set<const Texture*> pictures;
  const auto addPicture = [this, &pictures](const std::shared_ptr<Texture>& picture) {
    if (picture && !picture->IsRenderTarget() && pictures.insert(picture.get()).second) {
      _readyAhead.emplace_back([this, kept = std::weak_ptr<Texture>(picture)] {
        if (const std::shared_ptr<Texture> texture = kept.lock()) {
          _resources.BindTexture(kPictureUnit, texture, WrapMode::Clamp);
        }
      });
    }
  };
  for (const Handle<GameObject>& root : roots) {
    if (!root) {
      continue;
    }
    for (const Handle<Renderer>& renderer : root->GetComponentsInChildren<Renderer>()) {
      if (const std::shared_ptr<Material>& material = renderer->GetMaterial()) {
        std::ranges::for_each(material->Textures(), addPicture);
      }
      std::ranges::for_each(renderer->Properties().Textures(), addPicture);
      if (const Handle<MeshRenderer> meshRenderer = dynamic_cast<MeshRenderer*>(renderer.Get())) {
        _readyAhead.emplace_back([this, meshRenderer] {
          if (meshRenderer && meshRenderer->Geometry()) {
            _resources.BindMesh(meshRenderer->Geometry());
          }
        });
      }
    }
  }
}

void SceneRenderer::ReadySomeAhead(std::chrono::steady_clock::duration spare) {
  // A step takes about a millisecond, a large picture a few.
  constexpr auto kInHand = std::chrono::milliseconds(3);
  const auto end = std::chrono::steady_clock::now() + spare - kInHand;
  while (!_readyAhead.empty() && std::chrono::steady_clock::now() < end) {
    const std::function<void()> step = std::move(_readyAhead.front());
    _readyAhead.pop_front();
    Guarded(step);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(0);
  }
}

// Cut to one pixel, what any place's first frame asks of the driver: the picture that cameras draw on and its copy to
// the window, the shadow map and its programs, the sky, and the surfaces of the first place of the last start.
void SceneRenderer::ReadyTheDevice() {
  const Target& screen = Target::Ensure(_screen, Target::Kind::ColorAndDepth, Use<Screen>().Size());
  glEnable(GL_SCISSOR_TEST);
  glScissor(0, 0, 1, 1);
  ShowInWindow(screen);
  _resources.BindMesh(_speck);
  const GraphicsSettings& settings = Use<GraphicsSettings>();
  if (settings.shadows != ShadowQuality::Off) {
    const Target& map = Target::Ensure(_screenWorkspace.shadowMap, Target::Kind::Shadow, Vec2i(ShadowMapSize()));
    map.Bind();
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    for (const char* switches : {"", "#define SKINNED\n"}) {
      _resources.ProgramFor(ShadowShader(), switches).Use();
      Buffers::Draw(0, 3);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    glActiveTexture(GL_TEXTURE0 + kShadowUnit);
    glBindTexture(GL_TEXTURE_2D, map.TextureId());
  }
  screen.Bind();
  _firstPlaceKinds = ReadFirstPlace();
  for (const std::uint32_t number : _firstPlaceKinds) {
    if (const std::optional<SurfaceKind> kind = SurfaceKind::Unpacked(number)) {
      ReadySurface(*kind);
    }
  }
  glDepthMask(GL_FALSE);
  DrawSky(FramePlan{});
  glDisable(GL_SCISSOR_TEST);
}

// Its program, textures of one pixel and its state, with a triangle of no size.
void SceneRenderer::ReadySurface(const SurfaceKind& kind) {
  Program& program = _resources.ProgramFor(SurfaceShader(), kind.Switches());
  program.Use();
  program.Set("uShadowMap", int{kShadowUnit});
  program.Set("uLogo", int{kLogoUnit});
  program.Set("uDigits", int{kDigitsUnit});
  if (kind.isTextured) {
    _resources.BindTexture(kPictureUnit, _plainMask, WrapMode::Clamp);
  }
  if (kind.isKit) {
    _resources.BindTexture(kLogoUnit, _clearTexture, WrapMode::Clamp);
    _resources.BindTexture(kDigitsUnit, _clearTexture, WrapMode::Clamp);
  }
  glActiveTexture(GL_TEXTURE0);
  Switch(GL_BLEND, kind.isBlended);
  glDepthMask(kind.isBlended ? GL_FALSE : GL_TRUE);
  Switch(GL_DEPTH_TEST, kind.depthTest);
  Switch(GL_CULL_FACE, !kind.isTwoSided);
  _resources.BindMesh(_speck);
  Buffers::Draw(0, 3);
}

// Once the first place shows, the next start readies what it drew.
void SceneRenderer::KeepWhatTheFirstPlaceDrew() {
  if (std::exchange(_hasKeptFirstPlace, true) || _firstPlaceDraws.empty()) {
    return;
  }
  std::ranges::sort(_firstPlaceDraws);
  if (_firstPlaceDraws != _firstPlaceKinds) {
    KeepFirstPlace(_firstPlaceDraws);
  }
}

// Pixel for pixel, by a program whose code the driver keeps on disk: its own code for copies it makes at every start.
void SceneRenderer::ShowInWindow(const Target& picture) {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, picture.Size().x, picture.Size().y);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  LayPicture(picture);
}

void SceneRenderer::LayPicture(const Target& picture) {
  Program& program = _resources.ProgramFor(PictureShader(), "");
  program.Use();
  program.Set("uPicture", int{kPictureUnit});
  glActiveTexture(GL_TEXTURE0 + kPictureUnit);
  glBindTexture(GL_TEXTURE_2D, picture.TextureId());
  _noVertices.Bind();
  glDrawArrays(GL_TRIANGLES, 0, 3);
}

void SceneRenderer::CollectCanvases() {
  _canvases.clear();
  Use<RenderScene>().CollectingCanvases.Raise(_canvases);
  std::ranges::stable_sort(_canvases, {}, &CanvasDraw::sortOrder);
  DropHiddenCanvases();
}

// Screens are drawn over the cameras' pictures, and those of the overlay over all of them: an opaque one hides
// everything drawn before it.
void SceneRenderer::DropHiddenCanvases() {
  _isCovered = false;
  for (const CanvasSpace space : {CanvasSpace::Overlay, CanvasSpace::Camera}) {
    std::size_t top = _canvases.size();
    for (std::size_t i = 0; i < _canvases.size(); ++i) {
      if (_canvases[i].space == space && _canvases[i].isOpaque) {
        top = i;
      }
    }
    if (top == _canvases.size()) {
      continue;
    }
    std::vector<CanvasDraw> shown;
    for (std::size_t i = 0; i < _canvases.size(); ++i) {
      const CanvasSpace own = _canvases[i].space;
      if ((own != space || i >= top) && !(space == CanvasSpace::Overlay && own == CanvasSpace::Camera)) {
        shown.push_back(_canvases[i]);
      }
    }
    _canvases = std::move(shown);
    _isCovered = true;
    return;
  }
}

// Whether the first overlay that draws anything begins by blurring the main camera's picture, its screens' included.
bool SceneRenderer::IsBlurredFirst() const {
  for (const CanvasDraw& canvas : _canvases) {
    if (canvas.space == CanvasSpace::Overlay && !canvas.list->Batches().empty()) {
      return canvas.list->Batches().front().blursBackdrop;
    }
  }
  return false;
}

void SceneRenderer::DrawCamera(const Camera& camera, const Target& output, Workspace& workspace, bool isBlurred) {
  const GraphicsSettings& settings = Use<GraphicsSettings>();
  Vec2i size = output.Size();
  if (settings.maxSceneHeight > 0 && size.y > settings.maxSceneHeight) {
    size = glm::max(size * settings.maxSceneHeight / size.y, 1);
  }
  // A picture that a blur will take the detail from is drawn smaller and blurred there: the blur's first halvings
  // are then already made, and its pixels cost a sixteenth.
  if (isBlurred) {
    size = glm::max(size / (1 << kBlurredWorldHalvings), 1);
  }
  const Target* resolved = &output;
  if (size != output.Size()) {
    resolved = &Target::Ensure(workspace.reduced, Target::Kind::ColorAndDepth, size);
  }
  const Target* drawn = resolved;
  if (settings.antiAliasing > 1) {
    drawn =
        &Target::Ensure(workspace.multisampled, Target::Kind::ColorAndDepth, resolved->Size(), settings.antiAliasing);
  }
  DrawScene(camera, *drawn, workspace);
  LayerMask layers = camera.cullingMask;
  for (const Handle<Camera>& overlay : camera.stack) {
    if (overlay && overlay->IsActiveAndEnabled()) {
      DrawScene(*overlay, *drawn, workspace);
      layers = layers | overlay->cullingMask;
    }
  }
  if (drawn != resolved) {
    drawn->CopyTo(*resolved);
  }
  if (isBlurred) {
    // The camera's screens are blurred with what it drew, and drawn as small.
    resolved->Bind();
    DrawScreenCanvases(CanvasSpace::Camera, layers, output.Size(), resolved);
    Blur(*resolved, kBackdropBlurLevels - kBlurredWorldHalvings);
    _isBackdropBlurred = true;
  }
  if (resolved != &output) {
    resolved->CopyTo(output);
  }
  if (!camera.targetTexture && !isBlurred) {
    DrawScreenCanvases(CanvasSpace::Camera, layers, output);
  }
}

void SceneRenderer::DrawScene(const Camera& camera, const Target& target, Workspace& workspace) {
  const FramePlan plan = FramePlan::For(camera, _canvases);
  if (plan.shadows) {
    DrawShadows(*plan.shadows, workspace);
  }
  _prepared.clear();
  target.Bind();
  const Color background = camera.targetTexture ? camera.backgroundColor : camera.backgroundColor.WithAlpha(1);
  // Whole, also for a world that is only being readied: a clear cut to a pixel is drawn by code that the driver makes
  // at every start, where a whole one costs it nothing.
  glDisable(GL_SCISSOR_TEST);
  Clear(background, GL_DEPTH_BUFFER_BIT | (camera.clear == CameraClear::Depth ? 0 : GL_COLOR_BUFFER_BIT));
  Switch(GL_SCISSOR_TEST, _isReadying);
  glDisable(GL_BLEND);
  for (const DrawItem& item : plan.opaque) {
    DrawSurface(item, plan, false);
  }
  glDepthMask(GL_FALSE);
  if (camera.clear == CameraClear::Sky) {
    DrawSky(plan);
  }
  glEnable(GL_BLEND);
  for (const DrawItem& item : plan.transparent) {
    if (item.canvas) {
      glEnable(GL_DEPTH_TEST);
      DrawCanvas(*item.canvas, plan.view.toClip, nullptr);
    } else {
      DrawSurface(item, plan, true);
    }
  }
  if (!plan.soft.empty()) {
    DrawSoft(plan, target, workspace);
  }
}

// What is out of focus is drawn on a picture of its own over the scene's depth, so that what stands before it still
// hides it; the picture is blurred and laid over the scene.
void SceneRenderer::DrawSoft(const FramePlan& plan, const Target& target, Workspace& workspace) {
  constexpr std::size_t kSoftLevels = 2;
  const Target& soft = Target::Ensure(workspace.soft, Target::Kind::ColorAndDepth, target.Size());
  target.CopyDepthTo(soft);
  soft.Bind();
  Clear(Color::Clear(), GL_COLOR_BUFFER_BIT);
  glDisable(GL_BLEND);
  for (const DrawItem& item : plan.soft) {
    const bool isBlended = item.material->IsTransparent() || item.renderer->GetColor().a < 1;
    Switch(GL_BLEND, isBlended);
    glDepthMask(isBlended ? GL_FALSE : GL_TRUE);
    DrawSurface(item, plan, isBlended);
  }
  Blur(soft, kSoftLevels);
  target.Bind();
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  LayPicture(soft);
}

// Skinned casters, and those that moved since the last frame, are painted each time something moves; the rest mostly
// stand still, and are painted on a map of their own when one of them moves: every frame starts from a copy of that.
void SceneRenderer::DrawShadows(const ShadowPlan& plan, Workspace& workspace) {
  std::size_t signature = KeyOf(plan.view.toClip, plan.mapSize);
  std::size_t still = signature;
  std::vector<bool> moves(plan.casters.size());
  for (std::size_t i = 0; i < plan.casters.size(); ++i) {
    const DrawItem& caster = plan.casters[i];
    const std::size_t key = KeyOf(caster);
    const auto place = std::pair(caster.renderer, caster.firstIndex);
    const auto last = _lastCasterKeys.find(place);
    moves[i] = !caster.drawing.bones.empty() || (last != _lastCasterKeys.end() && last->second != key);
    signature = KeyOf(signature, key);
    if (!moves[i]) {
      still = KeyOf(still, key);
    }
    _casterKeys[place] = key;
  }
  const bool hasStoodStill = std::ranges::find(_lastStillSignatures, still) != _lastStillSignatures.end();
  _stillSignatures.push_back(still);
  // A camera that stands where another does, as the phone's stands at the eye, casts the same shadows: the map that
  // the other painted serves both.
  for (const Workspace* other : {&_screenWorkspace, &_textureWorkspace}) {
    if (other != &workspace && other->shadowMap && other->shadowSignature == signature) {
      BindShadowMap(*other->shadowMap);
      return;
    }
  }
  const Target& map = Target::Ensure(workspace.shadowMap, Target::Kind::Shadow, Vec2i(plan.mapSize));
  if (signature != std::exchange(workspace.shadowSignature, signature)) {
    // Whole, also for a world that is only being readied: it stands until something in it moves.
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // What stands still only since this frame, as everything does while the shadows follow a turning camera, is
    // painted with the rest rather than first on a map of its own.
    if (hasStoodStill && std::ranges::find(moves, true) != moves.end()) {
      StillShadows(plan, moves, still, workspace).CopyDepthTo(map);
      map.Bind();
      glDepthMask(GL_TRUE);
      DrawCasters(plan, moves, Casters::Moving);
    } else {
      map.Bind();
      Clear({}, GL_DEPTH_BUFFER_BIT);
      DrawCasters(plan, moves, Casters::All);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    Switch(GL_SCISSOR_TEST, _isReadying);
  }
  BindShadowMap(map);
}

// The map of the casters that stand still: whichever camera's painted them as they stand, else this one's, painted now.
const Target& SceneRenderer::StillShadows(const ShadowPlan& plan, const std::vector<bool>& moves, std::size_t still,
                                          Workspace& workspace) {
  for (const Workspace* painted : {&_screenWorkspace, &_textureWorkspace}) {
    if (painted->stillShadowMap && painted->stillShadowSignature == still) {
      return *painted->stillShadowMap;
    }
  }
  const Target& map = Target::Ensure(workspace.stillShadowMap, Target::Kind::Shadow, Vec2i(plan.mapSize));
  workspace.stillShadowSignature = still;
  map.Bind();
  Clear({}, GL_DEPTH_BUFFER_BIT);
  DrawCasters(plan, moves, Casters::Still);
  return map;
}

// Into the bound map.
void SceneRenderer::DrawCasters(const ShadowPlan& plan, const std::vector<bool>& moves, Casters which) {
  for (std::size_t i = 0; i < plan.casters.size(); ++i) {
    if (which == Casters::All || moves[i] == (which == Casters::Moving)) {
      const DrawItem& caster = plan.casters[i];
      Program& program = _resources.ProgramFor(ShadowShader(), caster.drawing.bones.empty() ? "" : "#define SKINNED\n");
      program.Use();
      program.Set("uViewProjection", plan.view.toClip);
      DrawTriangles(program, caster, caster.material->twoSided);
    }
  }
}

void SceneRenderer::BindShadowMap(const Target& map) {
  glActiveTexture(GL_TEXTURE0 + kShadowUnit);
  glBindTexture(GL_TEXTURE_2D, map.TextureId());
  glActiveTexture(GL_TEXTURE0);
}

void SceneRenderer::DrawSky(const FramePlan& plan) {
  Program& program = _resources.ProgramFor(SkyShader(), "");
  program.Use();
  program.Set("uToDirection", glm::mat4_cast(plan.view.rotation) * glm::inverse(plan.view.projection));
  program.Set("uSkyColors", glm::matrixCompMult(plan.light.skyColors, glm::outerProduct(plan.light.filter, Vec3(1))));
  program.Set("uToSun", plan.light.toSun);
  program.Set("uSunColor", plan.light.sunColor);
  glEnable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  _noVertices.Bind();
  glDrawArrays(GL_TRIANGLES, 0, 3);
}

void SceneRenderer::DrawSurface(const DrawItem& item, const FramePlan& plan, bool isBlended) {
  const Material& material = *item.material;
  const Properties properties(item);
  const bool isKit = material.shader == Shader::Kit;
  std::shared_ptr<Texture> picture = item.drawing.picture;
  if (!picture) {
    picture = properties.GetTexture("_BaseMap", properties.GetTexture("_MainTex", isKit ? _plainMask : nullptr));
  }
  Program& program = SurfaceProgram(item, plan, picture != nullptr, isBlended);
  if (picture) {
    _resources.BindTexture(kPictureUnit, picture, item.drawing.picture ? WrapMode::Clamp : picture->wrapMode);
    program.Set("uTiling", properties.GetVector("_Tiling", {1, 1, 0, 0}));
  }
  if (isKit) {
    SetKit(program, item);
  }
  Vec4 tint = properties.GetColor(material.colorProperty) * item.renderer->GetColor().ToVec4();
  if (!isBlended) {
    tint.a = 1;
  }
  program.Set("uTint", tint);
  program.Set("uEmission", Vec3(properties.GetColor("_EmissionColor", Color::Black())));
  program.Set("uOcclusion", material.blend == BlendMode::Additive ? 0.0f : 1.0f);
  Switch(GL_DEPTH_TEST, material.depthTest);
  DrawTriangles(program, item, material.twoSided);
}

Program& SceneRenderer::SurfaceProgram(const DrawItem& item, const FramePlan& plan, bool isTextured, bool isBlended) {
  const Material& material = *item.material;
  const bool isLit = material.shader == Shader::Lit || material.shader == Shader::Kit;
  const bool softShadows = Use<GraphicsSettings>().shadows == ShadowQuality::Soft;
  SurfaceKind kind{.isLit = isLit,
                   .isTextured = isTextured,
                   .isKit = material.shader == Shader::Kit,
                   .isOpaque = material.blend == BlendMode::Opaque && item.renderer->GetColor().a >= 1,
                   .isCutout = material.blend == BlendMode::Cutout,
                   .isSkinned = !item.drawing.bones.empty(),
                   .isTwoSided = isLit && material.twoSided,
                   .isBlended = isBlended,
                   .depthTest = material.depthTest,
                   .shadows = isLit && plan.shadows ? 1 + softShadows : 0,
                   .lamps = isLit ? static_cast<int>(plan.light.lampPlaces.size()) : 0};
  if (_isReadying && !_hasKeptFirstPlace &&
      std::ranges::find(_firstPlaceDraws, kind.Packed()) == _firstPlaceDraws.end()) {
    _firstPlaceDraws.push_back(kind.Packed());
  }
  Program& program = _resources.ProgramFor(SurfaceShader(), kind.Switches());
  program.Use();
  if (std::ranges::find(_prepared, &program) == _prepared.end()) {
    _prepared.push_back(&program);
    SetCameraUniforms(program, plan);
  }
  return program;
}

void SceneRenderer::SetKit(Program& program, const DrawItem& item) {
  const Properties kit(item);
  _resources.BindTexture(kLogoUnit, kit.GetTexture("_TeamLogo", _clearTexture), WrapMode::Clamp);
  _resources.BindTexture(kDigitsUnit, kit.GetTexture("_NumberTex", _clearTexture), WrapMode::Clamp);
  program.Set("uTeamColors", glm::mat3(Vec3(kit.GetColor("_TeamColor1")), Vec3(kit.GetColor("_TeamColor2")),
                                       Vec3(kit.GetColor("_TeamColor3"))));
  program.Set("uLogoRect", kit.GetVector("_LogoRect"));
  program.Set("uNumberRect", kit.GetVector("_NumberRect"));
  program.Set("uNumberColor", kit.GetColor("_NumberColor"));
  program.Set("uDigitCells", Vec4(kit.GetFloat("_Number1_X"), kit.GetFloat("_Number1_Y"), kit.GetFloat("_Number2_X"),
                                  kit.GetFloat("_Number2_Y")));
  program.Set("uDigitCount", kit.GetFloat("_Float") == 1 ? 1.0f : 2.0f);
}

void SceneRenderer::DrawTriangles(Program& program, const DrawItem& item, bool twoSided) {
  const Drawing& drawing = item.drawing;
  if (drawing.bones.empty()) {
    program.Set("uModel", drawing.toWorld);
  } else {
    program.SetArray("uBones", drawing.bones);
  }
  Switch(GL_CULL_FACE, !twoSided);
  glFrontFace(glm::determinant(glm::mat3(drawing.toWorld)) < 0 ? GL_CCW : GL_CW);
  _resources.BindMesh(drawing.geometry);
  Buffers::Draw(item.firstIndex, item.indexCount);
}

void SceneRenderer::DrawScreenCanvases(CanvasSpace space, LayerMask layers, const Target& target) {
  target.Bind();
  DrawScreenCanvases(space, layers, target.Size(), &target);
}

void SceneRenderer::DrawScreenCanvases(CanvasSpace space, LayerMask layers, Vec2 size, const Target* backdrop) {
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  for (const CanvasDraw& canvas : _canvases) {
    if (canvas.space == space && layers.Contains(canvas.layer)) {
      DrawCanvas(canvas, glm::orthoLH_NO(0.0f, size.x, 0.0f, size.y, -1e4f, 1e4f), backdrop);
    }
  }
}

void SceneRenderer::DrawCanvas(const CanvasDraw& canvas, const Mat4& toClip, const Target* backdrop) {
  const DrawList& list = *canvas.list;
  if (list.Batches().empty()) {
    return;
  }
  glDisable(GL_CULL_FACE);
  _canvasBuffers.Upload(std::as_bytes(std::span(list.Vertices())), list.Indices(), GL_STREAM_DRAW);
  constexpr std::size_t kStride = sizeof(FlatVertex);
  Buffers::Attribute(0, 4, GL_FLOAT, false, kStride, offsetof(FlatVertex, position));
  Buffers::Attribute(1, 4, GL_FLOAT, false, kStride, offsetof(FlatVertex, color));
  Buffers::Attribute(2, 4, GL_FLOAT, false, kStride, offsetof(FlatVertex, box.offset));
  Buffers::Attribute(3, 4, GL_FLOAT, false, kStride, offsetof(FlatVertex, box.radius));
  Buffers::Attribute(4, 1, GL_UNSIGNED_BYTE, false, kStride, offsetof(FlatVertex, paint));
  for (const DrawList::Batch& batch : list.Batches()) {
    if (batch.blursBackdrop) {
      if (backdrop && !std::exchange(_isBackdropBlurred, false)) {
        Blur(*backdrop, kBackdropBlurLevels);
      }
      continue;
    }
    // Coverage alone reads as a picture of white: only a batch of both needs the second texture.
    const std::shared_ptr<Texture>& picture = batch.texture ? batch.texture : batch.coverage;
    const bool isMixed = batch.texture && batch.coverage;
    // On a software rasteriser a picture or a colour over the whole screen, as a backdrop is, costs less this way.
    const bool isPlain =
        !isMixed && !batch.clip && (batch.texture ? batch.isPlainPicture : !batch.coverage && batch.isPlainFill);
    const std::string switches = fmt::format("{}{}{}", picture ? "#define TEXTURED\n" : "",
                                             isMixed ? "#define COVERAGE\n" : "", isPlain ? "#define PLAIN\n" : "");
    Program& program = _resources.ProgramFor(FlatShader(), switches);
    program.Use();
    program.Set("uToClip", toClip * canvas.transform);
    if (picture) {
      _resources.BindTexture(kPictureUnit, picture, WrapMode::Clamp);
    }
    if (isMixed) {
      program.Set("uCoverage", int{kCoverageUnit});
      _resources.BindTexture(kCoverageUnit, batch.coverage, WrapMode::Clamp);
      glActiveTexture(GL_TEXTURE0);
    }
    // Every batch is clipped, most to all there is: a program of its own would cost more than the test.
    constexpr float kEverywhere = 1e30f;
    program.Set("uClip", batch.clip ? Vec4(batch.clip->Min(), batch.clip->Max())
                                    : Vec4(-kEverywhere, -kEverywhere, kEverywhere, kEverywhere));
    Buffers::Draw(batch.firstIndex, batch.indexCount);
  }
}

// Halves the picture a few times and doubles it back: each copy averages its neighbours.
void SceneRenderer::Blur(const Target& target, std::size_t levels) {
  _hasBlurred = true;
  std::vector<const Target*> steps{&target};
  for (std::size_t level = 0; level < std::min(levels, _blurSteps.size()); ++level) {
    const Target& half = Target::Ensure(_blurSteps[level], Target::Kind::Color, glm::max(steps.back()->Size() / 2, 1));
    steps.back()->CopyTo(half);
    steps.push_back(&half);
  }
  for (std::size_t i = steps.size() - 1; i > 0; --i) {
    steps[i]->CopyTo(*steps[i - 1]);
  }
  target.Bind();
}

}  // namespace hg::gl
