#include "BrProfilesFile.h"

#include "BrControlMap.h"
#include "BrGameAssetFileException.h"
#include "BrProfile.h"
#include "BrProfileHost.h"
#include "BrProfilesDocument.h"
#include "NoxFileException.h"
#include "NoxFileManager.h"
#include "NoxXMLElement.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <iostream>
#include <memory>
#include <set>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

char const* const BrProfilesFile::FILE_NAME = "Profiles.xml";

namespace
{
char const* const kAchievementElements[ACHIEVEMENT_COUNT] = {
    "Brawler",       "BrawlerChief", "BrawlerSupreme",  "ToughGuy",        "GroupEffort", "Trinity",
    "ToBe",          "NotToBe",      "HighScore",       "FirstArena",      "AllArena",    "FirstTimeAttack",
    "AllTimeAttack", "Chrono",       "CoopAttackCount", "SpecialHitCount", "Archeology",  "WeaponAttackCount",
    "FratBoyCount",  "IvyCount",     "SecuCount",       "FatCatCount",     "YuppieCount", "RiotCopCount",
    "ZEVCount",      "LvlOne",       "LvlTwo",          "LvlThree",        "LvlFour",     "LvlFive",
    "LvlSix"};
char const* const kTrinityChildren[] = {"Dozi", "Razad", "Zerido"};
char const* const kArcheologyChildren[] = {"Aikido", "Judo", "Jujitsu", "Karate", "Kendo", "Kungfu"};
char const* const kDifficulties[DIFFICULTY_COUNT] = {"Easy", "Normal", "Hard", "Extreme"};

unsigned long g_writeCount = 0;
// Set when an unreadable file could be neither renamed nor copied: it must not be overwritten.
bool g_writesBlocked = false;
// A save that cannot reach the disk (full, or the folder made read-only) is told once, not at every
// knock-out; a save that succeeds again re-arms the report.
bool g_failureReported = false;

// The copy an unreadable file was kept as at the last start (empty when the file read).
std::string g_keptAside;
bool g_unreadable = false;
// Why the save folder took no file at the last start (there was none to read, and none could be made).
std::string g_folderRefusal;

BrProfilesFile::WriteFailure g_lastFailure = BrProfilesFile::WriteFailure::None;
std::string g_lastError;

int SystemErrorOf(NoxException const& error)
{
    auto const* file = dynamic_cast<NoxFileException const*>(&error);
    return file != nullptr ? file->GetSystemError() : 0;
}

BrProfilesFile::WriteFailure FailureOfSystemError(int systemError)
{
    switch (systemError)
    {
    case EACCES:
    case EPERM:
    case EROFS:
    case ENOENT:
    case ENOTDIR:
        return BrProfilesFile::WriteFailure::FolderUnwritable;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return BrProfilesFile::WriteFailure::DiskFull;
    default:
        return BrProfilesFile::WriteFailure::Other;
    }
}

void RecordFailure(BrProfilesFile::WriteFailure failure, std::string const& words)
{
    g_lastFailure = failure;
    g_lastError = words;
}

char const* const kSaveFailedTitleKey = "LOC40001";
char const* const kSaveFailedTextKey = "LOC40002";

void ReportSaveFailure(NoxXMLFile const* document, std::string const& message)
{
    if (g_failureReported)
        return;
    g_failureReported = true;
    std::cerr << "The Brawlers: the profiles could not be saved to "
              << NoxFile::ToPathText(document->GetPath()) + NoxFile::ToPathText(document->GetName()) << " ("
              << message << "); the game goes on and the file keeps its last saved state." << std::endl;
    if (BrProfileHost* host = BrProfileHost::Get())
        host->ShowNotice(host->GetLocText(NoxUnicode(kSaveFailedTitleKey)),
                         host->GetLocText(NoxUnicode(kSaveFailedTextKey)));
}

// Writes the whole document, compressed, and records how it went; a failure gives the system's error (0 when
// none) and the message, and is left to the caller to tell.
bool SaveDocument(NoxXMLFile* document, int& systemError, std::string& message)
{
    try
    {
        document->Save(document->GetName(), NoxFile::SAVE_COMPRESSED);
    }
    catch (NoxException const& error)
    {
        systemError = SystemErrorOf(error);
        message = error.GetMessage();
        RecordFailure(FailureOfSystemError(systemError),
                      systemError != 0 ? std::strerror(systemError) : error.GetMessage());
        return false;
    }
    RecordFailure(BrProfilesFile::WriteFailure::None, std::string());
    ++g_writeCount;
    return true;
}

NoxXMLElement* AddChild(NoxXMLElement* parent, char const* name, NoxUnicode const& content = NoxUnicode())
{
    NoxXMLElement* child = new NoxXMLElement(NoxUnicode(name), content);
    parent->AddChild(child);
    return child;
}

NoxXMLElement* CreateProfile()
{
    NoxXMLElement* profile = new NoxXMLElement(NoxUnicode("Profile"), NoxUnicode());
    AddChild(profile, "Name");
    AddChild(profile, "Main", NoxUnicode(5));
    AddChild(profile, "Music", NoxUnicode(8));
    AddChild(profile, "Fx", NoxUnicode(9));
    AddChild(profile, "FullScreen", NoxUnicode(0));
    NoxXMLElement* resolution = AddChild(profile, "Resolution");
    AddChild(resolution, "Width", NoxUnicode(800));
    AddChild(resolution, "Height", NoxUnicode(600));

    NoxXMLElement* achievements = AddChild(profile, "Acheivements");
    for (unsigned int type = 0; type < ACHIEVEMENT_COUNT; ++type)
    {
        NoxXMLElement* element = AddChild(AddChild(achievements, "Acheivement"), kAchievementElements[type]);
        if (type == ACHIEVEMENT_TRINITY)
            for (char const* hero : kTrinityChildren)
                AddChild(element, hero, NoxUnicode(0));
        else if (type == ACHIEVEMENT_ARCHEOLOGY)
            for (char const* tablet : kArcheologyChildren)
                AddChild(element, tablet, NoxUnicode(0));
        else
            element->SetContent(NoxUnicode(0));
    }

    NoxXMLElement* maps = AddChild(profile, "ControlMaps");
    for (unsigned int player = 0; player < 2; ++player)
    {
        // Each player gets the keys a control map's reset gives it.
        BrControlMap map(nullptr);
        map.Init(player);
        map.Reset();
        maps->AddChild(map.CreateControlMapElement());
    }

    NoxXMLElement* lastLevels = AddChild(profile, "LastLevelDifficulty");
    for (char const* difficulty : kDifficulties)
        AddChild(lastLevels, difficulty, NoxUnicode(0));
    return profile;
}

// What the layout matches an element by: its name, and for an achievement's wrapper the achievement's own.
std::string LayoutKey(NoxXMLElement const* element)
{
    std::string key = element->GetName().ToUTF8();
    if (key == "Acheivement" && element->GetChildCount() > 0)
        key += "/" + element->GetChild(0)->GetName().ToUTF8();
    return key;
}

std::vector<NoxXMLElement*> TakeAllChildren(NoxXMLElement* parent)
{
    std::vector<NoxXMLElement*> children;
    for (unsigned int i = 0; i < parent->GetChildCount(); ++i)
        children.push_back(parent->GetChild(i));
    for (NoxXMLElement* child : children)
        parent->RemoveChild(child);
    return children;
}

// Puts the element's children in the order of the layout (a default tree, whose parts it takes): each
// child the layout has is matched by its key, in order, and fitted in turn; one missing takes the layout's
// (its default value). A child whose key the layout does not know (an element or an achievement of another
// game) is kept whole after the known ones, wherever it stands; one of a known key that matched nothing (one
// more item than a list holds, such as a ninth action of a control map, or a second element of one name) is
// left out. What was filled in or left out goes to the notes; what is kept needs no word.
void FitLayout(NoxXMLElement* element, NoxXMLElement* layout, std::string const& where, std::vector<std::string>& notes)
{
    std::vector<NoxXMLElement*> children = TakeAllChildren(element);
    std::vector<NoxXMLElement*> const wanted = TakeAllChildren(layout);
    std::vector<bool> used(children.size(), false);
    std::set<std::string> keys;
    for (NoxXMLElement* part : wanted)
        keys.insert(LayoutKey(part));
    for (NoxXMLElement* part : wanted)
    {
        std::string const key = LayoutKey(part);
        NoxXMLElement* found = nullptr;
        for (size_t i = 0; i < children.size() && found == nullptr; ++i)
            if (!used[i] && LayoutKey(children[i]) == key)
            {
                used[i] = true;
                found = children[i];
            }
        if (found == nullptr)
        {
            notes.push_back(where + key + " was missing and takes its default");
            element->AddChild(part);
            continue;
        }
        if (part->GetChildCount() > 0)
            FitLayout(found, part, where + key + "/", notes);
        delete part;
        element->AddChild(found);
    }
    for (size_t i = 0; i < children.size(); ++i)
    {
        if (used[i])
            continue;
        std::string const key = LayoutKey(children[i]);
        if (keys.count(key) != 0)
        {
            notes.push_back(where + key + " is one more than the layout holds and was left out");
            delete children[i];
        }
        else
            element->AddChild(children[i]);
    }
}

// Every slot of the document in the layout this game reads (see BrProfilesFile::FitProfiles).
std::vector<std::string> FitDocument(NoxXMLElement* root)
{
    std::vector<std::string> notes;
    if (root == nullptr || root->GetName() != "Profiles" || root->GetChildCount() == 0)
        return notes;
    std::vector<NoxXMLElement*> children = TakeAllChildren(root);
    std::vector<NoxXMLElement*> others;
    unsigned int slots = 0;
    for (NoxXMLElement* child : children)
    {
        if (child->GetName() != "Profile")
        {
            others.push_back(child);
            continue;
        }
        std::unique_ptr<NoxXMLElement> layout(CreateProfile());
        FitLayout(child, layout.get(), "profile " + std::to_string(slots + 1) + ": ", notes);
        root->AddChild(child);
        ++slots;
    }
    for (NoxXMLElement* other : others)
        root->AddChild(other);
    return notes;
}

NoxUnicode WithSlash(NoxUnicode const& folder)
{
    unsigned int const length = folder.Length();
    if (length == 0 || *folder[length - 1] == u'/')
        return folder;
    return folder + "/";
}

BrProfilesDocument* NewDocument(NoxFileManager* manager)
{
    BrProfilesDocument* document = new BrProfilesDocument;
    document->Create(manager, manager->NewFileID());
    manager->AddNoxFile(document);
    return document;
}

void WriteDefaults(BrProfilesDocument* document)
{
    document->SetXMLRoot(BrProfilesFile::CreateProfiles());
    BrProfilesFile::Write(document);
}

void MakeProfiles(BrApplication* application, NoxXMLFile const* document, std::vector<BrProfile*>& made)
{
    NoxXMLElement const* root = document->GetXMLRoot();
    if (root == nullptr || root->GetName() != "Profiles")
        throw BrGameAssetFileException("Invalid node found in Profiles.xml, should be 'Profiles'", __FILE__,
                                       __LINE__);
    // A file without a single slot has no place for the player's progress.
    if (root->GetChildCount() == 0)
        throw BrGameAssetFileException("You tried to get a profile that doesn't exist", __FILE__, __LINE__);
    for (unsigned int i = 0; i < root->GetChildCount() && root->GetChild(i)->GetName() == "Profile"; ++i)
    {
        made.push_back(new BrProfile(application));
        made.back()->Init(i);
    }
}

void DeleteProfiles(std::vector<BrProfile*>& made)
{
    for (BrProfile* profile : made)
        delete profile;
    made.clear();
}

// The file of the folder could not be used: keep it aside, and start from the defaults.
BrProfilesDocument* Replace(NoxFileManager* manager, NoxUnicode const& folder, std::string const& reason)
{
    std::string const path = NoxFile::ToPathText(folder) + BrProfilesFile::FILE_NAME;
    std::string const aside = BrProfilesFile::SetAside(path);
    g_unreadable = true;
    g_keptAside = aside;
    BrProfilesDocument* document = NewDocument(manager);
    document->Adopt(folder);
    if (aside.empty())
    {
        std::cerr << "The Brawlers: " << path << " cannot be read (" << reason
                  << ") nor moved aside; the game starts with new profiles and saves nothing this time."
                  << std::endl;
        g_writesBlocked = true;
        document->SetXMLRoot(BrProfilesFile::CreateProfiles());
        return document;
    }
    std::cerr << "The Brawlers: " << path << " cannot be read (" << reason << "); it was kept as " << aside
              << " and the game starts with new profiles." << std::endl;
    WriteDefaults(document);
    return document;
}

// Why no file can be made at that path where none stands: the system's error, 0 when one stands there or
// one can be made (the probe is removed again).
int RefusedCreation(std::string const& path)
{
    struct stat standing;
    if (::lstat(path.c_str(), &standing) == 0 || (errno != ENOENT && errno != ENOTDIR))
        return 0;
    int const probe = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (probe >= 0)
    {
        ::close(probe);
        ::unlink(path.c_str());
        return 0;
    }
    return errno;
}

// The save folder takes no file: nothing to set aside; the game starts with new profiles, and each save
// tries again (and tells when it fails).
BrProfilesDocument* StartUnsaved(NoxFileManager* manager, NoxUnicode const& folder, int systemError)
{
    std::string const path = NoxFile::ToPathText(folder) + BrProfilesFile::FILE_NAME;
    g_folderRefusal = std::strerror(systemError);
    RecordFailure(FailureOfSystemError(systemError), g_folderRefusal);
    std::cerr << "The Brawlers: the save folder " << NoxFile::ToPathText(folder) << " takes no file ("
              << g_folderRefusal << "); the game starts with new profiles, kept until it closes, and " << path
              << " is not written." << std::endl;
    BrProfilesDocument* document = NewDocument(manager);
    document->Adopt(folder);
    document->SetXMLRoot(BrProfilesFile::CreateProfiles());
    return document;
}

bool CopyFile(std::string const& from, std::string const& to)
{
    long long length = 0;
    FILE* in = NoxFile::OpenPlainFile(from, length);
    if (in == nullptr)
        return false;
    int const out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (out < 0)
    {
        std::fclose(in);
        return false;
    }
    bool ok = true;
    char buffer[65536];
    for (;;)
    {
        size_t const got = std::fread(buffer, 1, sizeof buffer, in);
        if (got == 0)
        {
            ok = std::ferror(in) == 0;
            break;
        }
        for (size_t done = 0; ok && done < got;)
        {
            ssize_t const put = ::write(out, buffer + done, got - done);
            if (put < 0 && errno != EINTR)
                ok = false;
            else if (put > 0)
                done += static_cast<size_t>(put);
        }
        if (!ok)
            break;
    }
    ok = ::fsync(out) == 0 && ok;
    ok = ::close(out) == 0 && ok;
    std::fclose(in);
    if (!ok)
        ::unlink(to.c_str());
    return ok;
}
} // namespace

