/*
 * Checks a character's bubble by its measured text, the places of its pieces and its lifetime,
 * using a null renderer and a font with known glyph sizes. The fixture hangs each bubble under a
 * character in a test application, and SetText drives the rest: it cuts the text at sixteen lines,
 * lays out pieces and label, picks the tail by type and sets the time that Update counts down.
 * Pieces and label are in the asset manager from the bubble's creation but are its children only
 * while it is displayed, so the deletion tests count the manager's assets and not just the
 * children.
 */
#include "BrBubble.h"

#include "BrBubbleDesc.h"

#include "../Application/BrTestApplication.h"
#include "NoxFont.h"
#include "NoxFontDesc.h"
#include "NoxLabel.h"
#include "NoxTextureManager.h"
#include "TestTGA.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Glyph cells 10 x 20 with 2 of spacing; the label writes at 0.75, so a character takes 9 and a line 15.
constexpr float kBubbleCharWidth = 9.0f;
constexpr float kBubbleLineHeight = 15.0f;

// Puts the line breaks between the copies and none at the end, because a trailing break would
// count as one more line.
std::string BubbleLines(int count, char const* line)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += std::string(i > 0 ? "\n" : "") + line;
    return text;
}

// Members are destroyed in reverse order of declaration, so the application with its bubbles goes
// before the font they were given, the font before the texture manager, and that before its
// renderer. New members must keep this order.
class BrBubbleFixture : public ::testing::Test
{
protected:
    BrBubbleFixture()
    {
        testfiles::WriteTGA(folder.File("BubbleGlyphs.tga"), 16, 16, 32,
                            std::vector<unsigned char>(16 * 16 * 4, 255));
        files.AddMediaPath(NoxUnicode((folder.Path().string() + "/").c_str()));
        fontRenderer.SetFileManager(&files);
        fontRenderer.Setup(0, 0, 1920, 1080);
        NoxFontDesc desc;
        desc.ImageName = NoxUnicode("BubbleGlyphs.tga");
        desc.ImageWidth = 160;
        desc.ImageHeight = 200;
        desc.SymbolWidth = 10;
        desc.SymbolHeight = 20;
        desc.SymbolSpacing = 2;
        font.Create(&textures, desc);
    }

    // A character with its bubble, made as the characters make it.
    BrBubble* MakeBubble(NoxFont* withFont)
    {
        BrGameAssetDesc characterDesc;
        characterDesc.m_Mouse = false;
        characterDesc.m_Name = "Dozi";
        // Each call overwrites this pointer, so a test that makes several bubbles reaches only the
        // latest character through it; the earlier ones stay in the application.
        character = app.Create<BrGameAsset>(characterDesc);
        app.AddWorldChild(character);
        BrBubbleDesc desc;
        desc.m_Mouse = false;
        desc.m_Name = "DoziBulle_Dialogue";
        desc.m_Type = "Bulle_Dialogue";
        // May be null: the bubble is still created, but SetText then displays nothing.
        desc.m_Font = withFont;
        auto* bubble = app.Create<BrBubble>(desc);
        character->AddChild(bubble);
        return bubble;
    }

    // Piece pictures of distinct sizes, as the sprite sets would give them.
    void SizePieces(BrBubble* bubble)
    {
        // These sizes come back as plain numbers in the layout test: the corners' 16 x 12 shortens
        // the stretched sides, while the top's 6 and the speech tail's 20 x 10 shift the centre. A
        // change here needs the same change there.
        for (BrBubble::Piece corner :
             {BrBubble::TOP_LEFT, BrBubble::TOP_RIGHT, BrBubble::BOT_LEFT, BrBubble::BOT_RIGHT})
            bubble->GetPiece(corner)->SetDimension(NoxVector2D(16.0f, 12.0f));
        bubble->GetPiece(BrBubble::TOP)->SetDimension(NoxVector2D(1.0f, 6.0f));
        bubble->GetPiece(BrBubble::BOT)->SetDimension(NoxVector2D(1.0f, 4.0f));
        bubble->GetPiece(BrBubble::SPEECH)->SetDimension(NoxVector2D(20.0f, 10.0f));
        bubble->GetPiece(BrBubble::THOUGHT)->SetDimension(NoxVector2D(14.0f, 8.0f));
    }

    static bool Shown(NoxGameAsset* part, BrBubble* bubble)
    {
        // The parent counts as well as the two flags, because a hidden bubble detaches its pieces.
        return part->GetRender() && part->GetEnabled() && part->GetParent() == bubble;
    }

