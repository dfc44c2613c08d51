/*
 * Checks a player's HUD panel: the gauges and labels of the bound hero, the stack of enemy life
 * bars, the multiplier signs, the life pains and the stamina word. A test changes a hero, an enemy
 * or the profile, then calls HudStep or RunHud, since the panel copies most values in its update;
 * binding, slot taking and Reset show at once. Pausing works differently: callbacks the panels
 * register with the application take them out of the HUD tree and put them back, through lists
 * with few places. Several tests count those places to prove who holds them.
 */
#include "BrHudPlayer.h"
#include "BrGameTexts.h"
#include "BrHudTestApplication.h"
#include "BrLocKit.h"
#include "BrProfile.h"
#include "NoxFileManager.h"
#include "NoxLabel.h"
#include "TestFiles.h"
#include "TestPaths.h"
#include "TestTempDir.h"

#include <gtest/gtest.h>

namespace
{
class BrHudPlayerPanel : public ::testing::Test
{
protected:
    // The application must be complete here, as the panel belongs to its HUD; that is why app is
    // declared before panel.
    BrHudPlayerPanel() : panel(app.GetHud()->GetHudPlayer(0)) {}

    // Gives a reference into the panel, so a later read through it shows the slot as it then is.
    BrHudPlayer::EnemyLifeBarSlot const& Slot(unsigned int i) const { return panel->GetEnemySlot(i); }

    // Slots in use, in slot order.
    std::vector<unsigned int> Occupied() const
    {
        std::vector<unsigned int> used;
        for (unsigned int i = 0; i < BrHudPlayer::ENEMY_SLOT_COUNT; ++i)
            if (Slot(i).m_Enemy.IsSet())
                used.push_back(i);
        return used;
    }

    BrHudTestApplication app;
    BrHudPlayer* panel;
};
} // namespace

TEST_F(BrHudPlayerPanel, ShowsTheBoundHerosLifeStaminaScoreAndLives)
{
    EXPECT_FALSE(panel->GetRender()); // no player yet
    BrPlayer* hero = app.Hero("Razad");
    EXPECT_EQ(panel->GetPlayer(), hero);
    EXPECT_TRUE(panel->GetRender());
    EXPECT_TRUE(panel->GetLifeBar()->GetRender());
    EXPECT_EQ(panel->GetLivesLabel()->GetText(), "x0"); // the creation text until the first update
    EXPECT_EQ(panel->GetScoreLabel()->GetText(), "00000");

    hero->SetCurrentHitPoints(10); // of 40
    hero->SetCurrentStamina(5);    // of 10
    hero->SetCurrentLifeCount(2);
    hero->AddToScore(1500);
    app.HudStep();
    EXPECT_FLOAT_EQ(BrHudGauge::GetFraction(panel->GetLifeBar()), 0.25f);
    EXPECT_FLOAT_EQ(BrHudGauge::GetFraction(panel->GetStaminaBar()), 0.5f);
    // The update writes the plain number, without the leading zeros of the creation text.
    EXPECT_EQ(panel->GetScoreLabel()->GetText(), "1500");
    EXPECT_EQ(panel->GetLivesLabel()->GetText(), "X2");

    // This way of deleting unbinds the panel at once, so no update is needed before the checks.
    app.DeletePlayer(hero);
    EXPECT_EQ(panel->GetPlayer(), nullptr);
    EXPECT_FALSE(panel->GetRender());
}

TEST_F(BrHudPlayerPanel, APlayerDeletedWithoutUnbindingHidesThePanel)
{
    BrPlayer* hero = app.Hero("Zerido");
    // Here nobody tells the panel; its own update must notice that the hero is gone and hide it.
    app.Delete(hero);
    app.HudStep();
    EXPECT_EQ(panel->GetPlayer(), nullptr);
    EXPECT_FALSE(panel->GetRender());
}

