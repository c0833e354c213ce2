#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/reflect/enum.h"
#include "game/player/requirements/requirement.h"

namespace hg {

enum class SocialTitleType { Notr = 0, Familiar = 1, Friend = 2, CloseFriend = 3, SoulFriend = 4 };
HG_ENUM(SocialTitleType, Notr, Familiar, Friend, CloseFriend, SoulFriend)

// A title, and the score at which it is left for the next one.
struct SocialTitleData {
  static void Describe(Type<SocialTitleData>& type);

  bool CheckPrerequisites() const { return TitleRequirementController.CheckRequirements(); }

  SocialTitleType SocialTitle = SocialTitleType::Notr;
  float MaxSocialScore = 0;
  // What must hold before the title can be reached.
  RequirementController TitleRequirementController;
};

// A tag that may be given to the relationship, under rules of its own.
struct SocialTag {
  static void Describe(Type<SocialTag>& type);

  bool CheckPrerequisites() const { return TagRequirement.CheckRequirements(); }

  std::string Tag;
  RequirementController TagRequirement;
};

class NPCDataContainer;

// The player's relationship with one townsperson. The titles stand in title order, with rising maxima; the last
// maximum is the ceiling of the score.
class SocialData {
 public:
  static void Describe(Type<SocialData>& type);

  SocialData();
  // Copied with the record that holds it, through the type's fields: the listeners stay with the original.
  SocialData(const SocialData&) = delete;
  SocialData& operator=(const SocialData&) = delete;

  // Gains are scaled by the player's social stat, losses are not.
  void ChangeScore(float amount);
  void AddScore(float amount);
  void RemoveScore(float amount);
  // Clamps, stores and announces the score, also when it did not change.
  void SetSocialScore(float value);
  void CheckTitleIncrement();
  void CheckTitleDecrement();

  const SocialTitleData* GetSocialTitleData(SocialTitleType title) const;
  const SocialTitleData* GetCurrentSocialTitleData() const { return GetSocialTitleData(CurrentSocialTitle); }
  void SetSocialTitle(const SocialTitleData& titleData) { CurrentSocialTitle = titleData.SocialTitle; }
  float MaxScore() const { return SocialTitleDatas.empty() ? 0 : SocialTitleDatas.back().MaxSocialScore; }

  bool TryAddTag(const std::string& tag);
  void AddTag(const std::string& tag) { CurrentTags.push_back(tag); }
  bool RemoveTag(const std::string& tag);
  bool HasTag(const std::string& tag) const;

  // Takes the saved state; announces nothing and checks no title.
  void UpdateData(const NPCDataContainer& container);

  float SocialScore = 0;
  SocialTitleType CurrentSocialTitle = SocialTitleType::Notr;
  std::vector<std::string> CurrentTags;
  std::vector<SocialTitleData> SocialTitleDatas;
  std::vector<SocialTag> AvailableTags;
  bool HasMet = false;
  Event<float> OnSocialDataUpdated;

 private:
  int TitleIndex() const;
};

}  // namespace hg
