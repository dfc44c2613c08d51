#include "BrAchievementBool.h"
#include "BrAchievementType.h"
#include "BrButton.h"
#include "BrControlMap.h"
#include "BrDialogLineRecorder.h"
#include "BrDoze.h"
#include "BrDozeDesc.h"
#include "BrHudFade.h"
#include "BrLevelScriptKinds.h"
#include "BrLocKit.h"
#include "BrScriptTestGame.h"
#include "BrScriptTrigger0101Doze.h"
#include "BrScriptTrigger0101End.h"
#include "NoxButton.h"
#include "NoxJoypad.h"
#include "NoxLabel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace
{
using Keys = std::vector<BrAction>;
using MentorScene = BrScriptRecorder<BrScriptTrigger0101Doze>;

// The first street with Doze somewhere in it and an enemy still standing; the HUD's dialog runs with the
// script and notes each line as "line <panel> <speaker> <key>" (each key's text is the key itself).
class BrMentorStreet
{
public:
    BrMentorStreet()
    {
        testfiles::WriteText(game.app.data.File("Characters.xml"),
                             "<Characters>" + BrStateTestWorld::Entry("Razad", 3, 4, 2) +
                                 BrStateTestWorld::Entry("Dozi", 3, 4, 2) +
                                 BrStateTestWorld::Entry("Doze", 1, 1, 2) +
                                 BrStateTestWorld::Entry("Grunt", 1, 1, 2) + "</Characters>");
        std::string entries;
        for (char const* key : {"LOC01017", "LOC01018", "LOC01019", "LOC01020", "LOC01021", "LOC01022",
                                "LOC01023", "LOC01024", "LOC01025", "LOC01307", "LOC01501", "LOC01502"})
            entries += std::string("<Entry><ID>") + key + "</ID><Text>" + key + "</Text></Entry>";
        testfiles::WriteText(game.app.data.File("En.xml"), "<LocKit>" + entries + "</LocKit>");
        kit.reset(new BrLocKit(game.app.GetFileManager()));
        kit->SetCurrentLanguage(LANGUAGE_ENGLISH);
        game.app.SetLocKit(kit.get());
        game.app.GetHud()->Init();
        game.app.MakeTriggerFactory();
        BrLevelScriptKinds::RegisterSceneKinds(*game.app.GetScene());
    }
    ~BrMentorStreet() { game.app.SetLocKit(nullptr); }

    void Start(BrGameMode mode, unsigned int heroCount = 1, bool withDoze = true)
    {
        profile = game.UseProfile(mode);
        for (unsigned int i = 0; i < heroCount; ++i)
        {
            heroes.push_back(game.AddHero(i == 0 ? "Razad" : "Dozi", NoxVector3D(-300.0f, -200.0f, 0.0f)));
            game.GiveControls(heroes.back());
        }
        if (withDoze)
        {
            BrDozeDesc desc;
            desc.m_Mouse = false;
            desc.m_Type = "Doze";
            desc.m_Position = NoxVector3D(-350.0f, -110.0f, 0.0f);
            doze = game.app.GetGameAssetManager()->CreateGameAsset<BrDoze, BrDozeDesc>(&desc);
            game.app.AddWorldChild(doze);
        }
        grunt = game.AddEnemy(NoxVector3D(200.0f, -200.0f, 0.0f));
        script = game.AddScript<BrScriptTrigger0101Doze, BrScriptTrigger0101DozeDesc>();
        script->Triggered(heroes[0]);
    }

    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
            lines.Frame(script);
    }
    int RunUntil(std::string const& what, int maxFrames = 600)
    {
        return lines.RunUntil(script, what, maxFrames);
    }
    bool RunUntilAsked(int maxFrames = 600)
    {
        for (int i = 0; i < maxFrames && !script->IsAsking(); ++i)
            lines.Frame(script);
        return script->IsAsking();
    }
    // The hero's held actions from now on: those, and no other.
    void Hold(BrPlayer* hero, std::vector<BrAction> const& held)
    {
        for (int a = 0; a < BR_ACTION_COUNT; ++a)
            hero->SetControlMapValue(static_cast<BrAction>(a), 0.0f);
        for (BrAction action : held)
            hero->SetControlMapValue(action, 1.0f);
    }
    // Frames for as long as the question stands before the keys count.
    void Stand() { Frames(static_cast<int>(std::ceil(BrAnswerPanel::KEYS_WAIT / BrScriptTestGame::STEP))); }
    // Doze walks into the left half of the view and the enemy falls: the meeting may begin.
    void ClearTheStreet()
    {
        doze->SetPosition(NoxVector3D(0.0f, -50.0f, 0.0f));
        grunt->SetCurrentHitPoints(0);
    }

    BrScriptTestGame game;
    std::unique_ptr<BrLocKit> kit;
    BrProfile* profile = nullptr;
    std::vector<BrPlayer*> heroes;
    BrDoze* doze = nullptr;
    BrEnemy* grunt = nullptr;
    MentorScene* script = nullptr;
    BrDialogLineRecorder lines{game};
};