TEST_F(BrHudPlayerPanel, HeroAndEnemyFramesFollowTheTypeTexts)
{
    EXPECT_STREQ(BrHudPlayer::HeroFrameAnimation("Dozi"), "HUD_BarreVie_Dozi");
    // An unknown hero type falls back to Zerido's frame, while an unknown enemy type gives null
    // and so gets no bar.
    EXPECT_STREQ(BrHudPlayer::HeroFrameAnimation("Someone"), "HUD_BarreVie_Zerido");
    EXPECT_STREQ(BrHudPlayer::EnemyFrameAnimation("FratBoy3"), "HUD_BarreVie_Fratboy");
    EXPECT_STREQ(BrHudPlayer::EnemyFrameAnimation("AgentSecu"), "HUD_BarreVie_Agent");
    EXPECT_EQ(BrHudPlayer::EnemyFrameAnimation("Helico"), nullptr);
    EXPECT_EQ(BrHudPlayer::EnemyFrameAnimation("yuppie"), nullptr); // case counts
}

TEST_F(BrHudPlayerPanel, EnemyBarsTakeTheHighestFreeSlotAndStackInSlotOrder)
{
    app.Hero("Razad");
    BrCharacter* first = app.Foe("Yuppie", 15); // of 30
    // Free slots are searched from the top, so the first enemy takes 9, the next 8, then 7. The
    // slot is taken now, but its sprites are placed in the next update.
    panel->ShowEnemyLife(first);
    app.HudStep();
    EXPECT_EQ(Occupied(), std::vector<unsigned int>{9});
    EXPECT_TRUE(Slot(9).m_pBackground->GetRender());
    EXPECT_EQ(Slot(9).m_pBackground->GetPosition().GetY(), -130.0f); // first stack place
    EXPECT_EQ(Slot(9).m_pBar->GetPosition().GetX(), -140.0f);
    // The bar lies 20 below its background: -130 - 20 = -150.
    EXPECT_EQ(Slot(9).m_pBar->GetPosition().GetY(), -150.0f);
    EXPECT_FLOAT_EQ(BrHudGauge::GetFraction(Slot(9).m_pBar), 0.5f);
    EXPECT_FALSE(Slot(0).m_pBackground->GetRender());

    BrCharacter* second = app.Foe("RiotCop");
    BrCharacter* third = app.Foe("ZEV");
    panel->ShowEnemyLife(second); // slot 8
    panel->ShowEnemyLife(third);  // slot 7
    app.HudStep();
    EXPECT_EQ(Occupied(), (std::vector<unsigned int>{7, 8, 9}));
    // The place in the stack counts the used slots from the lowest up, 105 units apart: slot 7 at
    // -130, slot 8 at -235, slot 9 at -340. The newest enemy thus stands first and the older ones
    // move down.
    EXPECT_EQ(Slot(7).m_pBackground->GetPosition().GetY(), -130.0f);
    EXPECT_EQ(Slot(8).m_pBackground->GetPosition().GetY(), -235.0f);
    EXPECT_EQ(Slot(9).m_pBackground->GetPosition().GetY(), -340.0f);

    // The middle bar goes (its enemy was deleted): the last one moves up by 105.
    app.Delete(second);
    app.HudStep();
    // The enemy in slot 9 keeps its slot and just changes its place; slot numbers do not close up
    // when one falls free.
    EXPECT_EQ(Occupied(), (std::vector<unsigned int>{7, 9}));
    EXPECT_FALSE(Slot(8).m_pBackground->GetRender());
    EXPECT_EQ(Slot(9).m_pBackground->GetPosition().GetY(), -235.0f);
}

TEST_F(BrHudPlayerPanel, AnEnemyBarStaysTwoAndAHalfSecondsAfterTheLastHit)
{
    app.Hero("Razad");
    BrCharacter* foe = app.Foe("ZEV");
    panel->ShowEnemyLife(foe);
    app.RunHud(2.0f);
    panel->ShowEnemyLife(foe); // hit again: same slot, time restarts
    EXPECT_EQ(Occupied(), std::vector<unsigned int>{9});
    // The full time is set again, not added to the half second that was left.
    EXPECT_FLOAT_EQ(Slot(9).m_fTime, 2.5f);
    app.RunHud(2.3f);
    // 2.3 s after the second hit 0.2 s remain; without the restart the bar would have gone 0.5 s
    // after it. The next 0.3 s use up the rest.
    EXPECT_EQ(Occupied(), std::vector<unsigned int>{9});
    app.RunHud(0.3f);
    EXPECT_TRUE(Occupied().empty());
    EXPECT_FALSE(Slot(9).m_pBackground->GetRender());
}

