#include "BrMainMenuStatePauseScreen.h"
#include "NoxOpenGLRenderer.h"
#include "TestGameWindowFixture.h"
#include "TestTGA.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{
// The renderer gathers sprites into vertex arrays and sets only the state that changes; the player must see
// the picture the plain way of drawing (every state set, a glBegin per quad) gives, within one step of 255
// per channel on a few pixels.
class BrBatchedDrawingWindowTest : public TestGameWindowFixture
{
protected:
    NoxOpenGLRenderer* Renderer() const { return dynamic_cast<NoxOpenGLRenderer*>(m_App->GetRenderer()); }

    // The frame drawn again as it stands, with or without batching, RGBA rows from the bottom.
    std::vector<unsigned char> Draw(bool batching, unsigned int& drawCalls)
    {
        NoxOpenGLRenderer* renderer = Renderer();
        renderer->SetBatching(batching);
        unsigned int const width = renderer->GetViewportWidth();
        unsigned int const height = renderer->GetViewportHeight();
        renderer->PreRender();
        m_App->RenderWorld();
        m_App->RenderHUD();
        drawCalls = renderer->GetDrawCallCount();
        std::vector<unsigned char> frame(static_cast<size_t>(width) * height * 4);
        glReadBuffer(GL_BACK);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, static_cast<GLsizei>(width), static_cast<GLsizei>(height), GL_RGBA, GL_UNSIGNED_BYTE,
                     frame.data());
        renderer->PostRender();
        return frame;
    }

    // Both ways drawn twice in turn (the second batched frame after the plain one, so the kept state starts
    // from what the plain way left), compared pixel for pixel.
    void ExpectTheSamePicture(char const* what)
    {
        ASSERT_NE(Renderer(), nullptr);
        unsigned int plainCalls = 0;
        unsigned int batchedCalls = 0;
        std::vector<unsigned char> const batchedFirst = Draw(true, batchedCalls);
        std::vector<unsigned char> const plain = Draw(false, plainCalls);
        std::vector<unsigned char> const batched = Draw(true, batchedCalls);
        Renderer()->SetBatching(true);
        // The corners go through the model-view matrix on the CPU rather than in the vertex program, and
        // may round differently in their last bit: along an edge that falls on pixel centres a texel may
        // then be read a hair further along. That moves a channel by at most one step of 255.
        size_t differing = 0;
        int largest = 0;
        size_t lit = 0;
        for (size_t i = 0; i + 3 < plain.size(); i += 4)
        {
            int difference = 0;
            for (size_t c = 0; c < 3; ++c)
                difference = std::max({difference, std::abs(plain[i + c] - batched[i + c]),
                                       std::abs(plain[i + c] - batchedFirst[i + c])});
            if (difference > 0)
                ++differing;
            largest = std::max(largest, difference);
            if (plain[i] > 40 || plain[i + 1] > 40 || plain[i + 2] > 40)
                ++lit;
        }
        EXPECT_LE(largest, 1) << what << ": batching changes a pixel visibly (" << differing << " differ)";
        EXPECT_LT(differing, plain.size() / 4 / 1000) << what << ": batching changes many pixels";
        EXPECT_GT(lit, plain.size() / 4 / 10) << what << ": the picture holds little to compare";
        EXPECT_LT(batchedCalls, plainCalls) << what << ": batching saves no draw call";
        if (char const* folder = std::getenv("SHOTS_DIR"))
            testfiles::WriteTGA(std::string(folder) + "/batched-" + what + ".tga", Renderer()->GetViewportWidth(),
                                Renderer()->GetViewportHeight(), 32, batched);
        if (char const* folder = std::getenv("SHOTS_DIR"))
            testfiles::WriteTGA(std::string(folder) + "/plain-" + what + ".tga", Renderer()->GetViewportWidth(),
                                Renderer()->GetViewportHeight(), 32, plain);
    }
};
} // namespace

TEST_F(BrBatchedDrawingWindowTest, StartScreenStreetHudAndPauseLookTheSameBatchedAndPlain)
{
    StartLevelThroughMenus(ENGLISH_BUTTON_Y,
                           [this](char const* screen)
                           {
                               if (std::string(screen) == "start")
                                   ExpectTheSamePicture("start-screen");
                           });
    // The first street with the hero and the HUD, a few seconds in.
    RunFrames(120);
    ExpectTheSamePicture("street");
    TapKey(SDLK_ESCAPE);
    ASSERT_TRUE(RunUntilShown<BrMainMenuStatePauseScreen>()) << "the pause screen";
    ExpectTheSamePicture("pause");
}
