/*
 * Reads the level list, an XML document, and moves the game through its levels and scenes. Every
 * lookup goes through OpenLevels, which limits the file's size and checks its names before handing
 * out the root. FindScene turns a level and scene index, both from 0, into an element, and
 * LoadScene, CheckScene and HasScene build on it. LoadScene sets the current position, and
 * LoadNextScene steps on from there, into the next level when one ends. A bad list or index is
 * reported by throwing; ReadLevelList and HasScene catch that, the others let it through.
 */
#include "BrLevel.h"

#include "BrApplication.h"
#include "BrDataElement.h"
#include "BrLevelException.h"
#include "BrLevelNames.h"
#include "BrMainMenu.h"
#include "BrMainMenuStateLoadingScreen.h"
#include "BrNames.h"
#include "BrProfile.h"
#include "BrScene.h"
#include "NoxFile.h"
#include "NoxFileException.h"
#include "NoxFileManager.h"
#include "NoxXMLElement.h"
#include "NoxXMLFile.h"

#include <algorithm>
#include <map>
#include <string>

namespace
{
// The caller passes its own __LINE__, since one taken here would be the same for every failure.
// Being noreturn, it lets the checks below run on without a return after each call.
[[noreturn]] void FailLevels(std::string const& message, int line)
{
    throw BrLevelException(message + BrDataElement::InFile(BrNames::LEVELS_FILE), __FILE__, line);
}

// Found where the scene loader will look for it: the archives, then the data folders.
bool IsDataFile(NoxFileManager* files, NoxUnicode const& name)
{
    NoxFile probe;
    probe.Create(files, files->NewFileID());
    // Loading is the test itself: a NoxFileException means the file is not there for the game, and
    // other kinds of exception go on to the caller.
    try
    {
        probe.Load(name, NoxUnicode(""));
    }
    catch (NoxFileException const&)
    {
        return false;
    }
    return true;
}
} // namespace

BrLevel::BrLevel(BrApplication* application)
    : m_Application(application), m_CurrentLevelIndex(0), m_CurrentLevelScene(0)
{
}

BrLevel::~BrLevel() = default;

void BrLevel::CheckLevelsFileSize(std::uintmax_t bytes)
{
    // A file of exactly the limit still passes.
    if (bytes > MAX_LEVELS_FILE_BYTES)
        FailLevels(std::string(BrNames::LEVELS_FILE) + " holds " + std::to_string(bytes) + " bytes, more than the " +
                       std::to_string(MAX_LEVELS_FILE_BYTES) + " (1 MiB) a level list may hold",
                   __LINE__);
}

void BrLevel::CheckLevelNames(NoxXMLElement const* root)
{
    std::map<std::string, unsigned int> named; // name -> the level that has it first, from 1
    // A null root gives no rounds, so nothing is refused here for a missing document.
    for (unsigned int l = 0; root != nullptr && l < root->GetChildCount(); ++l)
    {
        NoxXMLElement const* level = root->GetChild(l);
        // A level that does not begin with a Name is passed over, not refused.
        if (level->GetChildCount() == 0 || level->GetChild(0)->GetName() != "Name")
            continue;
        std::string const name = level->GetChild(0)->GetContent().ToUTF8();
        // emplace leaves an existing entry alone, so on a repeat the map still holds the earlier
        // level. If levels 2 and 5 share a name, the message is built from 5 and 2. Two empty
        // names count as a repeat as well.
        auto const first = named.emplace(name, l + 1);
        if (!first.second)
            FailLevels(
                BrDataElement::NamedTwice(BrNames::LEVELS_FILE, "Level", l + 1, name, first.first->second) +
                    " (element 'Name' of the level " + std::to_string(l + 1) + ")",
                __LINE__);
    }
}

void BrLevel::ReadLevelList() const
{
    // Read as play reads it, once a run: the read judges a copy beside the archive as it judges every file it
    // reads. A list that cannot be found or is wrong is refused, as before, when play opens it.
    try
    {
        OpenLevels();
    }
    catch (NoxException const&)
    {
    }
}