TEST_F(BrHudPlayerPanel, AnEleventhEnemyAndEnemiesWithoutAFrameGetNoBar)
{
    app.Hero("Razad");
    // A type without a frame and a null enemy are both passed over before a slot is taken.
    panel->ShowEnemyLife(app.Foe("Helico"));
    panel->ShowEnemyLife(nullptr);
    EXPECT_TRUE(Occupied().empty());
    for (int i = 0; i < 10; ++i)
        panel->ShowEnemyLife(app.Foe("Yuppie"));
    BrCharacter* eleventh = app.Foe("Yuppie");
    panel->ShowEnemyLife(eleventh);
    // Ten different enemies fill slots 9 down to 0. The eleventh is dropped and does not push out
    // an older one.
    EXPECT_EQ(Occupied().size(), 10u);
    for (unsigned int i = 0; i < BrHudPlayer::ENEMY_SLOT_COUNT; ++i)
        EXPECT_NE(Slot(i).m_Enemy.Get(), eleventh);
    app.HudStep();
    // Slot 0 holds the tenth enemy and stands first; the first enemy, in slot 9, is last at -130 -
    // 945 = -1075.
    EXPECT_EQ(Slot(0).m_pBackground->GetPosition().GetY(), -130.0f);
    EXPECT_EQ(Slot(9).m_pBackground->GetPosition().GetY(), -130.0f - 9 * 105.0f);
}

TEST_F(BrHudPlayerPanel, ResetFreesTheSlotsAndHidesTheSign)
{
    BrPlayer* hero = app.Hero("Razad");
    app.GetCurrentProfile()->SetGameMode(GAME_MODE_STORY);
    panel->ShowEnemyLife(app.Foe("ZEV"));
    hero->SetScoreMultiplier(2);
    app.HudStep();
    // The multiplier is back at 1 but the sign is still shown, so Reset has something to take
    // away.
    hero->SetScoreMultiplier(1);
    ASSERT_NE(panel->GetShownCombo(), nullptr);
    panel->Reset();
    EXPECT_EQ(panel->GetShownCombo(), nullptr);
    EXPECT_FALSE(panel->GetComboSign(0)->GetRender());
    // A sign that is not shown has no parent: it leaves the panel's children as well as being
    // hidden.
    EXPECT_EQ(panel->GetComboSign(0)->GetParent(), nullptr);
    EXPECT_TRUE(Occupied().empty());
    EXPECT_TRUE(Slot(9).m_pBackground->GetRender()); // hidden at the next update
    app.HudStep();
    EXPECT_FALSE(Slot(9).m_pBackground->GetRender());
    // Reset clears what the panel shows for a while and keeps its hero.
    EXPECT_EQ(panel->GetPlayer(), hero);
}

