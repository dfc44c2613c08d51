// A profile made while its file cannot be written is there for this run, and the profile screen says that it
// could not be saved and why.
#include "../Profile/BrSaveFailures.h"
#include "BrOptionsScreensTestParts.h"

#include "BrButton.h"
#include "BrMainMenuStateProfileScreen.h"
#include "BrProfile.h"
#include "NoxLabel.h"
#include "NoxTextField.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace
{
// Makes a profile of that name as the player does: Create, the name, Confirm.
void MakeProfile(BrMainMenuStateProfileScreen& screen, char const* name)
{
    screen.GetCreateButton()->CursorPressedAndReleased(nullptr);
    screen.GetNameField()->SetText(NoxUnicode(name));
    screen.GetValidateButton()->CursorPressedAndReleased(nullptr);
}
} // namespace

TEST(BrProfileScreenSaveFailure, AProfileThatCouldNotBeSavedIsToldWithTheReason)
{
    std::map<BrProfilesFile::WriteFailure, std::string> const reasons = {
        {BrProfilesFile::WriteFailure::FolderUnwritable, "No folder."},
        {BrProfilesFile::WriteFailure::DiskFull, "Full."}};
    for (savefailures::FailureCase const& failure : savefailures::FailureCases())
    {
        SCOPED_TRACE(failure.what);
        g_b_first_menu_display = false;
        BrOptionsTestApplication app;
        app.SetLanguage(LANGUAGE_FRENCH, {{"LOC01306", "Your name"},
                                          {"LOC40011", "Not saved: %s Kept for now."},
                                          {"LOC40012", "No folder."},
                                          {"LOC40013", "Full."},
                                          {"LOC40014", "Kept."},
                                          {"LOC40015", "Other (%s)."}});
        auto* screen = app.Open(new BrMainMenuStateProfileScreen(app.menu));

        testing::internal::CaptureStderr();
        {
            std::shared_ptr<void> const failing = failure.start(app.saves.Path());
            MakeProfile(*screen, "Ann");
        }
        testing::internal::GetCapturedStderr();
        // Made for this run, and told.
        EXPECT_FALSE(screen->GetIsCreatingProfile());
        EXPECT_EQ(app.GetProfile(0)->GetName(), "Ann");
        EXPECT_EQ(app.GetCurrentProfile(), app.GetProfile(0));
        EXPECT_EQ(screen->GetProfileLabel(0)->GetText(), "Ann");
        EXPECT_TRUE(screen->GetNotice()->GetRender());
        EXPECT_EQ(screen->GetNotice()->GetText().ToUTF8(),
                  "Not saved: " + reasons.at(failure.failure) + " Kept for now.");

        // The word stays while the screen is shown; the next profile that is saved takes it away.
        screen->Update(0.1f);
        EXPECT_TRUE(screen->GetNotice()->GetRender());
        MakeProfile(*screen, "Bob");
        EXPECT_EQ(app.GetProfile(1)->GetName(), "Bob");
        EXPECT_FALSE(screen->GetNotice()->GetRender());
    }
}
