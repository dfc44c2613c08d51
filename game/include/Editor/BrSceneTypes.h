#pragma once

#include "NoxUnicode.h"

#include <functional>

class NoxXMLElement;

// The type texts a scene file may give its enemies and triggers, and where each element kind keeps
// its links.
namespace BrSceneTypes
{
// The enemy type texts the reader knows.
extern char const* const ENEMY_TYPES[];
extern unsigned int const ENEMY_TYPE_COUNT;
// The trigger factory's type names.
extern char const* const TRIGGER_TYPES[];
extern unsigned int const TRIGGER_TYPE_COUNT;

bool IsEnemyType(NoxUnicode const& type);
bool IsTriggerType(NoxUnicode const& type);
// The enemy trigger kinds, whose list at position 10 holds enemies.
bool IsEnemyTriggerType(NoxUnicode const& type);

// Calls the function with every element of the object element that holds one ID of a link: single
// links and the entries of list links, by the positions and names of the element's kind. Positions
// that the element lacks are passed over.
void ForEachLink(NoxXMLElement& element, std::function<void(NoxXMLElement& link)> const& function);
} // namespace BrSceneTypes
