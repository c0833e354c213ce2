#pragma once

#include <GLES3/gl3.h>

#include <filesystem>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>

#include "engine/backends/gl_shaders.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

// The engine's pictures and meshes as OpenGL objects. A context must be current for as long as any of these lives.
namespace hg::gl {

class NonCopyable {
 protected:
  NonCopyable() = default;
  NonCopyable(const NonCopyable&) = delete;
  NonCopyable& operator=(const NonCopyable&) = delete;
};

// Linked programs as the driver gives them back, in the user's cache folder and named by their sources and the driver,
// so that later starts link them from there. The driver's compiler then never starts, which spares its memory as well
// as its time. A file that cannot be read or written, or that the driver refuses, only costs compiling again.
class ProgramCache {
 public:
  // Asks the current context's driver what it is.
  ProgramCache();
  explicit ProgramCache(std::filesystem::path folder);

  std::uint64_t KeyOf(ShaderSource source, std::string_view switches) const;
  // Whether the program is linked from the file of that key.
  bool Load(GLuint program, std::uint64_t key) const;
  void Store(GLuint program, std::uint64_t key) const;

 private:
  std::filesystem::path PathOf(std::uint64_t key) const;

  std::filesystem::path _folder;
  std::string _driver;
  bool _canKeep = false;
};

class Program : NonCopyable {
 public:
  // Throws an Error with the compiler's message.
  Program(ShaderSource source, const std::string& switches, const ProgramCache& cache);
  ~Program();

  void Use() const { glUseProgram(_id); }

  // Names are string literals, remembered by their address. A uniform the program lacks is ignored.
  void Set(const char* name, int value) { glUniform1i(Find(name), value); }
  void Set(const char* name, float value) { glUniform1f(Find(name), value); }
  void Set(const char* name, Vec2 value) { glUniform2fv(Find(name), 1, &value.x); }
  void Set(const char* name, Vec3 value) { glUniform3fv(Find(name), 1, &value.x); }
  void Set(const char* name, Vec4 value) { glUniform4fv(Find(name), 1, &value.x); }
  void Set(const char* name, const glm::mat3& value) { glUniformMatrix3fv(Find(name), 1, GL_FALSE, &value[0].x); }
  void Set(const char* name, const Mat4& value) { glUniformMatrix4fv(Find(name), 1, GL_FALSE, &value[0].x); }
  void SetArray(const char* name, std::span<const Vec3> values);
  void SetArray(const char* name, std::span<const Vec4> values);
  void SetArray(const char* name, std::span<const Mat4> values);

 private:
  GLint Find(const char* name);

  GLuint _id = 0;
  std::unordered_map<const char*, GLint> _uniforms;
};

// Vertices and 32-bit indices.
class Buffers : NonCopyable {
 public:
  Buffers();
  ~Buffers();

  void Bind() const { glBindVertexArray(_array); }
  // Binds it too.
  void Upload(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices, GLenum usage) const;
  static void Attribute(GLuint index, int count, GLenum type, bool normalized, std::size_t stride, std::size_t offset);
  static void Draw(std::uint32_t firstIndex, std::uint32_t indexCount);

 private:
  GLuint _array = 0;
  GLuint _buffers[2] = {};
};

// Something to draw into.
class Target : NonCopyable {
 public:
  enum class Kind { Color, ColorAndDepth, Shadow };

  // With samples the colour can only be copied out; without, it is a texture.
  Target(Kind kind, Vec2i size, int samples = 0);
  ~Target();
  // Makes it anew unless it already is as asked.
  static Target& Ensure(std::unique_ptr<Target>& target, Kind kind, Vec2i size, int samples = 0);

  Vec2i Size() const { return _size; }
  GLuint TextureId() const { return _texture; }
  void Bind() const;
  void CopyTo(const Target& other) const { CopyTo(other._framebuffer, other._size); }
  void CopyTo(GLuint framebuffer, Vec2i size) const;
  // Both of the same size, with depth.
  void CopyDepthTo(const Target& other) const;
  Bitmap Read() const;

 private:
  void AttachBuffer(GLuint& buffer, GLenum format, GLenum attachment) const;

  Vec2i _size;
  int _samples;
  GLuint _framebuffer = 0;
  GLuint _texture = 0;
  GLuint _colorBuffer = 0;
  GLuint _depthBuffer = 0;
};

// Uploads what is drawn when it is first drawn or has changed, and frees what the game has let go of.
class Resources : NonCopyable {
 public:
  Resources() = default;

  Program& ProgramFor(ShaderSource source, const std::string& switches);
  void BindMesh(const std::shared_ptr<const MeshGeometry>& geometry);
  void BindTexture(int unit, const std::shared_ptr<Texture>& texture, WrapMode wrap);
  Target& TargetOf(const std::shared_ptr<Texture>& texture);
  void FreeUnused();

 private:
  struct StoredMesh {
    std::weak_ptr<const MeshGeometry> source;
    int revision = -1;
    Buffers buffers;
  };
  struct StoredTexture : NonCopyable {
    StoredTexture() = default;
    ~StoredTexture() { glDeleteTextures(1, &id); }

    std::weak_ptr<Texture> source;
    int revision = -1;
    Vec2i size{0};
    // The sizes that the device holds: the picture and each of its halved copies.
    int levels = 1;
    // Of a mipmapped texture that gets edited: its halved copies, so that a change makes again only what it touched.
    std::vector<Bitmap> halvedCopies;
    GLuint id = 0;
    std::unique_ptr<Target> target;
  };

  ProgramCache _programCache;
  std::map<std::pair<const char*, std::string>, std::unique_ptr<Program>> _programs;
  std::unordered_map<const MeshGeometry*, StoredMesh> _meshes;
  std::unordered_map<const Texture*, StoredTexture> _textures;
};

}  // namespace hg::gl
