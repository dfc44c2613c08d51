/*
 * Plays one survival arena from the start screen to the menu after it, with bots at the keys, and
 * checks that it got through every wave and its recap. PLAY_ARENA picks the arena, which is stored
 * in the profile while the game is set up. The frame loop then finds the arena's script, lets each
 * bot choose its keys, runs the frame and hands the result to the fixture's watches. What the end
 * report needs is copied out during the loop, because script and heroes are gone once the menu is
 * back.
 */
#include "BrLevelPlayFixture.h"

// Adds nothing to the level play's fixture; it gives the arena run a suite name to be filtered by.
class BrArenaPlayWindowTest : public BrLevelPlayFixture
{
};

// A survival arena (PLAY_ARENA: 1 to 6, or UR) played from the menus' survival mode by two bot heroes
// (PLAY_HEROES) to its recap and the menu after it; skipped without PLAY_ARENA. The bots get lost lives back,
// so the run reaches its end; the lives they lost, the waves reached and the time are reported, with the
// enemies frozen in place, the enemies drawn as one and the enemies' calls, backups and resurrections, as the
// level play reports them.
TEST_F(BrArenaPlayWindowTest, BotHeroesPlayASurvivalArenaToItsRecap)
{
    char const* wanted = std::getenv("PLAY_ARENA");
    if (wanted == nullptr)
        GTEST_SKIP() << "PLAY_ARENA is not set";
    // Numbered from 1, with UR as 7. The profile's level counts from 0, so "3" stores level 2 and
    // must load the scene Survie-Arena3.
    int const arena = std::string(wanted) == "UR" ? 7 : std::atoi(wanted);
    SeedPlay();
    // The arenas' draws come from the C runtime's generator: seeded too, for a replay.
    std::srand(Seed());
    ReachStartScreenAs("Tester");
    // A fatal failure inside a helper only leaves the helper, so the test has to look for it and
    // stop by itself.
    if (HasFatalFailure())
        return;
    ClickHud(PLAY_BUTTON_X, PLAY_BUTTON_Y);
    long heroes = 2;
    NumberSetting("PLAY_HEROES", 1, 2, 2, heroes);
    SetUpGameWithKeys(1, 0, static_cast<int>(heroes), NoxUnicode("Zerido"),
                      [&](char const* screen)
                      {
                          // The arena picked as the level selection would store it.
                          if (std::string(screen) == "character")
                              m_App->GetCurrentProfile()->SetLevel(arena - 1);
                      });
    EnterLevelAfterPlay();
    if (HasFatalFailure())
        return;
    std::string const scene = SceneName();
    EXPECT_EQ(scene, arena == 7 ? std::string("Survie-ArenaUR") : "Survie-Arena" + std::to_string(arena));
    std::vector<BotHero> bots{Bot(0)};
    if (heroes == 2)
        bots.push_back(Bot(1));
    // Looks through the world root's direct children by type. It is called anew each frame, so no
    // pointer is kept to a script that may have gone with its level; null means there is none now.
    auto findScript = [this]() -> BrSurvivalScript*
    {
        NoxGameAsset* root = m_App->GetWorldRoot();
        for (unsigned int i = 0; root != nullptr && i < root->GetChildCount(); ++i)
            if (auto* script = dynamic_cast<BrSurvivalScript*>(root->GetChild(i)))
                return script;
        return nullptr;
    };
    // The highest wave seen in play, counted from 1, while the script's index counts from 0.
    int waves = 0;
    int waveCount = 0;
    std::string heroNames[2] = {"?", "?"};
    int scores[2] = {0, 0};
    bool recap = false;
    int frame = 0;
    // 12000 frames at most, so an arena that never ends still comes to the checks.
    int const maxFrames = 10 * 60 * 20;
    SetInPlay(true);
    for (; frame < maxFrames; ++frame)
    {
        // Either menu ends the run; which of the two is right for this arena is checked after the
        // loop.
        if (Shows<BrMainMenuStateLevelSelectScreen>() || Shows<BrMainMenuStateStartScreen>())
            break;
        BrSurvivalScript* script = Playing() ? findScript() : nullptr;
        if (script != nullptr)
        {
            waveCount = script->GetWaveCount();
            // True once for each new wave: with waves at 2, index 2 gives 3 and is logged and
            // shot, and the frames after it are not.
            if (script->GetStep() == BrSurvivalScript::STEP_WAVE_PLAY && script->GetWaveIndex() + 1 > waves)
            {
                waves = script->GetWaveIndex() + 1;
                Log("frame %d: wave %d of %d\n", frame, waves, waveCount);
                Shot(("arena-" + std::string(wanted) + "-wave-" + std::to_string(waves)).c_str());
            }
            if (!recap && script->GetStep() == BrSurvivalScript::STEP_RECAP)
            {
                recap = true;
                Log("frame %d: recap\n", frame);
                // Gives the card 30 frames to show before the shot. They are not added to frame,
                // so the reported time leaves them out.
                RunFrames(30, kStep);
                Shot(("arena-" + std::string(wanted) + "-recap").c_str());
            }
        }
        // With no script, or with one at its end, the bots let go of their keys so that none stays
        // held into the menus, and the game runs on a frame at a time. Below this block script is
        // never null.
        if (script == nullptr || script->GetStep() >= BrSurvivalScript::STEP_END)
        {
            for (BotHero& bot : bots)
                bot.ReleaseAll();
            RunFrames(1, kStep);
            TakePendingShots();
            continue;
        }
        if (m_Rough)
            PlayRoughly(bots, frame);
        ShotEvery("arena-" + std::string(wanted), frame);
        WatchFights(frame);
        for (size_t i = 0; i < bots.size(); ++i)
            if (BrPlayer* hero = bots[i].Hero(*m_App))
            {
                BotHero& bot = bots[i];
                // The menu after the run takes the players away: their names and scores are kept here.
                heroNames[i] = hero->GetType().ToUTF8();
                // Overwritten every frame, so the last value before the hero goes is the one
                // reported.
                scores[i] = hero->GetScore();
                BrEnemy* target = NearestEnemy(hero);
                bool const special = target != nullptr && target->GetType() == NoxUnicode("FratBoyVespa");
                // The bot chooses its keys before the frame runs below, so they count in this very
                // frame.
                bot.Think(*m_App, target, special);
                bot.Count(*m_App);
            }
        if (frame % 100 == 0)
        {
            // The trace follows the first bot only, and a missing hero shows as zeros and dashes.
            BrPlayer* hero = bots[0].Hero(*m_App);
            BrEnemy* target = hero != nullptr ? NearestEnemy(hero) : nullptr;
            LogEnemies();
            Log("frame %d wave %d step %d hero (%.0f,%.0f) hp %d lives %d state %s target %s\n", frame,
                script->GetWaveIndex() + 1, script->GetStep(), hero ? hero->GetPosition().GetX() : 0.0f,
                hero ? hero->GetPosition().GetY() : 0.0f, hero ? hero->GetCurrentHitPoints() : 0,
                hero ? hero->GetCurrentLifeCount() : 0,
                hero ? StateName(hero->GetStateMachine()).c_str() : "-",
                target ? target->GetType().ToUTF8().c_str() : "-");
        }
        TraceFrame(bots[0].Hero(*m_App), frame);
        RunPlayFrame(frame);
        // The watches come after the frame has run, so they see the places and states it led to.
        CheckHeroesInView(frame);
        WatchFrozen(frame);
        WatchPlaces(frame);
        WatchPickUps(frame);
        EndSoundsPastTheirLength();
        if (StandsStill(frame, kStep))
            break;
    }
    SetInPlay(false);
    // Needed again here, as the loop can be left with keys still held.
    for (BotHero& bot : bots)
        bot.ReleaseAll();
    std::fprintf(stderr,
                 "arena %s: waves reached %d of %d, %d frames (%.0f s of game)%s, %d blows on held heroes, "
                 "%d frozen episodes, %s, %d items picked up\n",
                 wanted, waves, waveCount, frame, frame * kStep, recap ? ", recap shown" : ", no recap",
                 HeldBlows(bots), m_Frozen.Episodes(), PlacesSummary().c_str(), m_PickUps.Count());
    ReportPickUps();
    for (size_t i = 0; i < bots.size(); ++i)
    {
        BotHero const& bot = bots[i];
        // Adds up the counts of all the tally's entries.
        int lost = 0;
        for (auto const& lives : bot.Tally().m_LivesLost)
            lost += lives.second;
        std::fprintf(stderr, " %s: score %d before the recap, lives lost %d\n", heroNames[i].c_str(),
                     scores[i], lost);
        LogTally(bot.Tally());
    }
    m_Fights.Report();
    CheckMeetings();
    if (m_Rough)
        CheckRoughPlay(bots);
    EXPECT_EQ(HeldBlows(bots), 0) << "enemies' blows landed on heroes a script held";
    EXPECT_TRUE(recap) << "the recap card";
    // Had no script ever been found, both would be 0 and agree; the recap check is the one that
    // fails then.
    EXPECT_EQ(waves, waveCount) << "every wave reached";
    if (arena == 7)
        EXPECT_TRUE(Shows<BrMainMenuStateStartScreen>()) << "the timed arena ends on the start screen";
    else
        EXPECT_TRUE(Shows<BrMainMenuStateLevelSelectScreen>()) << "an arena ends on the level selection";
    // The checks above don't stop the test, so the last picture is taken even when one of them
    // fails.
    Shot(("arena-" + std::string(wanted) + "-end").c_str());
}