NoxXMLElement* BrProfilesFile::CreateProfiles()
{
    NoxXMLElement* root = new NoxXMLElement(NoxUnicode("Profiles"), NoxUnicode());
    for (unsigned int i = 0; i < DEFAULT_PROFILE_COUNT; ++i)
        root->AddChild(CreateProfile());
    return root;
}

NoxXMLFile* BrProfilesFile::Open(NoxFileManager* manager, NoxUnicode const& folder)
{
    if (manager == nullptr)
        throw NoxFileException("The profiles file needs a file manager", __FILE__, __LINE__);
    NoxUnicode const saveFolder = WithSlash(folder);
    // Temporary files of saves a kill or a crash cut short; those of another running copy stay.
    NoxFile::RemoveStaleTemporaries(NoxFile::ToPathText(saveFolder) + BrProfilesFile::FILE_NAME);
    if (NoxFile* held = manager->GetFile(NoxUnicode(FILE_NAME)))
        manager->DeleteNoxFile(held);
    g_writesBlocked = false;
    g_failureReported = false;
    g_unreadable = false;
    g_folderRefusal.clear();
    g_keptAside.clear();

    BrProfilesDocument* document = NewDocument(manager);
    try
    {
        document->LoadFromFolder(saveFolder);
    }
    catch (NoxException const& error)
    {
        manager->DeleteNoxFile(document);
        if (int const refused = RefusedCreation(NoxFile::ToPathText(saveFolder) + FILE_NAME))
            return StartUnsaved(manager, saveFolder, refused);
        return Replace(manager, saveFolder, error.GetDescription());
    }
    if (document->IsMissing())
    {
        // A first start: the defaults reach the disk whole, in one write, or not at all.
        document->SetXMLRoot(CreateProfiles());
        int systemError = 0;
        std::string message;
        if (!SaveDocument(document, systemError, message))
        {
            if (FailureOfSystemError(systemError) == WriteFailure::FolderUnwritable)
            {
                manager->DeleteNoxFile(document);
                return StartUnsaved(manager, saveFolder, systemError);
            }
            ReportSaveFailure(document, message);
        }
    }
    else if (document->GetSize() == 0)
        WriteDefaults(document);
    else
    {
        std::vector<std::string> const layout = FitProfiles(document->GetXMLRoot());
        ReportFitted(NoxFile::ToPathText(saveFolder) + FILE_NAME, layout, FitValues(document->GetXMLRoot()));
    }
    return document;
}