// Throws rather than returning null, so callers use the root without testing it.
NoxXMLElement* BrLevel::OpenLevels() const
{
    NoxFileManager* files = m_Application->GetFileManager();
    // Measured before it is read, once a run: the document stays with the file manager.
    if (files->GetFile(NoxUnicode(BrNames::LEVELS_FILE)) == nullptr)
    {
        NoxFile probe;
        probe.Create(files, files->NewFileID());
        probe.Load(NoxUnicode(BrNames::LEVELS_FILE), NoxUnicode(""));
        // A negative size cast straight to an unsigned type would become a huge number and be
        // refused as too large; it counts as 0 instead.
        CheckLevelsFileSize(static_cast<std::uintmax_t>(std::max(probe.GetSize(), 0)));
    }
    NoxXMLFile* document = BrDataElement::GetDocument(m_Application->GetFileManager(), BrNames::LEVELS_FILE);
    NoxXMLElement* root = document->GetXMLRoot();
    // A root with neither name nor children is reported as an empty list, before the name test
    // below could call it a wrong node.
    if (root == nullptr || (root->GetName().Length() == 0 && root->GetChildCount() == 0))
        FailLevels("The level list is empty", __LINE__);
    if (root->GetName() != BrNames::LEVELS_ROOT)
        FailLevels("Invalid node while loading level, should be 'Levels'", __LINE__);
    // Once per document read: identifiers are never reused, so a list read again is checked again.
    if (document->GetID() != m_CheckedLevelsID)
    {
        CheckLevelNames(root);
        CheckSceneNames(root);
        // Set only once both checks have passed, so a faulty list is checked and refused again at
        // each call instead of slipping through the second time.
        m_CheckedLevelsID = document->GetID();
    }
    return root;
}

// Expects a root that is not null, which OpenLevels has made sure of. It tries to load a file for
// every scene listed, a cost that is paid once per document.
void BrLevel::CheckSceneNames(NoxXMLElement const* root) const
{
    NoxFileManager* files = m_Application->GetFileManager();
    std::map<std::string, std::string> named; // scene -> where the list names it first
    for (unsigned int l = 0; l < root->GetChildCount(); ++l)
    {
        NoxXMLElement const* levelElement = root->GetChild(l);
        for (unsigned int s = 1; s < levelElement->GetChildCount(); ++s)
        {
            NoxUnicode const& name = levelElement->GetChild(s)->GetContent();
            // Counted from 1, as a person reads the file; child 0 of a level is no scene.
            std::string const where = "Level " + std::to_string(l + 1) + ", scene " + std::to_string(s);
            if (name.Length() == 0)
                FailLevels(where + " names no scene", __LINE__);
            if (!BrScene::IsPlainName(name))
                FailLevels(where + " names \"" + name.ToUTF8() + "\", which is not a plain file name",
                           __LINE__);
            // An arena would play its waves in the story; a scene named twice would be played twice, or
            // another level's opening played in this one.
            unsigned int found = 0;
            if (name.Search(BrNames::SCENE_SURVIVAL_MARK, found, 0))
                FailLevels(where + " names \"" + name.ToUTF8() + "\", a survival arena, not a story scene",
                           __LINE__);
            auto const first = named.emplace(name.ToUTF8(), "level " + std::to_string(l + 1) + ", scene " +
                                                                std::to_string(s));
            if (!first.second)
                FailLevels(where + " names the scene \"" + name.ToUTF8() + "\" again, as " + first.first->second +
                               " does: a scene is played once",
                           __LINE__);
            // The name has passed the plain-name test by now, so no other kind of name is used to
            // look up a file.
            if (!IsDataFile(files, name + ".xml"))
                FailLevels(where + " names the scene \"" + name.ToUTF8() + "\", but the data has no file \"" +
                               name.ToUTF8() + ".xml\"",
                           __LINE__);
        }
    }
}

// Throws if the scene cannot be found in the list; returning at all is the answer.
void BrLevel::CheckScene(unsigned int level, unsigned int scene) const
{
    FindScene(level, scene);
}

NoxXMLElement* BrLevel::FindScene(unsigned int level, unsigned int scene) const
{
    NoxXMLElement* root = OpenLevels();
    if (level >= root->GetChildCount())
        FailLevels("You tried to load a level that doesn't exist", __LINE__);
    NoxXMLElement* levelElement = root->GetChild(level);
    if (levelElement->GetName() != BrNames::LEVELS_LEVEL)
        FailLevels("Invalid node while loading level, should be 'Level'", __LINE__);
    // Child 0 is no scene, so scene n is child n + 1. A level with a Name and three scenes has
    // four children: scene 2 is child 3, and scene 3 gives 4 >= 4 and is refused.
    if (scene + 1 >= levelElement->GetChildCount())
        FailLevels("You tried to load a scene that doesn't exist", __LINE__);
    NoxXMLElement* sceneElement = levelElement->GetChild(scene + 1);
    if (sceneElement->GetName() != BrNames::LEVELS_SCENE)
        FailLevels("Invalid node while loading level, should be 'Scene'", __LINE__);
    return sceneElement;
}

