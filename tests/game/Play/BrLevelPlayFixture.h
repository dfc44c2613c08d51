#pragma once

#include "BrBandWatch.h"
#include "BrBotHero.h"
#include "BrFrozenWatch.h"
#include "BrJumpWatch.h"
#include "BrPickUpWatch.h"
#include "BrPitWatch.h"
#include "BrPlayFightWatch.h"
#include "BrStackWatch.h"
#include "TestGameWindowFixture.h"

#include "BrAIStateRiotCopCharge.h"
#include "BrAIStateRunAway.h"
#include "BrAchievement.h"
#include "BrApplication.h"
#include "BrCharacterStateFreeFall.h"
#include "BrCharacterStateIdle.h"
#include "BrCharacterStateJump.h"
#include "BrCharacterStateKO.h"
#include "BrCharacterStatePlayerGrab.h"
#include "BrCharacterStatePlayerGrabbed.h"
#include "BrCharacterStateTFoxDrink.h"
#include "BrCollisionZone.h"
#include "NoxAxisAlignedBox.h"
#include "NoxMesh.h"
#include "BrEnemy.h"
#include "BrFreeFallZone.h"
#include "BrHelico.h"
#include "BrHud.h"
#include "BrHudDialog.h"
#include "BrJunior.h"
#include "BrLevel.h"
#include "BrMainMenuStateCreditsScreen.h"
#include "BrMainMenuStateIdle.h"
#include "BrMainMenuStatePauseScreen.h"
#include "BrMainMenuStateTextScreen.h"
#include "BrObstacle.h"
#include "BrPlayer.h"
#include "BrProfile.h"
#include "BrScene.h"
#include "BrScriptTrigger.h"
#include "BrScriptTrigger0101Doze.h"
#include "BrScriptTrigger0302Lustre.h"
#include "BrScriptTrigger0402Portal.h"
#include "BrScriptTrigger0502Lift.h"
#include "BrScriptTrigger0502Missile.h"
#include "BrScriptTrigger0602Start.h"
#include "BrScriptTrigger0603Start.h"
#include "BrScrollBlocker.h"
#include "BrSurvivalScript.h"
#include "NoxButton.h"
#include "NoxFileManager.h"
#include "NoxRandom.h"
#include "NoxSoundManager.h"
#include "NoxTStateMachine.h"
#include "NoxXMLElement.h"
#include "NoxXMLFile.h"
#include "TestFiles.h"
#include "TestSDLEvents.h"
#include "TestWorldView.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include <unistd.h>
#include "TestWorldEnemies.h"

// A shipped level played through from the start screen by scripted heroes on the keyboard: the first, or
// the one PLAY_LEVEL names (1 to 7), from its first scene to its last.
class BrLevelPlayFixture : public TestGameWindowFixture
{
protected:
    // The play's settings are checked before the game starts: a value out of range is refused with its
    // name, not played as the default. SIGTERM ends a play at once (the game's window would only queue a
    // quit event that nobody here reads).
    void SetUp() override
    {
        // PLAY_PROFILE_DIR keeps the save folder from one play to the next: what a profile earns across
        // games (the tablets found) lasts, as it does for a player.
        if (char const* kept = std::getenv("PLAY_PROFILE_DIR"))
            m_SaveFolder = kept;
        TestGameWindowFixture::SetUp();
        EndOnSigterm();
        std::string const refused = RefusedSettings();
        ASSERT_TRUE(refused.empty()) << refused;
    }

    static void EndOnSigterm()
    {
        std::signal(SIGTERM,
                    [](int)
                    {
                        static char const said[] = "play test ended by SIGTERM\n";
                        ssize_t const written = write(2, said, sizeof said - 1);
                        (void)written;
                        _exit(128 + SIGTERM);
                    });
    }

    // A whole number in [low, high] from the environment: the fallback when unset, false when it is set
    // to anything else.
    static bool NumberSetting(char const* name, long low, long high, long fallback, long& value)
    {
        char const* text = std::getenv(name);
        value = fallback;
        if (text == nullptr)
            return true;
        char* end = nullptr;
        errno = 0;
        long const number = std::strtol(text, &end, 10);
        if (*text == '\0' || *end != '\0' || errno != 0 || number < low || number > high)
            return false;
        value = number;
        return true;
    }

    // What is wrong with the play's settings, empty when nothing.
    static std::string RefusedSettings()
    {
        std::string refused;
        long value = 0;
        auto const refuse = [&](char const* name, char const* wanted)
        { refused += std::string(name) + "=" + std::getenv(name) + " refused: " + wanted + "\n"; };
        if (!NumberSetting("PLAY_LEVEL", 1, 7, 1, value))
            refuse("PLAY_LEVEL", "a level from 1 to 7");
        if (!NumberSetting("PLAY_SCENE", 1, 9, 1, value))
            refuse("PLAY_SCENE", "a scene of the level, counted from 1");
        if (!NumberSetting("PLAY_SEED", 0, 4294967295L, 0, value))
            refuse("PLAY_SEED", "a whole number from 0 to 4294967295");
        if (!NumberSetting("PLAY_ROUGH", 0, 1, 0, value))
            refuse("PLAY_ROUGH", "0 or 1");
        if (!NumberSetting("PLAY_SHOT_EVERY", 1, 1000000, 1, value))
            refuse("PLAY_SHOT_EVERY", "a number of frames from 1");
        if (!NumberSetting("PLAY_STANDSTILL", 1, 3600, kStandstill, value))
            refuse("PLAY_STANDSTILL", "seconds of game from 1 to 3600");
        if (!NumberSetting("PLAY_HEROES", 1, 2, 2, value))
            refuse("PLAY_HEROES", "1 or 2");
        if (!NumberSetting("PLAY_DROP_IN", 0, 1000000, kDropInFrame, value))
            refuse("PLAY_DROP_IN", "a frame of the play from 0");
        char const* answer = std::getenv("PLAY_ANSWER");
        if (answer != nullptr && std::string(answer) != "yes" && std::string(answer) != "no")
            refuse("PLAY_ANSWER", "yes or no");
        char const* arena = std::getenv("PLAY_ARENA");
        if (arena != nullptr && std::string(arena) != "UR" && !NumberSetting("PLAY_ARENA", 1, 6, 1, value))
            refuse("PLAY_ARENA", "an arena from 1 to 6, or UR");
        return refused;
    }

    // The level PLAY_LEVEL names, 1 when it is unset (other values are refused before the play).
    static unsigned int PlayLevel()
    {
        long level = 1;
        NumberSetting("PLAY_LEVEL", 1, 7, 1, level);
        return static_cast<unsigned int>(level);
    }

    // In a rough one-player game, the frame a second player drops in: PLAY_DROP_IN's, kDropInFrame when unset.
    static int DropInFrame()
    {
        long frame = kDropInFrame;
        NumberSetting("PLAY_DROP_IN", 0, 1000000, kDropInFrame, frame);
        return static_cast<int>(frame);
    }

    // Rough play (PLAY_ROUGH=1): the bots also do what a careless person does.
    static bool PlayRough()
    {
        long rough = 0;
        NumberSetting("PLAY_ROUGH", 0, 1, 0, rough);
        return rough == 1;
    }

    // The scenes of that level (counted from 1) as the built level list names them.
    static std::vector<std::string> LevelScenes(unsigned int level)
    {
        std::ifstream in("Levels.xml", std::ios::binary);
        std::string const text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        NoxXMLFile file;
        file.Create(nullptr, 1);
        file.LoadFromMemory(text.data(), static_cast<unsigned long>(text.size()));
        std::vector<std::string> scenes;
        NoxXMLElement* root = file.GetXMLRoot();
        if (root == nullptr || level > root->GetChildCount())
            return scenes;
        NoxXMLElement* element = root->GetChild(level - 1);
        for (unsigned int i = 1; i < element->GetChildCount(); ++i)
            scenes.push_back(element->GetChild(i)->GetContent().ToUTF8());
        return scenes;
    }

    // The answer the play gives the final question (1 yes, 0 no): PLAY_ANSWER's, or the seed's when it is
    // unset (odd yes, even no), so that every run of the last level fights to an ending.
    static int PlayAnswer()
    {
        char const* answer = std::getenv("PLAY_ANSWER");
        if (answer == nullptr)
            return Seed() % 2 == 1 ? 1 : 0;
        return std::string(answer) == "yes" ? 1 : 0; // other values are refused before the play
    }

    // From the first street to the first scene of the level played, when it is not the first. The last
    // level played to an answer starts at the final fight that puts the question: Yes ends there, No goes
    // on to the last scene.
    void GoToPlayedLevel()
    {
        m_Level = PlayLevel();
        m_LevelScenes = LevelScenes(m_Level);
        ASSERT_FALSE(m_LevelScenes.empty()) << "level " << m_Level << " in Levels.xml";
        // PLAY_SCENE (counted from 1) starts the play in a later scene of the level.
        char const* named = std::getenv("PLAY_SCENE");
        unsigned long const scene = named != nullptr ? std::strtoul(named, nullptr, 10) : 1;
        ASSERT_TRUE(scene >= 1 && scene <= m_LevelScenes.size())
            << "PLAY_SCENE=" << named << " refused: level " << m_Level << " has " << m_LevelScenes.size()
            << " scenes";
        unsigned int const first = static_cast<unsigned int>(scene - 1);
        m_LevelScenes.erase(m_LevelScenes.begin(), m_LevelScenes.begin() + first);
        unsigned int levelIndex = m_Level - 1;
        unsigned int sceneIndex = first;
        if (m_Level == 7)
        {
            std::vector<std::string> const fight = LevelScenes(6);
            ASSERT_FALSE(fight.empty());
            levelIndex = 5;
            sceneIndex = static_cast<unsigned int>(fight.size() - 1);
            if (PlayAnswer() == 1)
                m_LevelScenes.clear();
            m_LevelScenes.insert(m_LevelScenes.begin(), fight.back());
        }
        if (m_Level == 1 && sceneIndex == 0)
            return;
        m_App->GetLevel()->LoadScene(levelIndex, sceneIndex);
        for (int frame = 0; frame < 200 && !(Playing() && SceneName() == m_LevelScenes.front()); ++frame)
            RunFrames(1, 0.05);
        ASSERT_EQ(SceneName(), m_LevelScenes.front());
    }

