/*
 * Kills a process in the middle of a profile action and checks what the profiles file holds
 * afterwards. KillActions lists the actions, each with its preparation and a probe that turns its
 * change into a short text. KillDuring forks a child that runs ActUntilKilled, and the two talk
 * over a pair of pipes so that the parent knows when the file is at rest and when the action
 * begins. A first run left to finish gives the texts before and after and the time taken; the
 * timed kills that follow must each leave one of those two texts.
 */
#include "BrOptionsScreensTestParts.h"

#include "BrAchievementBool.h"
#include "BrButton.h"
#include "BrControlMap.h"
#include "BrMainMenuStateControlsScreen.h"
#include "BrMainMenuStateGraphicsScreen.h"
#include "BrMainMenuStateProfileScreen.h"
#include "BrMainMenuStateSoundScreen.h"
#include "BrProfile.h"
#include "BrProfilesFile.h"
#include "NoxException.h"
#include "NoxTextField.h"
#include "NoxXMLElement.h"
#include "NoxXMLFile.h"
#include "TestFiles.h"
#include "TestTempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
// A profile action as a player makes it, from a state written before it, and what of the file it changes.
struct KillAction
{
    char const* what;
    std::function<void(BrOptionsTestApplication&)> prepare;
    std::function<void(BrOptionsTestApplication&)> act;
    // Called by Probe only after it has found a root with five profiles. Its text must not start
    // with a parenthesis, which marks a failed reading.
    std::function<std::string(NoxXMLElement const* root)> probe;
};

std::string Content(NoxXMLElement const* element)
{
    return element->GetContent().ToUTF8();
}

std::string Names(NoxXMLElement const* root)
{
    std::string names;
    // The root can hold other elements, such as LastPlayed, which are skipped. Each profile adds a
    // bar even when its name is empty, so the place of a name among the five stays visible.
    for (unsigned int i = 0; i < root->GetChildCount(); ++i)
        if (root->GetChild(i)->GetName() == "Profile")
            names += Content(root->GetChild(i)->GetChild(0)) + "|";
    return names;
}

// Player p's binding of the jump, as the file holds it.
std::string Jump(NoxXMLElement const* root, unsigned int p)
{
    // The way to the binding goes by position and not by name, as in the other probes. A change in
    // the order of the written elements has to be followed here.
    return Content(
        root->GetChild(0)->GetChild(7)->GetChild(p)->GetChild(1)->GetChild(ACTION_JUMP)->GetChild(1));
}

