/*
 * Tests the application's bookkeeping of players and profiles. Players enter through AddPlayer and
 * are then followed through the player list, the world root, the HUD panels and the record of
 * living heroes, which have to agree after a death, a revival or a deletion. The profile tests
 * work on the five slots that LoadProfiles provides and compare the slots in memory with the
 * profiles file. Most tests share a fixture with a new application for each test; the deletion of
 * profiles is also run over a table of slots.
 */
#include "BrApplication.h"

#include "BrHud.h"
#include "BrPlayer.h"
#include "BrProfile.h"
#include "BrProfilesFile.h"
#include "BrTestApplication.h"
#include "NoxArrayException.h"
#include "NoxXMLElement.h"
#include "NoxXMLFile.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
class BrApplicationPlayers : public ::testing::Test
{
protected:
    // Takes the last place in the list as the new player, which holds while there is room: with
    // two players already in, AddPlayer adds none and this would return the second one again.
    BrPlayer* Add(char const* hero, int lives)
    {
        app.AddPlayer(hero);
        BrPlayer* player = app.GetPlayer(app.GetPlayerCount() - 1);
        player->SetCurrentLifeCount(lives);
        return player;
    }

    BrTestApplication app;
};
} // namespace

TEST_F(BrApplicationPlayers, AtMostTwoPlayersEnterTheWorldWithTheirPanels)
{
    app.GetHud()->Init();
    app.AddPlayer("Razad");
    app.AddPlayer("Dozi");
    // Two players are the limit, so this third one is dropped without an exception.
    app.AddPlayer("Zerido");
    ASSERT_EQ(app.GetPlayerCount(), 2u);
    BrPlayer* p1 = app.GetPlayer(0);
    BrPlayer* p2 = app.GetPlayer(1);
    EXPECT_EQ(p1->GetType(), "Razad");
    EXPECT_EQ(p1->GetPlayerIndex(), 0u);
    EXPECT_EQ(p2->GetPlayerIndex(), 1u);
    // The first player starts with a scrolling coefficient of 0 and the second with 1.
    EXPECT_EQ(p1->GetHScrollingSpeedCoef(), 0.0f);
    EXPECT_EQ(p2->GetHScrollingSpeedCoef(), 1.0f);
    EXPECT_EQ(p1->GetScale().GetX(), 0.75f);
    EXPECT_EQ(p1->GetParent(), app.GetWorldRoot());
    EXPECT_EQ(app.GetHud()->GetHudPlayer(0)->GetPlayer(), p1);
    EXPECT_EQ(app.GetHud()->GetHudPlayer(1)->GetPlayer(), p2);
    EXPECT_EQ(app.GetOtherPlayer(p1), p2);
    EXPECT_EQ(app.GetOtherPlayer(p2), p1);
    EXPECT_THROW(app.GetPlayer(2), NoxArrayException);
}

TEST_F(BrApplicationPlayers, DeletingPlayersEmptiesListPanelsAndWorld)
{
    app.GetHud()->Init();
    BrPlayer* p1 = Add("Razad", 1);
    Add("Dozi", 1);
    p1->SetWeaponID(12345);
    app.DeletePlayer(p1);
    ASSERT_EQ(app.GetPlayerCount(), 1u);
    EXPECT_EQ(app.GetPlayer(0)->GetType(), "Dozi");
    // The list closes up, so Dozi moves from index 1 to 0, but panel 0 is emptied rather than
    // handed to Dozi.
    EXPECT_EQ(app.GetHud()->GetHudPlayer(0)->GetPlayer(), nullptr);
    EXPECT_EQ(app.GetWorldRoot()->GetChildCount(), 1u);
    app.DeleteAllPlayers();
    EXPECT_EQ(app.GetPlayerCount(), 0u);
    EXPECT_EQ(app.GetHud()->GetHudPlayer(1)->GetPlayer(), nullptr);
    EXPECT_EQ(app.GetWorldRoot()->GetChildCount(), 0u);
    // With no players left the call throws instead of returning null.
    EXPECT_THROW(app.GetOtherPlayer(nullptr), NoxArrayException);
}

