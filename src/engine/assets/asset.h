#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/object.h"
#include "engine/reflect/type_info.h"

namespace hg {

// Content that is loaded by path and shared, mutable, by all who load it.
// In content a `std::shared_ptr<SomeAsset>` field is a path, or the asset itself written in place.
class Asset : public Object {
 public:
  Asset() = default;
  // A copy keeps the name but is no longer the asset at that path.
  Asset(const Asset& other) : Object(other), _assetName(other._assetName) {}
  Asset& operator=(const Asset&) { return *this; }

  // Empty for an asset that was not loaded by path.
  const std::string& AssetPath() const { return _assetPath; }
  // The last step of the path.
  const std::string& AssetName() const { return _assetName; }
  void SetAssetName(std::string name) { _assetName = std::move(name); }

 private:
  friend class Assets;

  std::string _assetPath;
  std::string _assetName;
};

// A .json or .txt file.
class TextAsset final : public Asset {
 public:
  std::string text;
};

}  // namespace hg
