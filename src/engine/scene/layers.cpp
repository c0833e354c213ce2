/*
 * Turns layer names into bit positions and 32-bit masks, and positions back into names. The names
 * come from the "Layers" asset by way of the Layers service, and a layer's number is its place in
 * that list. The codec sends the names in a mask through the same lookup and writes the mask as a
 * plain integer.
 */
#include "engine/scene/layers.h"

#include <algorithm>

#include "engine/assets/assets.h"

namespace hg {
namespace {

class LayerNames final : public Asset {
 public:
  static void Describe(Type<LayerNames>& type) { type.Field("names", &LayerNames::names); }

  std::vector<std::string> names = {"Default"};
};
HG_REGISTER(LayerNames, Asset)

struct Layers {
  Layers() {
    const auto asset = Load<LayerNames>("Layers");
    names = asset ? asset->names : LayerNames().names;
    // A mask has 32 bits, so indices stay within 0 to 31 and `1u << index` stays defined.
    if (names.size() > 32) {
      Fail("There can be no more than 32 layers.");
    }
  }

  std::vector<std::string> names;
};

}  // namespace

int LayerIndex(std::string_view name) {
  const std::vector<std::string>& names = Use<Layers>().names;
  const auto found = std::ranges::find(names, name);
  if (found == names.end()) {
    Fail("there is no layer \"{}\"", name);
  }
  return static_cast<int>(found - names.begin());
}

int ReadLayer(ValueRef name) {
  try {
    return LayerIndex(name.AsText());
  } catch (const Error& error) {
    name.Fail(error.what());
  }
}

std::string LayerName(int index) {
  const std::vector<std::string>& names = Use<Layers>().names;
  return index >= 0 && index < std::ssize(names) ? names[static_cast<std::size_t>(index)] : std::string();
}

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
  LayerMask mask;
  for (const std::string_view name : names) {
    mask.bits |= 1u << LayerIndex(name);
  }
  return mask;
}

void Codec<LayerMask>::Read(LayerMask& target, ValueRef value, Reader& reader) {
  target = {};
  if (value.IsMap()) {
    // The excluded part may take any form a mask can. With "Default" at 0, `{except: [Default]}`
    // reads as 1 and flips to 0xFFFFFFFE, which also sets the bits of unnamed layers.
    Read(target, value.At("except"), reader);
    target = ~target;
  } else if (value.IsList()) {
    for (const ValueRef name : value.Items()) {
      target.bits |= 1u << ReadLayer(name);
    }
  } else if (value.IsNumber()) {
    target.bits = static_cast<std::uint32_t>(value.AsInteger());
  } else {
    target = value.AsText() == "all" ? LayerMask::All() : LayerMask{1u << ReadLayer(value)};
  }
}

void Codec<LayerMask>::Write(const LayerMask& source, Writer& writer) {
  writer.Integer(source.bits);
}

}  // namespace hg
