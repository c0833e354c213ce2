#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/core/data/records.h"

// The player's choices for each pair of boots. Every career has the table; only the boot customiser will fill it.
namespace hg {

// Indices into the option lists of the part's ShoesMeshPartColors.
struct CustomShoePartData {
  static void Describe(Type<CustomShoePartData>& type);

  int ColorIdx = 0;
  bool HasTexture = false;
  int TextureIdx = 0;
  bool HasLogo = false;
  // -1 is no logo.
  int LogoIdx = 0;
  int LogoColorIdx = 0;
};

struct CustomShoeData {
  static void Describe(Type<CustomShoeData>& type);

  // Tells the data manager that the table has changed.
  void UpdateDate() const;

  // The text form of the item's GUID.
  std::string Id;
  // By part name.
  OrderedMap<std::string, CustomShoePartData> ShoeData;
};

class CustomShoesTable final : public BaseAbstractData {
 public:
  static void Describe(Type<CustomShoesTable>& type);
  std::string RootID() const override { return "CustomShoesDatas"; }

  // Null for boots that were never customised.
  std::shared_ptr<CustomShoeData> Get(const std::string& id) const;

  std::vector<std::shared_ptr<CustomShoeData>> CustomShoes;
};

class CustomShoesDatas final : public GameData {
 public:
  CustomShoesDatas() : GameData("CustomShoesDatas", SavePlace::Career) {}

  Task<> FillFirstData() override;
};

}  // namespace hg
