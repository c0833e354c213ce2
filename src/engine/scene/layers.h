#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/reflect/codec.h"

namespace hg {

// Layers sort objects for cameras and physics. The resource "Layers" names them, up to 32; "Default" is 0.
// An unknown name is an Error.
int LayerIndex(std::string_view name);
int ReadLayer(ValueRef name);
std::string LayerName(int index);

// In content: a layer's name, a list of names, `all`, or `{except: [names]}`.
struct LayerMask {
  std::uint32_t bits = 0;

  static constexpr LayerMask All() { return {~0u}; }
  static LayerMask Of(std::initializer_list<std::string_view> names);

  bool Contains(int layer) const { return (bits >> layer & 1u) != 0; }
  LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
  LayerMask operator&(LayerMask other) const { return {bits & other.bits}; }
  LayerMask operator~() const { return {~bits}; }
  bool operator==(const LayerMask&) const = default;
};

HG_DECLARE_CODEC(LayerMask);

}  // namespace hg
