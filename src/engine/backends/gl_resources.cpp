/*
 * Keeps the device's side of what the engine draws with: linked programs, vertex and index
 * buffers, textures and the targets that pictures are drawn into. Meshes and textures are looked
 * up by the address of the engine's object, and each entry also holds a source that can expire and
 * a revision. An expired source means that the address now belongs to something new, and another
 * revision means that the content changed; either makes the next bind send data again. Programs
 * are built on first use, from a binary on disk if the driver accepts it. All of it needs a
 * current GL context.
 */
#include "engine/backends/gl_resources.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "engine/base/context.h"
#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/render/mipmaps.h"
#include "engine/render/screen.h"

namespace hg::gl {
namespace {

// The shader is deleted as soon as it is attached, which only marks it: GL keeps it until it is
// detached, so its status and log can still be read here and the caller decides when it goes.
GLuint AttachShader(GLuint program, GLenum kind, const std::string& text) {
  const char* start = text.c_str();
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &start, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  glDeleteShader(shader);
  GLint compiled = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (!compiled) {
    char log[2048] = {};
    glGetShaderInfoLog(shader, sizeof(log), nullptr, log);
    Fail("A shader does not compile: {}", log);
  }
  return shader;
}

// GLSL wants the version on the very first line. The switches come before the body, so that its
// conditions see them.
std::string ShaderText(const std::string& switches, std::string_view body) {
  return fmt::format("#version 300 es\n{}precision highp float;\n{}", switches, body);
}

bool IsLinked(GLuint program) {
  GLint linked = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  return linked != 0;
}

// Coverage is white, and its one byte stands for all four channels (SampleCoverage); a picture without transparency
// is the same either way.
bool IsPremultiplied(const Bitmap& pixels) {
  if (pixels.Format() == PixelFormat::Coverage) {
    return true;
  }
  // The rows lie one after another without gaps, so one pointer can walk from the first row to the
  // end of the last. A bitmap without rows counts as premultiplied.
  const std::uint8_t* end = pixels.Row(pixels.Height());
  for (const std::uint8_t* pixel = pixels.Row(0); pixel != end; pixel += 4) {
    if (pixel[3] != 255) {
      return false;
    }
  }
  return true;
}

// Filtering straight alpha would give every edge a dark fringe.
Bitmap Premultiplied(Bitmap pixels) {
  if (IsPremultiplied(pixels)) {
    return pixels;
  }
  const std::uint8_t* end = pixels.Row(pixels.Height());
  for (std::uint8_t* pixel = pixels.Row(0); pixel != end; pixel += 4) {
    // Opaque pixels leave the loop at once, since multiplying by 255/255 changes nothing.
    for (int channel = 0; pixel[3] != 255 && channel < 3; ++channel) {
      // Adding 127 rounds to the nearest value instead of down: a channel of 100 at alpha 130
      // gives 13127 / 255 = 51, where plain division would give 50.
      pixel[channel] = static_cast<std::uint8_t>((pixel[channel] * pixel[3] + 127) / 255);
    }
  }
  return pixels;
}

GLenum ChannelsOf(PixelFormat format) {
  return format == PixelFormat::Coverage ? GL_RED : GL_RGBA;
}

// Allocates the level as well as filling it, so the size and format may differ from what the bound
// texture had before. UploadRows only overwrites a part of a level made here.
void Upload(const Bitmap& premultiplied, int level = 0) {
  const bool isCoverage = premultiplied.Format() == PixelFormat::Coverage;
  glTexImage2D(GL_TEXTURE_2D, level, isCoverage ? GL_R8 : GL_RGBA8, premultiplied.Width(), premultiplied.Height(), 0,
               ChannelsOf(premultiplied.Format()), GL_UNSIGNED_BYTE, premultiplied.Row(0));
}

// `first` points at the first of the premultiplied rows.
void UploadRows(int level, int width, RowSpan rows, PixelFormat format, const std::uint8_t* first) {
  glTexSubImage2D(GL_TEXTURE_2D, level, 0, rows.first, width, rows.Count(), ChannelsOf(format), GL_UNSIGNED_BYTE,
                  first);
}

// A texture of coverage is read as premultiplied white: its one channel gives all four.
void SampleCoverage(bool isCoverage) {
  // The swizzle belongs to the texture and outlives its pixels, so it is also set back for four
  // channels: an id may be filled again with another format. A coverage byte of 128 is read as
  // about 0.5 in all four channels, which is half transparent white.
  constexpr std::array<GLenum, 4> kSwizzles{GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B,
                                            GL_TEXTURE_SWIZZLE_A};
  constexpr std::array<GLint, 4> kOwnChannels{GL_RED, GL_GREEN, GL_BLUE, GL_ALPHA};
  for (std::size_t i = 0; i < kSwizzles.size(); ++i) {
    glTexParameteri(GL_TEXTURE_2D, kSwizzles[i], isCoverage ? GL_RED : kOwnChannels[i]);
  }
}

// Sends only the rows that changed, so that one more glyph does not cost a whole atlas, and makes again the rows of
// the halved copies that they touch.
void UploadChanges(const Bitmap& pixels, RowSpan changed, std::vector<Bitmap>& halvedCopies) {
  if (changed.IsEmpty()) {
    return;
  }
  // Remaking the halved copies may read more rows than changed, so the wider span is cut out, and
  // level 0 is sent all of it.
  const RowSpan read = halvedCopies.empty() ? changed : HalvingRows(changed, pixels.Height());
  // The rows are copied because the texture keeps its pixels with straight alpha; premultiplying
  // them in place would darken them again at each change.
  Bitmap rows(pixels.Width(), read.Count(), pixels.Format());
  std::memcpy(rows.Row(0), pixels.Row(read.first),
              static_cast<std::size_t>(pixels.BytesPerPixel()) * pixels.Width() * read.Count());
  rows = Premultiplied(std::move(rows));
  UploadRows(0, pixels.Width(), read, pixels.Format(), rows.Row(0));
  // The first halved copy is mipmap level 1, as level 0 is the picture itself; hence the one added
  // below.
  const std::vector<RowSpan> spans = UpdateHalvedCopies(rows, changed, pixels.Height(), halvedCopies);
  for (std::size_t level = 0; level < spans.size(); ++level) {
    if (!spans[level].IsEmpty()) {
      const Bitmap& copy = halvedCopies[level];
      UploadRows(static_cast<int>(level) + 1, copy.Width(), spans[level], copy.Format(), copy.Row(spans[level].first));
    }
  }
}

// A picture that only the device keeps starts clear, and takes each patch as it comes.
void LayPatches(Texture& texture, bool isNew) {
  // The blank upload gives the texture its storage, without which the patches would have nothing
  // to be written into.
  if (isNew) {
    Upload(Bitmap(texture.Width(), texture.Height(), texture.Format()));
    SampleCoverage(texture.Format() == PixelFormat::Coverage);
  }
  for (Patch& patch : texture.TakePatches()) {
    // A patch replaces what lies beneath it rather than blending, so where two overlap the later
    // one stays. It has to come in the texture's own format, as GL does not convert between one
    // channel and four.
    const Bitmap pixels = Premultiplied(std::move(patch.pixels));
    glTexSubImage2D(GL_TEXTURE_2D, 0, patch.corner.x, patch.corner.y, pixels.Width(), pixels.Height(),
                    ChannelsOf(pixels.Format()), GL_UNSIGNED_BYTE, pixels.Row(0));
  }
}

// Acts on the texture bound to the active unit. With anisotropic filtering set to 0, a trilinear
// texture reads only the nearest mipmap level instead of blending two.
void SetSampling(FilterMode filter, WrapMode wrap) {
  const GLint near = filter == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
  const bool isCheap = Use<GraphicsSettings>().anisotropicFiltering == 0;
  const GLint mipmapped = isCheap ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, near);
  // Only trilinear textures are given halved copies. A mipmapped filter on a texture that has just
  // level 0 would make it incomplete, and it would be read as black.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter == FilterMode::Trilinear ? mipmapped : near);
  for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
    glTexParameteri(GL_TEXTURE_2D, axis, wrap == WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  }
}

}  // namespace