    static constexpr uint32_t PLAY_SEED = 2;
    static constexpr double kStep =
        0.1; // seconds a frame, the longest the game takes: the level plays in few frames

    // A frame of the play: the game updates every frame and draws one in ten, one a second of game. No test
    // looks at the play's frames; the drawn ones keep the renderer going over every street's figures and
    // effects, at a fraction of the cost (drawing took two thirds of a play that drew one frame in three).
    void RunPlayFrame(int frame)
    {
        bool const draw = frame % 10 == 0;
        RunFrames(1, kStep, draw);
        if (draw)
            TakePendingShots();
    }

    // Most frames of the play go undrawn, and drawing one orders the world anew, which the updates follow: a
    // picture asked for during the play (with SHOTS_DIR) is taken at its next drawn frame, so that the play
    // runs alike with pictures and without.
    void Shot(char const* name)
    {
        if (!m_InPlay)
            TestGameWindowFixture::Shot(name);
        else if (!TestShots::PathFor(name).empty())
            m_PendingShots.push_back(name);
    }

    void TakePendingShots()
    {
        for (std::string const& name : m_PendingShots)
            TestGameWindowFixture::Shot(name.c_str());
        m_PendingShots.clear();
    }

    // The play begins (pictures wait for a drawn frame) or ends (those still waiting are taken).
    void SetInPlay(bool inPlay)
    {
        m_InPlay = inPlay;
        if (inPlay || m_PendingShots.empty())
            return;
        m_App->Draw();
        TakePendingShots();
    }
    static constexpr char const* ROSTER[] = {"RiotCop",   "ZEV",      "Yuppie",   "Junior",
                                             "FratBoy",   "FratBoy2", "FratBoy3", "FratBoyVespa",
                                             "AgentSecu", "FatCat",   "Ivy"};

    static bool InPlay(BrEnemy* enemy)
    {
        return enemy->GetEnabled() && enemy->GetRender() && enemy->GetCurrentHitPoints() > 0;
    }

    // The nearest enemy standing in view; one who fights (his AI on) before one a script keeps out of the
    // fight, as a person goes for the guards a shielded boss looks on at.
    static BrEnemy* NearestEnemy(BrPlayer* hero)
    {
        BrEnemy* best = nullptr;
        float bestDistance = 1e9f;
        bool bestFights = false;
        for (BrEnemy* enemy : testworld::Enemies(hero->GetWorld()))
        {
            // The helicopter flies out of reach: only missiles bring it down. Junior waiting down the street
            // for the heroes to come (his AI off) is walked past, as a person would.
            // One whom a trigger sends running off is let go, as a person would.
            if (!InPlay(enemy) || std::fabs(enemy->GetPosition().GetX()) > 620.0f ||
                dynamic_cast<BrAIStateRunAway*>(enemy->GetAIStateMachine()->GetCurrentState()) != nullptr ||
                dynamic_cast<BrHelico*>(enemy) != nullptr ||
                (dynamic_cast<BrJunior*>(enemy) != nullptr && !enemy->GetIsAIActive()))
                continue;
            NoxVector2D const d = enemy->ComputeRelativePerspectivePosition(hero);
            float const distance = std::fabs(d.GetX()) + 2.0f * std::fabs(d.GetY());
            bool const fights = enemy->GetIsAIActive();
            if ((fights && !bestFights) || (fights == bestFights && distance < bestDistance))
            {
                bestDistance = distance;
                best = enemy;
                bestFights = fights;
            }
        }
        return best;
    }

    std::string SceneName() const { return m_App->GetScene()->GetName().ToUTF8(); }

    // PLAY_SHOT_EVERY frames a picture of the play (with SHOTS_DIR), to look at what the scripts and the
    // fights show.
    void ShotEvery(std::string const& name, int frame)
    {
        char const* every = std::getenv("PLAY_SHOT_EVERY");
        if (every != nullptr && std::atoi(every) > 0 && frame % std::atoi(every) == 0)
            Shot((name + "-frame-" + std::to_string(frame)).c_str());
    }

    // Pictures of a scene's opening while its title card shows (5 s in), and of the console room's door
    // once its script has opened it.
    void ShotOpening(std::string const& scene, int frame)
    {
        if (frame == m_SceneFrame + 50)
            Shot(("level-opening-" + scene).c_str());
        if (m_DoorShot)
            return;
        // The picture a few frames on: the frame that opens the door has not been drawn yet.
        if (m_DoorOpenFrame >= 0)
        {
            if (frame >= m_DoorOpenFrame + 10)
            {
                Shot("level-door-open");
                m_DoorShot = true;
            }
            return;
        }
        NoxGameAsset* root = m_App->GetWorldRoot();
        for (unsigned int i = 0; root != nullptr && i < root->GetChildCount(); ++i)
            if (auto const* script = dynamic_cast<BrScriptTrigger const*>(root->GetChild(i)))
                if (script->GetType() == NoxUnicode("0602Start") && script->GetStep() >= 4)
                {
                    Log("frame %d: the console room's door is open\n", frame);
                    m_DoorOpenFrame = frame;
                }
    }

    bool Playing() const
    {
        return Shows<BrMainMenuStateIdle>() && m_App->GetScene()->GetIsLoaded() && !m_App->GetIsLoading();
    }

    // A trace of the play on the error stream when LEVEL_PLAY_LOG is set.
    void Log(char const* format, ...) __attribute__((format(printf, 2, 3)))
    {
        if (std::getenv("LEVEL_PLAY_LOG") == nullptr)
            return;
        va_list args;
        va_start(args, format);
        std::vfprintf(stderr, format, args);
        va_end(args);
    }

    // With LEVEL_PLAY_STATES, each enemy's state changes (with his place and his height above his ground);
    // with LEVEL_PLAY_TRACE, a fingerprint of the frame (the scroll, the hero's and every enemy's exact place
    // and hit points) to compare two runs by.
    void TraceFrame(BrPlayer* hero, int frame)
    {
        if (std::getenv("LEVEL_PLAY_STATES") != nullptr)
            for (BrEnemy* enemy : testworld::Enemies(*m_App))
            {
                auto* ai = enemy->GetAIStateMachine()->GetCurrentState();
                std::string const now =
                    StateName(enemy->GetStateMachine()) + " / " + (ai != nullptr ? typeid(*ai).name() : "-") +
                    " / ai " + std::to_string(enemy->GetIsAIActive()) + " en " +
                    std::to_string(enemy->GetEnabled()) + " x " +
                    std::to_string(static_cast<int>(enemy->GetPosition().GetX())) + " y " +
                    std::to_string(static_cast<int>(enemy->GetPosition().GetY())) + " height " +
                    std::to_string(static_cast<int>(enemy->GetGroundOffset()));
                std::string& was = m_States[enemy->GetID()];
                if (now.substr(0, now.find(" x ")) != was.substr(0, was.find(" x ")))
                    std::fprintf(stderr, "S %d %s %d: %s\n", frame, enemy->GetType().ToUTF8().c_str(),
                                 enemy->GetID(), now.c_str());
                was = now;
            }
        if (std::getenv("LEVEL_PLAY_TRACE") != nullptr)
        {
            std::fprintf(stderr, "T %d s %a h %a %a %d", frame, m_App->GetScrollOffset().GetX(),
                         hero ? hero->GetPosition().GetX() : 0.0f, hero ? hero->GetPosition().GetY() : 0.0f,
                         hero ? hero->GetCurrentHitPoints() : 0);
            for (BrEnemy* enemy : testworld::Enemies(*m_App))
                std::fprintf(stderr, " | %d %s %a %a %d %s", enemy->GetID(), enemy->GetType().ToUTF8().c_str(),
                             enemy->GetPosition().GetX(), enemy->GetPosition().GetY(),
                             enemy->GetCurrentHitPoints(), StateName(enemy->GetStateMachine()).c_str());
            std::fprintf(stderr, "\n");
        }
    }

    // With LEVEL_PLAY_LOG, a line for every enemy near the view or still standing anywhere: place, ground,
    // speed, hit points, whether its ground is on the scene's walking band and it is inside the view, its
    // states.
    void LogEnemies()
    {
        if (std::getenv("LEVEL_PLAY_LOG") == nullptr)
            return;
        float minY = 0.0f;
        float maxY = 0.0f;
        bool const band = m_App->GetWalkableBand(minY, maxY);
        for (BrEnemy* enemy : testworld::Enemies(*m_App))
        {
            if ((std::fabs(enemy->GetPosition().GetX()) >= 700.0f && enemy->GetCurrentHitPoints() <= 0) ||
                enemy->GetToDelete())
                continue;
            float const y = GroundY(enemy);
            std::string const view =
                enemy->GetRender() ? (OutOfView(*m_App, *enemy).empty() ? "in" : "out") : "-";
            Log("  %s %d at (%.0f,%.0f) ground %.0f v (%.0f,%.0f) hp %d en %d ren %d ai %d inv %.1f band %s view "
                "%s state %s ai %s\n",
                enemy->GetType().ToUTF8().c_str(), enemy->GetID(), enemy->GetPosition().GetX(),
                enemy->GetPosition().GetY(), y,
                enemy->GetVelocity().GetX(), enemy->GetVelocity().GetY(), enemy->GetCurrentHitPoints(),
                enemy->GetEnabled(), enemy->GetRender(), enemy->GetIsAIActive(), enemy->GetInvincibleTime(),
                !band ? "?" : (y >= minY && y <= maxY ? "in" : "out"), view.c_str(),
                StateName(enemy->GetStateMachine()).c_str(),
                enemy->GetAIStateMachine()->GetCurrentState() != nullptr
                    ? StateName(enemy->GetAIStateMachine()).c_str()
                    : "-");
        }
    }

