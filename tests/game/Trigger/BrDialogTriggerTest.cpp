/*
 * Drives scripted conversations from two sides: the parsed book of dialogs on its own, and a
 * trigger that plays them in a fake world. The book's tests hand an in-memory tree to its static
 * functions. The flow tests put the document in the world's data folder, add a trigger at the
 * origin with the name of a first dialog, then step the world with a hero beside it or call the
 * trigger directly. Progress shows in the next dialog's identifier, which names the successor of
 * the dialog just started and is empty once nothing follows.
 */
#include "BrDialogTrigger.h"

#include "BrDialogBook.h"
#include "BrDialogTriggerDesc.h"
#include "BrGameAssetFileException.h"
#include "BrGameMode.h"
#include "BrProfile.h"
#include "BrRiotCop.h"
#include "BrTriggerTestSupport.h"
#include "NoxXMLElement.h"
#include "NoxXMLFile.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using BrTriggerTest::AddHero;
using BrTriggerTest::AddTrigger;

namespace
{
// The identifier is written first because the check refuses a dialog that opens with anything
// else. The children are pasted in as raw XML, so a caller can build malformed dialogs too.
std::string Dialog(std::string const& id, std::string const& children)
{
    return "<Dialog><ID>" + id + "</ID>" + children + "</Dialog>";
}

// A parsed document; the file object owns the tree.
struct Document
{
    explicit Document(std::string const& text)
    {
        file.LoadFromMemory(text.data(), static_cast<unsigned long>(text.size()));
    }
    // Elements reached from here belong to the tree, so the Document must outlive every pointer a
    // test takes from it.
    NoxXMLElement const* Root() const { return file.GetXMLRoot(); }
    NoxXMLFile file;
};

// A three-line chain, the second of which names a dialog that does not exist.
std::string const kChain = "<Dialogs>" + Dialog("Start", "<SA>LOC60000</SA><Next>Middle</Next>") +
                           Dialog("Middle", "<SA>LOC60001</SA><Next>Missing</Next>") + "</Dialogs>";

class BrDialogTriggerFlow : public ::testing::Test
{
protected:
    BrDialogTriggerFlow() : world(BrFakeWorld::Cast::CopAndZEV) {}

    // The trigger sits at the origin, so a hero at x = 10 touches it on the next step.
    BrDialogTrigger* AddDialog(std::string const& document, char const* id)
    {
        testfiles::WriteText(world.app.data.File(BrDialogBook::FILE_NAME), document);
        BrDialogTrigger* trigger = AddTrigger<BrDialogTrigger, BrDialogTriggerDesc>(world, NoxVector3D());
        trigger->SetTriggeredDialogID(id);
        return trigger;
    }

    BrFakeWorld world;
};
} // namespace

TEST(BrDialogBookCheck, RefusesEachMalformedDialogNamingTheFile)
{
    struct Case
    {
        char const* name;
        std::string document;
    };
    Case const cases[] = {
        {"a child that is no dialog", "<Dialogs>" + Dialog("A", "") + "<Talk><ID>B</ID></Talk></Dialogs>"},
        {"a dialog without children", "<Dialogs>" + Dialog("A", "") + "<Dialog></Dialog></Dialogs>"},
        {"a dialog that does not open with its ID",
         "<Dialogs><Dialog><SA>LOC60000</SA><ID>A</ID></Dialog></Dialogs>"},
        {"an unknown line", "<Dialogs>" + Dialog("A", "<SX>LOC60000</SX>") + "</Dialogs>"},
        {"a line that is no text key", "<Dialogs>" + Dialog("A", "<SA>Hello</SA>") + "</Dialogs>"},
        {"no dialog at all", "<Dialogs></Dialogs>"},
        // Malformed after the dialog a scene asks for is found all the same: the whole file is checked.
        {"a malformed dialog after a good one",
         "<Dialogs>" + Dialog("A", "<SA>LOC60000</SA>") + "<Dialog/></Dialogs>"},
    };
    for (Case const& c : cases)
    {
        SCOPED_TRACE(c.name);
        Document document(c.document);
        try
        {
            BrDialogBook::Check(document.Root());
            // Reached only when Check accepts the document. An exception of another type is not
            // caught here and fails the test as well.
            ADD_FAILURE() << "no exception";
        }
        catch (BrGameAssetFileException const& error)
        {
            EXPECT_NE(std::string(error.GetMessage()).find("Dialogs.xml"), std::string::npos)
                << error.GetMessage();
        }
    }
    // kChain passes although Middle leads to Missing, which no dialog defines: the check does not
    // follow the Next links.
    Document good(kChain);
    EXPECT_NO_THROW(BrDialogBook::Check(good.Root()));
    EXPECT_EQ(BrDialogBook::Find(good.Root(), NoxUnicode("Middle")), good.Root()->GetChild(1));
    EXPECT_EQ(BrDialogBook::Find(good.Root(), NoxUnicode("middle")), nullptr);
}

