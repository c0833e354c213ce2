#pragma once

#include "steps.h"

namespace hg {

class InteracableBase;

// Whether there is a walking player, and he may walk and look.
bool HasControl();

// Starts hearing at a launch, so that a script with no `mark` yet still has every sound since the start.
void ListenFromLaunch();

// Walks up to it and looks at it. False when there is no way, or when something interrupts the walk.
bool TryApproach(Driver& driver, Handle<InteracableBase> wanted);

}  // namespace hg
