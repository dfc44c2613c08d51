/*
 * Checks a game data folder and files the faults it finds with the DataProblems it is given. Each
 * folder is read through one cached file manager, and ReadDocument hands the parsed files to the
 * checks, turning failures into refusals. The constructor collects the animations, sounds,
 * characters and obstacles that the later checks compare with one another. CheckWithGameReaders
 * has to run before CheckDialogs, because it gathers the dialogs the scenes ask for. Checks ask
 * Skipped before judging names against a file, so that one unreadable file does not bring a
 * complaint for every name it should have held.
 */
#include "DataCheck.h"

#include "DataDocument.h"
#include "DataProblems.h"

#include "BrCharacterStateFall.h"
#include "BrDataLimits.h"
#include "BrDataSetCheck.h"
#include "BrDialogBook.h"
#include "BrGameTexts.h"
#include "BrLevel.h"
#include "BrLocKit.h"
#include "BrNames.h"
#include "BrScene.h"
#include "NoxBigFile.h"
#include "NoxException.h"
#include "NoxFileListing.h"
#include "NoxFileManager.h"
#include "NoxXMLElement.h"
#include "NoxXMLFile.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iomanip>
#include <map>
#include <memory>
#include <set>
#include <sstream>

namespace
{
std::string Text(NoxXMLElement const* e) { return e->GetContent().ToUTF8(); }
std::string Name(NoxXMLElement const* e) { return e->GetName().ToUTF8(); }
} // namespace

namespace
{
// The names of the data files beside the archive (no hidden ones), added to `names`.
void LooseNames(const std::string& folder, std::set<std::string>& names)
{
    // Construction and increment both report through this code instead of throwing. A failed step
    // ends the loop, and the test after it tells that apart from a normal end, so a partial
    // listing is never taken for a full one.
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
    {
        // Kept apart from the loop's own code: an entry whose kind cannot be told is only left
        // out, while sharing one variable would end the whole listing.
        std::error_code kindError;
        std::string const name = it->path().filename().string();
        if (it->is_regular_file(kindError) && !name.empty() && name[0] != '.' &&
            name != BrNames::ARCHIVE_FILE)
            names.insert(name);
    }
    if (error)
        throw NoxException("cannot list the folder " + folder + " (" + error.message() + ")", __FILE__,
                           __LINE__);
}

// The folder read as the game reads it, with its archive loaded when it has one, once a run: every check reads
// through it, so that each file is looked at, and what is told of it told, once.
struct Archived
{
    NoxFileManager files;
    NoxBigFile* archive = nullptr;
};
std::map<std::string, std::unique_ptr<Archived>>& LoadedFolders()
{
    // Keyed by the folder name as it is spelled, so "data" and "data/" would be two separate
    // reads.
    static std::map<std::string, std::unique_ptr<Archived>> loaded;
    return loaded;
}
// Loads the folder at the first call and returns the same object afterwards. The reference holds
// until ForgetFolders empties the map.
Archived& FolderRead(const std::string& folder)
{
    std::map<std::string, std::unique_ptr<Archived>>& loaded = LoadedFolders();
    auto found = loaded.find(folder);
    if (found == loaded.end())
    {
        // Goes into the map only after ReadAsTheGame has succeeded. When that throws, nothing is
        // cached and the next call tries the folder again.
        std::unique_ptr<Archived> archived(new Archived());
        archived->archive = ReadAsTheGame(archived->files, folder);
        archived->files.HoldArchivesOpen(true); // the checks read many entries
        found = loaded.emplace(folder, std::move(archived)).first;
    }
    return *found->second;
}
// Null when the folder holds no archive.
Archived* FolderArchive(const std::string& folder)
{
    Archived& read = FolderRead(folder);
    return read.archive != nullptr ? &read : nullptr;
}

// The size of the copy the game reads, or -1 when there is none (why it could not be looked up goes into
// `why`).
long long ReadSize(const std::string& folder, const std::string& file, std::string& why)
{
    Archived* archived = FolderArchive(folder);
    // Only a size above 0 counts as packed below; without an archive the answer comes from the
    // disk alone.
    const int packed = archived != nullptr ? archived->archive->GetFileSize(NoxUnicode(file.c_str())) : 0;
    std::error_code error;
    std::filesystem::path const path = std::filesystem::path(folder) / file;
    // A copy the game wrote that is no file any more is passed over for the archive's, as the game does.
    if (packed > 0 && (!archived->files.WasWritten(file) || !std::filesystem::is_regular_file(path, error)))
        return packed;
    bool const exists = std::filesystem::exists(path, error);
    if (error)
        why = error.message();
    // The -1 is what FileExists takes for "not there"; any size from 0 up means present.
    if (!exists || error)
        return packed > 0 ? packed : -1;
    // A name that exists but whose size cannot be taken gives 0, not -1, so it still counts as
    // present and opening it is left to tell what is wrong.
    std::uintmax_t const size = std::filesystem::file_size(path, error);
    return error ? 0 : static_cast<long long>(size);
}
} // namespace

