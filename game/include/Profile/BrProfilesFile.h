#pragma once

#include "NoxTArray.h"
#include "NoxUnicode.h"

#include <string>
#include <vector>

class BrApplication;
class BrProfile;
class NoxFileManager;
class NoxXMLElement;
class NoxXMLFile;

// "Profiles.xml", the players' progress, in the save folder: one "Profile" element per slot, and after
// them the slot played last. The file is
// read from the save folder only (never from an archive), written whole, compressed, through a
// temporary file that replaces it once complete, and a file that cannot be read is kept under another
// name rather than overwritten.
class BrProfilesFile
{
public:
    static char const* const FILE_NAME;
    static unsigned int const DEFAULT_PROFILE_COUNT = 5;

    // The tree of a new file: five free slots with the default options, achievements and controls.
    // The caller owns it.
    static NoxXMLElement* CreateProfiles();

    // Start-up: loads the file of the save folder into the manager and appends one initialised profile
    // per slot to `profiles`. A missing or empty file is written with the defaults first. A file of
    // another layout is fitted to this one (FitProfiles), and its values to what can be played (FitValues). A
    // file that cannot be read, or whose slots cannot be read even so, is renamed
    // "Profiles.xml.corrupt-<time>", reported on standard error and on the profile screen, and the defaults
    // are used: the game always starts, also when the defaults cannot be written (they are then kept in
    // memory only). A save folder that holds no file and takes none (read-only) is no unreadable file:
    // nothing is set aside, the defaults are kept in memory, that is told on standard error and on the
    // profile screen, and every save tries again.
    static void LoadProfiles(BrApplication* application, NoxFileManager* manager, NoxUnicode const& folder,
                             NoxTArray<BrProfile>& profiles);
    // Loads the document from the save folder and registers it with the manager (replacing one of that
    // name it held); missing, empty and unreadable files as above. Profiles are not made.
    static NoxXMLFile* Open(NoxFileManager* manager, NoxUnicode const& folder);

    // Puts every slot of a read file in the layout this game reads and writes, so that a file of an older
    // or newer layout loses nothing: a missing element takes its default value, an element this game does
    // not know is kept whole wherever it stands (after the known ones; surplus items of a list such as a
    // control map's actions are left out). Returns what was filled in or left out, one note each; Open
    // reports them on standard error.
    static std::vector<std::string> FitProfiles(NoxXMLElement* root);
    // Fits the values of every slot, once in this layout, to what can be played (BrProfile::FitStoredValues).
    // Returns one note on each value changed; Open reports them on standard error.
    static std::vector<std::string> FitValues(NoxXMLElement* root);
    // What FitProfiles and FitValues changed, on standard error.
    static void ReportFitted(std::string const& path, std::vector<std::string> const& layout,
                             std::vector<std::string> const& values);
    // Whether the last start found the file unreadable, and the copy it was kept as (empty when it could not
    // be kept): the profile screen tells the player.
    static bool WasUnreadable();
    static std::string const& GetKeptAside();
    // Why the save folder took no file at the last start (no file stood there and none could be made), in
    // the system's words; empty when it took one.
    static std::string const& GetFolderRefusal();

    // Whether the first slot of the save folder's file asks for full screen, read before the window opens;
    // false (a window, as the defaults have it) when the file is missing or cannot be read.
    static bool ReadsFullScreen(NoxFileManager* manager, NoxUnicode const& folder);

    // The slot of the profile chosen last on the profile screen, kept in a "LastPlayed" element after the
    // slots: the profile current at a start. 0 (the first slot) when the file names none, or names no
    // slot below `activeCount` (a free slot, or none at all).
    static unsigned int GetLastPlayed(NoxXMLFile const* document, unsigned int activeCount);
    // Records the slot in the document (nothing is written); false when it named that slot already.
    static bool StoreLastPlayed(NoxXMLFile* document, unsigned int slot);
    // The slot was deleted and the later ones moved up: the record follows its profile, or is dropped
    // with the deleted one (nothing is written).
    static void DeleteLastPlayed(NoxXMLFile* document, unsigned int deleted);

    // The document the manager holds; NoxFileException when start-up has not loaded it.
    static NoxXMLFile* GetDocument(NoxFileManager* manager);
    // The "Profile" element of a slot, with the checks of the file's structure.
    static NoxXMLElement* GetProfileElement(NoxXMLFile const* document, unsigned int index);
    // Writes the whole document, compressed; false when nothing was written. A write that fails (disk
    // full, folder read-only) leaves the file as it was and never ends the game: the first failure is
    // reported on standard error and as a HUD notice, later ones quietly until a write succeeds again.
    static bool Write(NoxXMLFile* document);
    // Number of completed writes since the program started.
    static unsigned long GetWriteCount();

    // Why the last write left the file as it was: None after a write that succeeded.
    enum class WriteFailure
    {
        None,
        FolderUnwritable, // the save folder takes no file (read-only, gone)
        DiskFull,         // no room left, or the file may grow no larger
        UnreadableKept,   // an unreadable file that could not be moved aside is kept from being overwritten
        Other,            // the system's words say why (GetLastWriteError)
    };
    static WriteFailure GetLastWriteFailure();
    // What the last failed write reported, in the system's words; empty after a write that succeeded.
    static std::string const& GetLastWriteError();

    // The child at that position, which must bear that name: NoxArrayException when there is none,
    // BrGameAssetFileException "Invalid node found in Profiles.xml, should be '<name>'" when misnamed.
    static NoxXMLElement* GetChildNamed(NoxXMLElement const* parent, unsigned int index, char const* name);

    // Renames an unreadable file to "<path>.corrupt-<local time>" (a number added when that exists);
    // copies it when it cannot be renamed. Returns the new path, empty when it could not be kept.
    static std::string SetAside(std::string const& path);
};
