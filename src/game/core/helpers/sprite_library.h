#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite.h"
#include "game/core/services.h"

namespace hg {

// Pictures by names that code builds, such as "Currency/" + currency.
class ISpriteLibrary : public IManager {
 public:
  // An unknown name gives a stand-in and a warning.
  virtual std::shared_ptr<Sprite> GetSprite(std::string_view itemName) const = 0;
};

struct SpriteLibraryItem {
  static void Describe(Type<SpriteLibraryItem>& type);

  std::string itemName;
  std::shared_ptr<Sprite> img;
};

class SpriteLibraryData final : public Asset {
 public:
  static void Describe(Type<SpriteLibraryData>& type);

  std::vector<SpriteLibraryItem> items;
  std::shared_ptr<Sprite> notFoundImg;
};

class SpriteLibrary final : public Object, public ISpriteLibrary {
 public:
  void Initialize() override;
  std::shared_ptr<Sprite> GetSprite(std::string_view itemName) const override;

 private:
  std::shared_ptr<SpriteLibraryData> _data = std::make_shared<SpriteLibraryData>();
};

}  // namespace hg