// The file manager is shared by all the checks of this folder, so what one of them loads or
// registers the others find there. The reference ends with ForgetFolders.
NoxFileManager& FolderFiles(const std::string& folder) { return FolderRead(folder).files; }

// Destroys the cached file managers. References got from FolderFiles must not be used afterwards;
// the next question about a folder reads it anew.
void ForgetFolders()
{
    LoadedFolders().clear();
}

// Null when the folder is made of loose files only. Like the other lookups it loads the folder at
// first use, and so can throw what ReadAsTheGame throws.
NoxBigFile* FolderArchiveFile(const std::string& folder)
{
    return FolderRead(folder).archive;
}

// Sets up `files` for the folder and returns its archive, or null for a folder of loose files. It
// throws for an empty name and for a folder that cannot be listed.
NoxBigFile* ReadAsTheGame(NoxFileManager& files, const std::string& folder)
{
    if (folder.empty())
        throw NoxException("the data folder has an empty name", __FILE__, __LINE__);
    // The limits go onto the file manager before it is given a path or an archive, so that they
    // are in place for the first read.
    BrDataLimits::Apply(files);
    files.AddMediaPath(NoxUnicode((std::filesystem::absolute(folder).string() + "/").c_str()));
    // A folder of loose files without an archive is checked as it stands; anything else the game would
    // refuse at its start (an archive that is a folder or a link to nothing, a folder holding nothing) is
    // refused with the game's words.
    std::error_code error;
    // symlink_status looks at the link itself, so a link to nothing counts as an archive here and
    // goes on to AddBigFile. The same holds when the status cannot be read, since only not_found
    // means there is none.
    bool const archive =
        std::filesystem::symlink_status(std::filesystem::path(folder) / BrNames::ARCHIVE_FILE, error)
            .type() != std::filesystem::file_type::not_found;
    // Gathered even when there is an archive, because LooseNames also throws when the folder
    // cannot be listed.
    std::set<std::string> loose;
    LooseNames(folder, loose);
    if (!archive && !loose.empty())
        return nullptr;
    return files.AddBigFile(NoxUnicode(BrNames::ARCHIVE_FILE));
}

// True only when the file is there and could be looked up. A failed lookup gives false with its
// cause in `why`, which is emptied otherwise, so a caller can tell "missing" from "cannot tell".
bool FileExists(const std::string& folder, const std::string& file, std::string* why)
{
    std::string reason;
    bool const exists = ReadSize(folder, file, reason) >= 0;
    if (why != nullptr)
        *why = reason;
    return exists && reason.empty();
}

// The names in the archive and those beside it, sorted, with a name found in both given once.
// Throws when the folder cannot be listed.
std::vector<std::string> DataNames(const std::string& folder)
{
    std::set<std::string> names;
    if (Archived const* archived = FolderArchive(folder))
        for (unsigned int i = 0; i < archived->archive->GetEntryCount(); ++i)
            names.insert(archived->archive->GetEntry(i).m_Name.ToUTF8());
    LooseNames(folder, names);
    return std::vector<std::string>(names.begin(), names.end());
}

