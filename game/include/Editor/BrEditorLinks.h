#pragma once

#include "NoxColor.h"
#include "NoxUnicode.h"
#include "NoxVector3D.h"

#include <array>

#include <vector>

class BrGameAsset;
class NoxApplication;
class NoxGameAsset;

// The links between level objects as the editor sees them, read and changed where the scene writer
// reads them: the link getters and setters of the live classes (identifiers or handles; the set pieces'
// slots through BrEditorSetPieceSlots), and the link entries of the elements kept as read (triggers of
// kinds the game does not build), which the writer writes back as they stand. So what the display draws,
// what the link tool toggles and what a save writes are one thing.
class BrEditorLinks
{
public:
    // One link an object holds.
    struct Link
    {
        NoxGameAsset* m_Target;
        NoxColor m_Color;
        bool m_TipAtOwner; // the arrow points at the holder rather than at the linked object
    };

    // One straight stroke of a drawn arrow.
    struct Stroke
    {
        NoxVector3D m_From;
        NoxVector3D m_To;
    };
    static constexpr float HEAD_LENGTH = 40.0f; // world units

    // A link's arrow: the line from the holder to the linked object, then the two strokes of the head at
    // the tip, 45 degrees either side of the way back along the line.
    static std::array<Stroke, 3> Arrow(NoxVector3D const& owner, NoxVector3D const& linked, bool tipAtOwner);

    // The links the object holds, in drawing order; links to objects that are gone or of another kind
    // than the link names are left out.
    static std::vector<Link> GetLinks(NoxApplication* engine, NoxGameAsset* owner);
    // True for the classes that can hold links the link tool makes.
    static bool IsLinkHolder(NoxGameAsset const* asset);
    // For a selection that holds no links: what it is, and the kinds that hold a link to it (a set piece
    // only where the world has one), as the link tool tells it.
    static NoxUnicode DescribeHolders(NoxApplication* engine, NoxGameAsset const* linked);
    // What the link tool links the holder to, in words ("an enemy", "'Obstacle' (its 'Door')", ...).
    static NoxUnicode DescribeTargets(NoxGameAsset const* holder);
    // Applies the first row of the link table for the holder and the clicked object; returns the row's
    // name ("1", "2b", ...), or null when no row applies.
    static char const* Toggle(NoxApplication* engine, BrGameAsset* holder, BrGameAsset* clicked);
    // Removes every link that any object of the world holds to the object (the editor deletes it).
    static void ForgetEverywhere(NoxApplication* engine, BrGameAsset* gone);
};
