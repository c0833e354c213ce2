/*
 * Cleaning runs from a ray to a progress value. A cleaner casts the ray, looks at the cleanables
 * on the object hit and steps the first unfinished one it accepts; that step goes through
 * CleanInternal to UpdateProgress, which stores the value, raises the events and calls the hooks.
 * From a progress of 1 on, Clean and UpdateProgress do nothing more. The reach, layers and trigger
 * handling of the ray come from one settings object, which is loaded on first use and kept for
 * later calls.
 */
#include "game/town/cleaning/cleaning.h"

#include "engine/assets/assets.h"
#include "engine/base/context.h"
#include "engine/base/time.h"
#include "engine/console/console.h"
#include "engine/reflect/type.h"
#include "engine/scene/scenes.h"
#include "game/world/camera/camera_manager.h"

namespace hg {

void BaseCleanable::Clean(ICleaner& cleaner) {
  if (!IsCompleted()) {
    CleanInternal(cleaner);
  }
}

void BaseCleanable::UpdateProgress(float value, ICleaner& cleaner) {
  if (IsCompleted()) {
    return;
  }
  // Stored before the event goes out, so that a listener reading Progress() sees the new value.
  m_Progress = value;
  Updated.Raise(value);
  OnUpdated(m_Progress, cleaner);
  // Tested after the store, so the step that reaches 1 reports its progress first and its
  // completion second.
  if (IsCompleted()) {
    Completed.Raise();
    OnCompleted(cleaner);
  }
}
HG_REGISTER(BaseCleanable, Component)
HG_REGISTER(InstantCleanable, BaseCleanable)

void TimeBasedCleanable::Describe(Type<TimeBasedCleanable>& type) {
  // Each step adds frame time divided by this: with a duration of 2, a frame of 0.02 adds 0.01, so
  // about 100 such frames finish the job.
  type.Field("duration", &TimeBasedCleanable::m_Duration);
}
HG_REGISTER(TimeBasedCleanable, BaseCleanable)

void TimeBasedCleanable::CleanInternal(ICleaner& cleaner) {
  // Not capped: the last step may pass 1.
  UpdateProgress(Progress() + Time::Delta() / m_Duration, cleaner);
}

HG_REGISTER(Trash, InstantCleanable)

void Trash::OnUpdated(float progress, ICleaner& /*cleaner*/) {
  // UpdateProgress calls this hook before it raises Completed, so those listeners find the object
  // already inactive.
  if (progress >= 1) {
    Owner().SetActive(false);
  }
}

void BaseCleaner::Clean(const Ray& ray) {
  const CleanerSettingsData& settings = CleanerSettings::Get();
  const std::optional<RaycastHit> hit = Physics::Raycast(ray, static_cast<float>(settings.m_MaxDistance),
                                                         settings.m_CleanableLayer, settings.m_QueryTriggerInteraction);
  if (!hit || !hit->collider) {
    return;
  }
  // On the object hit itself, not on its parents or children.
  for (const Handle<BaseCleanable>& cleanable : hit->collider->Owner().GetComponents<BaseCleanable>()) {
    // At most one component takes a step for each ray. With two pieces on one object, the second
    // gets its turn only in a call made after the first is complete.
    if (CanClean(*cleanable) && !cleanable->IsCompleted()) {
      cleanable->Clean(*this);
      return;
    }
  }
}
HG_REGISTER(BaseCleaner, Component)
HG_REGISTER(TrashBin, BaseCleaner)
HG_REGISTER(HighlightScanner, Component)

void CleanerSettingsData::Describe(Type<CleanerSettingsData>& type) {
  type.Field("maxDistance", &CleanerSettingsData::m_MaxDistance);
  type.Field("cleanableLayer", &CleanerSettingsData::m_CleanableLayer);
  type.Field("queryTriggerInteraction", &CleanerSettingsData::m_QueryTriggerInteraction);
}
HG_REGISTER(CleanerSettingsData, Asset)

const CleanerSettingsData& CleanerSettings::Get() {
  struct Loaded {
    std::shared_ptr<CleanerSettingsData> settings;
  };
  Loaded& loaded = Use<Loaded>();
  if (!loaded.settings) {
    loaded.settings = Load<CleanerSettingsData>(DataPathName);
    // A missing asset is no failure: the defaults of the class serve instead, with a reach of 10.
    if (!loaded.settings) {
      LogInfo("No CleanerSettingsData found, creating a new one.");
      loaded.settings = std::make_shared<CleanerSettingsData>();
    }
  }
  return *loaded.settings;
}

// No tool of the game casts the cleaning ray yet; developers do, with a trash bin, from the camera towards an object.
HG_CONSOLE_COMMANDS(Cleaning) {
  console.Command("cleaning.clean", "cleans what lies between the camera and the object named",
                  [](const std::string& name) {
                    const Handle<TrashBin> bin = Use<Scenes>().FindComponent<TrashBin>();
                    if (!bin) {
                      Fail("There is no trash bin here.");
                    }
                    const Handle<GameObject> target = Use<Scenes>().FindObject(name);
                    if (!target) {
                      Fail("There is no \"{}\" here.", name);
                    }
                    const Vec3 eye = MainCamera().Cam().Owner().Position();
                    // Trash switches its object off once clean, so the handles are gathered before
                    // the ray and counted after it. With three dirty pieces found and one hit, the
                    // answer is "1 of 3 clean".
                    const std::vector<Handle<Trash>> before = Use<Scenes>().FindComponents<Trash>();
                    bin->Clean(Ray{eye, glm::normalize(target->Position() - eye)});
                    const auto isClean = [](const Handle<Trash>& trash) { return trash->IsCompleted(); };
                    return fmt::format("{} of {} clean", std::ranges::count_if(before, isClean), before.size());
                  });
}

}  // namespace hg
