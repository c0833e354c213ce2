#pragma once

#include <string>

namespace hg {

// Tells the player of a failure in the system's own message box, for when the game's screens are what cannot be
// built, and waits until it is closed. Returns whether a player was there to be told: false without a window, as in
// the driver and the tests. Where the system has no message box, the failure to show it is logged.
bool ShowAlert(const std::string& title, const std::string& text);

}  // namespace hg