// Loads one XML file and passes its root to `read`, which is not called when the file is refused.
// The NoxExceptions thrown by `read` itself are caught here too and refuse the same file, so a
// callback may run the game's checks without a catch of its own. What it had collected before the
// throw stays collected.
void ReadDocument(const std::string& folder, const std::string& file, DataProblems& problems,
                  const std::function<void(NoxXMLElement const*)>& read)
{
    std::string why;
    long long const size = ReadSize(folder, file, why);
    if (!why.empty())
    {
        // The lookup failed, so whether the file exists is unknown. Going on to the load could
        // tell the same trouble a second time in other words.
        std::string const unreadable = file + " cannot be read (" + why + ")";
        problems.Refusal(file, unreadable, unreadable);
        return;
    }
    // A missing file is left to the load, which refuses it in the words the game's readers use.
    if (size >= 0 && file == BrNames::LEVELS_FILE)
    {
        try
        {
            // The size is judged before the load, so that a level list over the limit is refused
            // without being parsed.
            BrLevel::CheckLevelsFileSize(static_cast<std::uintmax_t>(size));
        }
        catch (NoxException const& e)
        {
            problems.Refusal(file, e.GetMessage(), e.GetMessage());
            return;
        }
    }
    try
    {
        // The document stays loaded for the run: every check that reads it, and the game's readers the checks
        // run, take the one read.
        NoxXMLFile* document = FolderFiles(folder).GetOrLoadFile<NoxXMLFile>(NoxUnicode(file.c_str()));
        // An empty document loads without a throw but has no root, and the callbacks use the root
        // without testing it.
        NoxXMLElement const* root = document->GetXMLRoot();
        if (!root)
            problems.Refusal(file, file + " has no root element", file + " has no root element");
        else
            read(root);
    }
    catch (NoxException const& e)
    {
        problems.Refusal(file, e.GetMessage());
    }
}

namespace
{
bool StartsWith(const std::string& s, const std::string& prefix) { return s.compare(0, prefix.size(), prefix) == 0; }
bool EndsWith(const std::string& s, const std::string& suffix)
{
    // The size test comes first, because the subtraction would wrap around for a string shorter
    // than the suffix.
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}
} // namespace

// Fills the lists the checks work from. A file that does not load leaves its list empty, which is
// why the checks ask Skipped before they call a name missing.
DataCheck::DataCheck(const std::string& folder, DataProblems& problems)
    : m_Folder(folder), m_Problems(problems)
{
    ReadDocument(folder, "Animations.xml", m_Problems, [&](NoxXMLElement const* root) {
        for (unsigned int i = 0; i < root->GetChildCount(); ++i)
        {
            NoxXMLElement const* a = root->GetChild(i);
            // The first three children are read by position below, so an entry with fewer is
            // reported by its index, counted from 0, and left out.
            if (a->GetChildCount() < 3)
            {
                Problem("Animations.xml: animation " + std::to_string(i) + " lacks Name, Speed or Loop");
                continue;
            }
            Animation animation;
            animation.loop = a->GetChild(2)->GetContent().CastToInt() != 0;
            // Whatever follows Name, Speed and Loop counts as a frame: an animation with 8
            // children has 5 frames, and one with just the three has 0.
            animation.frames = int(a->GetChildCount()) - 3;
            // When two animations share a name, the later one replaces the earlier, and the frame
            // tables are held against that one.
            m_Animations[Text(a->GetChild(0))] = animation;
        }
    });
    ReadDocument(folder, "Sounds.xml", m_Problems, [&](NoxXMLElement const* root) {
        for (unsigned int i = 0; i < root->GetChildCount(); ++i)
            if (root->GetChild(i)->GetChildCount() > 0)
                m_Sounds.insert(Text(root->GetChild(i)->GetChild(0)));
    });
    ReadDocument(folder, "Characters.xml", m_Problems, [&](NoxXMLElement const* root) {
        for (unsigned int i = 0; i < root->GetChildCount(); ++i)
        {
            NoxXMLElement const* c = root->GetChild(i);
            // Only the first child may be the Name. The problems told later use it to say which
            // character they mean, so an entry without it is not kept.
            if (c->GetChildCount() == 0 || Name(c->GetChild(0)) != "Name")
            {
                Problem("Characters.xml: entry " + std::to_string(i) + " does not start with its Name");
                continue;
            }
            Character character;
            character.name = Text(c->GetChild(0));
            // Starts after the Name. Children other than Animations are not looked at here.
            for (unsigned int k = 1; k < c->GetChildCount(); ++k)
            {
                NoxXMLElement const* e = c->GetChild(k);
                const std::string name = Name(e);
                if (name == "Animations")
                    for (unsigned int j = 0; j < e->GetChildCount(); ++j)
                        character.animations.push_back(Text(e->GetChild(j)));
            }
            m_Characters.push_back(character);
        }
    });
    ReadDocument(folder, "Obstacles.xml", m_Problems, [&](NoxXMLElement const* root) {
        for (unsigned int i = 0; i < root->GetChildCount(); ++i)
        {
            NoxXMLElement const* o = root->GetChild(i);
            if (o->GetChildCount() == 0 || Name(o->GetChild(0)) != "Name")
            {
                Problem("Obstacles.xml: entry " + std::to_string(i) + " does not start with its Name");
                continue;
            }
            Obstacle obstacle;
            obstacle.name = Text(o->GetChild(0));
            for (unsigned int k = 1; k < o->GetChildCount(); ++k)
            {
                NoxXMLElement const* e = o->GetChild(k);
                // The inner loop runs over the children of any element, but only those of
                // Animations and Sounds are kept.
                for (unsigned int j = 0; j < e->GetChildCount(); ++j)
                    if (Name(e) == "Animations")
                        obstacle.animations.push_back(Text(e->GetChild(j)));
                    else if (Name(e) == "Sounds")
                        obstacle.sounds.push_back(Text(e->GetChild(j)));
            }
            // Reported but still kept, so that the sounds this prop names are checked as well.
            if (obstacle.animations.empty())
                Problem("Obstacles.xml: " + obstacle.name + " lists no animation");
            m_Obstacles.push_back(obstacle);
        }
    });
}