TEST_F(BrHudPlayerPanel, TheMultiplierSignFollowsTheGameModeAndStaysAfterTheMultiplierDrops)
{
    struct Case
    {
        BrGameMode mode;
        int multiplier;
        bool combo;        // the combo sign, else the time-bonus sign
        unsigned int sign; // its index
    };
    // The sign's index is the multiplier less two: 2 gives 0, 3 gives 1 and 4 gives 2. Time attack
    // uses its own set of signs.
    Case const cases[] = {
        {GAME_MODE_STORY, 3, true, 1},
        {GAME_MODE_SURVIVAL, 4, true, 2},
        {GAME_MODE_TIME_ATTACK, 3, false, 1},
        {GAME_MODE_TIME_ATTACK, 2, false, 0},
    };
    for (Case const& c : cases)
    {
        // A fresh application for each row, so that no sign of the row before is still running.
        BrHudTestApplication local;
        BrHudPlayer* p = local.GetHud()->GetHudPlayer(0);
        BrPlayer* hero = local.Hero("Dozi");
        local.GetCurrentProfile()->SetGameMode(c.mode);
        hero->SetScoreMultiplier(c.multiplier);
        local.HudStep();
        BrGameAsset* sign = c.combo ? p->GetComboSign(c.sign) : p->GetTimeBonusSign(c.sign);
        EXPECT_EQ(c.combo ? p->GetShownCombo() : p->GetShownTimeBonus(), sign) << c.mode << " " << c.multiplier;
        EXPECT_TRUE(sign->GetRender());
        EXPECT_EQ(sign->GetParent(), p);
        // The sign of the other set must stay away, so a mode shows one kind at a time.
        EXPECT_EQ(c.combo ? p->GetShownTimeBonus() : p->GetShownCombo(), nullptr);

        hero->SetScoreMultiplier(1);
        // The sign outlives the multiplier by its own time: still there after 2.3 s, gone after
        // 2.6 s.
        local.RunHud(2.3f);
        EXPECT_TRUE(sign->GetRender()) << c.mode;
        local.RunHud(0.3f);
        EXPECT_FALSE(sign->GetRender()) << c.mode;
        EXPECT_EQ(sign->GetParent(), nullptr);
    }
}

TEST_F(BrHudPlayerPanel, ARisingMultiplierSwapsTheSigns)
{
    BrPlayer* hero = app.Hero("Razad");
    app.GetCurrentProfile()->SetGameMode(GAME_MODE_STORY);
    hero->SetScoreMultiplier(2);
    app.HudStep();
    hero->SetScoreMultiplier(3);
    app.HudStep();
    // The new sign replaces the old one in the same update, without waiting for the old one's time
    // to run out.
    EXPECT_EQ(panel->GetShownCombo(), panel->GetComboSign(1));
    EXPECT_FALSE(panel->GetComboSign(0)->GetRender());
    EXPECT_EQ(panel->GetComboSign(0)->GetParent(), nullptr);
}

TEST_F(BrHudPlayerPanel, TheComboSignStandsOverTheHeroOnTheHudScale)
{
    BrPlayer* hero = app.Hero("Razad", NoxVector3D(200.0f, -100.0f, 0.0f));
    app.GetCurrentProfile()->SetGameMode(GAME_MODE_STORY);
    hero->SetScoreMultiplier(2);
    app.Step(0.0f); // the hero's world transform
    app.HudStep();
    // The world's 1280 units across fill the HUD's 1920: a hero at x 200 stands at HUD x 300.
    NoxVector3D const sign = panel->GetShownCombo()->GetPosition() + panel->GetPosition();
    // The scale is 1920 / 1280 = 1.5, so the hero at (200, -100) is at (300, -150) on the HUD, and
    // the sign stands 32 right of and 200 above that. The panel's position was added because the
    // sign's is relative to its parent.
    EXPECT_FLOAT_EQ(sign.GetX(), 300.0f + 32.0f);
    EXPECT_FLOAT_EQ(sign.GetY(), -150.0f + 200.0f);
}