TEST_F(BrApplicationPlayers, ActivatingPutsPlayersBackOnTheirFeet)
{
    BrPlayer* p1 = Add("Razad", 0);
    BrPlayer* p2 = Add("Zerido", 2);
    p1->ShowStars(5.0f);
    p1->SetWeaponID(7);
    p2->SetHScrollingSpeedCoef(0.0f);

    // Deactivating takes the players out of the world but keeps them in the application, so p1 and
    // p2 stay usable; the weapon ID 7 is reset to 0.
    app.ActivatePlayers(false);
    EXPECT_EQ(app.GetWorldRoot()->GetChildCount(), 0u);
    EXPECT_FALSE(p1->GetIsActive());
    EXPECT_EQ(p1->GetWeaponID(), 0);

    app.ActivatePlayers(true);
    EXPECT_EQ(p1->GetParent(), app.GetWorldRoot());
    EXPECT_FALSE(p1->IsKo());
    // A player without lives comes back with one, while p2 keeps its 2.
    EXPECT_EQ(p1->GetCurrentLifeCount(), 1);
    EXPECT_EQ(p1->GetStarShowTime(), 0.0f);
    EXPECT_EQ(p2->GetCurrentLifeCount(), 2);
    EXPECT_EQ(p2->GetHScrollingSpeedCoef(), 1.0f);
    EXPECT_TRUE(p1->GetIsActive());
    EXPECT_TRUE(p2->GetIsActive());
    // Activating again leaves the world as it is.
    app.ActivatePlayers(true);
    EXPECT_EQ(app.GetWorldRoot()->GetChildCount(), 2u);
}

TEST_F(BrApplicationPlayers, RecordOfLivingPlayers)
{
    struct Case
    {
        std::vector<std::pair<char const*, int>> players; // hero, lives
        int active;                                         // index, -1 none
        int passive;
        uint32_t bits;
    };
    // The first player with lives is the active one and a second with lives the passive one. Razad
    // with 0 and Dozi with 2 thus give Dozi as active and nobody as passive. When nobody has lives
    // left, the players are recorded as if they had, in list order and with their bits.
    Case const cases[] = {
        {{}, -1, -1, 0},
        {{{"Razad", 2}, {"Dozi", 1}}, 0, 1, CCharsInfos::HERO_RAZAD | CCharsInfos::HERO_DOZI},
        {{{"Razad", 0}, {"Dozi", 2}}, 1, -1, CCharsInfos::HERO_DOZI},
        {{{"Razad", 2}, {"Dozi", 0}}, 0, -1, CCharsInfos::HERO_RAZAD},
        {{{"Razad", 0}, {"Dozi", 0}}, 0, 1, CCharsInfos::HERO_RAZAD | CCharsInfos::HERO_DOZI},
        {{{"Zerido", 0}}, 0, -1, CCharsInfos::HERO_ZERIDO},
    };
    for (Case const& c : cases)
    {
        // Each row gets its own application, since the rows need different players and no more
        // than two fit in one.
        BrTestApplication local;
        std::vector<BrPlayer*> made;
        for (auto const& p : c.players)
        {
            local.AddPlayer(p.first);
            made.push_back(local.GetPlayer(local.GetPlayerCount() - 1));
            made.back()->SetCurrentLifeCount(p.second);
        }
        local.UpdateCharsInfos();
        CCharsInfos const& record = local.GetCharsInfos();
        // The pointer difference is the row's index and names the failing row in the message.
        EXPECT_EQ(record.m_ActivePlayer, c.active < 0 ? nullptr : made[c.active]) << &c - cases;
        EXPECT_EQ(record.m_PassivePlayer, c.passive < 0 ? nullptr : made[c.passive]) << &c - cases;
        EXPECT_EQ(record.m_HeroBits, c.bits) << &c - cases;
    }
}