void DataCheck::Problem(const std::string& text)
{
    m_Problems.Add(text);
}

// Files a note that `what` could not be checked for want of `file`, and returns whether that file
// was refused. Callers that only want the note drop the result.
bool DataCheck::Skipped(const std::string& file, const std::string& what)
{
    m_Problems.LeftUnchecked(file, what);
    return m_Problems.Refused(file);
}

// `owner` opens the message, as in "Characters.xml: " and the character's name. The caller makes
// sure first that Animations.xml was read.
void DataCheck::CheckAnimationListed(const std::string& owner, const std::string& animation)
{
    if (!m_Animations.count(animation))
        Problem(owner + " lists the animation " + animation +
                ", which Animations.xml does not hold (no anim or kit line of data/sprites/ gives it)");
}

void DataCheck::CheckReferences()
{
    // Blows striking past the end of their animation are the game's own start-up check.
    Skipped("Characters.xml", "the characters' animations and cries");
    // The results of these two calls are not needed: a file that never loaded left its list empty,
    // so the loops below have nothing to go through.
    Skipped("Obstacles.xml", "the props' animations and sounds");
    // Asked once before the loops and kept, so the note is filed a single time. With the set empty
    // after a refusal, every listed animation would otherwise be reported as missing.
    bool const animations = !Skipped("Animations.xml", "the animations the characters and props list");
    bool const sounds = !Skipped("Sounds.xml", "the sounds the characters and props name");
    for (const Character& c : m_Characters)
    {
        for (const std::string& a : c.animations)
            if (animations)
                CheckAnimationListed("Characters.xml: " + c.name, a);
        // Sounds.xml's checks see to its file.
        const std::string cry = BrCharacterStateFall::KnockOutCry(NoxUnicode(c.name.c_str())).ToUTF8();
        // An empty cry means there is no sound to look for.
        if (sounds && !cry.empty() && !m_Sounds.count(cry))
            Problem("Characters.xml: " + c.name + " cries " + cry +
                    " when knocked out, which Sounds.xml does not list");
    }
    // A list of pairs and not a map, so that the sounds are reported in the order the props first
    // name them.
    std::vector<std::pair<std::string, std::vector<std::string>>> withoutFile; // sound -> the props naming it
    for (const Obstacle& o : m_Obstacles)
    {
        for (const std::string& a : o.animations)
            if (animations)
                CheckAnimationListed("Obstacles.xml: " + o.name, a);
        for (const std::string& s : o.sounds)
        {
            if (sounds && !m_Sounds.count(s))
                Problem("Obstacles.xml: " + o.name + " names the sound " + s + ", which Sounds.xml does not list");
            // Looked up even when Sounds.xml was refused, since whether the file exists does not
            // depend on that list.
            if (FileExists(m_Folder, s))
                continue;
            auto const found = std::find_if(withoutFile.begin(), withoutFile.end(),
                                            [&](auto const& sound) { return sound.first == s; });
            if (found == withoutFile.end())
                withoutFile.emplace_back(s, std::vector<std::string>{o.name});
            else
                found->second.push_back(o.name);
        }
    }
    // A sound file missing is one fault, however many props name it; the sound check leaves it to this line.
    for (auto const& [sound, props] : withoutFile)
    {
        std::string names;
        // At most eight props are named: with 10 of them the line gives eight names and " and 2
        // more".
        for (size_t i = 0; i < props.size() && i < 8; ++i)
            names += (i == 0 ? "" : ", ") + props[i];
        if (props.size() > 8)
            names += " and " + std::to_string(props.size() - 8) + " more";
        // Filed under the sound's own name, so that a later question about that file finds it
        // already refused.
        m_Problems.Refusal(sound, sound + " has no file",
                           "Obstacles.xml: " + names + (props.size() == 1 ? " names" : " name") +
                               " the sound " + sound + ", which has no file");
    }
}

