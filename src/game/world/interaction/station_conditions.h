#pragma once

#include <string>

#include "engine/localization/localization.h"

namespace hg {

// A test that a station makes before it starts, with the text to show when it fails.
class IStationCondition {
 public:
  virtual ~IStationCondition() = default;

  virtual bool CheckCondition() const = 0;
  virtual const Term& FailDescription() const = 0;
};

// In content: {CheckMoneyStationCondition: {checkAmount: 5, conditionFailDescription: Requirements/NotEnoughMoney}}.
class BaseStationCondition : public IStationCondition {
 public:
  static void Describe(Type<BaseStationCondition>& type);

  const Term& FailDescription() const override { return _conditionFailDescription; }

 private:
  Term _conditionFailDescription;
};

}  // namespace hg
