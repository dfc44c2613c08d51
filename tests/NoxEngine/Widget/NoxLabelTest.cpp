/*
 * Checks a label that measures a quad from its text and font but draws only the text. Create takes
 * the values of a descriptor, builds the quad and gives it a colour material borrowed from the
 * application's material shelf, so the shelf needs a renderer first. SetText measures again while
 * the optimal size flag is set; SetFont alone does not. Labels share the application's font, and
 * rendering writes the label's size coefficient into it. Drawing is checked by counting vertices,
 * 4 to a glyph, after the renderer's counters are reset.
 */
#include "NoxLabel.h"
#include "NoxAxisAlignedBox.h"
#include "NoxColorMaterial.h"
#include "NoxLabelDesc.h"
#include "NoxMesh.h"
#include "NoxRendererException.h"
#include "NoxVector2D.h"
#include "NoxVertex.h"
#include "TestWidgetApplication.h"

#include <gtest/gtest.h>

namespace
{
void ExpectColor(NoxColor const& actual, NoxColor const& expected)
{
    EXPECT_FLOAT_EQ(actual.GetRed(), expected.GetRed());
    EXPECT_FLOAT_EQ(actual.GetGreen(), expected.GetGreen());
    EXPECT_FLOAT_EQ(actual.GetBlue(), expected.GetBlue());
    EXPECT_FLOAT_EQ(actual.GetAlpha(), expected.GetAlpha());
}

class NoxLabelTest : public ::testing::Test
{
protected:
    NoxLabel* Make(char const* text, float coef = 1.0f)
    {
        NoxLabelDesc desc;
        desc.m_Text = NoxUnicode(text);
        desc.m_Font = &m_App.font;
        desc.m_FontSizeCoef = coef;
        return m_App.Create<NoxLabel>(desc);
    }

    TestWidgetApplication m_App;
};
} // namespace