TEST_F(BrApplicationPlayers, RecordFollowsDeathsAndRevivalsAndForgetsHeroesThatLeft)
{
    BrPlayer* p1 = Add("Razad", 1);
    BrPlayer* p2 = Add("Dozi", 1);
    // The record is already up to date here without a call to UpdateCharsInfos.
    EXPECT_EQ(app.GetCharsInfos().m_PassivePlayer, p2);
    p1->SetCurrentLifeCount(0); // the player's death reaches the application through the global event
    EXPECT_EQ(app.GetCharsInfos().m_ActivePlayer, p2);
    EXPECT_EQ(app.GetCharsInfos().m_PassivePlayer, nullptr);
    EXPECT_EQ(app.GetCharsInfos().m_HeroBits, CCharsInfos::HERO_DOZI);
    // The order in the list decides, not who was active last: revived, Razad takes the active
    // place back from Dozi.
    p1->SetCurrentLifeCount(3);
    EXPECT_EQ(app.GetCharsInfos().m_ActivePlayer, p1);
    EXPECT_EQ(app.GetCharsInfos().m_PassivePlayer, p2);
    app.DeletePlayer(p2);
    EXPECT_EQ(app.GetCharsInfos().m_HeroBits, CCharsInfos::HERO_RAZAD);
}

TEST_F(BrApplicationPlayers, PlayerTypes)
{
    EXPECT_FALSE(app.ArePlayerTypes("Zerido", "", false));
    Add("Zerido", 1);
    EXPECT_TRUE(app.ArePlayerTypes("Zerido", "", true));
    EXPECT_FALSE(app.ArePlayerTypes("Zerido", "Razad", false));
    EXPECT_FALSE(app.ArePlayerTypes("Razad", "", false));
    app.DeleteAllPlayers();
    Add("Razad", 1);
    Add("Zerido", 1);
    // The last argument tells whether the order counts. With Razad first and Zerido second, the
    // reversed pair fails with true and passes with false.
    EXPECT_TRUE(app.ArePlayerTypes("Razad", "Zerido", true));
    EXPECT_FALSE(app.ArePlayerTypes("Zerido", "Razad", true));
    EXPECT_TRUE(app.ArePlayerTypes("Zerido", "Razad", false));
    EXPECT_FALSE(app.ArePlayerTypes("Razad", "", false));
}

TEST_F(BrApplicationPlayers, ControlsAreSwitchedThroughTheFilter)
{
    BrPlayer* dead = Add("Razad", 0);
    BrPlayer* hidden = Add("Dozi", 1);
    hidden->SetRender(false, false);
    // Heroes are made with their controls off.
    dead->SetEnableControls(true);
    hidden->SetEnableControls(true);
    // Filter 4 passes over the player without lives, whose controls stay on, and reaches the
    // hidden one.
    app.EnablePlayersControls(false, 4);
    EXPECT_TRUE(dead->GetEnableControls());
    EXPECT_FALSE(hidden->GetEnableControls());
    // Filter 1 passes over the player that is not rendered. The other one had its controls on
    // already, so the hidden player is what shows the effect.
    app.EnablePlayersControls(true, 1);
    EXPECT_TRUE(dead->GetEnableControls());
    EXPECT_FALSE(hidden->GetEnableControls());
    // Filter 0 reaches the player without lives as well.
    app.EnablePlayersControls(false, 0);
    EXPECT_FALSE(dead->GetEnableControls());
    dead->SetEnabled(false, false);
    // Filter 2 leaves out the player just disabled but switches on the hidden one.
    app.EnablePlayersControls(true, 2);
    EXPECT_FALSE(dead->GetEnableControls());
    EXPECT_TRUE(hidden->GetEnableControls());
}

TEST_F(BrApplicationPlayers, GameDevicesAreTheJoypadsAndTheKeyboard)
{
    EXPECT_EQ(app.GetInputDevice(DEVICE_JOYPAD1), app.joypad1);
    EXPECT_EQ(app.GetInputDevice(DEVICE_JOYPAD2), app.joypad2);
    EXPECT_EQ(app.GetInputDevice(DEVICE_KEYBOARD), app.keyboard);
    EXPECT_EQ(app.GetInputDevice(static_cast<BrInputDevice>(3)), nullptr);
    // A negative value has to be refused too, which a check of the upper bound alone could miss.
    EXPECT_EQ(app.GetInputDevice(static_cast<BrInputDevice>(-1)), nullptr);
}

