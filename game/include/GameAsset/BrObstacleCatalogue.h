#pragma once

#include "BrDataNumber.h"
#include "BrDataRange.h"
#include "NoxUnicode.h"
#include "NoxVector2D.h"

#include <string>
#include <vector>

class NoxFileManager;
class NoxXMLElement;
class NoxXMLFile;

// The prop catalogue "Obstacles.xml": one entry per prop type, found by its Name. The document is loaded
// once through the file manager and shared with whoever edits it in memory (the level editor's tools).
class BrObstacleCatalogue
{
public:
    // What the reader takes for an entry's GroundOffset (world units), and so what the editor may write.
    static constexpr BrDataRange GROUND_OFFSET{-BrDataNumber::MAX_COORDINATE, BrDataNumber::MAX_COORDINATE,
                                               false};

    // What one entry gives a prop; a prop whose type has no entry keeps these defaults.
    struct Entry
    {
        Entry();

        float m_HitPoints;                       // hit points
        bool m_IsJumpable;                       // characters may jump over it
        int m_ScoreValue;                        // score of the hero who breaks it
        float m_GroundOffset;                    // world units above the ground
        bool m_HasCollisionZone;                 // at least one CollisionZone element
        std::vector<NoxVector2D> m_ZonePoints;   // ground polygon, the prop's own coordinates
        std::vector<NoxUnicode> m_Animations;    // 0 intact look, 1 broken look
        NoxUnicode m_HitSound;                   // sound name of Sounds.xml, empty for none
        NoxUnicode m_DestroySound;               // sound name of Sounds.xml, empty for none
    };

    // The shared document, read and registered on first use. A file that cannot be read raises the
    // reader's exception and stays unregistered.
    static NoxXMLFile* GetDocument(NoxFileManager* files);

    // Walks the entries up to the first whose Name equals the type and reads that one into `entry`;
    // later entries are not looked at. False when none matches. A malformed element met on the way
    // raises BrGameAssetFileException (NoxArrayException for an entry without children), naming the
    // file and the element; so does a CollisionZone of one or two points (an empty one is no zone), one whose
    // points lie on one line or whose sides cross (BrCollisionZone::FindShapeFault).
    static bool FindEntry(NoxXMLElement const* root, NoxUnicode const& type, Entry& entry);

    // Reads every entry as a prop would, so that a malformed catalogue is told when the game starts rather
    // than when a scene first places the prop. Raises the same errors as FindEntry, and one for an entry
    // that lists no look or whose Name an entry before it has.
    static void CheckDocument(NoxXMLElement const* root);

    // Sets the GroundOffset of the first entry of that type in the shared document (appending the element
    // when the entry has none) and saves the file where the next start reads it. False, and nothing
    // written, when no entry has that Name; an offset GROUND_OFFSET does not hold raises
    // BrGameAssetFileException, and nothing is written.
    static bool WriteGroundOffset(NoxFileManager* files, NoxUnicode const& type, float offset);
    // The level editor's changes to the shared document. Each saves it under its own name through a
    // temporary file renamed into place, in the folder the next start reads it from (a copy read from the
    // archive is written beside the program's data, never into the archive). A copy there that differs from
    // the archive's, which was read instead, is not written over: the edit raises NoxFileException saying
    // so, before anything is changed.
    // The entry of the type gets the points (own coordinates) as its CollisionZone, added after its other
    // children when it has none; false, and nothing written, when no entry has that name. One or two points,
    // points on one line or sides that cross (no ground) raise BrGameAssetFileException, and nothing is
    // written; none empties the zone.
    static bool WriteCollisionZone(NoxFileManager* files, NoxUnicode const& type,
                                   std::vector<NoxVector2D> const& points);
    // Why a new entry for the name (its look the animation of that name) would be one the data check refuses:
    // a name that is not an animation of Animations.xml (a loose picture, a menu's picture). Empty when the
    // entry would be sound.
    static std::string RefuseNewEntry(NoxFileManager* files, NoxUnicode const& name);
    // Appends {Name, an empty CollisionZone, Animations {Animation}} for a name without an entry; false,
    // and nothing written, when it has one. A name RefuseNewEntry refuses raises BrGameAssetFileException
    // with its reason, and nothing is written.
    static bool AddEntry(NoxFileManager* files, NoxUnicode const& name);

private:
    static void SaveDocument(NoxXMLFile* document);
    static void ReadEntry(NoxXMLElement const* element, Entry& entry);
};