void DataCheck::CheckWithGameReaders()
{
    // The catalogues the start-up check reads stay registered for the scenes' checks.
    NoxFileManager& files = FolderFiles(m_Folder);
    try
    {
        // Run before any scene is checked, on the same file manager the scenes are given below.
        BrDataSetCheck::CheckStartUpFiles(&files);
    }
    catch (NoxException const& e)
    {
        // A throw ends the start-up check at its first fault, so whatever it had not reached is
        // filed as refused. The scenes are still checked afterwards.
        m_Problems.Refusal("the rest of the game's start check", e.GetMessage(), e.GetMessage());
    }
    std::vector<std::string> scenes;
    std::set<std::string> listed;
    ReadDocument(m_Folder, BrNames::LEVELS_FILE, m_Problems,
                 [&](NoxXMLElement const* root)
                 {
                     for (unsigned int i = 0; i < root->GetChildCount(); ++i)
                         for (unsigned int k = 0; k < root->GetChild(i)->GetChildCount(); ++k)
                             if (Name(root->GetChild(i)->GetChild(k)) == BrNames::LEVELS_SCENE)
                             {
                                 NoxUnicode const& name = root->GetChild(i)->GetChild(k)->GetContent();
                                 // Each scene is read once, however often the list names it.
                                 if (BrScene::IsPlainName(name))
                                 {
                                     // The name is tested before the file name is made from it, so
                                     // a name that is not plain never becomes a path.
                                     std::string const file = name.ToUTF8() + ".xml";
                                     // The set keeps out repeats, while the vector keeps the order
                                     // of the level list for the reports.
                                     if (listed.insert(file).second)
                                         scenes.push_back(file);
                                 }
                                 else
                                     Problem(std::string(BrNames::LEVELS_FILE) + " names the scene '" +
                                             name.ToUTF8() + "', which is not a plain file name");
                             }
                 });
    // Checks one scene and notes the dialogs it plays. It lets exceptions through to ReadDocument,
    // which refuses the file, so a scene that fails one step skips the later ones and adds no
    // dialogs.
    auto checkScene = [&](NoxXMLElement const* root, const std::string& file)
    {
        // A new scene for each document, so nothing carries over from the one checked before; only
        // the file manager is shared.
        BrScene scene(nullptr);
        scene.SetDataFiles(&files);
        scene.CheckDocument(root, file);
        scene.CheckEnemiesInBand(root, file);
        scene.CheckTriggersSpanBand(root, file);
        // The first two children of the root are not looked at for triggers.
        for (unsigned int i = 2; i < root->GetChildCount(); ++i)
        {
            NoxXMLElement const* element = root->GetChild(i);
            // The count has to be tested first: child 10 is read, so at least 11 children are
            // needed. A trigger with an empty dialog name asks for none.
            if (Name(element) == BrNames::SCENE_TRIGGER && element->GetChildCount() > 10 &&
                Text(element->GetChild(1)) == "DialogTrigger" && !Text(element->GetChild(10)).empty())
                m_SceneDialogs.emplace(Text(element->GetChild(10)), file);
        }
    };
    // A scene the list names without its file is the level list's check's to tell (LevelContentCheck).
    for (const std::string& file : scenes)
        if (FileExists(m_Folder, file))
            ReadDocument(m_Folder, file, m_Problems,
                         [&](NoxXMLElement const* root) { checkScene(root, file); });
    // A scene no level names yet (one being made, or played by name) is shipped all the same.
    std::set<std::string> const named(scenes.begin(), scenes.end());
    // Gathered first and read afterwards, so that the catch around the listing covers the listing
    // alone.
    std::vector<std::string> others;
    try
    {
        // DataNames throws before a name is added here, so a folder that cannot be listed brings
        // one problem and no further scenes.
        for (const std::string& file : DataNames(m_Folder))
            if (EndsWith(file, ".xml") && !named.count(file))
                others.push_back(file);
    }
    catch (NoxException const& e)
    {
        Problem(e.GetMessage());
    }
    // Every remaining XML file is loaded to learn the name of its root, so one that cannot be
    // parsed is refused here even if it is no scene.
    for (const std::string& file : others)
        ReadDocument(m_Folder, file, m_Problems,
                     [&](NoxXMLElement const* root)
                     {
                         if (Name(root) == BrNames::SCENE_ROOT)
                             checkScene(root, file);
                     });
}