// Tries the binary kept on disk first and compiles only when that fails. The same key serves for
// loading and storing, so what is stored here is found at the next start.
Program::Program(ShaderSource source, const std::string& switches, const ProgramCache& cache) : _id(glCreateProgram()) {
  const std::uint64_t key = cache.KeyOf(source, switches);
  if (cache.Load(_id, key)) {
    return;
  }
  const std::array shaders{AttachShader(_id, GL_VERTEX_SHADER, ShaderText(switches, source.vertex)),
                           AttachShader(_id, GL_FRAGMENT_SHADER, ShaderText(switches, source.fragment))};
  glLinkProgram(_id);
  // Linked, the program needs them no more: detached, they are deleted with what their compiling kept.
  for (const GLuint shader : shaders) {
    glDetachShader(_id, shader);
  }
  if (!IsLinked(_id)) {
    char log[2048] = {};
    glGetProgramInfoLog(_id, sizeof(log), nullptr, log);
    Fail("A shader does not link: {}", log);
  }
  cache.Store(_id, key);
}

Program::~Program() {
  glDeleteProgram(_id);
}

// This and the other overloads write to the program in use, not necessarily to this one, so it has
// to be made current first. The span must hold at least one value, because its first element is
// read for the address.
void Program::SetArray(const char* name, std::span<const Vec3> values) {
  glUniform3fv(Find(name), static_cast<GLsizei>(values.size()), &values.front().x);
}