    // Plays until the last scene's last blocker has opened and nobody is left standing, or the frames run
    // out. Returns the frames played.
    int PlayThrough(std::vector<BotHero>& bots, int maxFrames)
    {
        int frame = 0;
        std::string scene;
        SetInPlay(true);
        for (; frame < maxFrames; ++frame)
        {
            if (!Playing())
            {
                for (BotHero& bot : bots)
                    bot.ReleaseAll();
                RunFrames(1, 0.05);
                TakePendingShots();
                // The story ends on its closing text, whichever answer to its question led there (the last
                // level's, or the level before it whose last fight puts the question).
                if (m_QuestionShot && Shows<BrMainMenuStateTextScreen>())
                {
                    ReachEnding();
                    break;
                }
                continue;
            }
            if (SceneName() != scene)
            {
                // The story carried the heroes on into the next level: this one is played through.
                if (std::find(m_LevelScenes.begin(), m_LevelScenes.end(), SceneName()) == m_LevelScenes.end())
                {
                    Log("frame %d: on to %s\n", frame, SceneName().c_str());
                    m_Finished = true;
                    break;
                }
                scene = SceneName();
                m_Scenes.push_back(scene);
                Log("frame %d: scene %s\n", frame, scene.c_str());
                std::string const shot = "level-scene-" + scene;
                Shot(shot.c_str());
                m_SceneFrame = frame;
            }
            m_Frame = frame;
            if (m_Rough)
                PlayRoughly(bots, frame);
            ShotEvery("level", frame);
            ShotOpening(scene, frame);
            WatchTheStory();
            LogScriptSteps(frame);
            Observe();
            WatchFights(frame);
            SettleKOs(frame, false);
            for (BotHero& bot : bots)
            {
                BrPlayer* hero = bot.Hero(*m_App);
                if (hero == nullptr)
                    continue;
                if (Asked(hero))
                {
                    bot.Answer(PlayAnswer());
                    continue;
                }
                BrEnemy* target = NearestEnemy(hero);
                // Only a special stops a scooter; the dodging TFox needs one too.
                bool const special = target != nullptr && (target->GetType() == NoxUnicode("TFox") ||
                                                           target->GetType() == NoxUnicode("FratBoyVespa"));
                if (!bot.ThinkLauncher(*m_App, target))
                    bot.Think(*m_App, target, special);
                bot.Count(*m_App);
            }
            if (frame % 100 == 0)
            {
                BrPlayer* hero = bots[0].Hero(*m_App);
                BrEnemy* target = hero != nullptr ? NearestEnemy(hero) : nullptr;
                if (hero != nullptr && target != nullptr)
                {
                    NoxVector2D const d = target->ComputeRelativePerspectivePosition(hero);
                    Log("  d (%.0f,%.0f) hero state %s enemy state %s ai %d\n", d.GetX(), d.GetY(),
                        StateName(hero->GetStateMachine()).c_str(),
                        StateName(target->GetStateMachine()).c_str(), target->GetIsAIActive());
                }
                LogEnemies();
                Log("frame %d scene %s scroll %.0f (%s, speed %.0f) hero (%.0f,%.0f)%s hp %d lives %d "
                    "score %d target %s scripts %s\n",
                    frame, scene.c_str(), m_App->GetScrollOffset().GetX(),
                    m_App->IsAutoScrolling()  ? "auto"
                    : m_App->GetIsScrolling() ? "led"
                                              : "held",
                    m_App->ScrollSpeed(), hero ? hero->GetPosition().GetX() : 0.0f,
                    hero ? hero->GetPosition().GetY() : 0.0f,
                    hero && !hero->GetEnableControls() ? " held" : "", hero ? hero->GetCurrentHitPoints() : 0,
                    hero ? hero->GetCurrentLifeCount() : 0, hero ? hero->GetScore() : 0,
                    target ? target->GetType().ToUTF8().c_str() : "-", m_StillSteps.c_str());
                for (size_t other = 1; other < bots.size(); ++other)
                    if (BrPlayer* partner = bots[other].Hero(*m_App))
                        Log("  hero %zu %s (%.0f,%.0f)%s hp %d state %s\n", other,
                            partner->GetType().ToUTF8().c_str(), partner->GetPosition().GetX(),
                            partner->GetPosition().GetY(), partner->GetEnableControls() ? "" : " held",
                            partner->GetCurrentHitPoints(), StateName(partner->GetStateMachine()).c_str());
            }
            TraceFrame(bots[0].Hero(*m_App), frame);
            RunPlayFrame(frame);
            WatchFrame(frame, kStep);
            EndSoundsPastTheirLength();
            if (m_Finished || StandsStill(frame, kStep))
                break;
        }
        SetInPlay(false);
        for (BotHero& bot : bots)
            bot.ReleaseAll();
        return frame;
    }

    // Every hero's controls are off: a script holds the play.
    bool NoHeroControlled() const
    {
        for (unsigned int i = 0; i < m_App->GetPlayerCount(); ++i)
            if (m_App->GetPlayer(i)->GetEnableControls())
                return false;
        return true;
    }

    // A script may wait for a sound to end (a jingle), and sounds play in real time, which the play's frames
    // outrun many times. While no hero has his controls (a script holds them), a sound that has played as
    // long as it lasts, in game time, is over for a player, and is ended here: the play keeps to the game's
    // clock alone, however loaded the machine.
    void EndSoundsPastTheirLength()
    {
        NoxSoundManager* sounds = m_App->GetSoundManager();
        if (sounds == nullptr || !NoHeroControlled())
        {
            m_SoundsHeardSince.clear();
            return;
        }
        if (m_EndingSounds.empty())
        {
            // The sounds that end by themselves: those Sounds.xml does not loop.
            std::string const list = testfiles::ReadText(testpaths::DataDir() + "/Sounds.xml");
            std::regex const entry("<Sound>(.*?)</Sound>"), name("<Name>([^<]+)</Name>"),
                loop("<Loop>1</Loop>");
            for (std::sregex_iterator it(list.begin(), list.end(), entry), end; it != end; ++it)
            {
                std::string const sound = (*it)[1];
                std::smatch found;
                if (std::regex_search(sound, found, name) && !std::regex_search(sound, loop))
                    m_EndingSounds.push_back(found[1]);
            }
        }
        double const now = NoxClock::GetSeconds();
        for (std::string const& name : m_EndingSounds)
        {
            NoxUnicode const sound(name.c_str());
            if (!sounds->IsSoundPlaying(sound))
            {
                m_SoundsHeardSince.erase(name);
                continue;
            }
            double const seconds = SoundSeconds(sound);
            double& since = m_SoundsHeardSince.emplace(name, now).first->second;
            if (now - since >= seconds)
            {
                Log("the sound %s has played its %.1f s of game: ended\n", name.c_str(), seconds);
                sounds->StopSound(sound);
                since = std::numeric_limits<double>::infinity(); // until its source is given back
            }
        }
    }

    // Longer than the longest stretch a script plays out with nobody moving (the last boss's finisher, 40 s).
    static constexpr long kStandstill = 60;
    static constexpr long kDropInFrame = 1500; // in a rough one-player game, the frame a second player drops in