TEST(BrDialogBookLines, TheHeroesInPlayChooseTheLineAndItsSpeaker)
{
    // Keys in an order that puts the second of each pair first.
    Document document("<Dialogs>" +
                      Dialog("A", "<Next>B</Next><SM>LOC60002</SM><AD>LOC60003</AD><DA>LOC60004</DA>"
                                  "<SA>LOC60005</SA><MD>LOC60006</MD><SD>LOC60007</SD><AM>LOC60008</AM>") +
                      "</Dialogs>");
    NoxXMLElement const* dialog = document.Root()->GetChild(0);
    struct Case
    {
        unsigned int players;
        uint32_t heroes;  // 1 Dozi, 2 Razad, 4 Zerido
        char const* line; // null: none
        uint32_t speaker;
    };
    // A pair matches in either letter order, and the first such line in the document wins: for
    // Dozi and Razad both AD and DA fit, AD stands earlier, so Dozi speaks. One-hero lines have no
    // speaker bit. The count must agree with the heroes: one player with two heroes finds nothing,
    // nor do three players.
    Case const cases[] = {
        {1, 1, "SA", 0},     {1, 2, "SD", 0},        {1, 4, "SM", 0},
        {2, 1 | 2, "AD", 1}, // Dozi's line comes first in this dialog
        {2, 2 | 4, "MD", 4}, {2, 1 | 4, "AM", 1},    {2, 2, nullptr, 0}, // the other hero has no lives left
        {0, 0, nullptr, 0},  {1, 1 | 2, nullptr, 0}, {3, 7, nullptr, 0},
    };
    for (Case const& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.players) + " players, heroes " + std::to_string(c.heroes));
        NoxXMLElement const* line = BrDialogBook::ChooseLine(dialog, c.players, c.heroes);
        if (c.line == nullptr)
        {
            EXPECT_EQ(line, nullptr);
            continue;
        }
        // ASSERT rather than EXPECT, because the next lines dereference the pointer.
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->GetName(), c.line);
        EXPECT_EQ(BrDialogBook::SpeakerBit(line->GetName()), c.speaker);
    }
    EXPECT_EQ(BrDialogBook::HeroBit(NoxUnicode("Zerido")), 4u);
    EXPECT_EQ(BrDialogBook::HeroBit(NoxUnicode("zerido")), 0u);
    EXPECT_EQ(GetLocRef(dialog, nullptr, 0), nullptr);
    EXPECT_EQ(GetLocRef(nullptr, nullptr, 0), nullptr);
}