// While play is paused both panels are out of the HUD tree, neither updated nor drawn; resuming puts them
// back as the last children, in the order they were made, and they show the hero as he is again.
TEST_F(BrHudPlayerPanel, PauseTakesThePanelsOutOfTheTreeAndResumePutsThemLast)
{
    BrPlayer* hero = app.Hero("Razad");
    NoxGameAsset* root = app.GetHUDRoot();
    BrHudPlayer* second = app.GetHud()->GetHudPlayer(1);
    app.HudStep();
    // The panels must not be last yet, or the check after the resume could not tell moving to the
    // end from staying in place.
    ASSERT_NE(root->GetChild(root->GetChildCount() - 1), second) << "the panels are not last before a pause";
    unsigned int const children = root->GetChildCount();

    app.SetPaused(true);
    for (BrHudPlayer* each : {panel, second})
    {
        EXPECT_EQ(each->GetParent(), nullptr);
        // The panel remembers the parent it was taken from, which is where the resume puts it
        // back.
        EXPECT_EQ(each->GetDetachedParent(), root);
    }
    // The clock is out with them.
    EXPECT_EQ(root->GetChildCount(), children - 3);
    EXPECT_EQ(app.GetHud()->GetTimeLabel()->GetParent(), nullptr);
    hero->SetCurrentHitPoints(10); // of 40
    app.RunHud(1.0f);
    EXPECT_FLOAT_EQ(BrHudGauge::GetFraction(panel->GetLifeBar()), 1.0f)
        << "not updated while out of the tree";

    app.SetPaused(false);
    // The same three children return at the end, in the order first panel, second panel, clock.
    EXPECT_EQ(root->GetChildCount(), children);
    EXPECT_EQ(root->GetChild(children - 3), panel);
    EXPECT_EQ(root->GetChild(children - 2), second);
    EXPECT_EQ(root->GetChild(children - 1), app.GetHud()->GetTimeLabel());
    // Forgotten once back, so that a remembered parent always means a panel that is out of the
    // tree.
    EXPECT_EQ(panel->GetDetachedParent(), nullptr);
    EXPECT_TRUE(panel->GetRender());
    app.HudStep();
    // The life set during the pause, 10 of 40, appears with the first update after it.
    EXPECT_FLOAT_EQ(BrHudGauge::GetFraction(panel->GetLifeBar()), 0.25f);

    // A second pause and resume go the same way.
    app.SetPaused(true);
    EXPECT_EQ(panel->GetParent(), nullptr);
    app.SetPaused(false);
    EXPECT_EQ(panel->GetParent(), root);
}

namespace
{
// Counts calls for both lists, so each test sets it to zero before it relies on the number.
int g_OtherCalls = 0;
void CountCall(void*, void*)
{
    ++g_OtherCalls;
}
} // namespace

// A panel that goes takes its callbacks with it: the lists have its places free again, and a pause after it
// is gone calls nothing of it (the other panel still leaves and comes back).
TEST_F(BrHudPlayerPanel, ADeletedPanelTakesItsCallbacksBack)
{
    NoxGameAsset* root = app.GetHUDRoot();
    BrHudPlayer* second = app.GetHud()->GetHudPlayer(1);
    // The addresses of these bytes serve to tell four registrations of one function apart; their
    // contents are not used.
    char data[4] = {};
    // Two panels and the clock hold three places of the four in each list.
    EXPECT_TRUE(app.AddPauseCallback(CountCall, &data[0]));
    // Three places are held and the line above takes the fourth, so this one is refused. The
    // resume list is filled the same way.
    EXPECT_FALSE(app.AddPauseCallback(CountCall, &data[1]));
    EXPECT_TRUE(app.AddResumeCallback(CountCall, &data[0]));
    EXPECT_FALSE(app.AddResumeCallback(CountCall, &data[1]));

    app.Delete(second);
    EXPECT_TRUE(app.AddPauseCallback(CountCall, &data[1]));
    EXPECT_TRUE(app.AddResumeCallback(CountCall, &data[1]));
    // Refused again: deleting the panel freed exactly one place in each list, which the two lines
    // above have taken.
    EXPECT_FALSE(app.AddPauseCallback(CountCall, &data[2]));

    g_OtherCalls = 0;
    app.SetPaused(true);
    EXPECT_EQ(panel->GetParent(), nullptr);
    app.SetPaused(false);
    EXPECT_EQ(panel->GetParent(), root);
    // Two registrations called by the pause and two by the resume.
    EXPECT_EQ(g_OtherCalls, 4);
    // ALL_DATA removes both registrations of the function at once, whatever data they were made
    // with.
    EXPECT_TRUE(app.RemovePauseCallback(CountCall, CCallbacksList::ALL_DATA));
    EXPECT_TRUE(app.RemoveResumeCallback(CountCall, CCallbacksList::ALL_DATA));

    // Deleted while paused, out of the tree: the resume calls nothing of it either.
    app.SetPaused(true);
    // The panel has no parent at this point, so its removal from the lists must not depend on its
    // being in the tree.
    app.Delete(panel);
    EXPECT_TRUE(app.AddResumeCallback(CountCall, &data[0]));
    EXPECT_TRUE(app.AddResumeCallback(CountCall, &data[1]));
    EXPECT_TRUE(app.AddResumeCallback(CountCall, &data[2]));
    // With both panels gone the clock holds one place, so three more fit and a fourth does not.
    EXPECT_FALSE(app.AddResumeCallback(CountCall, &data[3]));
    unsigned int const children = root->GetChildCount();
    app.SetPaused(false);
    EXPECT_EQ(root->GetChildCount(), children + 1) << "the clock alone comes back";
    EXPECT_TRUE(app.RemoveResumeCallback(CountCall, CCallbacksList::ALL_DATA));
}