// Checks the dialogs file, the links between its dialogs and the dialogs the scenes ask for.
// CheckWithGameReaders must have run before, or m_SceneDialogs is empty and no scene's dialog is
// looked up.
void DataCheck::CheckDialogs()
{
    // A data set whose scenes play no dialog needs no dialogs file.
    if (m_SceneDialogs.empty() && !FileExists(m_Folder, BrDialogBook::FILE_NAME))
        return;
    std::set<std::string> ids;
    // Held back until all dialogs are read, because a dialog may go on to one that stands later in
    // the file.
    std::vector<std::pair<std::string, std::string>> links; // dialog -> next
    ReadDocument(m_Folder, BrDialogBook::FILE_NAME, m_Problems,
                 [&](NoxXMLElement const* root)
                 {
                     // Has to come before the loop, which reads child 0 of each dialog without
                     // counting the children. If it throws, ReadDocument refuses the file and
                     // `ids` stays empty.
                     BrDialogBook::Check(root);
                     for (unsigned int i = 0; i < root->GetChildCount(); ++i)
                     {
                         NoxXMLElement const* dialog = root->GetChild(i);
                         std::string const id = Text(dialog->GetChild(0));
                         ids.insert(id);
                         for (unsigned int k = 1; k < dialog->GetChildCount(); ++k)
                         {
                             NoxXMLElement const* child = dialog->GetChild(k);
                             // Apart from the id and the link, each child is the key of a text,
                             // which must be in every language that was read.
                             if (Name(child) == BrDialogBook::NEXT)
                                 links.emplace_back(id, Text(child));
                             else
                                 CheckKey(std::string(BrDialogBook::FILE_NAME) + ": " + id + ": ",
                                          Text(child), BrGameTexts::MAX_TEXT);
                         }
                     }
                 });
    // An empty link names no next dialog, so there is nothing to look up.
    for (auto const& link : links)
        if (!link.second.empty() && !ids.count(link.second))
            Problem(std::string(BrDialogBook::FILE_NAME) + ": " + link.first + " goes on to " + link.second +
                    ", which no dialog is");
    // Without any dialog, mostly because the file was refused, each scene's request would be
    // reported as missing.
    if (ids.empty())
        return;
    for (auto const& asked : m_SceneDialogs)
        if (!ids.count(asked.first))
            Problem(asked.second + " plays the dialog " + asked.first + ", which " + BrDialogBook::FILE_NAME +
                    " lacks");
}

