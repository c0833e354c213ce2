#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/assets/asset.h"

// Which shader variants a build keeps. This is for build tools; the running game reads none of it.
namespace hg {

// The keywords' order matters.
struct SerializableShaderVariant {
  static void Describe(Type<SerializableShaderVariant>& type);
  bool operator==(const SerializableShaderVariant&) const = default;

  std::string LightMode;
  std::string PassName;
  std::vector<std::string> Keywords;
};

struct VariantKey {
  auto operator<=>(const VariantKey&) const = default;

  std::string ShaderGuid;
  std::string ShaderName;
  int PassType = 0;
  std::vector<std::string> KeywordsSorted;
};

class StripperConfig final : public Asset {
 public:
  static void Describe(Type<StripperConfig>& type);

  void Add(SerializableShaderVariant variant) { Whitelist.push_back(std::move(variant)); }
  bool Contains(const SerializableShaderVariant& variant) const { return std::ranges::count(Whitelist, variant) > 0; }

  int Priority = 0;
  std::string ShaderName;
  std::vector<SerializableShaderVariant> Whitelist;
};

class RuntimeConfig final : public Asset {
 public:
  static void Describe(Type<RuntimeConfig>& type);

  std::string MainPath = "ShaderStripSystem";
};

}  // namespace hg