    TestTempDir folder;
    NoxFileManager files;
    NoxNullRenderer fontRenderer;
    NoxTextureManager textures{&fontRenderer};
    NoxFont font;
    BrTestApplication app;
    BrGameAsset* character = nullptr;
};
} // namespace

TEST_F(BrBubbleFixture, MeasuresLinesWithSpacingForEveryCharacterUpToSixteen)
{
    BrBubble* bubble = MakeBubble(&font);
    struct Case
    {
        char const* what;
        std::string text;
        float coef;
        float width, height;
        unsigned int lines;
    };
    Case const cases[] = {
        {"one line", "abc", 1.0f, 36.0f, 20.0f, 1},
        {"scaled", "abc", 0.5f, 18.0f, 10.0f, 1},
        {"widest line decides", "ab\nabcdef\nabc", 1.0f, 72.0f, 60.0f, 3},
        {"empty last line", "ab\n", 1.0f, 24.0f, 40.0f, 2},
        {"empty text", "", 1.0f, 0.0f, 0.0f, 0},
        {"sixteen lines", BubbleLines(16, "a"), 1.0f, 12.0f, 320.0f, 16},
        {"beyond sixteen", BubbleLines(20, "a") + "\nabcdefghij", 1.0f, 12.0f, 320.0f, 16},
    };
    for (Case const& c : cases)
    {
        // No case expects these starting values, so they reveal an output left unwritten, above
        // all for the empty text, where zeros must be stored.
        float width = -1.0f, height = -1.0f;
        unsigned int lines = 99;
        bubble->GetUnicodeDims(c.coef, font, NoxUnicode(c.text.c_str()), width, height, &lines);
        EXPECT_FLOAT_EQ(width, c.width) << c.what;
        EXPECT_FLOAT_EQ(height, c.height) << c.what;
        EXPECT_EQ(lines, c.lines) << c.what;
    }
    // This call builds on the values it is given: "ab" is 24 wide, less than the 50 already there,
    // so the width stays, while the line height of 20 is added to the 7.
    float width = 50.0f, height = 7.0f;
    bubble->GetUnicodeChunkDims(1.0f, font, NoxUnicode("ab"), width, height);
    EXPECT_EQ(width, 50.0f);
    EXPECT_EQ(height, 27.0f);
}