void BrLevel::LoadScene(unsigned int level, unsigned int scene)
{
    // Looked up before the position is written, so a failed lookup leaves the current level and
    // scene as they were.
    NoxXMLElement* sceneElement = FindScene(level, scene);
    m_CurrentLevelIndex = level;
    m_CurrentLevelScene = scene;
    m_Application->ChangeScene(sceneElement->GetContent());
}

// Also false when the list itself cannot be opened or fails its checks, not only when the index is
// out of range.
bool BrLevel::HasScene(unsigned int level, unsigned int scene) const
{
    try
    {
        CheckScene(level, scene);
        return true;
    }
    catch (NoxException const&)
    {
        return false;
    }
}

void BrLevel::LoadNextScene()
{
    NoxXMLElement* root = OpenLevels();
    // After the last level the index equals the number of levels, so a further call is refused
    // here.
    if (m_CurrentLevelIndex >= root->GetChildCount())
        FailLevels("You tried to load a scene after the last level", __LINE__);
    NoxXMLElement* levelElement = root->GetChild(m_CurrentLevelIndex);
    ++m_CurrentLevelScene;
    // The same shift by one as in FindScene: with a Name and three scenes, going from scene 2 to 3
    // gives 4 >= 4, and the level is finished.
    if (m_CurrentLevelScene + 1 >= levelElement->GetChildCount())
    {
        BrProfile* profile = m_Application->GetCurrentProfile();
        // The profile counts levels from 1, so finishing index 0 is stored as level 1. This comes
        // before the test for the end of the list, so the last level is recorded too. Without a
        // profile the game goes on and nothing is stored.
        if (profile != nullptr)
            profile->SetLastLevelDifficulty(static_cast<int>(m_CurrentLevelIndex) + 1,
                                            profile->GetDifficulty());
        ++m_CurrentLevelIndex;
        // The story is over after its last level, whose script shows what follows; a list that ends
        // before it would leave the screen black for good.
        if (m_CurrentLevelIndex >= root->GetChildCount() &&
            m_CurrentLevelIndex < static_cast<unsigned int>(BrLevelNames::LEVEL_COUNT))
            FailLevels("Level " + std::to_string(m_CurrentLevelIndex) + " is the last the list holds, but the "
                           "story goes on to level " + std::to_string(m_CurrentLevelIndex + 1) + " of " +
                           std::to_string(BrLevelNames::LEVEL_COUNT),
                       __LINE__);
        if (m_CurrentLevelIndex >= root->GetChildCount())
            return;
        // The element still points to the finished level, so it is fetched anew, and the scene
        // count starts again at 0.
        levelElement = root->GetChild(m_CurrentLevelIndex);
        m_CurrentLevelScene = 0;
    }
    if (levelElement->GetName() != BrNames::LEVELS_LEVEL)
        FailLevels("Invalid node while loading level, should be 'Level'", __LINE__);
    // Can fail only for a level just entered that has no scenes, since within a level the test
    // above has already caught the end.
    if (m_CurrentLevelScene + 1 >= levelElement->GetChildCount())
        FailLevels("You tried to load a scene that doesn't exist", __LINE__);
    NoxXMLElement* sceneElement = levelElement->GetChild(m_CurrentLevelScene + 1);
    if (sceneElement->GetName() != BrNames::LEVELS_SCENE)
        FailLevels("Invalid node while loading level, should be 'Scene'", __LINE__);
    BrMainMenu* menu = m_Application->GetMainMenu();
    // Unlike LoadScene, this does not change the scene directly but gives its name to a loading
    // screen. Without a menu only the position moves.
    if (menu != nullptr)
        menu->ChangeScreen(new BrMainMenuStateLoadingScreen(menu, sceneElement->GetContent(), false, false,
                                                            BrMainMenuState::PLAY_FLOW_PRIORITY),
                           1.0f);
}