    // A standstill: no hero reached a new place, nobody was hit and no script reached a new step or line for
    // PLAY_STANDSTILL seconds of game (kStandstill by default). Going to and fro over the same ground, or a
    // script going round the same steps (a sniper's sight), is no progress. The play stops there with a report of
    // the scene, the frame, every hero's and enemy's place and state, and a picture; true then.
    bool StandsStill(int frame, double step)
    {
        bool progress = false;
        std::string const scene = SceneName();
        if (scene != m_StillScene)
            progress = true;
        m_StillScene = scene;
        // A blow that lands, on an enemy or on a hero: the fight goes on (a beaten hero ends the play).
        std::vector<BrEnemy*> const enemies = testworld::Enemies(*m_App);
        std::vector<BrCharacter*> fighters(enemies.begin(), enemies.end());
        for (unsigned int i = 0; i < m_App->GetPlayerCount(); ++i)
            fighters.push_back(m_App->GetPlayer(i));
        for (BrCharacter* fighter : fighters)
        {
            auto const was = m_StillHitPoints.find(fighter->GetID());
            if (was != m_StillHitPoints.end() && fighter->GetCurrentHitPoints() < was->second)
                progress = true;
            m_StillHitPoints[fighter->GetID()] = fighter->GetCurrentHitPoints();
        }
        if (m_App->GetPlayerCount() != m_StillGround.size())
            progress = true;
        // A new stretch of play: the ground covered and the script steps met start again from here.
        if (progress)
        {
            m_StillGround.clear();
            m_StillStepsMet.clear();
        }
        bool moved = false;
        for (unsigned int i = 0; i < m_App->GetPlayerCount(); ++i)
        {
            NoxVector3D const at = m_App->GetPlayer(i)->GetPosition();
            if (m_StillGround.size() <= i)
            {
                m_StillGround.push_back({at, at});
                continue;
            }
            // A step of the bot's to and fro stays within the ground he covered, give or take a stride.
            constexpr float kNewGround = 25.0f;
            NoxVector3D& low = m_StillGround[i].first;
            NoxVector3D& high = m_StillGround[i].second;
            if (at.GetX() < low.GetX() - kNewGround || at.GetX() > high.GetX() + kNewGround ||
                at.GetY() < low.GetY() - kNewGround || at.GetY() > high.GetY() + kNewGround)
                moved = true;
            low = NoxVector3D(std::min(low.GetX(), at.GetX()), std::min(low.GetY(), at.GetY()), 0.0f);
            high = NoxVector3D(std::max(high.GetX(), at.GetX()), std::max(high.GetY(), at.GetY()), 0.0f);
        }
        std::string steps;
        NoxGameAsset* root = m_App->GetWorldRoot();
        for (unsigned int i = 0; root != nullptr && i < root->GetChildCount(); ++i)
            if (auto const* script = dynamic_cast<BrScriptTrigger const*>(root->GetChild(i)))
            {
                std::string const at =
                    std::to_string(script->GetID()) + ":" + std::to_string(script->GetStep());
                if (m_StillStepsMet.insert(at).second)
                    moved = true;
                steps += at + " ";
            }
        // A new line in the dialog box is the story going on, as a script's new step is (an exchange of lines
        // is one step).
        BrHud* hud = m_App->GetHud();
        BrHudDialog* dialog = hud != nullptr ? hud->GetHudDialog() : nullptr;
        for (unsigned int i = 0; dialog != nullptr && dialog->IsShowing() && i < BrHudDialog::PANEL_COUNT; ++i)
            if (m_StillStepsMet.insert("line " + dialog->GetFullText(i).ToUTF8()).second)
                moved = true;
        m_StillSteps = steps;
        moved = moved || progress;
        m_StillFor = moved ? 0.0 : m_StillFor + step;
        long limit = kStandstill;
        NumberSetting("PLAY_STANDSTILL", 1, 3600, kStandstill, limit);
        if (m_StillFor < static_cast<double>(limit))
            return false;
        std::string report =
            "standstill: no hero reached new ground, nobody was hit and no script reached a new step or line for " +
            std::to_string(static_cast<int>(m_StillFor)) + " s of game, in " + scene + " at frame " +
            std::to_string(frame) + " (scroll " +
            std::to_string(static_cast<int>(m_App->GetScrollOffset().GetX())) + ")\n";
        char line[200];
        for (unsigned int i = 0; i < m_App->GetPlayerCount(); ++i)
        {
            BrPlayer* hero = m_App->GetPlayer(i);
            std::snprintf(line, sizeof line, "  hero %u %s at (%.0f, %.0f) hp %d lives %d state ", i,
                          hero->GetType().ToUTF8().c_str(), hero->GetPosition().GetX(),
                          hero->GetPosition().GetY(), hero->GetCurrentHitPoints(),
                          hero->GetCurrentLifeCount());
            report += line + StateName(hero->GetStateMachine()) + "\n";
        }
        for (BrEnemy* enemy : testworld::Enemies(*m_App))
        {
            if (!enemy->GetEnabled() || enemy->GetToDelete())
                continue;
            std::snprintf(line, sizeof line, "  enemy %s %d at (%.0f, %.0f) hp %d shown %d ai %d state ",
                          enemy->GetType().ToUTF8().c_str(), enemy->GetID(), enemy->GetPosition().GetX(),
                          enemy->GetPosition().GetY(), enemy->GetCurrentHitPoints(), enemy->GetRender(),
                          enemy->GetIsAIActive());
            report += line + StateName(enemy->GetStateMachine()) + " / " +
                      StateName(enemy->GetAIStateMachine()) + "\n";
        }
        report += "  script steps (id:step): " + steps + "\n";
        ADD_FAILURE() << report;
        // Most frames go undrawn: one drawn now shows the scene as it stands.
        RunFrames(1, 0.01);
        Shot(("level-standstill-" + scene).c_str());
        return true;
    }

    // The final question waits for the hero's answer on his panel; a picture of it the first time.
    bool Asked(BrPlayer* hero)
    {
        NoxGameAsset* root = m_App->GetWorldRoot();
        for (unsigned int i = 0; root != nullptr && i < root->GetChildCount(); ++i)
            if (auto* script = dynamic_cast<BrScriptTrigger0603Start*>(root->GetChild(i)))
            {
                int const panel = script->GetPanelOfPlayer(hero->GetPlayerIndex());
                if (panel < 0 || !script->GetPanel(static_cast<unsigned int>(panel)).IsShown())
                    return false;
                if (!m_QuestionShot)
                {
                    // Most frames go undrawn: one drawn now shows the panels.
                    RunFrames(1, 0.01);
                    Shot("level-question");
                }
                m_QuestionShot = true;
                return true;
            }
        return false;
    }

    // The story's ending screen: its text, then the credits after the use key.
    void ReachEnding()
    {
        SetInPlay(false);
        Log("the ending's text screen after scenes of level %u\n", m_Level);
        RunFrames(40, 0.05);
        Shot(PlayAnswer() == 1 ? "level-ending-yes" : "level-ending-no");
        m_Finished = true;
        for (int i = 0; i < 10 && !Shows<BrMainMenuStateCreditsScreen>(); ++i)
        {
            TapKey(SDLK_l); // the first player's use key
            RunFrames(20, 0.05);
        }
        EXPECT_TRUE(Shows<BrMainMenuStateCreditsScreen>()) << "the credits after the ending's text";
        RunFrames(40, 0.05);
        Shot("level-credits");
    }

    // With LEVEL_PLAY_LOG, a line each time a script under way reaches a new step: the story's moments by frame.
    void LogScriptSteps(int frame)
    {
        m_App->ForEach<BrScriptTrigger const>(
            [&](BrScriptTrigger const* script)
            {
                int const step = script->GetIsActive() ? script->GetStep() : -1;
                auto const was = m_ScriptSteps.find(script->GetID());
                if (was != m_ScriptSteps.end() && was->second == step)
                    return;
                m_ScriptSteps[script->GetID()] = step;
                if (step >= 0)
                    Log("frame %d: script %s (%d) at step %d\n", frame, script->GetType().ToUTF8().c_str(),
                        script->GetID(), step);
            });
    }

    // The story's scenes as the players see them: a picture each time a dialog opens, and Doze's question
    // answered yes with a click, as a player would.
    void WatchTheStory()
    {
        BrHud* hud = m_App->GetHud();
        BrHudDialog* dialog = hud != nullptr ? hud->GetHudDialog() : nullptr;
        bool const talking = dialog != nullptr && dialog->IsShowing();
        if (talking && !m_Talking)
        {
            std::string const shot = "level-dialog-" + SceneName() + "-" + std::to_string(++m_Dialogs);
            Shot(shot.c_str());
        }
        m_Talking = talking;
        auto* meeting = m_App->FindFirst<BrScriptTrigger0101Doze>();
        // The question is looked at a moment after it shows, once drawn.
        m_Asked = meeting != nullptr && meeting->IsAsking() ? m_Asked + 1 : 0;
        if (m_Asked == kLookAtQuestion)
        {
            Log("frame %d: yes to Doze's question\n", m_Frame);
            Shot("level-mentor-question");
            meeting->GetYesButton()->CursorPressedAndReleased(m_App->GetCursor(0));
        }
    }

    // What a frame of step seconds the game played shows: the heroes in view, the enemies' moves and places,
    // the power-ups picked up and the set pieces.
    void WatchFrame(int frame, double step)
    {
        CheckHeroesInView(frame);
        WatchRide(frame);
        WatchFrozen(frame, step);
        WatchPlaces(frame, step);
        WatchPickUps(frame);
        WatchSetPieces(frame);
    }

    // The freight lift's riders against its floor (the lift's zone along the street): each frame of the ride
    // that finds a hero in play with his feet past an end of the floor is told and fails the play; the
    // ride's frames, the heroes' frames past the floor and the farthest go into the report.
    void WatchRide(int frame)
    {
        auto const* lift = m_App->FindFirst<BrScriptTrigger0502Lift>();
        NoxAxisAlignedBox const* floor =
            lift != nullptr && lift->GetMesh() != nullptr ? lift->GetMesh()->GetBoundingBox() : nullptr;
        if (floor == nullptr || !lift->IsRiding() || lift->GetStep() != 0)
            return;
        ++m_Ride.frames;
        for (unsigned int i = 0; i < m_App->GetPlayerCount(); ++i)
        {
            BrPlayer* hero = m_App->GetPlayer(i);
            BrCollisionZone* feet = hero->GetPerspectiveCollisionZone();
            if (!hero->GetRender() || hero->GetCurrentLifeCount() <= 0 || feet == nullptr ||
                feet->GetPointCount() == 0)
                continue;
            float const left = std::min(feet->ComputeLeftBoundary(), feet->ComputeRightBoundary());
            float const right = std::max(feet->ComputeLeftBoundary(), feet->ComputeRightBoundary());
            float const past = std::max({0.0f, floor->GetWorldMinimum().GetX() - left,
                                         right - floor->GetWorldMaximum().GetX()});
            m_Ride.farthest = std::max(m_Ride.farthest, past);
            ++m_Ride.riderFrames;
            if (dynamic_cast<BrCharacterStateFall*>(hero->GetStateMachine()->GetCurrentState()) != nullptr)
                ++m_Ride.downFrames;
            if (past <= kOffTheFloor)
                continue;
            ++m_Ride.pastFrames;
            Log("frame %d in %s: %s's feet %.0f past the cabin's floor, at x %.0f\n", frame, SceneName().c_str(),
                hero->GetType().ToUTF8().c_str(), past, hero->GetPosition().GetX());
            ADD_FAILURE() << hero->GetType().ToUTF8() << "'s feet " << past << " past the cabin's floor at frame "
                          << frame << ", state " << StateName(hero->GetStateMachine());
        }
    }
    static constexpr float kOffTheFloor = 2.0f; // world units a rider's feet may pass the floor's end
    struct Ride
    {
        int frames = 0;         // frames of the ride
        int riderFrames = 0;    // frames of a hero in play aboard
        int pastFrames = 0;     // of which with his feet past the floor
        int downFrames = 0;     // of which knocked down (flying or lying)
        float farthest = 0.0f;  // world units
    } m_Ride;

