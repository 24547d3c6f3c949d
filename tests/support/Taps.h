#pragma once

#include "support/Sandbox.h"

/// Where an interface object shows: the middle of its rectangle, in screen pixels.
engine::Vec2 ScreenPointOf(const engine::Object& object);

/// A finger down and up again over the middle of the object, a frame each, as a player taps it: whatever lies on
/// top there gets the tap.
void Tap(Sandbox& sandbox, const engine::Object& object);