class BrMentorSceneScriptTest : public ::testing::Test, public BrMentorStreet
{
};

TEST_F(BrMentorSceneScriptTest, DozeWaitsAheadUntilHeIsInViewAndTheStreetIsClear)
{
    Start(GAME_MODE_STORY);
    Frames(1);
    EXPECT_EQ(doze->GetPosition().GetX(), 6500.0f) << "placed ahead of the heroes";
    EXPECT_EQ(doze->GetPosition().GetY(), -50.0f);
    Frames(10);
    EXPECT_EQ(game.FrameOf("controls off 0"), -1);
    doze->SetPosition(NoxVector3D(0.0f, -50.0f, 0.0f));
    Frames(10);
    EXPECT_EQ(game.FrameOf("controls off 0"), -1) << "an enemy still stands";
    grunt->SetCurrentHitPoints(0);
    Frames(1);
    EXPECT_EQ(game.FrameOf("controls off 0"), 22) << game.Timeline();
    EXPECT_EQ(game.FrameOf("line 1 Razad LOC01017"), 22);
}

// One player hears Doze's lines for one, two players the lines for two; the first line is the hero's.
TEST(BrMentorSceneLinesTest, DozeSpeaksToTheHeroesInPlay)
{
    struct Row
    {
        unsigned int heroes;
        char const* lines[3];
    };
    Row const rows[] = {{1, {"LOC01018", "LOC01019", "LOC01020"}}, {2, {"LOC01021", "LOC01022", "LOC01023"}}};
    for (Row const& row : rows)
    {
        BrMentorStreet street;
        street.Start(GAME_MODE_STORY, row.heroes);
        street.Frames(1);
        street.ClearTheStreet();
        int last = street.RunUntil("line 1 Razad LOC01017");
        ASSERT_GE(last, 0) << street.game.Timeline();
        for (char const* key : row.lines)
        {
            int const frame = street.RunUntil(std::string("line 2 Doze ") + key);
            EXPECT_GT(frame, last) << key << street.game.Timeline();
            last = frame;
        }
        ASSERT_TRUE(street.RunUntilAsked()) << street.game.Timeline();
        EXPECT_TRUE(street.game.app.GetForceToRenderCursor());
        EXPECT_EQ(street.game.FrameOf("controls on 0"), -1) << "no controls while the question is asked";
    }
}