std::vector<std::string> BrProfilesFile::FitProfiles(NoxXMLElement* root)
{
    return FitDocument(root);
}

std::vector<std::string> BrProfilesFile::FitValues(NoxXMLElement* root)
{
    std::vector<std::string> notes;
    if (root == nullptr || root->GetName() != "Profiles")
        return notes;
    for (unsigned int i = 0; i < root->GetChildCount() && root->GetChild(i)->GetName() == "Profile"; ++i)
        BrProfile::FitStoredValues(root->GetChild(i), "profile " + std::to_string(i + 1) + ": ", notes);
    return notes;
}

void BrProfilesFile::ReportFitted(std::string const& path, std::vector<std::string> const& layout,
                                  std::vector<std::string> const& values)
{
    char const* const headings[2] = {
        " has another layout than this game writes; what it holds is kept:",
        " holds values no player can have; each was fitted to its range or takes "
        "its default:"};
    std::vector<std::string> const* const lists[2] = {&layout, &values};
    for (int i = 0; i < 2; ++i)
    {
        if (lists[i]->empty())
            continue;
        std::cerr << "The Brawlers: " << path << headings[i];
        for (std::string const& note : *lists[i])
            std::cerr << "\n  " << note;
        std::cerr << std::endl;
    }
}

bool BrProfilesFile::WasUnreadable()
{
    return g_unreadable;
}

