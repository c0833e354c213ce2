/*
 * Looks up the tuning tables behind transfer offers, which are loaded as reflected assets. One
 * table tells how far above his own club the player may look, another how many requests his rating
 * allows, and a third how much each request may bring. The first two searches rely on rows in
 * ascending order; the third needs an exact key.
 */
#include "game/football/transfers/offer_tables.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/reflect/type.h"

namespace hg {
namespace {

void LogNoRow(bool isTableEmpty) {
  LogError("{}", isTableEmpty ? "No request count available." : "No matching request count found.");
}

}  // namespace

void TransferOverallRange::Describe(Type<TransferOverallRange>& type) {
  type.Field("Rating", &TransferOverallRange::Rating).Field("FameLevel", &TransferOverallRange::FameLevel);
  type.Field("AdditionalOverall", &TransferOverallRange::AdditionalOverall);
}

void TransferOverallRangeHolder::Describe(Type<TransferOverallRangeHolder>& type) {
  type.Field("TransferOverallRanges", &TransferOverallRangeHolder::TransferOverallRanges);
}
HG_REGISTER(TransferOverallRangeHolder, Asset)

float TransferOverallRangeHolder::GetAdditionalOverall(float rating, float fameLevel) const {
  if (TransferOverallRanges.empty()) {
    return 0;
  }
  // Stops at the first row that is not passed in both values; equality does not pass a row. With
  // rows (5, 2), (6, 4) and (7, 6), a rating of 6.5 and fame 5 stop at the third, so the second
  // counts. When all are passed, the end iterator minus one is the last row.
  const auto notPassed = std::ranges::find_if(TransferOverallRanges, [=](const TransferOverallRange& row) {
    return row.Rating >= rating || row.FameLevel >= fameLevel;
  });
  return (notPassed == TransferOverallRanges.begin() ? notPassed : notPassed - 1)->AdditionalOverall;
}

void FloatIntPair::Describe(Type<FloatIntPair>& type) {
  type.Field("Key", &FloatIntPair::Key).Field("Value", &FloatIntPair::Value);
}

void IntVector2IntPair::Describe(Type<IntVector2IntPair>& type) {
  type.Field("Key", &IntVector2IntPair::Key).Field("Value", &IntVector2IntPair::Value);
}

void TransferRequestCountHolder::Describe(Type<TransferRequestCountHolder>& type) {
  type.Field("RequestCountList", &TransferRequestCountHolder::RequestCountList);
  type.Field("NegotiateRangeList", &TransferRequestCountHolder::NegotiateRangeList);
}
HG_REGISTER(TransferRequestCountHolder, Asset)

int TransferRequestCountHolder::GetRequestCountByRating(float rating) const {
  // Searched from the back, so the highest key not above the rating wins. With keys 5 and 7, a
  // rating of 6.9 takes the row of 5 and a rating of 7 its own. Below the lowest key the player
  // gets no requests.
  const auto row = std::find_if(RequestCountList.rbegin(), RequestCountList.rend(),
                                [rating](const FloatIntPair& pair) { return pair.Key <= rating; });
  if (row == RequestCountList.rend()) {
    LogNoRow(RequestCountList.empty());
    return 0;
  }
  return row->Value;
}

Vec2i TransferRequestCountHolder::GetRatioByRequestCount(int usedRequestCount) const {
  const auto row = std::ranges::find(NegotiateRangeList, usedRequestCount, &IntVector2IntPair::Key);
  if (row == NegotiateRangeList.end()) {
    LogNoRow(NegotiateRangeList.empty());
    return Vec2i(0);
  }
  return row->Value;
}

}  // namespace hg