TEST_F(BrMentorSceneScriptTest, YesGivesTheControlsBackAndPlacesTheSceneEndAhead)
{
    Start(GAME_MODE_STORY);
    // The first street's walking band, which the scene's end reaches across.
    game.app.GetScene()->SetMinYPos(-330.0f);
    game.app.GetScene()->SetMaxYPos(-50.0f);
    Frames(1);
    ClearTheStreet();
    ASSERT_TRUE(RunUntilAsked()) << game.Timeline();
    script->GetYesButton()->CursorPressedAndReleased(nullptr);
    EXPECT_EQ(script->GetPlayerChoice(), BrScriptTrigger0101Doze::ANSWER_YES);
    EXPECT_FALSE(script->GetYesButton()->GetRender()) << "the question goes with the click";
    EXPECT_FALSE(script->GetNoButton()->GetEnabled());
    Frames(1);
    EXPECT_FALSE(game.app.GetForceToRenderCursor());
    int const line = RunUntil("line 1 Doze LOC01024");
    ASSERT_GE(line, 0) << game.Timeline();
    int const on = RunUntil("controls on 0");
    EXPECT_GT(on, line);
    Frames(1);
    auto* end = dynamic_cast<BrScriptTrigger0101End*>(script->GetEndTrigger());
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(end->GetPosition().GetX(), 6730.0f);
    // Across the whole band: a hero on its back or front row reaches it too.
    EXPECT_EQ(end->GetPosition().GetY(), -190.0f);
    EXPECT_EQ(end->GetScale().GetY(), 140.0f);
    EXPECT_FALSE(end->GetRender());
    // Where the editor shows it.
    BrScriptTrigger::ScriptedExit shown;
    ASSERT_TRUE(script->FindScriptedExit(shown));
    EXPECT_STREQ(shown.m_Type, "0101End");
    EXPECT_EQ(shown.m_Position.GetX(), end->GetPosition().GetX());
    EXPECT_EQ(game.FrameOf("sound Jingle_Mauvaise_Fin.wav"), -1);
}

// The question is answered without the mouse as well: once it has stood, the active hero's left marks Yes,
// his right No, and a press of his jump, hit or use with no direction held gives the mark. A key held as the
// keys start to count counts only once let go (the others count at once); a confirm with no mark, a confirm
// held while the mark comes, a confirm while a direction is held (a player walking on and hitting) and the
// other hero's keys answer nothing.
TEST(BrMentorSceneKeysTest, TheActiveHerosKeysMarkAndGiveTheAnswer)
{
    struct
    {
        char const* name;
        std::vector<Keys> frames; // the first hero's held actions, frame by frame
        Keys second;              // the second hero's, held throughout
        int choice;
    } const cases[] = {
        {"left then jump", {{}, {ACTION_LEFT}, {}, {ACTION_JUMP}}, {}, BrScriptTrigger0101Doze::ANSWER_YES},
        {"right then hit", {{}, {ACTION_RIGHT}, {}, {ACTION_HIT}}, {}, BrScriptTrigger0101Doze::ANSWER_NO},
        {"left, right, use", {{}, {ACTION_LEFT}, {ACTION_RIGHT}, {ACTION_USE}}, {},
         BrScriptTrigger0101Doze::ANSWER_NO},
        {"a confirm with no mark", {{}, {ACTION_USE}, {}}, {}, BrScriptTrigger0101Doze::NO_ANSWER},
        {"keys held from the fight", {{ACTION_LEFT, ACTION_USE}, {ACTION_LEFT, ACTION_USE}}, {},
         BrScriptTrigger0101Doze::NO_ANSWER},
        {"the other hero's keys", {{}, {}, {}}, {ACTION_LEFT, ACTION_JUMP},
         BrScriptTrigger0101Doze::NO_ANSWER},
        {"right held on, let go a moment, hit with right down again",
         {{ACTION_RIGHT}, {}, {ACTION_RIGHT}, {ACTION_RIGHT, ACTION_HIT}}, {}, BrScriptTrigger0101Doze::NO_ANSWER},
        {"right held on, then hit", {{ACTION_RIGHT}, {ACTION_RIGHT, ACTION_HIT}, {ACTION_RIGHT}}, {},
         BrScriptTrigger0101Doze::NO_ANSWER},
        {"left, then jump with left still down", {{}, {ACTION_LEFT}, {ACTION_LEFT, ACTION_JUMP}}, {},
         BrScriptTrigger0101Doze::NO_ANSWER},
        {"a jump held while the mark comes", {{}, {ACTION_JUMP}, {ACTION_JUMP, ACTION_LEFT}, {ACTION_JUMP}}, {},
         BrScriptTrigger0101Doze::NO_ANSWER},
        {"hit held from the fight, a fresh left and jump",
         {{ACTION_HIT}, {ACTION_HIT, ACTION_LEFT}, {ACTION_HIT}, {ACTION_HIT, ACTION_JUMP}}, {},
         BrScriptTrigger0101Doze::ANSWER_YES},
    };
    for (auto const& c : cases)
    {
        BrMentorStreet street;
        street.Start(GAME_MODE_STORY, c.second.empty() ? 1 : 2);
        street.Frames(1);
        street.ClearTheStreet();
        ASSERT_TRUE(street.RunUntilAsked()) << c.name << street.game.Timeline();
        for (BrAction action : c.second)
            street.heroes[1]->SetControlMapValue(action, 1.0f);
        // The first frame's keys are down as the question stands.
        street.Hold(street.heroes[0], c.frames.front());
        street.Stand();
        ASSERT_TRUE(street.script->IsAsking()) << c.name;
        for (Keys const& held : c.frames)
        {
            street.Hold(street.heroes[0], held);
            street.Frames(1);
        }
        EXPECT_EQ(street.script->GetPlayerChoice(), c.choice) << c.name;
        EXPECT_EQ(street.script->IsAsking(), c.choice == BrScriptTrigger0101Doze::NO_ANSWER) << c.name;
    }
}