std::string const& BrProfilesFile::GetKeptAside()
{
    return g_keptAside;
}

std::string const& BrProfilesFile::GetFolderRefusal()
{
    return g_folderRefusal;
}

bool BrProfilesFile::ReadsFullScreen(NoxFileManager* manager, NoxUnicode const& folder)
{
    if (manager == nullptr)
        return false;
    try
    {
        BrProfilesDocument document;
        document.Create(manager, manager->NewFileID());
        document.LoadFromFolder(WithSlash(folder));
        if (document.GetXMLRoot() == nullptr)
            return false;
        FitDocument(document.GetXMLRoot());
        NoxXMLElement const* profile = GetProfileElement(&document, 0);
        return GetChildNamed(profile, 4, "FullScreen")->GetContent().CastToInt() != 0;
    }
    catch (NoxException const&)
    {
        return false;
    }
}

void BrProfilesFile::LoadProfiles(BrApplication* application, NoxFileManager* manager,
                                  NoxUnicode const& folder, NoxTArray<BrProfile>& profiles)
{
    NoxXMLFile* document = Open(manager, folder);
    std::vector<BrProfile*> made;
    try
    {
        MakeProfiles(application, document, made);
    }
    catch (NoxException const& error)
    {
        DeleteProfiles(made);
        manager->DeleteNoxFile(document);
        document = Replace(manager, WithSlash(folder), error.GetDescription());
        try
        {
            MakeProfiles(application, document, made);
        }
        catch (...)
        {
            DeleteProfiles(made);
            throw;
        }
    }
    for (BrProfile* profile : made)
        profiles.Add(profile);
}

