#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/reflect/enum.h"

// Cosmetic extras that stand for items of the player's platform inventory. Only the boot customiser will need them.
namespace hg {

class Sprite;

enum class PlatformItemType { None, CleatsTexture };
HG_ENUM(PlatformItemType, None, CleatsTexture)

class BasePlatformItem {
 public:
  static void Describe(Type<BasePlatformItem>& type);
  virtual ~BasePlatformItem() = default;

  // Within its type.
  int Id = 0;
  std::string Name;
  std::string Description;
  int PlatformId = 0;
};

class CleatsTextureItem final : public BasePlatformItem {
 public:
  static void Describe(Type<CleatsTextureItem>& type);

  std::shared_ptr<Sprite> RepresentativeSprite;
  std::shared_ptr<Sprite> BaseTexture;
  std::shared_ptr<Sprite> MaskTexture;
};

struct PlatformItemsList {
  static void Describe(Type<PlatformItemsList>& type);

  hg::PlatformItemType PlatformItemType = hg::PlatformItemType::None;
  std::vector<std::shared_ptr<BasePlatformItem>> PlatformItems;
};

// Both lookups give null when the type or the id is missing.
class PlatformItemsContainer final : public Asset {
 public:
  static void Describe(Type<PlatformItemsContainer>& type);

  const std::vector<std::shared_ptr<BasePlatformItem>>* GetPlatformItems(PlatformItemType type) const;
  std::shared_ptr<BasePlatformItem> GetPlatformItem(PlatformItemType type, int itemId) const;

  std::vector<hg::PlatformItemsList> PlatformItemsList;
};

// The same lookups in the game's own list.
namespace PlatformItemsServices {
const std::vector<std::shared_ptr<BasePlatformItem>>* GetPlatformItems(PlatformItemType type);
std::shared_ptr<BasePlatformItem> GetPlatformItem(PlatformItemType type, int itemId);
}  // namespace PlatformItemsServices

}  // namespace hg