    // Enemies frozen in place (BrFrozenWatch): each episode fails the play.
    void WatchFrozen(int frame, double step = kStep)
    {
        for (std::string const& episode : m_Frozen.Frame(testworld::Enemies(*m_App), step))
            ADD_FAILURE() << "frozen episode at frame " << frame << " in " << SceneName() << ": " << episode;
    }

    // Where the enemies stand, as a player sees it: enemies drawn as one (BrStackWatch), enemies that jump
    // (BrJumpWatch), enemies off the walking band (BrBandWatch). A line each in the trace, and their counts
    // by kind in the report.
    void WatchPlaces(int frame, double step = kStep)
    {
        auto inView = [](BrEnemy const* enemy) { return enemy->IsOnScreen(); };
        std::vector<BrEnemy*> const enemies = testworld::Enemies(*m_App);
        m_Pits.Frame(*m_App, enemies);
        std::vector<std::string> lines = m_Stacks.Frame(enemies, step, inView);
        std::vector<BrGameAsset*> const layers = GroundLayers();
        auto layerStep = [&layers](BrEnemy* enemy) { return LayerStep(layers, *enemy); };
        for (std::string& jump : m_Jumps.Frame(enemies, step, layerStep, inView))
            lines.push_back(std::move(jump));
        float minY = 0.0f;
        float maxY = 0.0f;
        // One falling through a pit leaves the band by the pit's doing.
        auto onTheStreet = [this](BrEnemy const* enemy)
        { return enemy->IsOnScreen() && !m_Pits.Falls(enemy); };
        if (m_App->GetWalkableBand(minY, maxY))
            for (std::string& off : m_OffBand.Frame(enemies, step, minY, maxY, onTheStreet, &GroundY))
                lines.push_back(std::move(off));
        for (std::string const& line : lines)
            Log("frame %d in %s: %s\n", frame, SceneName().c_str(), line.c_str());
    }
    // The layers a figure may stand on: the scene's decorations drawn behind the figures and in front of the
    // scenery (deeper than kSceneryDepth), which passes behind the street at its own pace.
    static constexpr float kSceneryDepth = -2.0f;
    std::vector<BrGameAsset*> GroundLayers() const
    {
        std::vector<BrGameAsset*> layers;
        BrScene const* scene = m_App->GetScene();
        if (scene == nullptr)
            return layers;
        for (unsigned int i = 0; i < m_App->CountObjects(); ++i)
        {
            auto* object = dynamic_cast<BrGameAsset*>(m_App->ObjectAt(i));
            if (object != nullptr && scene->IsDecoration(object) && object->GetRender() &&
                object->GetDepth() < 0.0f && object->GetDepth() >= kSceneryDepth && object->GetMesh() != nullptr)
                layers.push_back(object);
        }
        return layers;
    }
    // How far the layer under the enemy's feet scrolled in the frame, among the layers whose picture holds his
    // ground point. He took the world's scroll in his own update: when he scrolls as one of those layers does
    // (or stands on none), his own step; else the nearest one's (a figure that does not scroll with the
    // street he stands on slides along it).
    static NoxVector3D LayerStep(std::vector<BrGameAsset*> const& layers, BrEnemy const& enemy)
    {
        float const x = enemy.GetPosition().GetX();
        float const y = enemy.GetPosition().GetY() - enemy.GetGroundOffset();
        BrGameAsset const* under = nullptr;
        for (BrGameAsset const* layer : layers)
        {
            NoxAxisAlignedBox const* box = layer->GetMesh()->GetBoundingBox();
            if (box == nullptr || x < box->GetWorldMinimum().GetX() || x > box->GetWorldMaximum().GetX() ||
                y < box->GetWorldMinimum().GetY() || y > box->GetWorldMaximum().GetY())
                continue;
            if (layer->GetHScrollingSpeedCoef() == enemy.GetHScrollingSpeedCoef() &&
                layer->GetVScrollingSpeedCoef() == enemy.GetVScrollingSpeedCoef())
                return enemy.GetLastScrollStep();
            if (under == nullptr || layer->GetDepth() > under->GetDepth())
                under = layer;
        }
        return under == nullptr ? enemy.GetLastScrollStep() : under->GetLastScrollStep();
    }
    // The summary line's counts of enemies' places.
    std::string PlacesSummary() const
    {
        return m_Stacks.Summary() + ", " + m_Jumps.Summary() + ", " + m_OffBand.Summary();
    }
    // The band limits the feet: the y of the enemy's ground polygon, not his place.
    static float GroundY(BrEnemy* enemy)
    {
        BrCollisionZone* ground = enemy->GetPerspectiveCollisionZone();
        return ground != nullptr && ground->GetPointCount() > 0 ? ground->GetCentroid().GetY()
                                                                : enemy->GetPosition().GetY();
    }

    // Every hero in play is drawn inside what the world camera shows.
    void CheckHeroesInView(int frame)
    {
        if (!Playing())
            return;
        for (unsigned int i = 0; i < m_App->GetPlayerCount(); ++i)
        {
            BrPlayer* hero = m_App->GetPlayer(i);
            // A hero who fell down a pit leaves the view by design until the pit brings him back.
            bool& falling = m_DownAPit[i];
            if (dynamic_cast<BrCharacterStateFreeFall*>(hero->GetStateMachine()->GetCurrentState()) !=
                nullptr)
                falling = true;
            std::string const out = hero->GetRender() ? OutOfView(*m_App, *hero) : std::string();
            if (falling && !out.empty())
                continue;
            falling = false;
            if (out.empty())
                continue;
            if (m_FramesOutOfView[i]++ == 0)
            {
                ADD_FAILURE() << hero->GetType().ToUTF8() << " out of the view at frame " << frame << " in "
                              << SceneName() << ": " << out << ", state "
                              << StateName(hero->GetStateMachine()).c_str();
                std::string const shot = "level-out-of-view-" + hero->GetType().ToUTF8();
                Shot(shot.c_str());
            }
        }
    }

    // What the frame shows: enemies met and knocked out, blockers opened.
    void Observe()
    {
        std::string const scene = SceneName();
        for (BrEnemy* enemy : testworld::Enemies(*m_App))
        {
            std::string const type = enemy->GetType().ToUTF8();
            int const id = enemy->GetID();
            bool const onScreen = std::fabs(enemy->GetPosition().GetX()) < 600.0f;
            if (InPlay(enemy) && onScreen && m_Met.insert(id).second)
            {
                m_MetByType[type] += 1;
                Log("met %s (%d) in %s\n", type.c_str(), id, scene.c_str());
                if (m_TypesMet.insert(type).second)
                {
                    std::string const shot = "level-met-" + type;
                    Shot(shot.c_str());
                }
            }
            // One knocked down a pit is out of the fight too, but the pit, not a hero, took his hit points:
            // no knock-out notice, no score. Only a pit's fall counts so, not a spawn's drop from the sky.
            auto* now = enemy->GetStateMachine()->GetCurrentState();
            // (A knock-out notice sent on the way down may name nobody, so it is not counted as scored.)
            bool const down =
                enemy->GetCurrentHitPoints() < 1 && dynamic_cast<BrCharacterStateKO*>(now) != nullptr;
            bool const pitKO = m_Pits.WentDown(id) && down;
            // The last hit points taken while he already falls knock one out with no notice, and no score.
            bool const otherKO = down && !pitKO && !enemy->HasSentKO();
            if ((enemy->HasSentKO() || pitKO || otherKO) && m_KnockedOut.insert(id).second)
            {
                m_KOByType[type] += 1;
                if (pitKO)
                    m_PitKOByType[type] += 1;
                else if (!otherKO)
                    m_PendingKOs.push_back({m_Frame, HeroesScore(), enemy->GetScoreValue(), type});
                Log("KO %s (%d) in %s%s\n", type.c_str(), id, scene.c_str(),
                    pitKO     ? " down a pit"
                    : otherKO ? " without a notice"
                              : "");
                if (m_KOByType[type] == 1)
                {
                    std::string const shot = "level-ko-" + type;
                    Shot(shot.c_str());
                }
            }
        }
        NoxGameAsset* root = m_App->GetWorldRoot();
        bool allRightBlockersOpen = true;
        for (unsigned int i = 0; root != nullptr && i < root->GetChildCount(); ++i)
            if (auto* blocker = dynamic_cast<BrScrollBlocker*>(root->GetChild(i)))
            {
                if (blocker->GetAllEnemiesDown() &&
                    m_Opened.insert(scene + "/" + std::to_string(blocker->GetID())).second)
                {
                    Log("blocker %d opened in %s\n", blocker->GetID(), scene.c_str());
                    std::string const shot = "level-blocker-" + scene + "-" + std::to_string(m_Opened.size());
                    Shot(shot.c_str());
                }
                if (blocker->GetType() == NoxUnicode("RightScrollBlocker") && !blocker->GetAllEnemiesDown())
                    allRightBlockersOpen = false;
            }
        bool standing = false;
        for (BrEnemy* enemy : testworld::Enemies(*m_App))
            standing = standing || InPlay(enemy);
        if (m_Level == 1 && scene == m_LevelScenes.back() && allRightBlockersOpen &&
            m_KOByType.count("Schuld") != 0 && m_KOByType.count("TFox") != 0 &&
            m_KOByType.count("Sheperd") != 0)
            m_Finished = !standing;
        // The story's last level is played through when its closing text shows (PlayThrough).
    }