NoxXMLFile* BrProfilesFile::GetDocument(NoxFileManager* manager)
{
    NoxXMLFile* document =
        manager != nullptr ? dynamic_cast<NoxXMLFile*>(manager->GetFile(NoxUnicode(FILE_NAME))) : nullptr;
    if (document == nullptr)
        throw NoxFileException("The profiles file has not been loaded (file \"Profiles.xml\")", __FILE__,
                               __LINE__);
    return document;
}

NoxXMLElement* BrProfilesFile::GetProfileElement(NoxXMLFile const* document, unsigned int index)
{
    NoxXMLElement const* root = document->GetXMLRoot();
    if (root == nullptr || root->GetName() != "Profiles")
        throw BrGameAssetFileException("Invalid node found in Profiles.xml, should be 'Profiles'", __FILE__,
                                       __LINE__);
    for (unsigned int i = 0; i < root->GetChildCount(); ++i)
    {
        NoxXMLElement* child = root->GetChild(i);
        if (child->GetName() != "Profile")
            throw BrGameAssetFileException("Invalid node found in Profiles.xml, should be 'Profile'",
                                           __FILE__, __LINE__);
        if (i == index)
            return child;
    }
    throw BrGameAssetFileException("You tried to get a profile that doesn't exist", __FILE__, __LINE__);
}

