#pragma once

#include <vector>

class BrGameAsset;
class NoxGameAsset;

// The link slots of the set pieces the game builds, for the editor's link tool: each slot is named by the
// set piece's type text and the position of its link entry in the scene element (as the kept elements of
// the same kinds are read), and is read and changed through the set piece's own getters, setters and
// adders, which the scene writer writes from.
class BrEditorSetPieceSlots
{
public:
    // The type text of a built set piece that holds link slots; null for any other object.
    static char const* GetType(NoxGameAsset const* asset);
    static bool HasSlot(NoxGameAsset const* holder, unsigned int position);
    // The identifiers the slot links, in order; an empty single link or a gone object gives none.
    static std::vector<int> GetIDs(NoxGameAsset const* holder, unsigned int position);
    // A list gains an entry of the object; a single link is set to it. An object of another class than the
    // slot links is left out.
    static void Add(BrGameAsset* holder, unsigned int position, BrGameAsset* linked);
    // Every entry of the object leaves a list; a single link is cleared.
    static void Remove(BrGameAsset* holder, unsigned int position, BrGameAsset* linked);
};
