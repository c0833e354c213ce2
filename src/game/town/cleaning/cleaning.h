#pragma once

#include "engine/assets/asset.h"
#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/physics/physics.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace hg {

class ICleaner;

class ICleanable {
 public:
  virtual ~ICleanable() = default;
  virtual void Clean(ICleaner& cleaner) = 0;
  virtual void Highlight() = 0;
};

class ICleaner {
 public:
  virtual ~ICleaner() = default;
  virtual void Clean(const Ray& ray) = 0;
  virtual bool CanClean(const ICleanable& cleanable) const = 0;
};

// Dirt and litter, from 0 (dirty) to 1 or more (clean); clean is for good, and nothing of it is saved.
class BaseCleanable : public Component, public ICleanable {
 public:
  float Progress() const { return m_Progress; }
  bool IsCompleted() const { return m_Progress >= 1; }
  // One step, unless it is clean already.
  void Clean(ICleaner& cleaner) override;
  // The one way the progress changes.
  void UpdateProgress(float value, ICleaner& cleaner);

  Event<float> Updated;
  Event<> Completed;

 protected:
  virtual void CleanInternal(ICleaner& cleaner) = 0;
  virtual void OnUpdated(float progress, ICleaner& cleaner) = 0;
  virtual void OnCompleted(ICleaner& cleaner) = 0;

 private:
  float m_Progress = 0;
};

class InstantCleanable : public BaseCleanable {
 public:
  static constexpr float k_CompletedProgress = 1.0f;

 protected:
  void CleanInternal(ICleaner& cleaner) override { UpdateProgress(k_CompletedProgress, cleaner); }
  void OnCompleted(ICleaner& /*cleaner*/) override {}
};

// Expects one call a frame while it is being cleaned.
class TimeBasedCleanable final : public BaseCleanable {
 public:
  static void Describe(Type<TimeBasedCleanable>& type);

  void Highlight() override {}

 protected:
  void CleanInternal(ICleaner& cleaner) override;
  void OnUpdated(float /*progress*/, ICleaner& /*cleaner*/) override {}
  void OnCompleted(ICleaner& /*cleaner*/) override {}

 private:
  float m_Duration = 2;
};

// Litter: it goes once cleaned.
class Trash final : public InstantCleanable {
 public:
  void Highlight() override {}

 protected:
  void OnUpdated(float progress, ICleaner& /*cleaner*/) override;
};

// Casts the cleaning ray of the settings and cleans what it hits, if it may.
class BaseCleaner : public Component, public ICleaner {
 public:
  void Clean(const Ray& ray) override;
};

class TrashBin final : public BaseCleaner {
 public:
  bool CanClean(const ICleanable& cleanable) const override { return dynamic_cast<const Trash*>(&cleanable); }
};

// Marks a scene's cleaning tools; it does nothing of its own.
class HighlightScanner final : public Component {};

class CleanerSettingsData final : public Asset {
 public:
  static void Describe(Type<CleanerSettingsData>& type);

  int m_MaxDistance = 10;
  LayerMask m_CleanableLayer;
  QueryTriggerInteraction m_QueryTriggerInteraction = QueryTriggerInteraction::Collide;
};

// Read once, from the resource "CleanerSettingsData".
struct CleanerSettings {
  static constexpr char DataPathName[] = "CleanerSettingsData";
  static const CleanerSettingsData& Get();
};

}  // namespace hg