// A player walking on in short taps and punching as the question comes: his right tapped, then hit four
// times, again and again, a frame down and a frame up. Nothing he presses counts until the question has stood
// a second, and the answers and their keys show dim until then; then his right marks No and his next hit
// gives it.
TEST_F(BrMentorSceneScriptTest, NothingCountsUntilTheQuestionHasStoodASecond)
{
    Start(GAME_MODE_STORY);
    Frames(1);
    ClearTheStreet();
    ASSERT_TRUE(RunUntilAsked()) << game.Timeline();
    BrAnswerPanel const& panel = script->GetPanel();
    // How the answers and their keys show: dim while the keys do not count.
    auto opacities = [&panel]
    {
        std::string seen;
        for (NoxLabel const* label : {panel.GetYes()->GetLabel(), panel.GetNo()->GetLabel(), panel.GetKeys()})
            seen += label != nullptr ? std::to_string(label->GetFontColor().GetAlpha()).substr(0, 4) + " "
                                     : "none ";
        for (NoxButton* answer : {panel.GetYes(), panel.GetNo()})
            seen += std::to_string(BrHudFade::GetOpacity(static_cast<BrButton*>(answer)->GetBackground()))
                        .substr(0, 4) +
                    " ";
        return seen;
    };
    EXPECT_EQ(opacities(), "0.35 0.35 0.35 0.35 0.35 ") << "as the question comes";
    int frames = 0; // since the question came
    auto tap = [&](BrAction action)
    {
        for (Keys const& held : {Keys{action}, Keys{}})
        {
            Hold(heroes[0], held);
            Frames(1);
            ++frames;
        }
    };
    // Between two taps as the question comes.
    Frames(1);
    ++frames;
    for (BrAction action : {ACTION_RIGHT, ACTION_HIT, ACTION_HIT, ACTION_HIT, ACTION_HIT})
        tap(action);
    ASSERT_GT(frames * BrScriptTestGame::STEP, BrAnswerPanel::KEYS_WAIT)
        << "the last hit comes after the wait";
    EXPECT_EQ(opacities(), "1.00 1.00 1.00 1.00 1.00 ") << "once the keys count";
    EXPECT_TRUE(script->IsAsking()) << "answered " << script->GetPlayerChoice() << " before it had stood";
    EXPECT_EQ(script->GetPanel().GetMark(), -1);
    tap(ACTION_RIGHT);
    EXPECT_EQ(script->GetPanel().GetMark(), 0);
    EXPECT_TRUE(script->IsAsking());
    tap(ACTION_HIT);
    EXPECT_EQ(script->GetPlayerChoice(), BrScriptTrigger0101Doze::ANSWER_NO);
}