TEST_F(BrApplicationPlayers, DamageAndFriendlyFireSwitches)
{
    app.SetFriendlyFire(true);
    app.SetDamageActif(false);
    // The two switches are set to opposite values, so a getter that read the other one would fail.
    EXPECT_TRUE(app.GetFriendlyFire());
    EXPECT_FALSE(app.GetDamageActif());
}

namespace
{
// Returns the names in slot order, one for each child of the root; the name is the first child of
// a profile's element.
std::vector<std::string> FileNames(BrTestApplication const& app)
{
    NoxXMLFile* document = BrProfilesFile::GetDocument(app.GetFileManager());
    std::vector<std::string> names;
    NoxXMLElement* root = document->GetXMLRoot();
    for (unsigned int i = 0; i < root->GetChildCount(); ++i)
        names.push_back(root->GetChild(i)->GetChild(0)->GetContent().ToUTF8());
    return names;
}
} // namespace

TEST_F(BrApplicationPlayers, ActiveProfilesRunToTheFirstFreeSlot)
{
    app.LoadProfiles();
    ASSERT_EQ(app.GetProfileCount(), 5u);
    EXPECT_EQ(app.GetActiveProfileCount(), 0u);
    app.GetProfile(0)->SetName("Ann");
    app.GetProfile(2)->SetName("Bob");
    // Counting stops at the first free slot: with slots 0 and 2 named and slot 1 free, the result
    // is 1. Filling slot 1 makes it 3.
    EXPECT_EQ(app.GetActiveProfileCount(), 1u);
    // A name that is just a line break still counts as a free slot.
    app.GetProfile(1)->SetName("\n");
    EXPECT_EQ(app.GetActiveProfileCount(), 1u);
    app.GetProfile(1)->SetName("Cid");
    EXPECT_EQ(app.GetActiveProfileCount(), 3u);
    app.SetCurrentProfile(2);
    EXPECT_EQ(app.GetCurrentProfile(), app.GetProfile(2));
    // An index past the slots leaves no current profile rather than keeping the former one.
    app.SetCurrentProfile(7);
    EXPECT_EQ(app.GetCurrentProfile(), nullptr);
    EXPECT_EQ(app.GetProfile(5), nullptr);
}

TEST_F(BrApplicationPlayers, DeletingTheCurrentProfileMovesTheLaterOnesUpAndFreesTheLastSlot)
{
    app.LoadProfiles();
    char const* names[] = {"Ann", "Bob", "Cid", "Dee", "Eve"};
    for (unsigned int i = 0; i < 5; ++i)
    {
        app.GetProfile(i)->Activate(names[i]);
    }
    app.SetCurrentProfile(1);
    app.DeleteCurrentProfile();
    ASSERT_EQ(app.GetProfileCount(), 5u);
    std::vector<std::string> inMemory;
    for (unsigned int i = 0; i < 5; ++i)
    {
        inMemory.push_back(app.GetProfile(i)->GetName().ToUTF8());
        // Profiles that move up must also take the index of their new slot.
        EXPECT_EQ(app.GetProfile(i)->GetIndex(), i);
    }
    EXPECT_EQ(inMemory, (std::vector<std::string>{"Ann", "Cid", "Dee", "Eve", ""}));
    // The file holds the same: the freed slot does not keep a copy of the last profile.
    EXPECT_EQ(FileNames(app), inMemory);
    // The current profile is now slot 0, not Cid, who moved into the deleted slot 1.
    EXPECT_EQ(app.GetCurrentProfile(), app.GetProfile(0));
    EXPECT_EQ(app.GetActiveProfileCount(), 4u);
}

// A delete changes several slots: the file on disk goes from the old list to the new one in one write, so
// a kill at any moment leaves one or the other, never a name twice.
struct BrProfileDeleteRow
{
    std::vector<char const*> names;
    unsigned int deleted;
    // Lists all five slots, with an empty string for a free one.
    std::vector<std::string> left;

