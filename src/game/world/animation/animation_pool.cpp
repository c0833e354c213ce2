/*
 * Turns the authored animation groups into a lookup by name, and loads clips ahead of the scenes
 * that list them. AnimationPoolSystem builds its map once in Initialize and afterwards only reads
 * it. AnimationLoadingSystem listens for scene loads, finds the names listed for that scene, and
 * asks the pool for each entry. Preloading and playing both go through LoadClip, so a clip warmed
 * up here is the one a runner later receives.
 */
#include "game/world/animation/animation_pool.h"

#include <algorithm>

#include "engine/animation/animation_clip.h"
#include "engine/assets/assets.h"
#include "game/world/setup/world_setup.h"
#include "game/world/utilities/lazy_object_handler.h"

namespace hg {

void PoolAnim::Describe(Type<PoolAnim>& type) {
  type.Field("animName", &PoolAnim::animName).Field("clipReference", &PoolAnim::clipReference);
  type.Field("usePartialBody", &PoolAnim::usePartialBody).Field("bodyPartData", &PoolAnim::bodyPartData);
}

Task<std::shared_ptr<AnimationClip>> PoolAnim::LoadClip() const {
  return LazyObjectHandler::Instance()
      .GetOrCreate<AnimationClip>(animName, clipReference, /*isTickable=*/false, ILazyObject::kDefaultTicks)
      ->GetAssetAsync();
}

void AnimPoolGroup::Describe(Type<AnimPoolGroup>& type) {
  type.Field("category", &AnimPoolGroup::Category).Field("animations", &AnimPoolGroup::Animations);
}

void AnimationPoolData::Describe(Type<AnimationPoolData>& type) {
  type.Field("animPoolGroups", &AnimationPoolData::AnimPoolGroups);
}
HG_REGISTER(AnimationPoolData, Asset)

std::shared_ptr<AnimationPoolData> AnimationPoolData::Load() {
  return LoadRequired<AnimationPoolData>("Animation Pool Data");
}

std::vector<std::string> AnimationPoolData::GetAnimIds(std::string_view category) const {
  std::vector<std::string> names;
  // Takes the first group of that category; a second group with the same name is not looked at. An
  // unknown category gives an empty list.
  const auto group = std::ranges::find(AnimPoolGroups, category, &AnimPoolGroup::Category);
  if (group != AnimPoolGroups.end()) {
    std::ranges::transform(group->Animations, std::back_inserter(names), &PoolAnim::animName);
  }
  return names;
}

void AnimationPoolSystem::Initialize() {
  _data = AnimationPoolData::Load();
  for (const AnimPoolGroup& group : _data->AnimPoolGroups) {
    for (const PoolAnim& animation : group.Animations) {
      // The map points into the vectors of _data, so _data must be kept and its groups left
      // unchanged while the map is in use. When two entries share a name, emplace keeps the first.
      _animationMap.emplace(animation.animName, &animation);
    }
  }
}

const PoolAnim* AnimationPoolSystem::GetAnim(const std::string& name) const {
  const auto found = _animationMap.find(name);
  if (found == _animationMap.end()) {
    LogError("{} animation not found!!!!!", name);
    return nullptr;
  }
  return found->second;
}

void AnimationLoadDataPerScene::Describe(Type<AnimationLoadDataPerScene>& type) {
  type.Field("sceneID", &AnimationLoadDataPerScene::sceneID);
  type.Field("animationListToBeLoaded", &AnimationLoadDataPerScene::animationListToBeLoaded);
}

void AnimationLoadDataConfig::Describe(Type<AnimationLoadDataConfig>& type) {
  type.Field("preloadedAnimationListPerScene", &AnimationLoadDataConfig::PreloadedAnimationListPerScene);
}
HG_REGISTER(AnimationLoadDataConfig, Asset)

void AnimationLoadingSystem::Initialize() {
  _animationLoadDataConfig = LoadRequired<AnimationLoadDataConfig>("Animation Load Data");
  if (const auto setups = Service<IWorldSetupManager>()) {
    // The callback captures this, so the subscription is tied to _listening, which Dispose resets.
    // Without the setup service nothing is preloaded, and clips load at their first play.
    setups->OnSceneLoadTriggered.Subscribe(&_listening, [this](const std::string& setupID) { Preload(setupID); });
  }
}

void AnimationLoadingSystem::Preload(const std::string& setupID) const {
  const auto& scenes = _animationLoadDataConfig->PreloadedAnimationListPerScene;
  const auto scene = std::ranges::find(scenes, setupID, &AnimationLoadDataPerScene::sceneID);
  const auto pool = Service<IAnimationPoolSystem>();
  // A scene without an entry is normal and simply has nothing to warm up.
  if (scene == scenes.end() || !pool) {
    return;
  }
  for (const std::string& name : scene->animationListToBeLoaded) {
    if (const PoolAnim* animation = pool->GetAnim(name)) {
      // Nobody waits for these loads. A play that comes before its clip has arrived awaits
      // LoadClip itself. An unknown name is skipped, and the rest of the list still loads.
      animation->LoadClip().Forget();
    }
  }
}

}  // namespace hg