TEST_F(BrMentorSceneScriptTest, NoEndsTheGameOnceConfirmedWithoutControls)
{
    Start(GAME_MODE_STORY);
    Frames(1);
    ClearTheStreet();
    ASSERT_TRUE(RunUntilAsked()) << game.Timeline();
    script->GetNoButton()->CursorPressedAndReleased(nullptr);
    Frames(2);
    EXPECT_GE(game.FrameOf("silence"), 0) << game.Timeline();
    EXPECT_EQ(game.FrameOf("sound Jingle_Mauvaise_Fin.wav"), game.FrameOf("silence"));
    auto* notToBe = dynamic_cast<BrAchievementBool*>(profile->GetAchievement(ACHIEVEMENT_NOT_TO_BE));
    ASSERT_NE(notToBe, nullptr);
    EXPECT_TRUE(notToBe->IsAccomplished());
    ASSERT_GE(RunUntil("line 1 Doze LOC01025"), 0) << game.Timeline();
    int const step = script->GetStep();
    Frames(40);
    EXPECT_EQ(script->GetStep(), step) << "the last words wait for confirm";
    // Meanwhile they stay on screen, with the key that goes on named.
    BrHudDialog* box = game.app.GetHud()->GetHudDialog();
    EXPECT_TRUE(box->GetRender());
    EXPECT_EQ(box->GetTypedText(0).ToUTF8(), "LOC01025");
    heroes[0]->SetControlMapValue(ACTION_USE, 1.0f);
    Frames(1);
    EXPECT_GT(script->GetStep(), step);
    EXPECT_FALSE(box->IsKeptShown());
    Frames(10);
    EXPECT_EQ(script->GetEndTrigger(), nullptr);
    EXPECT_EQ(game.FrameOf("controls on 0"), -1);
}

// Time attack leaves the meeting out, and so does a street without its mentor: the scene's end stands
// after the third frame and the players keep their controls.
TEST(BrMentorSceneSkipTest, TheEndIsPlacedAtOnceWithoutAMeeting)
{
    struct Row
    {
        BrGameMode mode;
        bool withDoze;
    };
    Row const rows[] = {{GAME_MODE_TIME_ATTACK, true}, {GAME_MODE_STORY, false}};
    for (Row const& row : rows)
    {
        BrMentorStreet street;
        street.Start(row.mode, 1, row.withDoze);
        street.Frames(2);
        EXPECT_EQ(street.script->GetEndTrigger(), nullptr);
        street.Frames(1);
        EXPECT_NE(street.script->GetEndTrigger(), nullptr) << row.mode << " Doze " << row.withDoze;
        street.Frames(20);
        EXPECT_EQ(street.game.FrameOf("controls off 0"), -1);
        EXPECT_EQ(street.game.FrameOf("line 1 Razad LOC01017"), -1);
    }
}
} // namespace

// On a pad, the question counts the hero's stick as held past half-way, as every press does: its drift
// marks nothing; pushed on, it marks the answer on its side, which the pad's jump (A) gives.
TEST_F(BrMentorSceneScriptTest, APadsStickMarksAnAnswerOnlyPastHalfWay)
{
    Start(GAME_MODE_STORY);
    BrControlMap* map = profile->GetControlMap(0);
    map->SetInputDevice(DEVICE_JOYPAD1);
    for (int a = 0; a < BR_ACTION_COUNT; ++a)
    {
        auto const action = static_cast<BrAction>(a);
        BrControlMapInfo const binding = BrControlMap::DefaultBinding(DEVICE_JOYPAD1, 0, action);
        map->SetControlMapInfo(action, binding.m_EventType, binding.m_CustomData, binding.m_ValidValue);
    }
    Frames(1);
    ClearTheStreet();
    ASSERT_TRUE(RunUntilAsked()) << game.Timeline();
    Stand();
    NoxJoypad* pad = game.app.joypad1;
    pad->SetAxisValue(NOX_JOYPAD_LEFT_X, -0.3f);
    Frames(3);
    EXPECT_EQ(script->GetPanel().GetMark(), -1) << "the stick's drift marked an answer";
    pad->SetAxisValue(NOX_JOYPAD_LEFT_X, -0.6f);
    Frames(1);
    EXPECT_EQ(script->GetPanel().GetMark(), 1) << "the stick past half-way to the left";
    pad->SetAxisValue(NOX_JOYPAD_LEFT_X, 0.0f);
    Frames(1);
    pad->SetButtonState(NOX_JOYPAD_A, true);
    Frames(1);
    EXPECT_EQ(script->GetPlayerChoice(), BrScriptTrigger0101Doze::ANSWER_YES);
}