namespace
{
// The text of a frame table, or why it is none (to follow "the frame table <path> "): what stands there is
// read only when it is a plain file within the limit, and a byte no text holds refuses it whole.
std::string ReadFrameTable(const std::string& path, std::string& text)
{
    // Returns an empty string when the table was read into `text`, otherwise the words that
    // complete the caller's message.
    if (path.empty())
        return "has an empty name";
    std::string const unreadable = NoxFileListing::WhyUnreadable(path);
    if (!unreadable.empty())
        return "is " + unreadable;
    std::error_code error;
    std::uintmax_t const size = std::filesystem::file_size(path, error);
    if (error)
        return "cannot be read (" + error.message() + ")";
    // Tested before the buffer is made, so that a huge file is not pulled into memory just to be
    // refused.
    if (size > BrDataLimits::FRAME_TABLE_BYTES)
        return "holds " + std::to_string(size) + " bytes, more than the " +
               std::to_string(BrDataLimits::FRAME_TABLE_BYTES) + " a frame table may";
    std::ifstream in(path, std::ios::binary);
    text.assign(static_cast<size_t>(size), '\0');
    // Asks for exactly the size taken above. A file that got shorter meanwhile fails the read and
    // is not checked in part.
    if (!in || !in.read(&text[0], static_cast<std::streamsize>(text.size())))
        return "cannot be read";
    size_t line = 1;
    for (char const c : text)
    {
        // Made unsigned so that bytes from 0x80 up, as in UTF-8 letters, compare as large values
        // and pass. As a signed char they would be negative and count as control bytes.
        unsigned char const byte = static_cast<unsigned char>(c);
        if (byte == '\n')
            ++line;
        else if ((byte < 0x20 && byte != '\t' && byte != '\r') || byte == 0x7f)
        {
            char code[8];
            std::snprintf(code, sizeof code, "0x%02x", byte);
            return "is no text (line " + std::to_string(line) + " holds the byte " + code + ")";
        }
    }
    return std::string();
}
} // namespace

// Goes through the table twice: the first pass strips comments and collects the animations named
// outright, the second checks each line. Two passes are needed because a "*_" line may stand
// before the line that overrides it.
void DataCheck::CheckFrameTable(const std::string& tablePath)
{
    std::string text;
    std::string const fault = ReadFrameTable(tablePath, text);
    if (!fault.empty())
    {
        Problem("the frame table " + tablePath + " " + fault + "; nothing of it is checked");
        return;
    }
    std::istringstream in(text);
    // A line naming an animation outright overrides what a "*_" line says of it.
    std::vector<std::string> lines;
    std::set<std::string> named;
    for (std::string line; std::getline(in, line);)
    {
        const size_t hash = line.find('#');
        if (hash != std::string::npos)
            line.erase(hash);
        // Lines left empty are kept too, so that the index plus one is still the line number in
        // the file.
        lines.push_back(line);
        std::istringstream words(line);
        std::string name;
        // A name the game spells with a space is written in double quotes.
        if (words >> std::quoted(name) && !StartsWith(name, "*_"))
            named.insert(name);
    }
    for (int number = 1; number <= int(lines.size()); ++number)
    {
        std::istringstream words(lines[number - 1]);
        std::string name;
        // Nothing but blanks or a comment stood on this line.
        if (!(words >> std::quoted(name)))
            continue;
        const std::string where = tablePath + ":" + std::to_string(number) + ": ";
        // These two words open lines of another kind: the next word is a text key or a sound, not
        // a rule for an animation.
        if (name == "key" || name == "sound")
        {
            std::string value;
            if (!(words >> value))
                Problem(where + name + " needs a name");
            else if (name == "key")
                CheckKey(where, value, BrGameTexts::MAX_TEXT);
            else if (Skipped("Sounds.xml", "the frame tables' sounds"))
                continue;
            // A listed sound's file is the sound check's (CheckSoundFiles), told once there.
            else if (!m_Sounds.count(value))
                Problem(where + "no sound " + value + " in Sounds.xml and the folder");
            continue;
        }
        // -1 means the line does not ask for it. A line without any rule still demands that the
        // animation exists.
        int minFrames = -1, loop = -1;
        for (std::string rule; words >> rule;)
        {
            // The prefix is 8 characters long, so "frames>=12" leaves "12" and asks for at least
            // 12 frames.
            if (StartsWith(rule, "frames>="))
                minFrames = std::atoi(rule.c_str() + 8);
            else if (rule == "loop=0" || rule == "loop=1")
                loop = rule.back() - '0';
            else
            {
                // Only this word is dropped; the other rules of the line still apply.
                Problem(where + "unknown rule '" + rule + "' (frames>=<n> or loop=<0|1>)");
                continue;
            }
        }
        // Characters.xml is asked about only for a "*_" line, as a line with a full name does not
        // need the list of characters.
        if (Skipped("Animations.xml", "the frame tables' animations") ||
            (StartsWith(name, "*_") &&
             Skipped("Characters.xml", "the frame tables' rules for every character")))
            continue;
        std::vector<std::string> names;
        if (StartsWith(name, "*_"))
            for (const Character& c : m_Characters)
            {
                // Cutting off the star leaves the underscore: "*_Walk" and a character Max give
                // "Max_Walk". If another line names Max_Walk outright, that line's rules hold and
                // this one passes it over.
                if (!named.count(c.name + name.substr(1)))
                    names.push_back(c.name + name.substr(1));
            }
        else
            names.push_back(name);
        for (const std::string& n : names)
        {
            // For a "*_" line this means each character without a line of its own must have the
            // animation, and each that lacks it is a problem of its own.
            auto found = m_Animations.find(n);
            if (found == m_Animations.end())
            {
                Problem(where + "no animation " + n);
                continue;
            }
            if (minFrames >= 0 && found->second.frames < minFrames)
                Problem(where + n + " has " + std::to_string(found->second.frames) + " frames, needs at least " +
                        std::to_string(minFrames));
            // The stored flag becomes 0 or 1, to compare with the digit the rule gave.
            if (loop >= 0 && int(found->second.loop) != loop)
                Problem(where + n + (loop ? " must loop" : " must not loop"));
        }
    }
}