namespace
{
char const* const kLastPlayed = "LastPlayed";

// The slot the element names; false when it holds anything but a slot's number.
bool ReadSlot(NoxXMLElement const* element, unsigned int& slot)
{
    std::string const text = element->GetContent().ToUTF8();
    if (text.empty() || text.size() > 4 || text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    slot = static_cast<unsigned int>(std::atoi(text.c_str()));
    return true;
}

NoxXMLElement* LastPlayedElement(NoxXMLFile const* document)
{
    NoxXMLElement const* root = document != nullptr ? document->GetXMLRoot() : nullptr;
    if (root == nullptr || root->GetName() != "Profiles")
        return nullptr;
    return root->SearchChildNamed(NoxUnicode(kLastPlayed));
}
} // namespace

unsigned int BrProfilesFile::GetLastPlayed(NoxXMLFile const* document, unsigned int activeCount)
{
    NoxXMLElement const* element = LastPlayedElement(document);
    unsigned int slot = 0;
    if (element == nullptr || !ReadSlot(element, slot) || slot >= activeCount)
        return 0;
    return slot;
}

bool BrProfilesFile::StoreLastPlayed(NoxXMLFile* document, unsigned int slot)
{
    NoxXMLElement* element = LastPlayedElement(document);
    unsigned int stored = 0;
    if (element != nullptr && ReadSlot(element, stored) && stored == slot)
        return false;
    if (element == nullptr)
    {
        NoxXMLElement* root = document != nullptr ? document->GetXMLRoot() : nullptr;
        if (root == nullptr || root->GetName() != "Profiles")
            return false;
        // After the slots, where a reader of the slots alone stops.
        element = AddChild(root, kLastPlayed);
    }
    element->SetContent(NoxUnicode(static_cast<int>(slot)));
    return true;
}

void BrProfilesFile::DeleteLastPlayed(NoxXMLFile* document, unsigned int deleted)
{
    NoxXMLElement* element = LastPlayedElement(document);
    unsigned int slot = 0;
    if (element == nullptr || !ReadSlot(element, slot) || slot < deleted)
        return;
    if (slot > deleted)
    {
        element->SetContent(NoxUnicode(static_cast<int>(slot - 1)));
        return;
    }
    document->GetXMLRoot()->RemoveChild(element);
    delete element;
}

bool BrProfilesFile::Write(NoxXMLFile* document)
{
    if (g_writesBlocked)
    {
        RecordFailure(WriteFailure::UnreadableKept, std::string());
        return false;
    }
    int systemError = 0;
    std::string message;
    if (!SaveDocument(document, systemError, message))
    {
        ReportSaveFailure(document, message);
        return false;
    }
    g_failureReported = false;
    return true;
}

unsigned long BrProfilesFile::GetWriteCount()
{
    return g_writeCount;
}

BrProfilesFile::WriteFailure BrProfilesFile::GetLastWriteFailure()
{
    return g_lastFailure;
}

std::string const& BrProfilesFile::GetLastWriteError()
{
    return g_lastError;
}

NoxXMLElement* BrProfilesFile::GetChildNamed(NoxXMLElement const* parent, unsigned int index,
                                             char const* name)
{
    NoxXMLElement* child = parent->GetChild(index);
    if (child->GetName() != name)
        throw BrGameAssetFileException(
            std::string("Invalid node found in Profiles.xml, should be '") + name + "'", __FILE__, __LINE__);
    return child;
}

std::string BrProfilesFile::SetAside(std::string const& path)
{
    char stamp[32] = "unknown";
    std::time_t const now = std::time(nullptr);
    std::tm local;
    if (::localtime_r(&now, &local) != nullptr)
        std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    std::string const base = path + ".corrupt-" + stamp;
    for (int attempt = 0; attempt < 1000; ++attempt)
    {
        std::string const aside = attempt == 0 ? base : base + "-" + std::to_string(attempt);
        // A hard link never replaces an existing file, unlike a rename.
        if (::link(path.c_str(), aside.c_str()) == 0)
        {
            ::unlink(path.c_str());
            return aside;
        }
        if (errno == EEXIST)
            continue;
        struct stat info;
        if (::lstat(aside.c_str(), &info) == 0)
            continue;
        if (::rename(path.c_str(), aside.c_str()) == 0 || CopyFile(path, aside))
            return aside;
        return std::string();
    }
    return std::string();
}