std::vector<KillAction> const& KillActions()
{
    // Built on the first call, so the list is ready whenever the suite's parameters are worked
    // out, and the references handed out stay valid.
    static std::vector<KillAction> const actions = {
        {"create", [](BrOptionsTestApplication&) {},
         [](BrOptionsTestApplication& app)
         {
             auto* screen = app.Open(new BrMainMenuStateProfileScreen(app.menu));
             screen->GetCreateButton()->CursorPressedAndReleased(nullptr);
             screen->GetNameField()->SetText(NoxUnicode("Bob"));
             screen->GetValidateButton()->CursorPressedAndReleased(nullptr);
         },
         Names},
        {"delete",
         [](BrOptionsTestApplication& app)
         {
             // The deleted profile stands between two others, so the probe shows what becomes of
             // the one after it as well as the one before.
             app.GetProfile(1)->Activate(NoxUnicode("Bob"));
             app.GetProfile(2)->Activate(NoxUnicode("Cid"));
             app.SetCurrentProfile(1);
         },
         [](BrOptionsTestApplication& app)
         {
             auto* screen = app.Open(new BrMainMenuStateProfileScreen(app.menu));
             screen->GetDeleteButton()->CursorPressedAndReleased(nullptr);
             screen->GetYesButton()->CursorPressedAndReleased(nullptr);
         },
         Names},
        {"choose", [](BrOptionsTestApplication& app) { app.GetProfile(1)->Activate(NoxUnicode("Bob")); },
         [](BrOptionsTestApplication& app)
         {
             auto* screen = app.Open(new BrMainMenuStateProfileScreen(app.menu));
             screen->GetProfileLabel(1)->CursorPressedAndReleased(nullptr);
             screen->GetSelectButton()->CursorPressedAndReleased(nullptr);
         },
         [](NoxXMLElement const* root)
         {
             // The element may be missing from the file, and that counts as a state of its own.
             NoxXMLElement const* last = root->SearchChildNamed(NoxUnicode("LastPlayed"));
             return last != nullptr ? Content(last) : std::string("none");
         }},
        {"sound", [](BrOptionsTestApplication&) {},
         [](BrOptionsTestApplication& app)
         {
             auto* screen = app.Open(new BrMainMenuStateSoundScreen(app.menu));
             screen->GetPlusButton(BrMainMenuStateSoundScreen::VOLUME_MUSIC)
                 ->CursorPressedAndReleased(nullptr);
             screen->GetSaveButton()->CursorPressedAndReleased(nullptr);
         },
         [](NoxXMLElement const* root)
         {
             NoxXMLElement const* slot = root->GetChild(0);
             return Content(slot->GetChild(1)) + " " + Content(slot->GetChild(2)) + " " +
                    Content(slot->GetChild(3));
         }},
        {"graphics",
         [](BrOptionsTestApplication& app) {
             // Gives the graphics screen a known display size and list of modes, whatever display
             // the test runs on.
             app.GameRes().SetFromDisplay({1280, 720}, {{1280, 720}, {1024, 768}});
         },
         [](BrOptionsTestApplication& app)
         {
             auto* screen = app.Open(new BrMainMenuStateGraphicsScreen(app.menu));
             screen->GetApplyButton()->CursorPressedAndReleased(nullptr);
         },
         [](NoxXMLElement const* root)
         {
             NoxXMLElement const* slot = root->GetChild(0);
             return Content(slot->GetChild(4)) + " " + Content(slot->GetChild(5)->GetChild(0)) + "x" +
                    Content(slot->GetChild(5)->GetChild(1));
         }},
        {"controls", [](BrOptionsTestApplication&) {},
         [](BrOptionsTestApplication& app)
         {
             auto* screen = app.Open(new BrMainMenuStateControlsScreen(app.menu));
             // Two bindings change under a single save. A file written in two steps could be
             // caught with one player's new key and the other's old one, and the probe reads both
             // to show it.
             app.GetCurrentProfile()->GetControlMap(0)->SetControlMapInfo(ACTION_JUMP, NOX_EVENT_KEY_DOWN,
                                                                          NOX_KEY_Q, 1.0f);
             app.GetCurrentProfile()->GetControlMap(1)->SetControlMapInfo(ACTION_JUMP, NOX_EVENT_KEY_DOWN,
                                                                          NOX_KEY_NUMPAD_5, 1.0f);
             screen->GetSaveButton()->CursorPressedAndReleased(nullptr);
         },
         [](NoxXMLElement const* root) { return Jump(root, 0) + " " + Jump(root, 1); }},
        {"an achievement in play", [](BrOptionsTestApplication&) {},
         [](BrOptionsTestApplication& app)
         {
             // No button is pressed here: setting the achievement has to reach the file by itself,
             // or the test stops because before and after are equal.
             dynamic_cast<BrAchievementBool*>(app.GetCurrentProfile()->GetAchievement(ACHIEVEMENT_TOUGH_GUY))
                 ->SetAccomplished(true);
         },
         [](NoxXMLElement const* root)
         { return Content(root->GetChild(0)->GetChild(6)->GetChild(ACHIEVEMENT_TOUGH_GUY)->GetChild(0)); }},
    };
    return actions;
}