void Program::SetArray(const char* name, std::span<const Vec4> values) {
  glUniform4fv(Find(name), static_cast<GLsizei>(values.size()), &values.front().x);
}

// The matrices are sent column by column, untransposed, starting from the first column's x.
void Program::SetArray(const char* name, std::span<const Mat4> values) {
  glUniformMatrix4fv(Find(name), static_cast<GLsizei>(values.size()), GL_FALSE, &values.front()[0].x);
}

// Asks the driver once for each name and remembers the answer. That includes the -1 for a uniform
// that the linked program lacks, which GL ignores when it is set.
GLint Program::Find(const char* name) {
  const auto [entry, isNew] = _uniforms.try_emplace(name);
  if (isNew) {
    entry->second = glGetUniformLocation(_id, name);
  }
  return entry->second;
}

namespace {

constexpr std::string_view kProgramMagic = "HGPROG02";

// Describes the binary that follows it in a cache file. The key is repeated inside the file, so
// that one lying under the wrong name is refused.
struct ProgramHeader {
  std::uint64_t key = 0;
  // Of the binary's bytes, taken from the key on: a driver is not asked to link a damaged one, nor another program's.
  std::uint64_t sum = 0;
  // The driver's own name for the binary's layout, handed back to it unchanged on loading.
  std::uint32_t format = 0;
  std::uint32_t size = 0;
};

}  // namespace

ProgramCache::ProgramCache() : ProgramCache(UserCacheFolder() / "programs") {}

// Needs a current GL context, as it asks the driver about itself. Where the driver offers no
// binary formats, Load and Store do nothing and every program is compiled.
ProgramCache::ProgramCache(std::filesystem::path folder) : _folder(std::move(folder)) {
  GLint formats = 0;
  glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &formats);
  _canKeep = formats > 0;
  // A driver of another make or version links only what it compiled itself.
  for (const GLenum name : {GL_VENDOR, GL_RENDERER, GL_VERSION}) {
    const auto* text = reinterpret_cast<const char*>(glGetString(name));
    _driver += text ? text : "";
    // The line break keeps the three texts apart, so that "ab" and "c" do not read the same as "a"
    // and "bc".
    _driver += '\n';
  }
}

// Each key feeds the next: driver, vertex text, fragment text, then switches. A change in one of
// them leads to another file, so an outdated binary is simply not found.
std::uint64_t ProgramCache::KeyOf(ShaderSource source, std::string_view switches) const {
  return ContentKey(switches, ContentKey(source.fragment, ContentKey(source.vertex, ContentKey(_driver))));
}

bool ProgramCache::Load(GLuint program, std::uint64_t key) const {
  if (!_canKeep) {
    return false;
  }
  CacheFileReader file(PathOf(key));
  const std::optional<ProgramHeader> header = CacheFileHeader<ProgramHeader>::Read(file, kProgramMagic);
  // The size is compared with what is left of the file before memory is taken for it, so a cut or
  // damaged file cannot ask for an absurd amount.
  if (!header || header->key != key || file.Left() != header->size) {
    return false;
  }
  std::string binary(header->size, '\0');
  if (!file.Read(binary) || ContentKey(binary, key) != header->sum) {
    return false;
  }
  glProgramBinary(program, header->format, binary.data(), static_cast<GLsizei>(binary.size()));
  // A refused binary leaves the program as if never linked, and it is compiled as usual.
  return IsLinked(program);
}

