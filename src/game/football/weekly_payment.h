#pragma once

#include <string>

namespace hg {

// Plans an income, or with a negative amount a cost, for every Sunday morning after the coming one. An earlier plan of
// that id is settled first, if the player can afford it.
void ReplaceWeeklyPayment(const std::string& id, float amount, const std::string& descriptionTerm,
                          bool resetsAfterBooking = false);

// Does nothing when there is no such plan.
void SetWeeklyPayment(const std::string& id, float amount);
void RaiseWeeklyPayment(const std::string& id, float difference);

}  // namespace hg
