#pragma once

#include "NoxUnicode.h"

#include <cstdint>
#include <vector>

class NoxFileManager;
class NoxXMLElement;

// The conversations of "Dialogs.xml": under a root of any name, "Dialog" elements whose first child "ID"
// names them, holding the localisation keys of their lines per heroes in play and the "Next" dialog. The
// file is read once through the file manager, which keeps it, and checked whole when it is opened, so
// that a malformed file is found when a scene loads rather than in the middle of a conversation.
class BrDialogBook
{
public:
    static constexpr char const* FILE_NAME = "Dialogs.xml";
    static constexpr char const* NEXT = "Next";

    // The checked root of the file (read at the first call). NoxException naming the file and the element
    // for a malformed file; the file layer's exception for one that cannot be read.
    static NoxXMLElement const* Open(NoxFileManager* files);
    // Whether the file holds the dialog, checking the file whole: the file the manager keeps, or else a
    // reading that is not kept (a scene that loads leaves the file to its first conversation). Raises as
    // Open does.
    static bool Holds(NoxFileManager* files, NoxUnicode const& id);
    // Every child of the root is a "Dialog" whose first child is "ID"; its other children are line keys
    // ("SA", "SD", "SM", "DA", "AD", "DM", "MD", "AM", "MA") holding a localisation key, or "Next".
    // No two dialogs share an identifier, and no chain of "Next" comes back to a dialog it passed.
    static void Check(NoxXMLElement const* root);
    // The first dialog of that identifier (exact comparison); null when none has it.
    static NoxXMLElement const* Find(NoxXMLElement const* root, NoxUnicode const& id);

    // The hero bits of the heroes' type texts ("Dozi" 1, "Razad" 2, "Zerido" 4); 0 for another text.
    static uint32_t HeroBit(NoxUnicode const& type);
    // The line keys that serve that many players and heroes in play (bits as HeroBit): the one hero's
    // thought alone, the pair's two speeches together; none for any other case.
    static std::vector<char const*> LineKeys(unsigned int players, uint32_t heroes);
    // The hero bit of the speaker a line key names by its first letter; 0 for a thought ("S").
    static uint32_t SpeakerBit(NoxUnicode const& lineKey);
    // The dialog's line for those players and heroes: of the keys that serve them, the one that comes
    // first in the dialog; null when none does.
    static NoxXMLElement const* ChooseLine(NoxXMLElement const* dialog, unsigned int players,
                                           uint32_t heroes);

private:
    static void CheckChains(NoxXMLElement const* root);
};

// The first child of the element, in document order, named as any of the names; null when none is, when
// the count is 0 or when the element is null.
NoxXMLElement const* GetLocRef(NoxXMLElement const* element, char const* const* names, unsigned int count);
