#include "BrMainMenuStateDisclaimerScreen.h"
#include "BrMainMenuStateErrorScreen.h"
#include "BrMainMenuStateIdle.h"
#include "BrMainMenuStateLanguagesScreen.h"
#include "BrMainMenuStateLogoScreen.h"
#include "BrMainMenuStateStartScreen.h"
#include "BrMainMenuStateStoryScreen.h"
#include "BrScene.h"
#include "NoxFileManager.h"
#include "NoxLabel.h"
#include "NoxXMLFile.h"
#include "TestFiles.h"
#include "TestGameWindowFixture.h"
#include "TestTempDir.h"

#include <gmock/gmock.h>

namespace
{
class BrSceneLoadFailureWindow : public TestGameWindowFixture
{
protected:
    // The level list as a modder left it, read in place of the shipped one.
    void UseLevelList(std::string const& text)
    {
        testfiles::WriteText(m_Mod.File("Levels.xml"), text);
        NoxFileManager* files = m_App->GetFileManager();
        if (NoxFile* shipped = files->GetFile(NoxUnicode("Levels.xml")))
            files->DeleteNoxFile(shipped);
        auto* list = new NoxXMLFile();
        list->Create(files, files->NewFileID());
        files->AddNoxFile(list);
        list->Load(NoxUnicode("Levels.xml"), NoxUnicode((m_Mod.Path().string() + "/").c_str()));
    }

    TestTempDir m_Mod;
};
} // namespace

// Play with a level list that names a scene the data lacks: the player reads why on screen, never reaches
// an empty street, and a key leads back to the start screen.
TEST_F(BrSceneLoadFailureWindow, PlayIntoAMissingSceneShowsWhyAndTheStartScreenComesBack)
{
    ASSERT_TRUE(m_Initialised);
    UseLevelList("<Levels><Level><Name>1</Name><Scene>L1S9</Scene></Level></Levels>");
    ASSERT_TRUE(RunUntilShown<BrMainMenuStateLogoScreen>());
    TapKey(SDLK_ESCAPE);
    ASSERT_TRUE(RunUntilShown<BrMainMenuStateLanguagesScreen>());
    ClickHud(0.0f, ENGLISH_BUTTON_Y);
    ASSERT_TRUE(RunUntilShown<BrMainMenuStateDisclaimerScreen>());
    ClickHud(0.0f, 0.0f);
    ASSERT_TRUE(RunUntilShown<BrMainMenuStateProfileScreen>());
    CreateAndSelectProfile("Tester");
    ASSERT_TRUE(RunUntilShown<BrMainMenuStateStartScreen>());
    ClickHud(PLAY_BUTTON_X, PLAY_BUTTON_Y);
    ASSERT_NO_FATAL_FAILURE(SetUpGameWithKeys(0, 0, 1, NoxUnicode("Razad")));

    bool played = false;
    auto reported = [&] {
        played = played || dynamic_cast<BrMainMenuStateIdle*>(m_App->GetMainMenu()->GetCurrentScreen()) != nullptr;
        if (Shows<BrMainMenuStateStoryScreen>())
            TapKey(SDLK_ESCAPE);
        return Shows<BrMainMenuStateErrorScreen>();
    };
    testing::internal::CaptureStderr();
    // The character selection's jingle ends on the game's clock (the fixture's frames see to it).
    bool const shown = RunUntil(reported, 600, 0.05);
    std::string const log = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(shown) << "the error screen";
    EXPECT_FALSE(played);
    EXPECT_FALSE(m_App->GetScene()->GetIsLoaded());
    Shot("scene-load-error");
    auto* screen = dynamic_cast<BrMainMenuStateErrorScreen*>(m_App->GetMainMenu()->GetCurrentScreen());
    std::string const expected = "names the scene \"L1S9\", but the data has no file \"L1S9.xml\"";
    EXPECT_THAT(screen->GetMessage().ToUTF8(), testing::HasSubstr(expected));
    EXPECT_THAT(log, testing::HasSubstr(expected));
    EXPECT_EQ(screen->GetTitleLabel()->GetText(), "This level could not be loaded");

    TapKey(SDLK_RETURN);
    EXPECT_TRUE(RunUntilShown<BrMainMenuStateStartScreen>()) << "back on the start screen";
}