    // The power-ups the heroes pick up (BrPickUpWatch): a line each in the trace, and their count by kind in
    // the report.
    void WatchPickUps(int frame)
    {
        for (std::string const& line : m_PickUps.Frame(*m_App, frame))
            Log("%s\n", line.c_str());
    }
    void ReportPickUps() const
    {
        for (auto const& kind : m_PickUps.ByKind())
            std::fprintf(stderr, " picked up %s: %d\n", kind.first.c_str(), kind.second);
    }

    // The set pieces the trace tells and pictures: an enemy brought in (a spawn, a backup, one brought back)
    // and where he appears against the view (one dropped from the sky appears high above it), a one-way riot
    // cop's charge across the view (and his turn to fight where something holds him in view), an enemy whom
    // a trigger sends running off, and the Archeology achievement reached (its pop-up pictured a second on).
    void WatchSetPieces(int frame)
    {
        std::string const scene = SceneName();
        for (BrEnemy* enemy : testworld::Enemies(*m_App))
        {
            auto* ai = enemy->GetAIStateMachine()->GetCurrentState();
            int const id = enemy->GetID();
            std::string const who = enemy->GetType().ToUTF8() + " " + std::to_string(id);
            int const x = static_cast<int>(enemy->GetPosition().GetX());
            char const* const view = OutOfView(*m_App, *enemy).empty() ? "in view" : "out of view";
            std::string const inScene = scene + "/" + std::to_string(id);
            if (!enemy->GetEnabled() && m_Appeared.count(inScene) == 0)
                m_Hidden.insert(inScene);
            else if (enemy->GetEnabled() && enemy->GetRender() && m_Hidden.count(inScene) != 0 &&
                     m_Appeared.insert(inScene).second)
                Log("frame %d: %s appears at x %d, y %d (%s)\n", frame, who.c_str(), x,
                    static_cast<int>(enemy->GetPosition().GetY()), AcrossTheView(*m_App, *enemy).c_str());
            if (enemy->GetEnabled() && enemy->GetAIMode() == 1 &&
                dynamic_cast<BrAIStateRiotCopCharge*>(ai) != nullptr && m_Charges.emplace(id, frame).second)
                Log("frame %d: %s charges across the view from x %d (%s)\n", frame, who.c_str(), x,
                    AcrossTheView(*m_App, *enemy).c_str());
            if (enemy->GetEnabled() && enemy->GetAIMode() == 0 && m_Charges.count(id) != 0 &&
                m_TurnedToFight.insert(id).second)
                Log("frame %d: %s, held back in view, stays to fight at x %d (%s)\n", frame, who.c_str(), x,
                    AcrossTheView(*m_App, *enemy).c_str());
            if (enemy->GetEnabled() && dynamic_cast<BrAIStateRunAway*>(ai) != nullptr &&
                m_RunsAway.emplace(id, frame).second)
                Log("frame %d: %s runs away from x %d (%s)\n", frame, who.c_str(), x, view);
            if (!enemy->GetEnabled() && (m_Charges.count(id) != 0 || m_RunsAway.count(id) != 0) &&
                m_TurnedToFight.count(id) == 0 && m_SetPiecesOver.insert(id).second)
                Log("frame %d: %s %s at x %d (%s)\n", frame, who.c_str(),
                    enemy->IsKo() ? "vanishes knocked out" : "leaves the game", x,
                    AcrossTheView(*m_App, *enemy).c_str());
        }
        // The frame before was drawn: the picture shows the charge a moment in.
        for (auto const& charge : m_Charges)
            if (frame == charge.second + 3)
                Shot("level-riotcop-charge");
        for (auto const& run : m_RunsAway)
            if (frame == run.second + 8)
                Shot("level-run-away");
        BrProfile* profile = m_App->GetCurrentProfile();
        BrAchievement* archeology =
            profile != nullptr ? profile->GetAchievement(ACHIEVEMENT_ARCHEOLOGY) : nullptr;
        int const reached = archeology != nullptr && archeology->IsAccomplished() ? 1 : 0;
        if (m_Archeology == 0 && reached == 1)
        {
            Log("frame %d: Archeology reached\n", frame);
            m_ArcheologyFrame = frame;
        }
        m_Archeology = reached;
        if (m_ArcheologyFrame >= 0 && frame == m_ArcheologyFrame + 10)
            Shot("level-archeology-popup");
    }
    std::map<int, int> m_Charges;  // by enemy: the frame a one-way charge began
    std::map<int, int> m_RunsAway; // by enemy: the frame he was sent running off
    std::set<int> m_SetPiecesOver;
    std::set<int> m_TurnedToFight;    // one-way riot cops held back in view, who stay to fight
    std::set<std::string> m_Hidden;   // by scene/enemy: hidden when first met, until brought in
    std::set<std::string> m_Appeared; // by scene/enemy: brought in
    int m_Archeology = -1; // reached (1) or not (0) at the last frame; -1 before the first
    int m_ArcheologyFrame = -1;

    // Enemies fighting together (BrPlayFightWatch), in the trace; a picture of the first backup's arrival.
    void WatchFights(int frame)
    {
        m_Fights.Observe(*m_App, frame, [this](std::string const& line) { Log("%s\n", line.c_str()); });
        if (m_Fights.LastArrival() >= 0 && frame == m_Fights.LastArrival() + 12 && !m_BackupShot)
        {
            m_BackupShot = true;
            Shot(("level-backup-" + SceneName()).c_str());
        }
    }
    BrPlayFightWatch m_Fights;
    bool m_BackupShot = false;

    // What the streets hold for enemies who fight together, where the play met it: Junior in need of
    // shielding with FratBoys fighting beside him for kShieldingDue frames is shielded; a backup called comes
    // in whole. Whether a ZEV lives to call, or a Yuppie to bring one back, depends on the fight: a sweep of
    // seeds counts the runs each happened in (scripts/play-seeds.sh).
    static constexpr int kShieldingDue = 50;
    void CheckMeetings()
    {
        for (BrPlayFightWatch::Meeting const& meeting : m_Fights.Meetings())
        {
            if (meeting.shieldingFrames >= kShieldingDue)
            {
                EXPECT_GE(meeting.protectEntries, 1) << meeting.what << ": no FratBoy shielded Junior in "
                                                     << meeting.shieldingFrames << " frames";
            }
            if (meeting.called)
            {
                EXPECT_EQ(meeting.arrived, meeting.enemies)
                    << meeting.what << ": the backup " << meeting.who << " called did not all come in";
            }
        }
    }

    // The same fight every run: the application seeds the play's random source from the clock, so the test
    // seeds it again before the menus, from PLAY_SEED in the environment or the test's own seed.
    static void SeedPlay()
    {
        char const* seed = std::getenv("PLAY_SEED");
        NoxRandom::Seed(seed != nullptr ? static_cast<uint32_t>(std::strtoul(seed, nullptr, 10)) : PLAY_SEED);
    }

    // The game closed and started again as a new program run would, with a save folder of its own.
    void RestartGame(char const* saveFolder)
    {
        m_App->Term();
        m_Initialised = false;
        m_App.reset();
        SDL_Quit();
        TestGLWindow::KeepServerConnection();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        setenv("XDG_DATA_HOME", (m_Home.Path() / saveFolder).c_str(), 1);
        NoxClock::SetManualTime(100.0);
        m_App = std::make_unique<BrApplication>();
        ASSERT_NO_THROW(m_App->Initialise(~0u, ~0u));
        m_Initialised = true;
    }

    // The seeded game through the menus into the first street, where the second player joins from the
    // drop-in screen; a bot for each.
    std::vector<BotHero> StartWithTwoHeroes()
    {
        SeedPlay();
        StartLevelThroughMenus();
        JoinSecondPlayerWithKeys();
        RunFrames(10);
        return {Bot(0), Bot(1)};
    }

    // The bot for a player (0 or 1) on his own keys, rough when the play is.
    BotHero Bot(unsigned int player) const
    {
        return BotHero(player, player == 0 ? kFirstKeys : kSecondKeys, kStep, m_Rough, Seed());
    }

    // The seed PLAY_SEED names, the test's own when unset.
    static uint32_t Seed()
    {
        long seed = PLAY_SEED;
        NumberSetting("PLAY_SEED", 0, 4294967295L, PLAY_SEED, seed);
        return static_cast<uint32_t>(seed);
    }

    // Frames of step seconds until done holds (false when it did not within that many), each frame the game
    // plays (not paused) watched as the play's own at its own length: the frames a pause or the drop-in
    // screen takes to come and go move the street too.
    bool RunWatched(std::function<bool()> const& done, int frames, double step, int frame)
    {
        for (int i = 0; i < frames && !done(); ++i)
        {
            RunFrames(1, step, false);
            // The menu's update, which pauses and resumes, comes before the world's.
            if (!m_App->GetPaused())
                WatchFrame(frame, step);
        }
        return done();
    }

