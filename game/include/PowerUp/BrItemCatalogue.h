#pragma once

#include "NoxUnicode.h"

class BrCollisionZone;
class NoxFileManager;
class NoxXMLElement;
class NoxXMLFile;

// The two item catalogues, "PowerUps.xml" and "Weapons.xml": one entry per item type, its Type first and
// its ground polygon ("CollisionZone", pairs of XPos and YPos) second. The document is loaded once through
// the file manager and kept there for every later item and the level editor.
class BrItemCatalogue
{
public:
    // How one catalogue names its elements and itself in its messages.
    struct Format
    {
        char const* m_FileName;   // the file read
        char const* m_ShownName;  // the name the messages give the file
        char const* m_RootName;   // the root element
        char const* m_EntryName;  // each entry under the root
    };
    static Format const POWER_UPS;
    static Format const WEAPONS;

    // The shared document, read and registered on first use.
    static NoxXMLFile* GetDocument(NoxFileManager* files, Format const& format);

    // Walks the entries up to the first whose Type equals the type (exactly) and adds that entry's points to
    // the polygon (null adds nothing); later entries are not looked at. False when no entry matches. A
    // malformed element met on the way (and in the match, a polygon of fewer than three points, one whose
    // points lie on one line or whose sides cross, or a point that is not a number within the world) raises
    // BrGameAssetFileException naming the file, the element and the entry, an entry with a child missing
    // NoxArrayException; points read before the fault stay in the polygon.
    static bool FindEntry(NoxXMLElement const* root, NoxUnicode const& type, Format const& format,
                          BrCollisionZone* zone);

    // Reads every entry as the item of its type would, so that a malformed catalogue is told when the game
    // starts. Raises the same errors as FindEntry, and one for an entry whose Type an entry before it has.
    static void CheckDocument(NoxXMLElement const* root, Format const& format);

private:
    static void ReadZone(NoxXMLElement const* entry, Format const& format, BrCollisionZone* zone);
};