void ProgramCache::Store(GLuint program, std::uint64_t key) const {
  GLint size = 0;
  if (_canKeep) {
    glGetProgramiv(program, GL_PROGRAM_BINARY_LENGTH, &size);
  }
  // Zero stands both for a driver that keeps nothing and for a program that has no binary to give.
  if (size <= 0) {
    return;
  }
  std::string binary(static_cast<std::size_t>(size), '\0');
  GLenum format = 0;
  // The size goes in as the room available and comes out as the bytes written, which may be fewer.
  // The string is trimmed to that before the header takes its sum and size, or Load would refuse
  // the file.
  glGetProgramBinary(program, size, &size, &format, binary.data());
  binary.resize(static_cast<std::size_t>(std::max(size, 0)));
  const CacheFileHeader<ProgramHeader> header(kProgramMagic, {.key = key,
                                                              .sum = ContentKey(binary, key),
                                                              .format = format,
                                                              .size = static_cast<std::uint32_t>(binary.size())});
  const std::array<std::string_view, 2> parts{header.Bytes(), binary};
  WriteCacheFile(PathOf(key), parts);
}

// The key is padded to sixteen hexadecimal digits: 255 becomes 00000000000000ff.program.
std::filesystem::path ProgramCache::PathOf(std::uint64_t key) const {
  return _folder / fmt::format("{:016x}.program", key);
}

Buffers::Buffers() {
  glGenVertexArrays(1, &_array);
  glGenBuffers(2, _buffers);
}

Buffers::~Buffers() {
  glDeleteVertexArrays(1, &_array);
  glDeleteBuffers(2, _buffers);
}

// The vertex array is bound first because it records the index buffer. It does not record the
// vertex buffer itself: Attribute ties each attribute to the one bound at that moment, so it has
// to be called while this one is still bound.
void Buffers::Upload(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices, GLenum usage) const {
  Bind();
  glBindBuffer(GL_ARRAY_BUFFER, _buffers[0]);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size()), vertices.data(), usage);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _buffers[1]);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(), usage);
}

void Buffers::Attribute(GLuint index, int count, GLenum type, bool normalized, std::size_t stride, std::size_t offset) {
  glEnableVertexAttribArray(index);
  glVertexAttribPointer(index, count, type, normalized, static_cast<GLsizei>(stride), reinterpret_cast<void*>(offset));
}

// The range is counted in indices, while GL wants bytes: a first index of 6 starts at byte 24. The
// buffers must be bound already.
void Buffers::Draw(std::uint32_t firstIndex, std::uint32_t indexCount) {
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                 reinterpret_cast<void*>(firstIndex * sizeof(std::uint32_t)));
}

// With samples, the colour goes into a renderbuffer that no shader can read, so the picture has to
// be copied out with CopyTo. A shadow map has to be made without samples, since only that branch
// gives it its depth texture. The new framebuffer stays bound afterwards.
Target::Target(Kind kind, Vec2i size, int samples) : _size(size), _samples(samples) {
  glGenFramebuffers(1, &_framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
  if (samples > 0) {
    AttachBuffer(_colorBuffer, GL_RGBA8, GL_COLOR_ATTACHMENT0);
  } else {
    const bool isShadow = kind == Kind::Shadow;
    glGenTextures(1, &_texture);
    glBindTexture(GL_TEXTURE_2D, _texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, isShadow ? GL_DEPTH_COMPONENT16 : GL_RGBA8, size.x, size.y);
    SetSampling(FilterMode::Bilinear, WrapMode::Clamp);
    // With the comparison on, a shader gets the result of testing its own depth against the stored
    // one, and linear filtering smooths those results rather than the depths.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, isShadow ? GL_COMPARE_REF_TO_TEXTURE : GL_NONE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, isShadow ? GL_DEPTH_ATTACHMENT : GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                           _texture, 0);
    glBindTexture(GL_TEXTURE_2D, 0);
  }
  if (kind == Kind::ColorAndDepth) {
    AttachBuffer(_depthBuffer, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
  }
}

Target::~Target() {
  glDeleteFramebuffers(1, &_framebuffer);
  glDeleteTextures(1, &_texture);
  glDeleteRenderbuffers(1, &_colorBuffer);
  glDeleteRenderbuffers(1, &_depthBuffer);
}

// Remakes the target when the size or samples differ, which ends references to the old one. The
// kind is not compared, so one pointer has to be used for one kind only.
Target& Target::Ensure(std::unique_ptr<Target>& target, Kind kind, Vec2i size, int samples) {
  if (!target || target->_size != size || target->_samples != samples) {
    target = std::make_unique<Target>(kind, size, samples);
  }
  return *target;
}

void Target::AttachBuffer(GLuint& buffer, GLenum format, GLenum attachment) const {
  GLint mostSamples = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &mostSamples);
  glGenRenderbuffers(1, &buffer);
  glBindRenderbuffer(GL_RENDERBUFFER, buffer);
  // The count is limited here and not in _samples, which Ensure compares with what was asked. If 8
  // are asked where the device has 4, the target still counts as 8 and is not remade each time.
  // Zero gives an ordinary buffer.
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, std::min(_samples, mostSamples), format, _size.x, _size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

void Target::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
  glViewport(0, 0, _size.x, _size.y);
}

// Framebuffer 0 is the window. From a multisampled target this also resolves the samples, for
// which GL ES demands equal sizes; otherwise the picture is scaled.
void Target::CopyTo(GLuint framebuffer, Vec2i size) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
  glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT,
                    size == _size ? GL_NEAREST : GL_LINEAR);
}