TEST_F(BrBubbleFixture, LaysThePiecesOutAroundTheText)
{
    struct Case
    {
        char const* what;
        std::string text;
        // The drop is the box height the text leaves free, with 15 + 6 = 21 for each line: one
        // line in the smallest box leaves 64 - 21 = 43, and eight lines make the box 168 high and
        // leave nothing.
        float w, h, q; // box and the label's drop
    };
    Case const cases[] = {
        {"short: the smallest box", "Hi", 64.0f, 64.0f, 64.0f - (kBubbleLineHeight + 6.0f)},
        {"wide", "0123456789AB", 12 * kBubbleCharWidth, 64.0f, 64.0f - (kBubbleLineHeight + 6.0f)},
        {"two lines, the widest counts", "a\n0123456789", 10 * kBubbleCharWidth, 64.0f,
         64.0f - 2 * (kBubbleLineHeight + 6.0f)},
        {"tall", BubbleLines(8, "abc"), 64.0f, 8 * (kBubbleLineHeight + 6.0f), 0.0f},
        {"past the cap", BubbleLines(20, "abc"), 64.0f, 16 * (kBubbleLineHeight + 6.0f), 0.0f},
    };
    for (Case const& c : cases)
    {
        BrBubble* bubble = MakeBubble(&font);
        // The sizes must be set before SetText, since the positions are compared right after it
        // with no update in between.
        SizePieces(bubble);
        bubble->SetText(NoxUnicode(c.text.c_str()), BR_BUBBLE_SPEECH, 0.0f);
        float const hw = c.w / 2.0f, hh = c.h / 2.0f;
        // Centre: corner width 16, tail 20 x 10, top band 6 high.
        NoxVector3D const centre(16.0f + 10.0f - c.w / 4.0f, hh + 6.0f + 10.0f, 0.0f);
        struct Expect
        {
            BrBubble::Piece piece;
            NoxVector3D position;
        };
        // For the smallest box the centre is (26 - 16, 32 + 16) = (10, 48), with the corners 32
        // away on both axes. The tail's offset cancels the part of the centre that depends on the
        // box, so the tail ends at (16, 17) in every case.
        Expect const expected[] = {
            {BrBubble::TOP_LEFT, centre + NoxVector3D(-hw, hh, 0)},
            {BrBubble::TOP_RIGHT, centre + NoxVector3D(hw, hh, 0)},
            {BrBubble::BOT_LEFT, centre + NoxVector3D(-hw, -hh, 0)},
            {BrBubble::BOT_RIGHT, centre + NoxVector3D(hw, -hh, 0)},
            {BrBubble::TOP, centre + NoxVector3D(0, hh, 0)},
            {BrBubble::LEFT, centre + NoxVector3D(-hw, 0, 0)},
            {BrBubble::RIGHT, centre + NoxVector3D(hw, 0, 0)},
            {BrBubble::BOT, centre + NoxVector3D(0, -hh, 0)},
            {BrBubble::WHITE, centre},
            {BrBubble::SPEECH, centre + NoxVector3D(hw / 2 - 10.0f, -2.0f - hh - 5.0f + 8.0f, 0)},
        };
        for (Expect const& e : expected)
        {
            NoxVector3D const at = bubble->GetPiece(e.piece)->GetPosition();
            EXPECT_NEAR(at.GetX(), e.position.GetX(), 1e-3f) << c.what << " piece " << e.piece;
            EXPECT_NEAR(at.GetY(), e.position.GetY(), 1e-3f) << c.what << " piece " << e.piece;
        }
        // The straight pieces are stretched to the box less one corner: 64 - 16 = 48 across and 64
        // - 12 = 52 for the side. LEFT takes its length on the x scale although it spans the
        // height.
        EXPECT_TRUE(bubble->GetPiece(BrBubble::TOP)->GetScale() == NoxVector3D(c.w - 16.0f, 1, 1)) << c.what;
        EXPECT_TRUE(bubble->GetPiece(BrBubble::BOT)->GetScale() == NoxVector3D(c.w - 16.0f, 1, 1)) << c.what;
        EXPECT_TRUE(bubble->GetPiece(BrBubble::LEFT)->GetScale() == NoxVector3D(c.h - 12.0f, 1, 1)) << c.what;
        EXPECT_TRUE(bubble->GetPiece(BrBubble::WHITE)->GetScale() == NoxVector3D(c.w, c.h, 1)) << c.what;
        NoxVector3D const label = bubble->GetTextLabel()->GetPosition();
        EXPECT_NEAR(label.GetX(), centre.GetX(), 1e-3f) << c.what;
        EXPECT_NEAR(label.GetY(), centre.GetY() + hh - c.q / 2.0f, 1e-3f) << c.what;
    }
}

TEST_F(BrBubbleFixture, TextPastTheSixteenthLineIsNotShown)
{
    BrBubble* bubble = MakeBubble(&font);
    // Eighteen lines go in, and the label must hold the first sixteen without a line break after
    // the last. Exactly sixteen lines pass unchanged.
    bubble->SetText(NoxUnicode((BubbleLines(16, "kept") + "\nlost\nlost").c_str()), BR_BUBBLE_NONE, 0.0f);
    EXPECT_EQ(bubble->GetTextLabel()->GetText(), NoxUnicode(BubbleLines(16, "kept").c_str()));
    bubble->SetText(NoxUnicode(BubbleLines(16, "all").c_str()), BR_BUBBLE_NONE, 0.0f);
    EXPECT_EQ(bubble->GetTextLabel()->GetText(), NoxUnicode(BubbleLines(16, "all").c_str()));
}