// With the lists full a panel made next has no place: it stays in the tree during a pause.
TEST_F(BrHudPlayerPanel, APanelWithoutAPlaceInTheListsStaysDuringAPause)
{
    NoxGameAsset* root = app.GetHUDRoot();
    char data[1] = {};
    // One registration is enough to fill each list: two panels, the clock and this one make four.
    for (char& each : data)
    {
        EXPECT_TRUE(app.AddPauseCallback(CountCall, &each));
        EXPECT_TRUE(app.AddResumeCallback(CountCall, &each));
    }
    BrHudPlayerDesc desc;
    // The panel asks for its places while it is being made, so the lists have to be full before
    // this line.
    auto* late = app.GetGameAssetManager()->CreateGameAsset<BrHudPlayer, BrHudPlayerDesc>(&desc);
    root->AddChild(late);
    app.SetPaused(true);
    // Without its callback nothing takes this panel out, while the first one leaves as usual.
    EXPECT_EQ(late->GetParent(), root);
    EXPECT_EQ(panel->GetParent(), nullptr);
    app.SetPaused(false);
    EXPECT_TRUE(app.RemovePauseCallback(CountCall, CCallbacksList::ALL_DATA));
    EXPECT_TRUE(app.RemoveResumeCallback(CountCall, CCallbacksList::ALL_DATA));
}

TEST_F(BrHudPlayerPanel, FinishedLifePainsAreRemovedWhileOthersStay)
{
    app.Hero("Razad");
    BrHudLifePainDesc desc;
    std::vector<BrHudLifePain*> pains;
    for (int i = 0; i < 3; ++i)
    {
        pains.push_back(app.GetGameAssetManager()->CreateGameAsset<BrHudLifePain, BrHudLifePainDesc>(&desc));
        panel->AddLifePain(pains.back());
    }
    app.RunHud(0.5f);
    // Made half a second after the others: when they are 1.1 s old and finished, this one is 0.6 s
    // old and must still be there. Another half second finishes it too.
    BrHudLifePain* late = app.GetGameAssetManager()->CreateGameAsset<BrHudLifePain, BrHudLifePainDesc>(&desc);
    panel->AddLifePain(late);
    // Three neighbours end in one update, so a walk that skipped the entry after a removed one
    // would leave one behind.
    app.RunHud(0.6f); // the first three finish together; the walk removes all of them
    app.HudStep();
    EXPECT_EQ(panel->GetLifePainCount(), 1u);
    EXPECT_EQ(late->GetParent(), panel);
    app.RunHud(0.5f);
    EXPECT_EQ(panel->GetLifePainCount(), 0u);
}

