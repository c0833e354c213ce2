/*
 * Keeps the score, title and tags of the player's relationship with a townsperson. Each score
 * change goes through SetSocialScore, which clamps and announces it, and then through a title
 * check that climbs or falls as many steps as the score calls for. Climbing also needs the next
 * title's requirements, while falling needs only the score. UpdateData bypasses all this and loads
 * saved values directly.
 */
#include "game/people/social_data.h"

#include <algorithm>

#include "engine/reflect/type.h"
#include "game/people/npc_data.h"
#include "game/player/player_system.h"
#include "game/player/stats/stat_kinds.h"

namespace hg {

void SocialTitleData::Describe(Type<SocialTitleData>& type) {
  type.Field("SocialTitle", &SocialTitleData::SocialTitle).Field("MaxSocialScore", &SocialTitleData::MaxSocialScore);
  type.Field("TitleRequirementController", &SocialTitleData::TitleRequirementController);
}
HG_REGISTER(SocialTitleData)

void SocialTag::Describe(Type<SocialTag>& type) {
  type.Field("Tag", &SocialTag::Tag).Field("TagRequirement", &SocialTag::TagRequirement);
}
HG_REGISTER(SocialTag)

void SocialData::Describe(Type<SocialData>& type) {
  type.Field("SocialScore", &SocialData::SocialScore).Field("CurrentSocialTitle", &SocialData::CurrentSocialTitle);
  type.Field("CurrentTags", &SocialData::CurrentTags).Field("SocialTitleDatas", &SocialData::SocialTitleDatas);
  type.Field("AvailableTags", &SocialData::AvailableTags).Field("HasMet", &SocialData::HasMet);
}
HG_REGISTER(SocialData)

SocialData::SocialData() {
  using enum SocialTitleType;
  // The default ladder: each title ends where the next begins, and the last maximum, 100, caps the
  // score.
  for (const auto& [title, maximum] :
       {std::pair{Notr, 20.f}, {Familiar, 40.f}, {Friend, 60.f}, {CloseFriend, 80.f}, {SoulFriend, 100.f}}) {
    SocialTitleDatas.push_back({.SocialTitle = title, .MaxSocialScore = maximum});
  }
}

void SocialData::ChangeScore(float amount) {
  // With a stat of 1.5 and a score of 10, a change of 10 gives 25, and a change of -10 then gives
  // 15. Zero counts as a gain, so it still raises the event.
  if (amount >= 0) {
    AddScore(amount);
  } else {
    SetSocialScore(SocialScore + amount);
    CheckTitleDecrement();
  }
}

void SocialData::AddScore(float amount) {
  SetSocialScore(SocialScore + amount * PlayerStat<SocialStat>().ModifiedValue());
  CheckTitleIncrement();
}

// Takes the size of the loss as a positive number.
void SocialData::RemoveScore(float amount) {
  SetSocialScore(SocialScore - amount);
  CheckTitleDecrement();
}

void SocialData::SetSocialScore(float value) {
  SocialScore = std::clamp(value, 0.f, MaxScore());
  // Raised before AddScore and RemoveScore check the title, so CurrentSocialTitle is still the
  // earlier one at this point.
  OnSocialDataUpdated.Raise(SocialScore);
}

int SocialData::TitleIndex() const {
  for (int i = 0; i < std::ssize(SocialTitleDatas); ++i) {
    if (SocialTitleDatas[i].SocialTitle == CurrentSocialTitle) {
      return i;
    }
  }
  // A title that is not in the list gives -1, which makes CheckTitleDecrement do nothing.
  return -1;
}

// A score exactly at the new title's maximum stops the climb there; the next gain carries it on.
void SocialData::CheckTitleIncrement() {
  while (true) {
    const SocialTitleData* current = GetCurrentSocialTitleData();
    if (!current || SocialScore < current->MaxSocialScore) {
      return;
    }
    // The title's enum value serves as an index, so the list must hold the titles in enum order
    // without gaps.
    const int next = static_cast<int>(CurrentSocialTitle) + 1;
    if (next >= std::ssize(SocialTitleDatas)) {
      return;
    }
    const SocialTitleData& nextTitle = SocialTitleDatas[next];
    // An unmet requirement stops the climb but keeps the score, so a later check can go on from
    // here.
    if (!nextTitle.CheckPrerequisites()) {
      return;
    }
    CurrentSocialTitle = nextTitle.SocialTitle;
    // A score of 65 climbs from Notr through Familiar (40) and Friend (60) and stops at
    // CloseFriend (80), if the requirements hold.
    if (SocialScore <= nextTitle.MaxSocialScore) {
      return;
    }
  }
}

void SocialData::CheckTitleDecrement() {
  // Compares with the maximum of the title below: at 35, CloseFriend falls past Friend to Familiar
  // and stays, as 35 is not below 20. A score of exactly 20 also keeps Familiar.
  for (int i = TitleIndex(); i > 0 && SocialScore < SocialTitleDatas[i - 1].MaxSocialScore; --i) {
    CurrentSocialTitle = SocialTitleDatas[i - 1].SocialTitle;
  }
}

const SocialTitleData* SocialData::GetSocialTitleData(SocialTitleType title) const {
  const auto found = std::ranges::find(SocialTitleDatas, title, &SocialTitleData::SocialTitle);
  return found == SocialTitleDatas.end() ? nullptr : &*found;
}

// Refuses a tag that is already held, not on offer or whose requirements are unmet. AddTag makes
// none of these checks.
bool SocialData::TryAddTag(const std::string& tag) {
  if (HasTag(tag)) {
    return false;
  }
  const auto available = std::ranges::find(AvailableTags, tag, &SocialTag::Tag);
  if (available == AvailableTags.end() || !available->CheckPrerequisites()) {
    return false;
  }
  CurrentTags.push_back(available->Tag);
  return true;
}

bool SocialData::RemoveTag(const std::string& tag) {
  const auto found = std::ranges::find(CurrentTags, tag);
  if (found == CurrentTags.end()) {
    return false;
  }
  // Removes one copy; a tag that AddTag put in twice is still held afterwards.
  CurrentTags.erase(found);
  return true;
}

bool SocialData::HasTag(const std::string& tag) const {
  return std::ranges::find(CurrentTags, tag) != CurrentTags.end();
}

void SocialData::UpdateData(const NPCDataContainer& container) {
  // Stored as saved, without clamping. The title ladder and the tags on offer stay as they are.
  SocialScore = container.SocialScore;
  CurrentSocialTitle = container.SocialTitle;
  CurrentTags = container.Tags;
  HasMet = container.HasMet;
}

}  // namespace hg