TEST_F(BrDialogTriggerFlow, ChainsItsLinesEveryFourAndAHalfSecondsAndStopsAtAMissingNext)
{
    BrDialogTrigger* trigger = AddDialog(kChain, "Start");
    EXPECT_FLOAT_EQ(trigger->GetZoneColour().GetRed(), NoxColor(71, 43, 25, 100).GetRed());
    AddHero(world, NoxVector3D(10.0f, 0.0f, 0.0f));
    world.Step(BrFakeWorld::FRAME60);
    EXPECT_TRUE(trigger->GetIsActive());
    EXPECT_EQ(trigger->GetNextDialogID(), "Middle");

    // The first dialog started on the single frame before, so 4.0 s falls short of the 4.5 s wait.
    // The half second after it completes the wait: Middle starts and leaves Missing as the next.
    world.Step(0.5f, 8); // 4.0 s
    EXPECT_EQ(trigger->GetNextDialogID(), "Middle");
    world.Step(0.5f);
    EXPECT_EQ(trigger->GetNextDialogID(), "Missing");
    // "Missing" names no dialog: the conversation ends instead of searching again every 4.5 s.
    world.Step(0.5f, 9);
    EXPECT_EQ(trigger->GetNextDialogID(), "");
    EXPECT_TRUE(trigger->GetIsActive());
    // A reset re-arms the firing only: the conversation never starts again.
    trigger->Reset();
    world.Step(0.5f, 20);
    EXPECT_EQ(trigger->GetNextDialogID(), "");
}

TEST_F(BrDialogTriggerFlow, StartsOnceForTwoHeroesAndOnlyInStory)
{
    for (BrGameMode mode : {GAME_MODE_STORY, GAME_MODE_SURVIVAL, GAME_MODE_TIME_ATTACK})
    {
        SCOPED_TRACE(mode);
        // A new world for each mode keeps the trigger's count and the profile from carrying over;
        // the fixture's own world takes no part. The mode is set before the step, because it
        // decides whether the touch starts the conversation.
        BrFakeWorld modeWorld(BrFakeWorld::Cast::CopAndZEV);
        modeWorld.app.LoadProfiles();
        modeWorld.app.GetCurrentProfile()->SetGameMode(mode);
        testfiles::WriteText(modeWorld.app.data.File(BrDialogBook::FILE_NAME), kChain);
        auto* trigger = AddTrigger<BrDialogTrigger, BrDialogTriggerDesc>(modeWorld, NoxVector3D());
        trigger->SetTriggeredDialogID("Start");
        AddHero(modeWorld, NoxVector3D(10.0f, 0.0f, 0.0f));
        AddHero(modeWorld, NoxVector3D(-10.0f, 0.0f, 0.0f));
        modeWorld.Step(BrFakeWorld::FRAME60);
        // Both heroes enter in the same step, so the count is two even though the conversation
        // starts once.
        EXPECT_EQ(trigger->GetTriggeredCount(), 2) << "the firing is spent in every mode";
        EXPECT_EQ(trigger->GetIsActive(), mode == GAME_MODE_STORY);
        EXPECT_EQ(trigger->GetNextDialogID(), mode == GAME_MODE_STORY ? "Middle" : "");
    }
}

TEST_F(BrDialogTriggerFlow, AMalformedFileStopsTheConversationInsteadOfThrowingInPlay)
{
    BrDialogTrigger* trigger = AddDialog("<Dialogs><Talk/></Dialogs>", "Start");
    AddHero(world, NoxVector3D(10.0f, 0.0f, 0.0f));
    // A refusal of the document must not escape the step. The trigger turns active all the same,
    // and the empty next identifier marks the conversation as over.
    EXPECT_NO_THROW(world.Step(BrFakeWorld::FRAME60));
    EXPECT_TRUE(trigger->GetIsActive());
    EXPECT_EQ(trigger->GetNextDialogID(), "");
}

TEST_F(BrDialogTriggerFlow, ANonHeroToucherStartsNothing)
{
    BrDialogTrigger* trigger = AddDialog(kChain, "Start");
    trigger->Triggered(nullptr);
    // Triggered is called directly, so the cop's distance of 3000 does not matter: it is turned
    // away for what it is, and neither call spends a firing.
    trigger->Triggered(world.AddEnemy<BrRiotCop>("RiotCop", NoxVector3D(3000.0f, 0.0f, 0.0f)));
    EXPECT_FALSE(trigger->GetIsActive());
    EXPECT_EQ(trigger->GetTriggeredCount(), 0);
}