    // A key held for two frames and let go, as Tap presses it, with those frames watched.
    void TapWatched(SDLKey key, int frame)
    {
        PushKey(SDL_KEYDOWN, key, 0);
        RunWatched([] { return false; }, 2, 1.0 / 60.0, frame);
        PushKey(SDL_KEYUP, key, 0);
        RunWatched([] { return false; }, 1, 1.0 / 60.0, frame);
    }

    // The second player joins through the drop-in screen with his keys, as JoinSecondPlayerWithKeys does.
    void DropInWatched(int frame)
    {
        TapWatched(SDLK_KP_ENTER, frame);
        EXPECT_TRUE(RunWatched([this] { return Shows<BrMainMenuStateDropInScreen>(); }, 300, 0.05, frame))
            << "the drop-in screen at frame " << frame;
        TapWatched(SDLK_KP_ENTER, frame);
        EXPECT_TRUE(RunWatched([this] { return Shows<BrMainMenuStateIdle>(); }, 300, 0.05, frame))
            << "back to play from the drop-in screen at frame " << frame;
    }

    // The scripts under way, each as "type:step", and whether the first hero has his controls: where in the
    // story a moment of the play falls.
    std::string RunningScripts() const
    {
        std::string running;
        m_App->ForEach<BrScriptTrigger const>(
            [&running](BrScriptTrigger const* script)
            {
                if (script->GetIsActive())
                    running += script->GetType().ToUTF8() + ":" + std::to_string(script->GetStep()) + " ";
            });
        BrPlayer const* first = m_App->GetPlayerCount() > 0 ? m_App->GetPlayer(0) : nullptr;
        return running + (first != nullptr && first->GetEnableControls() ? "controls on" : "controls off");
    }

    // The careless player's moves that need the whole game: a pause now and then, resumed a moment later,
    // and in a one-player story a second player who drops in part of the way through (survival and time
    // attack take no one in).
    void PlayRoughly(std::vector<BotHero>& bots, int frame)
    {
        BrProfile const* profile = m_App->GetCurrentProfile();
        if (bots.size() == 1 && profile != nullptr && profile->GetCanDropIn() && frame >= m_DropInFrame &&
            m_DropInFrame >= 0)
        {
            Log("frame %d: a second player drops in (%s)\n", frame, RunningScripts().c_str());
            bots[0].ReleaseAll();
            DropInWatched(frame);
            if (m_App->GetPlayerCount() == 2)
            {
                bots.push_back(Bot(1));
                ++m_DropIns;
            }
            m_DropInFrame = -1;
        }
        // A pause waits for the play: paused while a script holds a hero (a boss's recap, a scene's end),
        // the game may go on to the next scene as the pause box closes. Back in play, a scene's end may
        // still come at once, and the next scene loads before play shows again.
        for (unsigned int i = 0; i < m_App->GetPlayerCount(); ++i)
            if (!m_App->GetPlayer(i)->GetEnableControls())
                return;
        if (!bots[0].PauseDue())
            return;
        Log("frame %d: paused\n", frame);
        for (BotHero& bot : bots)
            bot.ReleaseAll();
        TapWatched(SDLK_ESCAPE, frame);
        EXPECT_TRUE(RunWatched([this] { return Shows<BrMainMenuStatePauseScreen>(); }, 60, 0.05, frame))
            << "the pause screen at frame " << frame;
        m_App->Draw();
        RunWatched([] { return false; }, 20, kStep, frame);
        TapWatched(SDLK_ESCAPE, frame);
        EXPECT_TRUE(RunWatched([this] { return Shows<BrMainMenuStateIdle>(); }, 600, 0.05, frame))
            << "back to play from the pause at frame " << frame;
        ++m_Pauses;
    }

    // The class of a machine's current state, so that a trace that parts says in which move.
    template <class Owner> static std::string StateName(NoxTStateMachine<Owner> const* machine)
    {
        if (machine == nullptr || machine->GetCurrentState() == nullptr)
            return "-";
        return typeid(*machine->GetCurrentState()).name();
    }

    // Two heroes played by the bots from the start of the first street; once the opening is over and an
    // enemy fights within reach of a hero, a line a frame of every hero's and enemy's place and hit points,
    // exactly, for that many frames. hits: the blows that took enemies' hit points within them.
    std::vector<std::string> TraceTwoHeroes(int frames, int& hits)
    {
        std::vector<std::string> trace;
        std::vector<BotHero> bots = StartWithTwoHeroes();
        EXPECT_EQ(m_App->GetPlayerCount(), 2u);
        hits = 0;
        std::map<int, int> hitPoints;
        bool tracing = false;
        char line[160];
        for (int frame = 0; frame < 3000 && static_cast<int>(trace.size()) < frames; ++frame)
        {
            // Between scenes and during a fade, nobody plays.
            if (!Playing())
            {
                for (BotHero& bot : bots)
                    bot.ReleaseAll();
                RunFrames(1, 0.05);
                if (tracing)
                    trace.push_back("-");
                continue;
            }
            std::string now = SceneName();
            for (BotHero& bot : bots)
                if (BrPlayer* hero = bot.Hero(*m_App))
                {
                    BrEnemy* target = NearestEnemy(hero);
                    tracing = tracing ||
                              (target != nullptr && target->GetIsAIActive() &&
                               std::fabs(target->ComputeRelativePerspectivePosition(hero).GetX()) < 300.0f);
                    bot.Think(*m_App, target, false);
                    bot.Count(*m_App);
                    NoxVector3D const at = hero->GetPosition();
                    std::snprintf(line, sizeof line, " | %s %a %a %d", hero->GetType().ToUTF8().c_str(),
                                  at.GetX(), at.GetY(), hero->GetCurrentHitPoints());
                    now += line + (" " + StateName(hero->GetStateMachine()));
                }
            for (BrEnemy* enemy : testworld::Enemies(*m_App))
            {
                NoxVector3D const at = enemy->GetPosition();
                std::snprintf(line, sizeof line, " | %s %d %a %a %d", enemy->GetType().ToUTF8().c_str(),
                              enemy->GetID(), at.GetX(), at.GetY(), enemy->GetCurrentHitPoints());
                now += line + (" " + StateName(enemy->GetStateMachine())) + " " +
                       StateName(enemy->GetAIStateMachine());
                auto const was = hitPoints.find(enemy->GetID());
                if (tracing && was != hitPoints.end() && enemy->GetCurrentHitPoints() < was->second)
                    ++hits;
                hitPoints[enemy->GetID()] = enemy->GetCurrentHitPoints();
            }
            if (tracing)
                trace.push_back(now);
            RunUndrawnFrame(kStep);
        }
        for (BotHero& bot : bots)
            bot.ReleaseAll();
        return trace;
    }

    // What the careless bots chose to do and did, on the error stream. The heroes carried out each of the
    // moves every rough run makes (a bot's schedule draws them until he has done them): one of them reached
    // the view's edge, the back row and the front row; and a hero who walked on along a row for a while
    // reached it. A bot who drops in late may find them done. Where the play gives no room for a move it is
    // told, not required (OwesMove).
    void CheckRoughPlay(std::vector<BotHero> const& bots)
    {
        std::fprintf(stderr, " rough play: %d pauses, %d drop-ins\n", m_Pauses, m_DropIns);
        char const* const rows[2] = {"back", "front"};
        int edgesReached = 0, edgeWalks = 0, rowsReached[2] = {0, 0}, rowWalks[2] = {0, 0};
        for (BotHero const& bot : bots)
        {
            BotHero::RoughTally const& rough = bot.Rough();
            std::string const name =
                bot.Hero(*m_App) != nullptr ? bot.Hero(*m_App)->GetType().ToUTF8() : std::string("?");
            std::fprintf(
                stderr,
                "  bot %s: %d walks into an edge (%d reached it), %d grabs tried, %d grabs, %d frames "
                "held, back row %d walks (%d reached it; %d frames walking on, %d on it), front row %d "
                "walks (%d reached it; %d frames walking on, %d on it)\n",
                name.c_str(), rough.edgeWalks, rough.edgesReached, rough.grabsTried, rough.grabs,
                rough.heldGrabFrames, rough.rowWalks[0], rough.rowsReached[0], rough.rowFramesWalkingOn[0],
                rough.rowFramesOnIt[0], rough.rowWalks[1], rough.rowsReached[1], rough.rowFramesWalkingOn[1],
                rough.rowFramesOnIt[1]);
            edgesReached += rough.edgesReached;
            edgeWalks += rough.edgeWalks;
            for (int row = 0; row < 2; ++row)
            {
                rowsReached[row] += rough.rowsReached[row];
                rowWalks[row] += rough.rowWalks[row];
                if (rough.rowFramesWalkingOn[row] >= kRowReachFrames)
                {
                    EXPECT_GE(rough.rowFramesOnIt[row], 1)
                        << name << " walked on along the " << rows[row] << " row for "
                        << rough.rowFramesWalkingOn[row] << " frames and never reached it";
                }
            }
        }
        auto const require = [](char const* move, int reached, int walks)
        {
            if (OwesMove(move))
                EXPECT_GE(reached, 1) << "no hero reached " << move << " in " << walks << " walks";
            else if (reached < 1)
                std::fprintf(stderr, " no hero reached %s in %d walks: not owed here\n", move, walks);
        };
        require("the view's edge", edgesReached, edgeWalks);
        require("the back row", rowsReached[0], rowWalks[0]);
        require("the front row", rowsReached[1], rowWalks[1]);
    }

