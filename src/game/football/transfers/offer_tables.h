#pragma once

#include <vector>

#include "engine/assets/asset.h"
#include "engine/base/math.h"

namespace hg {

struct TransferOverallRange {
  static void Describe(Type<TransferOverallRange>& type);

  float Rating = 0;
  float FameLevel = 0;
  float AdditionalOverall = 0;
};

// How much stronger than his own a club may be and still make the player an offer.
class TransferOverallRangeHolder final : public Asset {
 public:
  static void Describe(Type<TransferOverallRangeHolder>& type);

  // From the last row that he has passed in both rating and fame, or else from the first.
  float GetAdditionalOverall(float rating, float fameLevel) const;

  std::vector<TransferOverallRange> TransferOverallRanges;
};

struct FloatIntPair {
  static void Describe(Type<FloatIntPair>& type);

  float Key = 0;
  int Value = 0;
};

struct IntVector2IntPair {
  static void Describe(Type<IntVector2IntPair>& type);

  int Key = 0;
  Vec2i Value{0};
};

// How often the player may ask for more, and what each request gets him.
class TransferRequestCountHolder final : public Asset {
 public:
  static void Describe(Type<TransferRequestCountHolder>& type);

  int GetRequestCountByRating(float rating) const;
  // The range of the raise, in per cent.
  Vec2i GetRatioByRequestCount(int usedRequestCount) const;

  std::vector<FloatIntPair> RequestCountList;
  std::vector<IntVector2IntPair> NegotiateRangeList;
};

}  // namespace hg
