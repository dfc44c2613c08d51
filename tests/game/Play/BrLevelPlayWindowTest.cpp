#include "BrLevelPlayFixture.h"
#include "TestScopedEnv.h"

class BrLevelPlayWindowTest : public BrLevelPlayFixture
{
protected:
    // One hero who is not Zerido plays the level PLAY_LEVEL names.
    void PlayWithRazad()
    {
        SeedPlay();
        StartLevelThroughMenus(ENGLISH_BUTTON_Y,
                               [this](char const* screen)
                               {
                                   if (std::string(screen) == "start")
                                       m_App->GetCurrentProfile()->SetPlayerCharName(0, NoxUnicode("Razad"));
                               });
        ASSERT_EQ(m_App->GetPlayerCount(), 1u);
        ASSERT_EQ(m_App->GetPlayer(0)->GetType(), NoxUnicode("Razad"));
        GoToPlayedLevel();
        if (HasFatalFailure())
            return;
        std::vector<BotHero> bots{Bot(0)};
        PlayAndCheck(bots);
    }
};

// One hero who is not Zerido: the TFox, whom only Zerido's hard special hurts where no chandelier hangs,
// falls to this hero's hard special in the shipped level.
TEST_F(BrLevelPlayWindowTest, OneHeroWithoutZeridoPlaysTheFirstLevelThrough)
{
    PlayWithRazad();
}

// The third level, whatever PLAY_LEVEL says, so that the play tests cover more than the first: its TFox
// dodges the blows beside the chandeliers and is brought down by them.
TEST_F(BrLevelPlayWindowTest, OneHeroPlaysTheThirdLevelThrough)
{
    ScopedEnv const level("PLAY_LEVEL", "3");
    PlayWithRazad();
}

// Two heroes: the second joins on his start key at the first street and both fight.
TEST_F(BrLevelPlayWindowTest, TwoHeroesPlayTheFirstLevelThrough)
{
    std::vector<BotHero> bots = StartWithTwoHeroes();
    ASSERT_EQ(m_App->GetPlayerCount(), 2u);
    GoToPlayedLevel();
    if (HasFatalFailure())
        return;
    PlayAndCheck(bots);
}

// A careless player on the first level with a fixed seed: one hero who walks into the view's edges, grabs
// enemies and throws them towards the edges, holds a grab, walks on along the back and the front row of the
// street, pauses and resumes, and is joined by a second player part of the way through; the level is still
// played through, with nobody out of the view and no standstill. Each bot reaches the view's edge, the back
// row and the front row at least once, whatever the seed: his schedule draws these moves until he has.
TEST_F(BrLevelPlayWindowTest, ARoughPlayerPlaysTheFirstLevelThrough)
{
    m_Rough = true;
    SeedPlay();
    StartLevelThroughMenus();
    ASSERT_EQ(m_App->GetPlayerCount(), 1u);
    GoToPlayedLevel();
    if (HasFatalFailure())
        return;
    std::vector<BotHero> bots{Bot(0)};
    PlayAndCheck(bots);
    EXPECT_GE(m_Pauses, 1) << "paused and resumed";
    EXPECT_EQ(m_DropIns, 1) << "a second player dropped in";
    EXPECT_GE(bots[0].Rough().Spells(), 1) << "played roughly";
}

// A seed is a replay: a second run with the same seed plays the same fight, though its loading screens
// draw their tips differently (the tips the first run showed are still marked shown, so they draw again).
// The trace starts where the fighting does, after the street's opening, and blows land within it.
TEST_F(BrLevelPlayWindowTest, TwoRunsOfOneSeedPlayTheSameFight)
{
    int const frames = 400;
    BrMainMenuStateLoadingScreen::ForgetShownTips();
    int firstHits = 0;
    std::vector<std::string> const first = TraceTwoHeroes(frames, firstHits);
    ASSERT_EQ(first.size(), static_cast<size_t>(frames)) << "a fight within reach of the heroes";
    EXPECT_GE(firstHits, 5) << "enemies hit within the traced frames";
    RestartGame("second");
    EndOnSigterm();
    int secondHits = 0;
    std::vector<std::string> const second = TraceTwoHeroes(frames, secondHits);
    ASSERT_EQ(second.size(), first.size());
    for (size_t frame = 0; frame < first.size(); ++frame)
    {
        if (second[frame] == first[frame])
            continue;
        // The frames that led there, for whoever must find what parted them.
        for (size_t before = frame >= 3 ? frame - 3 : 0; before < frame; ++before)
            std::fprintf(stderr, "frame %zu, both runs: %s\n", before, first[before].c_str());
        ASSERT_EQ(second[frame], first[frame]) << "the runs part at frame " << frame;
    }
    EXPECT_EQ(secondHits, firstHits);
}
