#pragma once

#include "BrAction.h"
#include "BrControlMapInfo.h"
#include "NoxUnicode.h"

class BrLocKit;

// The words that name a binding on screen, in the kit's language: a key ("Left", "NUM PAD 1", "J"), a pad's
// button, a stick or the hat with its direction; the text of "LOC30000" ("None") for a binding that names
// nothing. Without a kit the translated words are empty.
namespace BrBindingText
{
NoxUnicode Of(BrLocKit const* kit, BrAction action, BrControlMapInfo const& binding);
} // namespace BrBindingText
