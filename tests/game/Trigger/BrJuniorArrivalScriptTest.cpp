/*
 * Checks the opening of the street where Junior is met, in three game modes and with two heroes. A
 * helper street writes the character data, then Start picks the mode, adds the heroes and the
 * script and fires it, so a test begins with the set-up done and no frame played. From there the
 * tests step the frames and read the log for the fade, the controls and the music. They also count
 * the Juniors in the world when the script is fired again.
 */
#include "BrJunior.h"
#include "BrScriptTestGame.h"
#include "BrScriptTrigger0103Start.h"

#include <gtest/gtest.h>

namespace
{
using JuniorArrival = BrScriptRecorder<BrScriptTrigger0103Start>;

// The last street of the first level: one or two heroes without controls, the script fired by the first.
class BrJuniorArrivalStreet
{
public:
    BrJuniorArrivalStreet()
    {
        testfiles::WriteText(game.app.data.File("Characters.xml"),
                             "<Characters>" + BrStateTestWorld::Entry("Razad", 3, 4, 2) +
                                 BrStateTestWorld::Entry("Dozi", 3, 4, 2) +
                                 BrStateTestWorld::Entry("Junior", 1, 1, 2) + "</Characters>");
    }

    // Call it once for each street, with at least one hero: the script is fired by heroes[0],
    // which does not exist when heroCount is 0. The mode is set before the script is fired.
    void Start(BrGameMode mode, unsigned int heroCount = 1)
    {
        game.UseProfile(mode);
        for (unsigned int i = 0; i < heroCount; ++i)
            heroes.push_back(game.AddHero(i == 0 ? "Razad" : "Dozi", NoxVector3D(-300.0f, -200.0f, 0.0f)));
        script = game.AddScript<BrScriptTrigger0103Start, BrScriptTrigger0103StartDesc>();
        script->Triggered(heroes[0]);
    }

    // Searches the world instead of asking the script, whose single pointer would hide a second
    // Junior.
    int CountJuniors() const
    {
        int n = 0;
        for (unsigned int i = 0; i < game.app.CountObjects(); ++i)
            n += dynamic_cast<BrJunior*>(game.app.ObjectAt(i)) != nullptr ? 1 : 0;
        return n;
    }

    BrScriptTestGame game;
    std::vector<BrPlayer*> heroes;
    JuniorArrival* script = nullptr;
};

// In every mode Junior waits far ahead with his AI off; the clock starts with the fade-in in time attack
// only, and the players get their controls and the music once the fade is done, never in its frame.
TEST(BrJuniorArrivalScriptTest, JuniorWaitsAheadAndThePlayersPlayOnceThePictureIsIn)
{
    struct Row
    {
        BrGameMode mode;
        bool clock;
    };
    Row const rows[] = {{GAME_MODE_STORY, false}, {GAME_MODE_SURVIVAL, false}, {GAME_MODE_TIME_ATTACK, true}};
    for (Row const& row : rows)
    {
        // A new street for each mode restarts the frame count and the log, so the same frame
        // numbers fit all rows.
        BrJuniorArrivalStreet street;
        street.Start(row.mode, 2);
        BrJunior* junior = street.script->GetJunior();
        ASSERT_NE(junior, nullptr) << row.mode;
        EXPECT_EQ(junior->GetPosition().GetX(), 10500.0f);
        EXPECT_EQ(junior->GetPosition().GetY(), -70.0f);
        EXPECT_FALSE(junior->GetIsAIActive());
        BrScriptTestGame& game = street.game;
        game.Frames(street.script, 26);
        EXPECT_EQ(game.FrameOf("fade in"), 26) << row.mode << game.Timeline();
        // Read in the frame of the fade-in, eight frames before the controls: the clock does not
        // wait for the players.
        EXPECT_EQ(game.app.GetCurrentProfile()->GetTimer()->IsRunning(), row.clock) << row.mode;
        game.Frames(street.script, 8);
        EXPECT_EQ(game.FrameOf("controls on 0"), 34) << row.mode << game.Timeline();
        EXPECT_EQ(game.FrameOf("controls on 1"), 34) << row.mode;
        EXPECT_EQ(game.FrameOf("sound Niveau1_SousScene3.wav"), 34) << row.mode;
        // Runs on to frame 54, so that controls handed out a second time would show in the count.
        game.Frames(street.script, 20);
        EXPECT_EQ(game.Count("controls on 0"), 1) << "nothing more after the controls";
        EXPECT_FALSE(junior->GetIsAIActive()) << "he waits for the boss script";
    }
}

TEST(BrJuniorArrivalScriptTest, AnotherFiringMakesNoSecondJunior)
{
    BrJuniorArrivalStreet street;
    street.Start(GAME_MODE_STORY, 2);
    // The other hero touches the trigger before any frame has passed.
    street.script->Triggered(street.heroes[1]);
    EXPECT_EQ(street.CountJuniors(), 1);
    // Reset lets the script set up again while the first Junior is still in the world, which is
    // where a second one could appear.
    street.script->Reset();
    street.script->Triggered(street.heroes[0]);
    EXPECT_EQ(street.CountJuniors(), 1) << "a set-up after a reset finds its Junior";
}
} // namespace