// GL copies depth only with nearest filtering and between equal depth formats, so both targets
// should be of the same kind.
void Target::CopyDepthTo(const Target& other) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, other._framebuffer);
  glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, other._size.x, other._size.y, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
}

// Waits until the device has finished drawing. The first row of the result is GL's lowest one, and
// a multisampled target cannot be read this way.
Bitmap Target::Read() const {
  Bitmap picture(_size.x, _size.y);
  Bind();
  glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.Row(0));
  return picture;
}

// The key holds the start of the vertex text and the switches, but not the fragment text, so each
// vertex text has to belong to a single fragment text. FreeUnused leaves programs alone.
Program& Resources::ProgramFor(ShaderSource source, const std::string& switches) {
  std::unique_ptr<Program>& program = _programs[{source.vertex.data(), switches}];
  if (!program) {
    program = std::make_unique<Program>(source, switches, _programCache);
  }
  return *program;
}

void Resources::BindMesh(const std::shared_ptr<const MeshGeometry>& geometry) {
  StoredMesh& stored = _meshes[geometry.get()];
  // The revision alone would not do: a new mesh at a freed one's address can have the same number.
  if (!stored.source.expired() && stored.revision == geometry->revision) {
    stored.buffers.Bind();
    return;
  }
  stored.source = geometry;
  stored.revision = geometry->revision;
  // A mesh at revision 0 has never changed and is expected to stay; one that has changed will
  // probably change again.
  stored.buffers.Upload(std::as_bytes(std::span(geometry->vertices)), geometry->indices,
                        geometry->revision == 0 ? GL_STATIC_DRAW : GL_STREAM_DRAW);
  constexpr std::size_t kStride = sizeof(MeshVertex);
  Buffers::Attribute(0, 3, GL_FLOAT, false, kStride, offsetof(MeshVertex, position));
  Buffers::Attribute(1, 3, GL_FLOAT, false, kStride, offsetof(MeshVertex, normal));
  Buffers::Attribute(2, 2, GL_FLOAT, false, kStride, offsetof(MeshVertex, uv));
  // Normalized bytes reach the shader as 0 to 1, so 255 becomes 1.0. The bone bytes below are not
  // normalized and keep their value: 7 arrives as 7.0.
  Buffers::Attribute(3, 4, GL_UNSIGNED_BYTE, true, kStride, offsetof(MeshVertex, color));
  Buffers::Attribute(4, 2, GL_UNSIGNED_BYTE, true, kStride, offsetof(MeshVertex, glow));
  Buffers::Attribute(5, 3, GL_UNSIGNED_BYTE, false, kStride, offsetof(MeshVertex, bone));
}