TEST_F(NoxLabelTest, ADescriptorStartsWithTheWidgetDefaultsThenClearBackgroundAndBlackText)
{
    NoxLabelDesc desc;
    EXPECT_TRUE(desc.m_Mouse);
    EXPECT_TRUE(desc.m_OptimalSize);
    EXPECT_TRUE(desc.m_Render);
    EXPECT_TRUE(desc.m_Enabled);
    EXPECT_EQ(desc.m_Text.Length(), 0u);
    EXPECT_EQ(desc.m_Font, nullptr);
    ExpectColor(desc.m_BackgroundColor, NoxColor(0.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_EQ(desc.m_Align, NOX_FONT_ALIGN_LEFT);
    EXPECT_FLOAT_EQ(desc.m_FontSizeCoef, 1.0f);
    ExpectColor(desc.m_FontColor, NoxColor(0.0f, 0.0f, 0.0f, 1.0f));

    // Built without Create, a label already holds the same coefficient and font colour as a fresh
    // descriptor, and no font.
    NoxLabel unmade;
    EXPECT_EQ(unmade.GetFont(), nullptr);
    EXPECT_FLOAT_EQ(unmade.GetFontSizeCoef(), 1.0f);
    ExpectColor(unmade.GetFontColor(), NoxColor(0.0f, 0.0f, 0.0f, 1.0f));
}

TEST_F(NoxLabelTest, CreateTakesTheDescriptorAndColoursTheQuadsMaterial)
{
    NoxLabelDesc desc;
    desc.m_Text = NoxUnicode("Play");
    desc.m_Font = &m_App.font;
    desc.m_BackgroundColor = NoxColor(0.1f, 0.2f, 0.3f, 0.4f);
    desc.m_Align = NOX_FONT_ALIGN_CENTER;
    desc.m_FontSizeCoef = 2.0f;
    desc.m_FontColor = NoxColor(1.0f, 0.5f, 0.0f, 1.0f);
    NoxLabel* label = m_App.Create<NoxLabel>(desc);

    EXPECT_EQ(label->GetText(), NoxUnicode("Play"));
    EXPECT_EQ(label->GetFont(), &m_App.font);
    EXPECT_EQ(label->GetAlign(), NOX_FONT_ALIGN_CENTER);
    EXPECT_FLOAT_EQ(label->GetFontSizeCoef(), 2.0f);
    ExpectColor(label->GetFontColor(), NoxColor(1.0f, 0.5f, 0.0f, 1.0f));
    auto* material = dynamic_cast<NoxColorMaterial*>(label->GetMesh()->GetMaterial());
    ASSERT_NE(material, nullptr);
    ExpectColor(material->GetColor(), NoxColor(0.1f, 0.2f, 0.3f, 0.4f));
}

// Cells 16 wide and high, spacing 5: n units give n * 16 + (n - 1) * 5, one line of 2 * 16, times the
// coefficient.
TEST_F(NoxLabelTest, TheQuadIsMeasuredFromTheTextLengthAndTheFont)
{
    struct Case
    {
        char const* text;
        float coef;
        float width;
        float height;
    };
    // "ABC" with coefficient 2 gives (3 * 16 + 2 * 5) * 2 = 116 by 32 * 2 = 64. For an empty text
    // the formula gives 0 - 5 = -5, and the box reports its extent, 5.
    const Case cases[] = {
        {"A", 1.0f, 16.0f, 32.0f},    {"ABC", 1.0f, 58.0f, 32.0f}, {"ABC", 2.0f, 116.0f, 64.0f},
        {"A\nB", 1.0f, 58.0f, 32.0f}, // the break counts as a unit; the height stays one line
        {"", 1.0f, 5.0f, 32.0f},      // the corners cross: the box spans the spacing
        {"", 0.5f, 2.5f, 16.0f},
    };
    for (Case const& c : cases)
    {
        NoxLabel* label = Make(c.text, c.coef);
        EXPECT_FLOAT_EQ(label->GetWidth(), c.width) << c.text << " x" << c.coef;
        EXPECT_FLOAT_EQ(label->GetHeight(), c.height) << c.text << " x" << c.coef;
    }
}

TEST_F(NoxLabelTest, TheQuadIsCentredOnTheOriginCornersFromBottomLeftClockwise)
{
    NoxLabel* label = Make("ABC");
    NoxMesh* mesh = label->GetMesh();
    ASSERT_EQ(mesh->GetVertexCount(), 4u);
    // Half of 58 and half of 32 to each side of the origin; the order of the corners is part of
    // the check.
    const NoxVector3D corners[4] = {
        {-29.0f, -16.0f, 0.0f}, {-29.0f, 16.0f, 0.0f}, {29.0f, 16.0f, 0.0f}, {29.0f, -16.0f, 0.0f}};
    for (unsigned int i = 0; i < 4; ++i)
    {
        EXPECT_EQ(mesh->GetVertex(i)->GetPosition(), corners[i]) << i;
        EXPECT_EQ(mesh->GetVertex(i)->GetNormal(), NoxVector3D(0.0f, 1.0f, 0.0f));
    }
    // An empty text puts the left corners on the right.
    NoxLabel* empty = Make("");
    // The width of -5 is halved with its sign: the left side lands at 2.5, the right side at -2.5.
    EXPECT_FLOAT_EQ(empty->GetMesh()->GetVertex(0)->GetPosition().GetX(), 2.5f);
    EXPECT_FLOAT_EQ(empty->GetMesh()->GetVertex(2)->GetPosition().GetX(), -2.5f);
}

TEST_F(NoxLabelTest, SetTextRefitsOnlyWhileTheOptimalSizeFlagIsSet)
{
    NoxLabel* label = Make("A");
    label->SetText(NoxUnicode("ABC"));
    EXPECT_FLOAT_EQ(label->GetWidth(), 58.0f);

    // A width set by hand clears the flag, so the next SetText changes the text but not the quad.
    // ComputeOptimalSize measures whatever the flag says: 4 * 16 + 3 * 5 = 79.
    label->SetWidth(100.0f);
    label->SetText(NoxUnicode("ABCD"));
    EXPECT_EQ(label->GetText(), NoxUnicode("ABCD"));
    EXPECT_FLOAT_EQ(label->GetWidth(), 100.0f);
    label->ComputeOptimalSize();
    EXPECT_FLOAT_EQ(label->GetWidth(), 79.0f);
    EXPECT_FLOAT_EQ(label->GetHeight(), 32.0f);
}

TEST_F(NoxLabelTest, SetFontKeepsTheSizeUntilTheNextMeasure)
{
    NoxLabelDesc desc;
    desc.m_Text = NoxUnicode("AB");
    NoxLabel* label = m_App.Create<NoxLabel>(desc);
    // Without a font the quad shrinks to the origin, and nothing is drawn.
    EXPECT_FLOAT_EQ(label->GetWidth(), 0.0f);
    EXPECT_FLOAT_EQ(label->GetHeight(), 0.0f);
    m_App.renderer.ResetCounts();
    label->Render();
    EXPECT_EQ(m_App.renderer.GetVertexCount(), 0u);

    label->SetFont(&m_App.font);
    EXPECT_FLOAT_EQ(label->GetWidth(), 0.0f);
    // The text is the same as before, yet SetText measures again, now with the font: 2 * 16 + 5 =
    // 37.
    label->SetText(NoxUnicode("AB"));
    EXPECT_FLOAT_EQ(label->GetWidth(), 37.0f);
}

TEST_F(NoxLabelTest, DrawsItsTextButNeverItsQuad)
{
    NoxLabel* label = Make("AB", 3.0f);
    label->SetFontColor(NoxColor(0.0f, 1.0f, 0.0f, 1.0f));
    // The font starts at 1 here, so the 3 read afterwards can only come from rendering this label.
    m_App.font.SetSizeCoef(1.0f);
    m_App.renderer.ResetCounts();
    label->Render();
    // A background quad would make it 12.
    EXPECT_EQ(m_App.renderer.GetVertexCount(), 8u) << "two glyph quads";
    EXPECT_FLOAT_EQ(m_App.font.GetSizeCoef(), 3.0f)
        << "the shared font takes the label's size before drawing";
}

TEST_F(NoxLabelTest, WithoutTheRenderFlagItsChildrenStillDraw)
{
    NoxLabel* label = Make("AB");
    NoxLabel* front = Make("C");
    NoxLabel* behind = Make("DE");
    behind->SetPosition(NoxVector3D(0.0f, 0.0f, -1.0f));
    label->AddChild(front);
    label->AddChild(behind);
    // Only the label's own flag goes off. Its text would add 2 glyphs, or 8 vertices, to the 3
    // glyphs, or 12 vertices, of the children, one of which lies in front and one behind.
    label->SetRender(false, false);
    m_App.renderer.ResetCounts();
    label->Render();
    EXPECT_EQ(m_App.renderer.GetVertexCount(), 12u) << "one glyph in front, two behind, none of its own";
}

TEST_F(NoxLabelTest, WithoutARendererOnTheShelfCreateFailsAndNothingIsRegistered)
{
    TestWidgetApplication app;
    // The shelf loses its renderer after the application is set up, so the failure comes from
    // Create itself; the count taken next shows that no half-made label stays registered.
    app.shelf.Init(nullptr);
    const unsigned int before = app.GetGameAssetManager()->GetGameAssetCount();
    NoxLabelDesc desc;
    desc.m_Font = &app.font;
    try
    {
        app.Create<NoxLabel>(desc);
        FAIL() << "created without a renderer on the shelf";
    }
    catch (NoxRendererException const& e)
    {
        EXPECT_STREQ(e.GetMessage(), "Renderer is null, can't use material shelf (try calling Init method)");
    }
    EXPECT_EQ(app.GetGameAssetManager()->GetGameAssetCount(), before);
}

TEST_F(NoxLabelTest, DeletingTheLabelGivesItsMaterialBackToTheShelf)
{
    // The shelf also lends the outline material of every mesh's box.
    const unsigned int before = m_App.shelf.GetMaterialCount();
    NoxLabel* label = Make("A");
    // Checked as more, not as exactly one more, because other materials are lent along with the
    // background's.
    EXPECT_GT(m_App.shelf.GetMaterialCount(), before);
    m_App.GetGameAssetManager()->DeleteGameAsset(label);
    m_App.GetGameAssetManager()->CleanUp();
    EXPECT_EQ(m_App.shelf.GetMaterialCount(), before);
}