TEST_F(BrBubbleFixture, TheTypeDecidesTheTailAndAnEmptyTextHidesEverything)
{
    BrBubble* bubble = MakeBubble(&font);
    EXPECT_FALSE(bubble->GetIsDisplayed());
    EXPECT_EQ(bubble->GetChildCount(), 0u);
    EXPECT_TRUE(bubble->GetPosition() == NoxVector3D(20.0f, 110.0f, 0.0f));
    struct Case
    {
        BrBubbleType type;
        bool speech, thought;
    };
    // The types follow one another on the same bubble without hiding it in between, so each text
    // must also switch off the tail of the one before.
    for (Case const& c : {Case{BR_BUBBLE_SPEECH, true, false}, Case{BR_BUBBLE_THOUGHT, false, true},
                          Case{BR_BUBBLE_NONE, false, false}})
    {
        bubble->SetText(NoxUnicode("Hello"), c.type, 0.0f);
        EXPECT_TRUE(bubble->GetIsDisplayed());
        EXPECT_TRUE(Shown(bubble->GetPiece(BrBubble::WHITE), bubble)) << c.type;
        EXPECT_TRUE(Shown(bubble->GetPiece(BrBubble::TOP_LEFT), bubble)) << c.type;
        EXPECT_TRUE(Shown(bubble->GetTextLabel(), bubble)) << c.type;
        EXPECT_EQ(bubble->GetPiece(BrBubble::SPEECH)->GetRender(), c.speech) << c.type;
        EXPECT_EQ(bubble->GetPiece(BrBubble::THOUGHT)->GetRender(), c.thought) << c.type;
        EXPECT_EQ(bubble->GetTextLabel()->GetText(), NoxUnicode("Hello"));
    }
    // An empty text wins over the type and the time: the 5 seconds are dropped. The pieces can
    // still be reached afterwards, but are detached and disabled.
    bubble->SetText(NoxUnicode(""), BR_BUBBLE_SPEECH, 5.0f);
    EXPECT_FALSE(bubble->GetIsDisplayed());
    EXPECT_EQ(bubble->GetDisplayTime(), 0.0f);
    EXPECT_FALSE(bubble->GetRender());
    EXPECT_EQ(bubble->GetChildCount(), 0u);
    for (int i = 0; i < BrBubble::PIECE_COUNT; ++i)
    {
        EXPECT_EQ(bubble->GetPiece(BrBubble::Piece(i))->GetParent(), nullptr) << i;
        EXPECT_FALSE(bubble->GetPiece(BrBubble::Piece(i))->GetEnabled()) << i;
    }
}

TEST_F(BrBubbleFixture, PiecesAreNamedAfterTheBubble)
{
    BrBubble* bubble = MakeBubble(&font);
    // Indexed by Piece, so the entries must follow the order of that enumeration, with one for
    // each piece.
    char const* const suffixes[] = {"TopLeft", "TopRight", "BotLeft", "BotRight", "Top",    "Left",
                                    "Right",   "Bot",      "White",   "Speach",   "Thought"};
    for (int i = 0; i < BrBubble::PIECE_COUNT; ++i)
    {
        BrGameAsset* piece = bubble->GetPiece(BrBubble::Piece(i));
        EXPECT_EQ(piece->GetName(), NoxUnicode((std::string("DoziBulle_Dialogue") + suffixes[i]).c_str()));
        EXPECT_EQ(piece->GetType(), NoxUnicode((std::string("Bulle_Dialogue") + suffixes[i]).c_str()));
    }
    EXPECT_EQ(bubble->GetPiece(BrBubble::TOP_RIGHT)->GetRotation(), 270.0f);
    EXPECT_EQ(bubble->GetPiece(BrBubble::BOT)->GetRotation(), 180.0f);
    EXPECT_EQ(bubble->GetTextLabel()->GetName(), NoxUnicode("DoziBulle_DialogueLabel1"));
    EXPECT_EQ(bubble->GetTextLabel()->GetFontSizeCoef(), 0.75f);
}

TEST_F(BrBubbleFixture, CountdownHidesInTheUpdateWhereTheTimeRunsOut)
{
    BrBubble* bubble = MakeBubble(&font);
    bubble->SetText(NoxUnicode("Wait"), BR_BUBBLE_SPEECH, 0.25f);
    // 0.25 less two steps of 0.1 leaves 0.05. The third step takes more than is left and hides the
    // bubble in that same update.
    bubble->Update(0.1f);
    bubble->Update(0.1f);
    EXPECT_TRUE(bubble->GetIsDisplayed());
    EXPECT_NEAR(bubble->GetDisplayTime(), 0.05f, 1e-6f);
    bubble->Update(0.1f);
    EXPECT_FALSE(bubble->GetIsDisplayed());

    // Reaching exactly zero hides the bubble too; the time need not go below it.
    bubble->SetText(NoxUnicode("Gone"), BR_BUBBLE_SPEECH, 0.1f);
    bubble->Update(0.1f);
    EXPECT_FALSE(bubble->GetIsDisplayed());

    // A time of zero means no countdown, so fifty updates change nothing and only Empty takes the
    // bubble away.
    bubble->SetText(NoxUnicode("Stay"), BR_BUBBLE_THOUGHT, 0.0f);
    for (int i = 0; i < 50; ++i)
        bubble->Update(0.1f);
    EXPECT_TRUE(bubble->GetIsDisplayed());
    bubble->Empty();
    EXPECT_FALSE(bubble->GetIsDisplayed());
}

