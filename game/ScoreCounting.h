#pragma once
// The counting both score labels share.
//   CountTowardTarget(scoreToShow, incrementDelay, target)
//       a frame routine that walks `scoreToShow` one point at a time toward
//       target(), waiting `incrementDelay` (scaled) after each step; with a
//       delay of 0 or less it jumps. target() is empty while there is no
//       score keeper, and the label then only waits for the next round.
// The label owns both numbers and the routine stops with it, so the routine
// may hold them by reference.
#include <functional>
#include <optional>

#include "core/Routine.h"

Routine CountTowardTarget(float& scoreToShow, const float& incrementDelay, std::function<std::optional<float>()> target);
