#pragma once

#include "BrAction.h"
#include "NoxUnicode.h"

class BrLocKit;
class BrMainMenuState;
struct BrControlMapInfo;

// How a binding reads on the menus, in the screen's language: a key's name (the numeric pad's keys with
// the pad's word), a pad's button, a stick or the hat with its direction; "None" for nothing bound.
NoxUnicode BrBindingText(BrMainMenuState const& screen, BrAction action, BrControlMapInfo const& binding);
// The same in the kit's language, for what is shown outside the menus (a question put to a hero in play);
// the translated words are empty without a kit.
NoxUnicode BrBindingText(BrLocKit const* kit, BrAction action, BrControlMapInfo const& binding);
