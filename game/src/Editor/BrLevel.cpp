/*
 * Keeps the player's place in the story and finds the scene that belongs to it in the level list.
 * The list is a root of Level elements, in which child 0 is not counted as a scene, so scene n is
 * child n + 1. LoadScene jumps to a given place and changes the scene directly; LoadNextScene
 * moves on by one, crosses into the next level when needed and goes through the loading screen.
 * Both throw a BrLevelException when the list does not have the expected form.
 */
#include "BrLevel.h"

#include "BrApplication.h"
#include "BrDataElement.h"
#include "BrLevelException.h"
#include "BrMainMenu.h"
#include "BrMainMenuStateLoadingScreen.h"
#include "BrNames.h"
#include "BrProfile.h"
#include "NoxXMLElement.h"
#include "NoxXMLFile.h"

namespace
{
// The caller passes its own line, because __LINE__ in here would be the same for every failure. As
// the function does not return, code after a check can rely on what was checked.
[[noreturn]] void FailLevels(std::string const& message, int line)
{
    throw BrLevelException(message + BrDataElement::InFile(BrNames::LEVELS_FILE), __FILE__, line);
}
} // namespace

BrLevel::BrLevel(BrApplication* application)
    : m_Application(application), m_CurrentLevelIndex(0), m_CurrentLevelScene(0)
{
}

BrLevel::~BrLevel() = default;

NoxXMLElement* BrLevel::OpenLevels() const
{
    NoxXMLFile* document = BrDataElement::GetDocument(m_Application->GetFileManager(), BrNames::LEVELS_FILE);
    NoxXMLElement* root = document->GetXMLRoot();
    // A root with neither name nor children counts as an empty list. This is tested before the
    // name, which would otherwise report a wrong node instead.
    if (root == nullptr || (root->GetName().Length() == 0 && root->GetChildCount() == 0))
        FailLevels("The level list is empty", __LINE__);
    if (root->GetName() != BrNames::LEVELS_ROOT)
        FailLevels("Invalid node while loading level, should be 'Levels'", __LINE__);
    return root;
}

void BrLevel::LoadScene(unsigned int level, unsigned int scene)
{
    NoxXMLElement* root = OpenLevels();
    if (level >= root->GetChildCount())
        FailLevels("You tried to load a level that doesn't exist", __LINE__);
    NoxXMLElement* levelElement = root->GetChild(level);
    if (levelElement->GetName() != BrNames::LEVELS_LEVEL)
        FailLevels("Invalid node while loading level, should be 'Level'", __LINE__);
    // A level with 4 children has scenes 0 to 2: scene 2 gives 3, which is below 4, while scene 3
    // gives 4 and is refused.
    if (scene + 1 >= levelElement->GetChildCount())
        FailLevels("You tried to load a scene that doesn't exist", __LINE__);
    NoxXMLElement* sceneElement = levelElement->GetChild(scene + 1);
    if (sceneElement->GetName() != BrNames::LEVELS_SCENE)
        FailLevels("Invalid node while loading level, should be 'Scene'", __LINE__);
    // Stored only after all the checks, so a failed call leaves the previous place as it was.
    m_CurrentLevelIndex = level;
    m_CurrentLevelScene = scene;
    m_Application->ChangeScene(sceneElement->GetContent());
}

// Moves through the list from the stored place. After scene 2 of a level with 4 children the
// counter becomes 3, 3 + 1 reaches 4, and the next level starts at its scene 0.
void BrLevel::LoadNextScene()
{
    NoxXMLElement* root = OpenLevels();
    // After the story has ended the index stays equal to the number of levels, so a further call
    // fails here.
    if (m_CurrentLevelIndex >= root->GetChildCount())
        FailLevels("You tried to load a scene after the last level", __LINE__);
    NoxXMLElement* levelElement = root->GetChild(m_CurrentLevelIndex);
    ++m_CurrentLevelScene;
    if (m_CurrentLevelScene + 1 >= levelElement->GetChildCount())
    {
        BrProfile* profile = m_Application->GetCurrentProfile();
        // Recorded before the index moves on, and for the last level too, since the return for the
        // end of the story comes later. Finishing level index 0 records the number 1.
        if (profile != nullptr)
            profile->SetLastLevelDifficulty(static_cast<int>(m_CurrentLevelIndex) + 1, profile->GetDifficulty());
        ++m_CurrentLevelIndex;
        if (m_CurrentLevelIndex >= root->GetChildCount())
            return; // the story is over: the last scene's script shows what follows
        levelElement = root->GetChild(m_CurrentLevelIndex);
        m_CurrentLevelScene = 0;
    }
    if (levelElement->GetName() != BrNames::LEVELS_LEVEL)
        FailLevels("Invalid node while loading level, should be 'Level'", __LINE__);
    // Needed for a level just entered, which may have no scene at all.
    if (m_CurrentLevelScene + 1 >= levelElement->GetChildCount())
        FailLevels("You tried to load a scene that doesn't exist", __LINE__);
    NoxXMLElement* sceneElement = levelElement->GetChild(m_CurrentLevelScene + 1);
    if (sceneElement->GetName() != BrNames::LEVELS_SCENE)
        FailLevels("Invalid node while loading level, should be 'Scene'", __LINE__);
    BrMainMenu* menu = m_Application->GetMainMenu();
    if (menu != nullptr)
        menu->ChangeScreen(new BrMainMenuStateLoadingScreen(menu, sceneElement->GetContent(), false, false), 1.0f);
}
