#pragma once

#include "BrAction.h"
#include "NoxUnicode.h"

class BrMainMenuState;
struct BrControlMapInfo;

// How a binding reads on the menus, in the screen's language: a key's name (the numeric pad's keys with
// the pad's word), a pad's button, a stick or the hat with its direction; "None" for nothing bound.
NoxUnicode BrBindingText(BrMainMenuState const& screen, BrAction action, BrControlMapInfo const& binding);