void DataCheck::ReadLanguages()
{
    // Read once, at the first text asked for.
    if (m_LanguagesRead)
        return;
    // Set before the reading, so that a language file that fails is refused once and not tried
    // again for each text.
    m_LanguagesRead = true;
    for (const char* language : {"Fr", "En", "Sp", "It", "Ge"})
        ReadDocument(m_Folder, std::string(language) + ".xml", m_Problems,
                     [&](NoxXMLElement const* root)
                     {
                         // The entry is made as soon as the file has a root. CheckKey takes a
                         // language without an entry for one that could not be read.
                         std::map<std::string, unsigned int>& texts = m_LanguageTexts[language];
                         std::string const file = std::string(language) + ".xml";
                         try
                         {
                             // Caught here and not left to ReadDocument, because its catch would
                             // skip the loop below and lose the texts. This way the file is
                             // refused but its keys can still be looked up.
                             BrLocKit::CheckDocument(root, file.c_str());
                         }
                         catch (NoxException const& e)
                         {
                             m_Problems.Refusal(file, e.GetMessage(), e.GetMessage());
                         }
                         for (unsigned int i = 0; i < root->GetChildCount(); ++i)
                         {
                             NoxXMLElement const* entry = root->GetChild(i);
                             if (entry->GetChildCount() > 0)
                                 texts.emplace(Text(entry->GetChild(0)),
                                               entry->GetChildCount() > 1
                                                   ? entry->GetChild(1)->GetContent().Length()
                                                   : 0u);
                         }
                     });
}

// Looks for the key in every language that was read and reports each one apart, so a key missing
// everywhere gives up to five problems. `where` opens the message and tells who asks for the text.
void DataCheck::CheckKey(const std::string& where, const std::string& key, unsigned int maxLength)
{
    ReadLanguages();
    // A language that was not read is noted as unchecked; the loop below goes over the entries
    // present and so leaves it out.
    for (const char* language : {"Fr", "En", "Sp", "It", "Ge"})
        if (!m_LanguageTexts.count(language))
            Skipped(std::string(language) + ".xml",
                    "the texts the game, the dialogs and the frame tables ask of it");
    for (const auto& language : m_LanguageTexts)
    {
        auto const found = language.second.find(key);
        std::string const file = language.first + ".xml";
        if (found == language.second.end())
            Problem(where + "no text " + key + " in " + file);
        else if (found->second == 0)
            Problem(where + "the text " + key + " of " + file + " is empty");
        else if (found->second > maxLength)
            Problem(where + "the text " + key + " of " + file + " holds " + std::to_string(found->second) +
                    " characters, more than the " + std::to_string(maxLength) + " it may have there");
    }
}

// Covers the texts the game asks for itself, beside those of dialogs and frame tables. The allowed
// length depends on the kind of each text.
void DataCheck::CheckGameTexts()
{
    for (BrGameTexts::Entry const& text : BrGameTexts::All())
        CheckKey("texts the game shows: ", text.id, BrGameTexts::MaxLength(text.kind));
}