void Resources::BindTexture(int unit, const std::shared_ptr<Texture>& texture, WrapMode wrap) {
  glActiveTexture(GL_TEXTURE0 + unit);
  StoredTexture& stored = _textures[texture.get()];
  if (texture->IsRenderTarget()) {
    // Until its camera has drawn, there is no target; an empty picture stands in.
    if (stored.target && !stored.source.expired()) {
      glBindTexture(GL_TEXTURE_2D, stored.target->TextureId());
      return;
    }
    // A target left by an expired texture at this address must not be shown as this one's picture.
    stored.target.reset();
  }
  if (stored.id == 0) {
    glGenTextures(1, &stored.id);
  }
  glBindTexture(GL_TEXTURE_2D, stored.id);
  if (texture->IsDeviceKept() && (stored.source.expired() || stored.revision != texture->Revision())) {
    // Whether the texture is new has to be read before the source is replaced below.
    LayPatches(*texture, stored.source.expired());
    stored.source = texture;
    stored.revision = texture->Revision();
  } else if (stored.source.expired() || stored.revision != texture->Revision()) {
    const Bitmap& pixels = texture->Pixels();
    const RowSpan changed = texture->TakeChangedRows();
    const bool isMipmapped = texture->filterMode == FilterMode::Trilinear;
    // Sending only rows needs the same texture at the same size and, with mipmaps, copies to
    // update. A picture at revision 0 keeps none, so its first change sends it whole and keeps
    // them; from the second change on, rows are enough.
    if (!stored.source.expired() && stored.size == Vec2i(pixels.Width(), pixels.Height()) &&
        (!isMipmapped || !stored.halvedCopies.empty())) {
      UploadChanges(pixels, changed, stored.halvedCopies);
    } else {
      // A picture without transparency is sent as it is, rather than copied first.
      std::optional<Bitmap> copy;
      // An empty picture becomes a single pixel, so that there is something to sample.
      if (pixels.IsEmpty() || !IsPremultiplied(pixels)) {
        copy = Premultiplied(pixels.IsEmpty() ? Bitmap(1, 1) : pixels);
      }
      const Bitmap& premultiplied = copy ? *copy : pixels;
      Upload(premultiplied);
      SampleCoverage(premultiplied.Format() == PixelFormat::Coverage);
      // Copies of the former picture would otherwise be taken for this one's at the next change.
      stored.halvedCopies.clear();
      stored.levels = 1;
      if (isMipmapped) {
        // The pictures that content ships keep their halved copies on disk. Those painted while the game runs keep
        // them here, for their changes.
        std::vector<Bitmap> copies =
            texture->Revision() == 0 ? Use<MipmapCache>().CopiesOf(premultiplied) : HalvedCopies(premultiplied);
        for (std::size_t level = 0; level < copies.size(); ++level) {
          Upload(copies[level], static_cast<int>(level) + 1);
        }
        stored.levels = 1 + static_cast<int>(copies.size());
        if (texture->Revision() > 0) {
          stored.halvedCopies = std::move(copies);
        }
      }
      // The size is noted before the pixels are released, since `pixels` refers to the texture's
      // own.
      stored.size = {pixels.Width(), pixels.Height()};
      // The device has them now.
      texture->ReleasePixels();
    }
    stored.source = texture;
    stored.revision = texture->Revision();
  }
  // Set at every bind, as the wrap comes from the caller and the same texture may be drawn with
  // another one next.
  SetSampling(texture->filterMode, wrap);
  if (texture->filterMode == FilterMode::Trilinear) {
    // A base level past the last would leave nothing to read: with two levels, 0 and 1, a limit of
    // 3 becomes 1.
    const int limit = std::clamp(Use<GraphicsSettings>().textureMipmapLimit, 0, stored.levels - 1);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, limit);
  }
}

// Setting the source here is what lets BindTexture show the target from now on. A texture that
// changes its size gets a new target, and the old picture is gone.
Target& Resources::TargetOf(const std::shared_ptr<Texture>& texture) {
  StoredTexture& stored = _textures[texture.get()];
  stored.source = texture;
  return Target::Ensure(stored.target, Target::Kind::ColorAndDepth, {texture->Width(), texture->Height()});
}

// Drops the entries whose mesh or texture no longer exists. Their destructors call GL, so the
// context must be current.
void Resources::FreeUnused() {
  const auto isUnused = [](const auto& entry) { return entry.second.source.expired(); };
  std::erase_if(_meshes, isUnused);
  std::erase_if(_textures, isUnused);
}

}  // namespace hg::gl