// What the action changes as the file holds it, or why the file is not a whole profiles file.
std::string Probe(KillAction const& action, std::string const& path)
{
    // Each failure becomes a text in parentheses, so a damaged file can be compared and printed
    // like a good one and matches neither valid state.
    try
    {
        NoxXMLFile document;
        std::vector<unsigned char> const bytes = testfiles::ReadBytes(path);
        document.LoadFromMemory(bytes.data(), static_cast<unsigned long>(bytes.size()));
        NoxXMLElement const* root = document.GetXMLRoot();
        if (root == nullptr)
            return "(no document: " + std::to_string(bytes.size()) + " bytes)";
        unsigned int slots = 0;
        for (unsigned int i = 0; i < root->GetChildCount(); ++i)
            slots += root->GetChild(i)->GetName() == "Profile" ? 1 : 0;
        if (root->GetName() != "Profiles" || slots != 5)
            return "(not five profiles)";
        return action.probe(root);
    }
    catch (NoxException const& error)
    {
        return std::string("(unreadable: ") + error.GetMessage() + ")";
    }
}

bool ReadLine(int fd, std::string& line)
{
    // Reads one byte at a time so that nothing beyond the line is taken from the pipe. False means
    // the other end closed or the read failed before a line end came, as when the child has died.
    line.clear();
    for (char c; read(fd, &c, 1) == 1;)
    {
        if (c == '\n')
            return true;
        line += c;
    }
    return false;
}

// Prepares the state, tells its save folder, then on the word makes the action and tells how long it took in
// microseconds; waits to be killed.
[[noreturn]] void ActUntilKilled(KillAction const& action, std::string const& temp, int toParent,
                                 int fromParent)
{
    try
    {
        // Must come before the application is built, so that its temporary folder is made inside
        // the parent's. A killed child runs no destructors and could not clean up after itself.
        setenv("TMPDIR", temp.c_str(), 1);
        BrOptionsTestApplication app;
        app.GetProfile(0)->Activate(NoxUnicode("Ann"));
        app.SetCurrentProfile(0);
        action.prepare(app);
        std::string const folder = app.saves.Path().string() + "\n";
        char go = 0;
        // Sending the folder tells the parent that the state is written. The read then blocks
        // until the parent has looked at the file and given the word, so the preparation is not
        // part of the measured time.
        if (write(toParent, folder.data(), folder.size()) != static_cast<ssize_t>(folder.size()) ||
            read(fromParent, &go, 1) != 1)
            _exit(2);
        auto const began = std::chrono::steady_clock::now();
        action.act(app);
        std::string const took = std::to_string(std::chrono::duration_cast<std::chrono::microseconds>(
                                                    std::chrono::steady_clock::now() - began)
                                                    .count()) +
                                 "\n";
        if (write(toParent, took.data(), took.size()) != static_cast<ssize_t>(took.size()))
            _exit(2);
        // pause returns after a handled signal, hence the loop. The child must not end by itself,
        // or the parent would not count it as killed.
        for (;;)
            pause();
    }
    catch (...)
    {
    }
    // Reached after an exception. _exit skips the exit handlers and destructors that the child has
    // copied from the test process.
    _exit(3);
}

struct Round
{
    std::string before; // the state the action starts from, read once it is written
    std::string after;  // what the kill left
    long took = -1;     // microseconds the action took, when it ended before the kill
};

