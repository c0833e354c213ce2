#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/texture.h"

// Pictures and sounds as files: the phone's camera keeps its photos this way, and the chats find their pictures.
namespace hg {

class AudioClip;
class Camera;
class Sprite;

// Attachments lie at `path`/`fileName` inside the career's folder; a path that leads out of it is an Error. Before the
// first career nothing is saved or found. A failed save is logged; a missing or damaged file is an Error.
void SaveAudioAttachment(const std::string& path, const std::string& fileName, const AudioClip& audioClip);
void SaveVideoAttachment(const std::string& path, const std::string& fileName, std::string_view videoData);
void SaveImageAttachment(const std::string& path, const std::string& fileName, const Sprite& sprite);
std::shared_ptr<AudioClip> LoadAudioAttachment(const std::string& path, const std::string& fileName);
std::optional<std::string> LoadVideoAttachment(const std::string& path, const std::string& fileName);
std::shared_ptr<Sprite> LoadImageAttachment(const std::string& path, const std::string& fileName);

// Adds clear pixels at the right and the top.
Bitmap ResizeToMultipleOf4(const Bitmap& picture);
// A picture file, scaled to exactly that size.
std::shared_ptr<Sprite> LoadSpriteFromPath(const std::filesystem::path& filePath, int width, int height);
// A copy of what the camera draws into its texture now.
std::shared_ptr<Sprite> CreateSpriteFromRenderTexture(Camera* camera);

}  // namespace hg
