/*
 * Keeps pictures, sounds and videos as files in the current career's folder, and makes sprites
 * from files and cameras. The save functions add the extension and pass an encoder to
 * WriteAttachment; the load functions get their bytes from ReadAttachment and decode them. Both
 * find the file through AttachmentPath, which depends on the career that the save manager has
 * loaded at that moment.
 */
#include "game/core/helpers/media.h"

#include <cstring>

#include "engine/audio/audio_clip.h"
#include "engine/base/context.h"
#include "engine/base/files.h"
#include "engine/render/picture_files.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "game/core/data/save_storage.h"

namespace hg {
namespace {

namespace fs = std::filesystem;

// Empty when no career is loaded, which savers take as nothing to do and loaders as nothing found.
std::optional<fs::path> AttachmentPath(const std::string& path, const std::string& file) {
  const std::string& career = Service<ISaveLoadManager>()->CurrentLoadedGameDirectory();
  if (career.empty()) {
    return std::nullopt;
  }
  const fs::path relative = (fs::path(path) / file).lexically_normal();
  // Normalising first brings any climb out of the folder to the front: "photos/../../x.png"
  // becomes "../x.png" and fails, while "photos/../x.png" becomes "x.png" and passes.
  if (relative.is_absolute() || *relative.begin() == "..") {
    Fail("The attachment \"{}\" lies outside the career's folder.", relative.string());
  }
  return App().DataFolder() / career / relative;
}

void WriteAttachment(const std::string& path, const std::string& file,
                     const std::function<void(const fs::path&)>& write) {
  // The path is worked out inside the guard as well, so a path that leads outside is handled like
  // a failed write.
  Guarded([&] {
    if (const std::optional<fs::path> target = AttachmentPath(path, file)) {
      // `path` may name folders that do not exist yet, and the write needs them.
      fs::create_directories(target->parent_path());
      write(*target);
    }
  });
}

// Has no guard, unlike WriteAttachment, so a failure to read reaches the caller.
std::optional<std::string> ReadAttachment(const std::string& path, const std::string& file) {
  const std::optional<fs::path> source = AttachmentPath(path, file);
  return source ? std::optional(ReadFile(*source)) : std::nullopt;
}

std::shared_ptr<Sprite> SpriteOf(Bitmap pixels) {
  return std::make_shared<Sprite>(std::make_shared<Texture>(std::move(pixels)));
}

}  // namespace

// The sound is rendered and encoded inside the callback, so that work is skipped when there is no
// career.
void SaveAudioAttachment(const std::string& path, const std::string& fileName, const AudioClip& audioClip) {
  WriteAttachment(path, fileName + ".wav",
                  [&](const fs::path& file) { WriteFileAtomically(file, EncodeWav(audioClip.Render())); });
}

void SaveVideoAttachment(const std::string& path, const std::string& fileName, std::string_view videoData) {
  WriteAttachment(path, fileName + ".mp4", [&](const fs::path& file) { WriteFileAtomically(file, videoData); });
}

void SaveImageAttachment(const std::string& path, const std::string& fileName, const Sprite& sprite) {
  WriteAttachment(path, fileName + ".png", [&](const fs::path& file) { SavePng(sprite.texture->Pixels(), file); });
}

std::shared_ptr<AudioClip> LoadAudioAttachment(const std::string& path, const std::string& fileName) {
  const std::optional<std::string> bytes = ReadAttachment(path, fileName + ".wav");
  // Null means only that no career is loaded; bytes that cannot be decoded are an Error instead.
  if (!bytes) {
    return nullptr;
  }
  std::optional<Samples> samples = DecodeWav(*bytes);
  if (!samples) {
    Fail("The attachment \"{}\" is not a sound.", fileName);
  }
  auto clip = std::make_shared<AudioClip>(std::move(*samples));
  clip->SetAssetName("wav");
  return clip;
}

std::optional<std::string> LoadVideoAttachment(const std::string& path, const std::string& fileName) {
  return ReadAttachment(path, fileName + ".mp4");
}

std::shared_ptr<Sprite> LoadImageAttachment(const std::string& path, const std::string& fileName) {
  const std::optional<std::string> bytes = ReadAttachment(path, fileName + ".png");
  if (!bytes) {
    return nullptr;
  }
  std::shared_ptr<Sprite> sprite = SpriteOf(DecodePicture(*bytes));
  sprite->pivot = Vec2(0);
  return sprite;
}

Bitmap ResizeToMultipleOf4(const Bitmap& picture) {
  constexpr size_t kBytesPerPixel = 4;
  // Integer division drops the remainder: 5 becomes 8 / 4 * 4 = 8, and 8 becomes 11 / 4 * 4 = 8.
  const auto roundUp = [](int length) { return (length + 3) / 4 * 4; };
  Bitmap padded(roundUp(picture.Width()), roundUp(picture.Height()));
  for (int y = 0; y < picture.Height(); ++y) {
    // Copied row by row because the padded rows can be longer; the added pixels keep what a new
    // Bitmap holds.
    std::memcpy(padded.Row(y), picture.Row(y), kBytesPerPixel * picture.Width());
  }
  return padded;
}

std::shared_ptr<Sprite> LoadSpriteFromPath(const fs::path& filePath, int width, int height) {
  Bitmap scaled(width, height);
  scaled.Draw(ResizeToMultipleOf4(DecodePicture(ReadFile(filePath))),
              {0, 0, static_cast<float>(width), static_cast<float>(height)});
  return SpriteOf(std::move(scaled));
}

std::shared_ptr<Sprite> CreateSpriteFromRenderTexture(Camera* camera) {
  // A missing camera is logged and gives null, so the caller has to check the result.
  if (!camera) {
    LogError("RenderTexture atanmamış!");
    return nullptr;
  }
  return SpriteOf(Use<Screen>().Capture(camera));
}

}  // namespace hg