TEST_F(BrBubbleFixture, ShowingTheCharacterShowsOnlyWhatTheBubbleDisplays)
{
    BrBubble* bubble = MakeBubble(&font);
    // The character passes its state on to the bubble, which must stay hidden as long as it has no
    // text.
    character->SetRenderAndEnabled(true);
    EXPECT_FALSE(bubble->GetRender());
    EXPECT_EQ(bubble->GetChildCount(), 0u);
    bubble->SetText(NoxUnicode("Hey"), BR_BUBBLE_THOUGHT, 0.0f);
    character->SetRenderAndEnabled(false);
    EXPECT_FALSE(bubble->GetPiece(BrBubble::WHITE)->GetRender());
    character->SetRenderAndEnabled(true);
    EXPECT_TRUE(Shown(bubble->GetPiece(BrBubble::WHITE), bubble));
    EXPECT_TRUE(bubble->GetPiece(BrBubble::THOUGHT)->GetRender());
    EXPECT_FALSE(bubble->GetPiece(BrBubble::SPEECH)->GetRender());
}

TEST_F(BrBubbleFixture, WithoutFontOrPiecesNothingShows)
{
    BrBubble* fontless = MakeBubble(nullptr);
    fontless->SetText(NoxUnicode("Hello"), BR_BUBBLE_SPEECH, 0.0f);
    EXPECT_FALSE(fontless->GetIsDisplayed());

    BrBubble* bubble = MakeBubble(&font);
    // Taken once the bubble exists, so it includes the pieces and the label.
    unsigned int const objects = app.GetGameAssetManager()->GetGameAssetCount();
    // With false the pieces and the label go but the bubble stays under its character. The getters
    // return null at once, although the manager counts the objects until its clean-up.
    bubble->DeleteGameAssets(false);
    EXPECT_EQ(bubble->GetTextLabel(), nullptr);
    EXPECT_EQ(bubble->GetPiece(BrBubble::WHITE), nullptr);
    bubble->SetText(NoxUnicode("Hello"), BR_BUBBLE_SPEECH, 0.0f);
    EXPECT_FALSE(bubble->GetIsDisplayed());
    // Deleted at the end of the frame, not at once.
    EXPECT_EQ(app.GetGameAssetManager()->GetGameAssetCount(), objects);
    app.Update(0.1f);
    app.GetGameAssetManager()->CleanUp(); // the end of the frame
    EXPECT_EQ(app.GetGameAssetManager()->GetGameAssetCount(), objects - BrBubble::PIECE_COUNT - 1);
    EXPECT_EQ(bubble->GetParent(), character);
}

TEST_F(BrBubbleFixture, GoesWithItsCharacterShownOrHidden)
{
    NoxGameAssetManager* manager = app.GetGameAssetManager();
    for (bool shown : {false, true})
    {
        unsigned int const before = manager->GetGameAssetCount();
        BrBubble* bubble = MakeBubble(&font);
        // The 2 are the character and the bubble, the last 1 is the label. In the hidden round the
        // pieces have no parent, so they must be deleted by the bubble itself and not as its
        // children.
        EXPECT_EQ(manager->GetGameAssetCount(), before + 2 + BrBubble::PIECE_COUNT + 1);
        if (shown)
            bubble->SetText(NoxUnicode("Bye"), BR_BUBBLE_SPEECH, 0.0f);
        ASSERT_TRUE(character->DeleteThisGameAsset());
        manager->CleanUp();
        EXPECT_EQ(manager->GetGameAssetCount(), before) << shown;
    }

    // The bubble deleting itself: the same at the end of the frame.
    unsigned int const before = manager->GetGameAssetCount();
    BrBubble* bubble = MakeBubble(&font);
    bubble->SetText(NoxUnicode("Bye"), BR_BUBBLE_SPEECH, 0.0f);
    // With true the bubble goes as well: it leaves its character at once and the manager at the
    // clean-up.
    bubble->DeleteGameAssets(true);
    EXPECT_EQ(character->GetChildCount(), 0u);
    app.Update(0.1f);
    manager->CleanUp();                                  // the end of the frame
    EXPECT_EQ(manager->GetGameAssetCount(), before + 1); // the character stays
}
