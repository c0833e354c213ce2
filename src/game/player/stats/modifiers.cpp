/*
 * Adds up the modifiers that act on one figure and writes them out as text. A stack keeps them in
 * the order they were added, and ApplyTo works the result out afresh from Sum and Override on each
 * call, so no total has to be kept in step when a modifier comes or goes. Removal goes by source
 * id and takes off everything that source has put on the stack. The bundles at the end are plain
 * data, searched by id or by source.
 */
#include "game/player/stats/modifiers.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/assets.h"
#include "engine/localization/localization.h"
#include "engine/render/sprite.h"

namespace hg {

void IModifier::Describe(Type<IModifier>& type) {
  type.Field("SourceID", &IModifier::SourceID).Field("StatType", &IModifier::StatType);
  type.Field("ModifierOperationType", &IModifier::ModifierOperationType);
}
HG_REGISTER(IModifier)

void FloatModifier::Describe(Type<FloatModifier>& type) {
  type.Field("Value", &FloatModifier::Value);
}
HG_REGISTER(FloatModifier, IModifier)
HG_REGISTER(FloatStatModifier, FloatModifier)
HG_REGISTER(FloatStatIncreaseEffectivenessModifier, FloatModifier)
HG_REGISTER(FloatStatDecreaseEffectivenessModifier, FloatModifier)
HG_REGISTER(LimitedFloatStatMaxCapModifier, FloatModifier)
HG_REGISTER(LimitedFloatStatMinCapModifier, FloatModifier)
HG_REGISTER(FloatStatModifierSO, Asset, FloatStatModifier)
HG_REGISTER(FloatStatIncreaseEffectivenessModifierSO, Asset, FloatStatIncreaseEffectivenessModifier)
HG_REGISTER(FloatStatDecreaseEffectivenessModifierSO, Asset, FloatStatDecreaseEffectivenessModifier)
HG_REGISTER(LimitedFloatStatMaxCapModifierSO, Asset, LimitedFloatStatMaxCapModifier)
HG_REGISTER(LimitedFloatStatMinCapModifierSO, Asset, LimitedFloatStatMinCapModifier)

std::string FloatModifier::AmountText() const {
  // The sign comes from the test and the digits from the absolute value, so a minus is not written
  // twice. Zero gets a plus.
  return fmt::format("{}{}{}", Value < 0 ? "-" : "+", ToText(std::abs(Value)),
                     ModifierOperationType == ModifierOperationType::PercentageAdd ? "%" : "");
}

std::string FloatModifier::StatName() const {
  // The stat's class name is the key; the modifier's own class name stands in when there is no
  // such text.
  return Use<Localization>().Find("Stats/" + StatType.Name()).value_or(TypeNameOf(*this));
}

std::string FloatModifier::ValueString() const {
  return AmountText() + " " + StatName();
}

std::string FloatStatModifier::ValueString() const {
  return fmt::format("<color={}>{}</color> {}", Value < 0 ? "#F83200" : "#00C113", AmountText(), StatName());
}

void ModifierStack::RemoveSource(const std::string& sourceId) {
  // A copy, because the id may belong to one of the modifiers that go.
  std::erase_if(_modifiers, [sourceId](const auto& modifier) { return modifier->SourceID == sourceId; });
}

std::optional<float> ModifierStack::Override() const {
  // With several Equals modifiers the earliest added wins, and a later one takes effect once those
  // before it are removed.
  const auto first = std::ranges::find(_modifiers, ModifierOperationType::Equals, &IModifier::ModifierOperationType);
  return first == _modifiers.end() ? std::nullopt : std::optional((*first)->Value);
}

float ModifierStack::Sum(ModifierOperationType operation) const {
  float sum = 0;
  for (const std::shared_ptr<const FloatModifier>& modifier : _modifiers) {
    if (modifier->ModifierOperationType == operation) {
      sum += modifier->Value;
    }
  }
  return sum;
}

float ModifierStack::ApplyTo(float base, float cumulativeScale) const {
  // Percentages are summed, not compounded, and apply after the cumulative part. A base of 50 with
  // CumulativeAdd 10 at scale 1.5 makes 65; PercentageAdd 10 and 20 then add 30% of 65, which
  // gives 84.5.
  const float total = base + Sum(ModifierOperationType::CumulativeAdd) * cumulativeScale;
  return Override().value_or(total + Sum(ModifierOperationType::PercentageAdd) * total / 100);
}

void ModifierData::Describe(Type<ModifierData>& type) {
  type.Field("id", &ModifierData::Id).Field("iconSprite", &ModifierData::IconSprite);
  type.Field("title", &ModifierData::Title).Field("description", &ModifierData::Description);
  type.Field("source", &ModifierData::Source).Field("modifiers", &ModifierData::Modifiers);
}
HG_REGISTER(ModifierData, Asset)

void ModifierContainer::Describe(Type<ModifierContainer>& type) {
  type.Field("modifierDatas", &ModifierContainer::ModifierDatas);
}
HG_REGISTER(ModifierContainer, Asset)

std::vector<std::shared_ptr<ModifierData>> ModifierContainer::GetModifiersBySource(ModifierSourceType source) const {
  // Copies the list of pointers, so the filter leaves the container as it was, while the entries
  // themselves are shared with it. The comparison is exact: All finds the entries marked All, not
  // every entry.
  std::vector<std::shared_ptr<ModifierData>> found = ModifierDatas;
  std::erase_if(found, [source](const auto& data) { return data->Source != source; });
  return found;
}

std::shared_ptr<ModifierData> ModifierContainer::GetModifier(int id) const {
  // If two entries share an id, the earlier one is returned; an unknown id gives null.
  const auto found = std::ranges::find(ModifierDatas, id, &ModifierData::Id);
  return found == ModifierDatas.end() ? nullptr : *found;
}

}  // namespace hg