TEST(BrHudPlayerGauges, MissingGaugeSpritesDrawNothingAndNeverFail)
{
    // False leaves the gauge sprites out, so the gauges have neither a material nor vertices.
    BrHudTestApplication app(false);
    BrHudPlayer* panel = app.GetHud()->GetHudPlayer(0);
    EXPECT_EQ(panel->GetLifeBar()->GetMesh()->GetMaterial(), nullptr);
    EXPECT_EQ(panel->GetLifeBar()->GetMesh()->GetVertexCount(), 0u);
    app.Hero("Razad");
    panel->ShowEnemyLife(app.Foe("ZEV"));
    app.RunHud(1.0f);
    // -1 marks a gauge with no shape to measure, which sets it apart from an empty one at 0. The
    // updates before it must also get by without the sprites.
    EXPECT_EQ(BrHudGauge::GetFraction(panel->GetLifeBar()), -1.0f);
}

// The word beside the stamina bar is the game's language's, and follows it when it changes between games.
TEST(BrHudPlayerStaminaWord, ReadsInTheGamesLanguage)
{
    struct App : BrHudTestApplication
    {
        // The kit is a member of the base application that the test reaches by deriving from it.
        void UseKit(BrLocKit* kit) { m_pLocKit = kit; }
    } app;
    NoxFileManager files;
    // The kit reads its language files through this file manager, so the data folder must be known
    // before a language is chosen.
    files.AddMediaPath(NoxUnicode((testpaths::DataDir() + "/").c_str()));
    BrLocKit kit(&files);
    app.UseKit(&kit);
    BrHudPlayer* panel = app.GetHud()->GetHudPlayer(0);
    app.Hero("Razad");
    struct
    {
        BrLanguage language;
        char const* word;
    } const rows[] = {{LANGUAGE_ENGLISH, "STAMINA"},
                      {LANGUAGE_FRENCH, "ENDURANCE"},
                      {LANGUAGE_GERMAN, "AUSDAUER"},
                      {LANGUAGE_SPANISH, "AGUANTE"},
                      {LANGUAGE_ITALIAN, "RESISTENZA"}};
    for (auto const& row : rows)
    {
        kit.SetCurrentLanguage(row.language);
        // Changing the language does not touch the label; the panel's next update fetches the word
        // again.
        app.HudStep();
        ASSERT_NE(panel->GetStaminaLabel(), nullptr);
        EXPECT_EQ(panel->GetStaminaLabel()->GetText().ToUTF8(), row.word) << BrLocKit::GetLanguageFileName(row.language);
        EXPECT_TRUE(panel->GetStaminaLabel()->GetRender());
    }
    // The kit is declared after the application and so destroyed first; the application must let
    // go of it before that.
    app.UseKit(nullptr);
}

// A stamina word longer than the panel's line (the data check refuses it) shows cut to that line.
TEST(BrHudPlayerStaminaWord, AWordPastThePanelsLineIsCutToIt)
{
    struct App : BrHudTestApplication
    {
        void UseKit(BrLocKit* kit) { m_pLocKit = kit; }
    } app;
    TestTempDir dir;
    // A language file with a single entry, the stamina word, made of 1 << 20 = 1,048,576 letters,
    // far more than a line holds.
    testfiles::WriteText(dir.File("En.xml"), "<LocKit><Entry><ID>LOC01561</ID><Text>" +
                                                 std::string(1 << 20, 'S') + "</Text></Entry></LocKit>");
    NoxFileManager files;
    files.AddMediaPath(NoxUnicode((dir.Path().string() + "/").c_str()));
    BrLocKit kit(&files);
    kit.SetCurrentLanguage(LANGUAGE_ENGLISH);
    app.UseKit(&kit);
    BrHudPlayer* panel = app.GetHud()->GetHudPlayer(0);
    app.Hero("Razad");
    app.HudStep();
    ASSERT_NE(panel->GetStaminaLabel(), nullptr);
    // Exactly the longest line allowed: the word is cut there, neither dropped nor shown whole.
    EXPECT_EQ(panel->GetStaminaLabel()->GetText().ToUTF8(), std::string(BrGameTexts::MAX_HUD_LINE, 'S'));
    // As above, the kit goes before the application does.
    app.UseKit(nullptr);
}