    // The moves a rough run does not owe where it plays: the last level is one short fight under a held view,
    // with no free street for a row walk, and the bots never reached the view's edge there; in arena UR the
    // batches come in without a pause long enough to walk onto a row.
    static bool OwesMove(std::string const& move)
    {
        char const* arena = std::getenv("PLAY_ARENA");
        if (arena != nullptr && *arena != '\0')
            return std::string(arena) != "UR" || move == "the view's edge";
        return PlayLevel() != 7;
    }
    // Frames of walking on along a row within which a hero reaches it from anywhere on the street, props
    // walked round.
    static constexpr int kRowReachFrames = 60;

    // Enemies' blows that landed on a hero while a script held his controls, every hero's together.
    static int HeldBlows(std::vector<BotHero> const& bots)
    {
        int blows = 0;
        for (BotHero const& bot : bots)
            blows += bot.Tally().HeldBlows();
        return blows;
    }

    // What a hero lost and to what, and the blows that landed on him while a script held him.
    static void LogTally(BotTally const& tally)
    {
        auto const count = [](std::map<std::string, int> const& counts, std::string const& key)
        {
            auto const found = counts.find(key);
            return found != counts.end() ? found->second : 0;
        };
        std::fprintf(stderr, "   blows begun: %d forward, %d back hits\n", tally.m_ForwardBlows,
                     tally.m_BackHits);
        for (std::string const& striker : tally.Strikers())
            std::fprintf(stderr, "   by %s: %d hit points, %d lives\n", striker.c_str(),
                         count(tally.m_HitPointsLost, striker), count(tally.m_LivesLost, striker));
        for (auto const& held : tally.m_HeldBlows)
            std::fprintf(stderr, "   held by a script, struck by %s: %d blows\n", held.first.c_str(),
                         held.second);
    }

    // Plays the level with these heroes and checks what a person must meet on the way.
    void PlayAndCheck(std::vector<BotHero>& bots)
    {
        Log("play starts at %.6f s of the test clock\n", NoxClock::GetSeconds());
        auto const start = std::chrono::steady_clock::now();
        int const frames = PlayThrough(bots, 10 * 60 * 20);
        double const seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::fprintf(stderr,
                     "played %d frames (%.0f s of game) in %.0f s, %d blows on held heroes, %d frozen "
                     "episodes, %s, %d items picked up\n",
                     frames, frames * kStep, seconds, HeldBlows(bots), m_Frozen.Episodes(),
                     PlacesSummary().c_str(), m_PickUps.Count());
        ReportPickUps();
        if (m_Ride.frames > 0)
            std::fprintf(stderr,
                         " the lift's ride: %d frames, riders past its floor %d of %d frames (knocked down %d), "
                         "farthest %.1f\n",
                         m_Ride.frames, m_Ride.pastFrames, m_Ride.riderFrames, m_Ride.downFrames, m_Ride.farthest);
        for (BotHero const& bot : bots)
        {
            BrPlayer* hero = bot.Hero(*m_App);
            std::fprintf(stderr, " %s: score %d, lives handed back %d\n",
                         hero != nullptr ? hero->GetType().ToUTF8().c_str() : "?",
                         hero ? hero->GetScore() : 0, bot.Tally().m_LivesGiven);
            LogTally(bot.Tally());
        }
        EXPECT_EQ(HeldBlows(bots), 0) << "enemies' blows landed on heroes a script held";
        if (m_Rough)
            CheckRoughPlay(bots);
        for (char const* type : ROSTER)
            std::fprintf(stderr, " %s: met %d, KO %d (down a pit %d)\n", type, m_MetByType[type],
                         m_KOByType[type], m_PitKOByType[type]);
        m_Fights.Report();
        CheckMeetings();
        for (auto const& out : m_FramesOutOfView)
            EXPECT_EQ(out.second, 0) << "frames with hero " << out.first << " out of the view";

        // The level list carried the heroes from the first scene to the last.
        EXPECT_EQ(m_Scenes, m_LevelScenes);
        if (m_Level == 1)
        {
            EXPECT_EQ(m_Scenes, (std::vector<std::string>{"L1S1", "L1S2", "L1S3"}));
            for (char const* type : ROSTER)
            {
                EXPECT_TRUE(m_TypesMet.count(type)) << type << " met";
                EXPECT_GE(m_KOByType[type], 1) << type << " knocked out";
            }
            // Every blocker that waits for enemies opened (the last street's end stays shut).
            EXPECT_GE(m_Opened.size(), 4u);
        }
        EXPECT_TRUE(m_Finished) << "the last scene of level " << m_Level << " cleared";
        SettleKOs(0, true);
        for (auto const& dealt : m_KOByEnemiesByType)
            std::fprintf(stderr, " %s: %d knocked out by an enemy's blow\n", dealt.first.c_str(),
                         dealt.second);
        EXPECT_GE(HeroesScore(), m_KOScore) << "every knock-out scored";
        Shot("level-end");
    }

    unsigned int m_Level = 1;               // the level played, counted from 1
    std::vector<std::string> m_LevelScenes; // its scenes, in order
    std::vector<std::string> m_Scenes;
    int m_SceneFrame = 0;     // the frame the current scene began in
    bool m_DoorShot = false;  // the console room's open door pictured
    int m_DoorOpenFrame = -1; // the frame its script opened it in
    std::map<int, std::string> m_States;
    std::map<int, int> m_ScriptSteps; // each script's step last logged, -1 while it is not under way
    std::set<int> m_Met;
    std::set<std::string> m_TypesMet;
    std::map<std::string, int> m_MetByType;
    std::set<int> m_KnockedOut;
    std::map<std::string, int> m_KOByType;
    std::map<std::string, int> m_PitKOByType;
    // A knock-out scores when its notice reaches a hero; an enemy's blow (a riot cop's charge) may take the
    // last hit points instead, and then the notice goes to that enemy. A knock-out after which the heroes'
    // score did not rise by its value within a few frames (beyond what the knock-outs scored about the same
    // time took) is counted as dealt by an enemy.
    struct PendingKO
    {
        int frame;
        int scoreBefore;
        int value;
        std::string type;
    };
    std::vector<PendingKO> m_PendingKOs;
    int m_Frame = 0;        // the frame PlayThrough is at
    bool m_Talking = false; // the HUD's dialog showed in the last frame
    int m_Dialogs = 0;      // dialogs seen opening
    int m_Asked = 0;        // frames Doze's question has waited for its answer
    static constexpr int kLookAtQuestion = 6;
    std::map<std::string, int> m_KOByEnemiesByType;

    int HeroesScore() const
    {
        int score = 0;
        for (unsigned int i = 0; i < m_App->GetPlayerCount(); ++i)
            score += m_App->GetPlayer(i)->GetScore();
        return score;
    }

    // Frames within which a knock-out's notice reaches the hero and scores.
    static constexpr int kKOSettleFrames = 5;
    std::vector<std::pair<int, int>> m_KOCredits; // the frame and value of each knock-out taken for scored
    void SettleKOs(int frame, bool all)
    {
        for (auto it = m_PendingKOs.begin(); it != m_PendingKOs.end();)
        {
            if (!all && frame - it->frame < kKOSettleFrames)
            {
                ++it;
                continue;
            }
            // The score's rise since, less what the knock-outs taken for scored about the same time may have
            // added to it: an enemy's knock-out dealt by another enemy beside one a hero scored is not taken
            // for scored. (Two scored in a row may leave one of them counted as dealt by an enemy.)
            int rise = HeroesScore() - it->scoreBefore;
            for (auto const& credit : m_KOCredits)
                if (credit.first >= it->frame - kKOSettleFrames)
                    rise -= credit.second;
            if (HeroesScore() > it->scoreBefore && rise >= it->value)
            {
                m_KOScore += it->value;
                m_KOCredits.push_back({it->frame, it->value});
            }
            else
            {
                m_KOByEnemiesByType[it->type] += 1;
                Log("KO %s dealt by an enemy\n", it->type.c_str());
            }
            it = m_PendingKOs.erase(it);
        }
    }
    std::set<std::string> m_Opened;
    std::map<unsigned int, int> m_FramesOutOfView; // by player index
    std::map<unsigned int, bool> m_DownAPit;       // by player index: fell and not back in view yet
    int m_KOScore = 0;                             // the knocked-out enemies' values, before multipliers
    bool m_Finished = false;
    bool m_QuestionShot = false;
    BrFrozenWatch m_Frozen;
    BrStackWatch m_Stacks;
    BrPitWatch m_Pits;
    BrJumpWatch m_Jumps;
    BrBandWatch m_OffBand;
    BrPickUpWatch m_PickUps;
    bool m_Rough = PlayRough(); // the bots play roughly (PLAY_ROUGH=1, or the rough tests)
    int m_DropInFrame = DropInFrame();
    int m_Pauses = 0;
    int m_DropIns = 0;
    // The standstill watch: what moved last, and for how long nothing has.
    std::string m_StillScene;
    std::vector<std::pair<NoxVector3D, NoxVector3D>> m_StillGround; // by player: the lowest and highest place
    std::set<std::string> m_StillStepsMet;                          // "script id:step"
    std::map<int, int> m_StillHitPoints;
    std::string m_StillSteps;
    double m_StillFor = 0.0;
    bool m_InPlay = false;                            // within the play's frames (PlayThrough, the arena)
    std::vector<std::string> m_PendingShots;          // pictures waiting for the play's next drawn frame
    std::vector<std::string> m_EndingSounds;          // the sounds that end by themselves
    std::map<std::string, double> m_SoundsHeardSince; // while the heroes are held: since when each has played
};