// One action in a child process, killed `killAt` microseconds after it is told to begin (never, when
// negative: it is killed once it tells it is done).
Round KillDuring(KillAction const& action, long killAt)
{
    // Belongs to the parent and lives until the function returns, so the file can still be read
    // after the child is dead.
    TestTempDir temp;
    // The first pipe carries lines from child to parent, the second the word to begin from parent
    // to child. In each, index 0 is the end to read and 1 the end to write.
    int up[2];
    int down[2];
    Round round;
    // The empty round keeps took at -1, which the test reports as a failure.
    if (pipe(up) != 0 || pipe(down) != 0)
        return round;
    pid_t const child = fork();
    if (child == 0)
    {
        close(up[0]);
        close(down[1]);
        // Does not return, so the child cannot run on into the parent's code below.
        ActUntilKilled(action, temp.Path().string(), up[1], down[0]);
    }
    // The parent has to close its own copy of the writing end. While it is open, ReadLine would
    // wait for good on a child that has died.
    close(up[1]);
    close(down[0]);
    std::string folder;
    if (child > 0 && ReadLine(up[0], folder))
    {
        std::string const file = folder + "/" + BrProfilesFile::FILE_NAME;
        // The child is waiting for the word, so the file is not being written while it is read.
        round.before = Probe(action, file);
        char const go = 'g';
        if (write(down[1], &go, 1) == 1)
        {
            std::string took;
            // The time runs from the word, not from the child's first step, so the action itself
            // is a little less far along than killAt says.
            if (killAt >= 0)
                usleep(static_cast<useconds_t>(killAt));
            else if (ReadLine(up[0], took))
                round.took = std::atol(took.c_str());
        }
        // SIGKILL cannot be caught, so the child gets no chance to finish or tidy up a write.
        kill(child, SIGKILL);
        int status = 0;
        // Once this returns the child is gone and can no longer change the file, so the probe has
        // to come after it.
        waitpid(child, &status, 0);
        round.after = WIFSIGNALED(status) ? Probe(action, file) : "(the child ended by itself)";
    }
    else if (child > 0)
    {
        // The child started but never named its folder. It is still ended and waited for, so that
        // no process is left over.
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
    close(up[0]);
    close(down[1]);
    return round;
}

// The parameter is an index into KillActions.
class BrProfileActionsKill : public ::testing::TestWithParam<size_t>
{
};
} // namespace

// A kill at any moment of a profile action leaves the file as it was before the action or as the action
// made it, whole: never empty, cut short, or with part of the action in it (one player's new key beside the
// other's old one). The kills are spread evenly over twice the time the action takes.
TEST_P(BrProfileActionsKill, AKillLeavesTheFileBeforeOrAfterTheAction)
{
    KillAction const& action = KillActions()[GetParam()];
    // The action runs to its end here, and the texts and the time of this round are the measure
    // for all the kills.
    Round const whole = KillDuring(action, -1);
    ASSERT_GE(whole.took, 0) << whole.after;
    // If both texts were equal, a kill could not tell the two states apart and the check below
    // would prove little.
    ASSERT_NE(whole.before, whole.after) << "the action changes the file";
    // Looks at the first character only: a parenthesis there means the starting file was not
    // readable.
    ASSERT_EQ(whole.before.rfind('(', 0), std::string::npos) << whole.before;
    int const kills = 20;
    int before = 0;
    int after = 0;
    for (int k = 0; k < kills; ++k)
    {
        // For an action of 950 us the range is 2 * 950 + 100 = 2000 us: kill 0 comes at 0, kill 1
        // at 2000 / 19 = 105 and kill 19 at 2000. The extra 100 us keep the kills apart when an
        // action is very short.
        long const at = (2 * whole.took + 100) * k / (kills - 1);
        Round const round = KillDuring(action, at);
        // Each round starts with a new child and a new folder, so the starting state must come out
        // the same each time.
        EXPECT_EQ(round.before, whole.before);
        before += round.after == whole.before ? 1 : 0;
        after += round.after == whole.after ? 1 : 0;
        EXPECT_TRUE(round.after == whole.before || round.after == whole.after)
            << "killed " << at << " us in: " << round.after << "; before: " << whole.before
            << "; after: " << whole.after;
    }
    // The counts show whether the kills fell on both sides of the write. This is printed and not
    // required, since it depends on the machine's timing.
    std::cout << action.what << ": " << kills << " kills over " << 2 * whole.took + 100 << " us: " << before
              << " left the file before the action, " << after << " after it, " << kills - before - after
              << " otherwise" << std::endl;
}

INSTANTIATE_TEST_SUITE_P(Actions, BrProfileActionsKill, ::testing::Range<size_t>(0, KillActions().size()),
                         [](testing::TestParamInfo<size_t> const& info)
                         {
                             std::string name = KillActions()[info.param].what;
                             // Test names may hold only letters, digits and underscores, so "an
                             // achievement in play" becomes "an_achievement_in_play".
                             for (char& c : name)
                                 if (c == ' ')
                                     c = '_';
                             return name;
                         });