    // GoogleTest finds this by argument-dependent lookup and shows a row as, for example, "slot 1
    // of 5".
    friend void PrintTo(BrProfileDeleteRow const& row, std::ostream* out)
    {
        *out << "slot " << row.deleted << " of " << row.names.size();
    }
};

class BrProfileDelete : public ::testing::TestWithParam<BrProfileDeleteRow>
{
protected:
    BrTestApplication app;
};

TEST_P(BrProfileDelete, WritesTheNewListOnce)
{
    BrProfileDeleteRow const& row = GetParam();
    app.LoadProfiles();
    for (unsigned int i = 0; i < row.names.size(); ++i)
        app.GetProfile(i)->Activate(row.names[i]);
    app.SetCurrentProfile(row.deleted);
    // The count is static and the setup above may have raised it, so the difference is checked,
    // not the total.
    unsigned long const writes = BrProfilesFile::GetWriteCount();
    app.DeleteCurrentProfile();
    EXPECT_EQ(BrProfilesFile::GetWriteCount() - writes, 1u);

    // Parsing the bytes anew checks what is on disk, not the document that GetDocument hands out.
    NoxXMLFile onDisk;
    std::vector<unsigned char> const bytes =
        testfiles::ReadBytes(app.saves.Path().string() + "/" + BrProfilesFile::FILE_NAME);
    onDisk.LoadFromMemory(bytes.data(), static_cast<unsigned long>(bytes.size()));
    std::vector<std::string> names;
    for (unsigned int i = 0; i < onDisk.GetXMLRoot()->GetChildCount(); ++i)
    {
        // A free slot's empty name is written as a line break.
        std::string const name = onDisk.GetXMLRoot()->GetChild(i)->GetChild(0)->GetContent().ToUTF8();
        names.push_back(name == "\n" ? std::string() : name);
    }
    EXPECT_EQ(names, row.left);
}

// The rows delete the first, a middle and the last used slot, from a partly filled list, a full
// one and one with a single profile.
INSTANTIATE_TEST_SUITE_P(
    Slots, BrProfileDelete,
    ::testing::Values(
        BrProfileDeleteRow{{"Alpha", "Bravo", "Charlie"}, 0, {"Bravo", "Charlie", "", "", ""}},
        BrProfileDeleteRow{{"Alpha", "Bravo", "Charlie"}, 2, {"Alpha", "Bravo", "", "", ""}},
        BrProfileDeleteRow{{"Ann", "Bob", "Cid", "Dee", "Eve"}, 1, {"Ann", "Cid", "Dee", "Eve", ""}},
        BrProfileDeleteRow{{"Ann", "Bob", "Cid", "Dee", "Eve"}, 4, {"Ann", "Bob", "Cid", "Dee", ""}},
        BrProfileDeleteRow{{"Ann"}, 0, {"", "", "", "", ""}}));

TEST_F(BrApplicationPlayers, APlayerDeletedElsewhereLeavesTheListAtTheNextUpdate)
{
    BrPlayer* p1 = Add("Razad", 1);
    BrPlayer* p2 = Add("Dozi", 1);
    ASSERT_TRUE(p1->DeleteThisGameAsset());
    app.GetGameAssetManager()->CleanUp();
    // Until the next update the place reads null rather than a deleted object.
    ASSERT_EQ(app.GetPlayerCount(), 2u);
    EXPECT_EQ(app.GetPlayer(0), nullptr);
    // Update drops the null place, so Dozi moves from index 1 to 0, and renews the record with it.
    app.Update(0.1f);
    ASSERT_EQ(app.GetPlayerCount(), 1u);
    EXPECT_EQ(app.GetPlayer(0), p2);
    EXPECT_EQ(app.GetCharsInfos().m_ActivePlayer, p2);
    EXPECT_EQ(app.GetCharsInfos().m_HeroBits, CCharsInfos::HERO_DOZI);
}
