/*
 * Checks how NoxCamera turns a position, a perspective and a viewport size into the view and
 * projection matrices, and how it turns a screen position back into a point on a plane. The
 * drawing tests activate a camera, read the loaded matrices back from the null renderer with
 * PeekMatrix, and compare them with hand-built values or push known points through them. Picking
 * needs no activation, so its results are compared with points worked out from the field of view.
 * The last test joins both directions and requires that a point drawn at the window's edge is also
 * the point picked there.
 */
#include "NoxCamera.h"
#include "NoxMatrix.h"
#include "NoxPlane.h"
#include "TestRendererApplication.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
class NoxCameraTest : public ::testing::Test
{
protected:
    TestRendererApplication application{1280, 720};
    // Refers into application, so it has to be declared after it: members are initialised in
    // declaration order. GoogleTest builds a new fixture for each test, so a viewport changed in
    // one test does not reach the next.
    NoxNullRenderer& renderer = application.renderer;
};

// The plane z = 0, facing up the z axis. Points picked on it are therefore expected to have z = 0.
const NoxPlane kGround(0.0f, NoxVector3D(0, 0, 1));

// Compares component by component with the non-fatal EXPECT_NEAR, so one failure still reports the
// other two components.
void ExpectNear(NoxVector3D const& actual, NoxVector3D const& expected, float tolerance)
{
    EXPECT_NEAR(actual.GetX(), expected.GetX(), tolerance);
    EXPECT_NEAR(actual.GetY(), expected.GetY(), tolerance);
    EXPECT_NEAR(actual.GetZ(), expected.GetZ(), tolerance);
}
} // namespace

TEST_F(NoxCameraTest, DefaultsComeFromTheViewport)
{
    NoxCamera camera(&application, NoxVector3D(0, 0, 870));
    EXPECT_EQ(camera.GetFOVY(), 45.0f);
    EXPECT_FLOAT_EQ(camera.GetAspectRatio(), 1.7777778f);
    EXPECT_EQ(camera.GetZNear(), 1.0f);
    EXPECT_EQ(camera.GetZFar(), 2000000.0f);
    EXPECT_EQ(camera.GetViewportWidth(), 1280u);
    EXPECT_EQ(camera.GetViewportHeight(), 720u);
    EXPECT_EQ(camera.GetPosition(), NoxVector3D(0, 0, 870));

    // The stored viewport does not follow the renderer's later changes.
    renderer.Setup(0, 0, 800, 600);
    EXPECT_EQ(camera.GetViewportWidth(), 1280u);
}

TEST_F(NoxCameraTest, DefaultPositionIsRestored)
{
    NoxCamera camera(&application, NoxVector3D(0, 0, 870));
    camera.SetPosition(NoxVector3D(100, 50, 600));
    EXPECT_EQ(camera.GetPosition(), NoxVector3D(100, 50, 600));
    camera.SetToDefaultPosition();
    EXPECT_EQ(camera.GetPosition(), NoxVector3D(0, 0, 870));
    camera.SetDefaultPosition(NoxVector3D(1, 2, 3));
    camera.SetToDefaultPosition();
    EXPECT_EQ(camera.GetPosition(), NoxVector3D(1, 2, 3));
}

TEST_F(NoxCameraTest, CopiesTakePositionAndProjectionButNotTheDefault)
{
    NoxCamera source(&application, NoxVector3D(0, 0, 870));
    // Field of view, viewport size and far plane all differ from the constructor's 45, 1280x720
    // and 2000000, so a value left out of the copy would show up below.
    source.SetPerspective(60, 1920, 1080, 2, 5000);
    source.SetPosition(NoxVector3D(5, 5, 5));

    NoxCamera target(&application, NoxVector3D(7, 7, 7));
    target = source;
    EXPECT_EQ(target.GetPosition(), NoxVector3D(5, 5, 5));
    EXPECT_EQ(target.GetFOVY(), 60.0f);
    EXPECT_EQ(target.GetViewportWidth(), 1920u);
    EXPECT_FLOAT_EQ(target.GetAspectRatio(), 1920.0f / 1080.0f);
    // Assignment moved target to (5, 5, 5) but left its own default alone, so the reset goes back
    // to the position target was constructed with.
    target.SetToDefaultPosition();
    EXPECT_EQ(target.GetPosition(), NoxVector3D(7, 7, 7));

    NoxCamera copy(source);
    EXPECT_EQ(copy.GetZFar(), 5000.0f);
    EXPECT_EQ(copy.GetPosition(), NoxVector3D(5, 5, 5));
    copy.ActivateOthographic(); // the copy still reaches the renderer
    // The x scale maps the camera's width onto the 2 units of clip space. It is 2 / 1920, from the
    // copied viewport, and not 2 / 1280 from the application's.
    EXPECT_FLOAT_EQ(renderer.PeekMatrix(NOX_PROJECTION_MATRIX).Get(1, 1), 2.0f / 1920.0f);
}

TEST_F(NoxCameraTest, PerspectiveLoadsViewAndFrustum)
{
    NoxCamera camera(&application, NoxVector3D(10, 20, 870));
    camera.ActivatePerspective();

    // The view is a pure translation by the negated position: the camera has no rotation and looks
    // down the negative z axis.
    NoxMatrix expectedView = NoxMatrix::CreateIdentity(4);
    expectedView.Translate(NoxVector3D(-10, -20, -870));
    EXPECT_EQ(renderer.PeekMatrix(NOX_VIEW_MATRIX), expectedView);

    NoxMatrix const& projection = renderer.PeekMatrix(NOX_PROJECTION_MATRIX);
    // Half of the 45 degree field, in radians. The near distance is 1, so the tangent, about
    // 0.414, is also half the height of the near face. That makes the y scale about 2.414 and the
    // x scale about 1.358.
    const float top = std::tan(22.5f * 0.017453292f);
    EXPECT_NEAR(projection.Get(1, 1), 1.0f / (top * 1280.0f / 720.0f), 1e-5f);
    EXPECT_NEAR(projection.Get(2, 2), 1.0f / top, 1e-5f);
    // Zero in the third column of the first two rows means the frustum is symmetric about the line
    // of sight.
    EXPECT_EQ(projection.Get(1, 3), 0.0f);
    EXPECT_EQ(projection.Get(2, 3), 0.0f);
    EXPECT_FLOAT_EQ(projection.Get(3, 3), (2000000.0f + 1.0f) / (1.0f - 2000000.0f));
    EXPECT_FLOAT_EQ(projection.Get(3, 4), 2.0f * 2000000.0f / (1.0f - 2000000.0f));
    EXPECT_EQ(projection.Get(4, 3), -1.0f);
    EXPECT_EQ(projection.Get(4, 4), 0.0f);

    // A point straight ahead on the near plane lands at the centre of the near face of clip space (w is 1
    // there, so dropping it changes nothing).
    NoxVector3D ahead(10, 20, 869);
    // The view stands on the right of the product, so it is applied first: it brings the point to
    // (0, 0, -1), and the projection then sends that near-plane depth to -1.
    ahead.Transform(projection * renderer.PeekMatrix(NOX_VIEW_MATRIX), true);
    ExpectNear(ahead, NoxVector3D(0, 0, -1), 1e-3f);
}

TEST_F(NoxCameraTest, OrthographicIgnoresThePosition)
{
    NoxCamera camera(&application, NoxVector3D(0, 0, 870));
    camera.ActivateOthographic();
    // Held by value, so it keeps the first result when the second activation loads the renderer's
    // matrix again.
    NoxMatrix first = renderer.PeekMatrix(NOX_PROJECTION_MATRIX);
    EXPECT_EQ(renderer.PeekMatrix(NOX_VIEW_MATRIX), NoxMatrix::CreateIdentity(4));

    camera.SetPosition(NoxVector3D(300, -40, 12));
    camera.ActivateOthographic();
    EXPECT_EQ(renderer.PeekMatrix(NOX_PROJECTION_MATRIX), first);
    EXPECT_EQ(renderer.PeekMatrix(NOX_VIEW_MATRIX), NoxMatrix::CreateIdentity(4));

    // (0, 0) goes to the bottom-left corner and (w, h) to the top-right one.
    NoxVector3D corner(1280, 720, 0);
    // x becomes 1280 * 2 / 1280 - 1 = 1 and y becomes 720 * 2 / 720 - 1 = 1. Depth 0 lands on the
    // near face, at -1.
    corner.Transform(first, true);
    ExpectNear(corner, NoxVector3D(1, 1, -1), 1e-6f);
    NoxVector3D origin(0, 0, 0);
    origin.Transform(first, true);
    ExpectNear(origin, NoxVector3D(-1, -1, -1), 1e-6f);
}

TEST_F(NoxCameraTest, SetPerspectiveChangesAspectAndOrthographicSize)
{
    NoxCamera camera(&application, NoxVector3D(0, 0, 870));
    camera.SetPerspective(45, 1920, 1080, 1, 2000000);
    EXPECT_FLOAT_EQ(camera.GetAspectRatio(), 1.7777778f);
    camera.ActivateOthographic();
    // The orthographic scales follow the size passed to SetPerspective, 2 / 1920 across and 2 /
    // 1080 up.
    EXPECT_FLOAT_EQ(renderer.PeekMatrix(NOX_PROJECTION_MATRIX).Get(1, 1), 2.0f / 1920.0f);
    EXPECT_FLOAT_EQ(renderer.PeekMatrix(NOX_PROJECTION_MATRIX).Get(2, 2), 2.0f / 1080.0f);
}

TEST_F(NoxCameraTest, PickingFindsThePointUnderTheScreenPosition)
{
    NoxCamera camera(&application, NoxVector3D(30, -20, 870));
    const float top = std::tan(22.5f * 0.017453292f);
    const float aspect = 1280.0f / 720.0f;
    struct Case
    {
        const char* name;
        NoxVector2D screen;
        NoxVector3D expected;
    };
    // Screen y grows upwards from the bottom-left corner. From 870 units away the half height at z
    // = 0 is 870 * 0.4142 = 360.37 and the half width is 640.65, so the top right is (670.65,
    // 340.37). At y = 540 the position is half way from the centre to the top, which adds 180.18
    // and gives y = 160.18.
    const std::vector<Case> cases = {
        {"centre", {640, 360}, {30, -20, 0}},
        {"top right", {1280, 720}, {30 + 870 * aspect * top, -20 + 870 * top, 0}},
        {"bottom left", {0, 0}, {30 - 870 * aspect * top, -20 - 870 * top, 0}},
        {"half way up", {640, 540}, {30, -20 + 435 * top, 0}},
    };
    for (Case const& c : cases)
    {
        SCOPED_TRACE(c.name);
        ExpectNear(camera.ComputePickPosition(c.screen, kGround), c.expected, 1e-2f);
    }

    // A plane the line of sight runs along is never met.
    const NoxPlane wall(0.0f, NoxVector3D(1, 0, 0));
    // Screen x 640 is the middle column, so the ray has no x component and stays at x = 30,
    // parallel to the plane x = 0. The miss comes back as the zero vector.
    EXPECT_EQ(camera.ComputePickPosition(NoxVector2D(640, 0), wall), NoxVector3D(0, 0, 0));
}

// A camera fitted to 16:9 shows the same width at depth 0 in any narrower window, and more above and
// below; at 16:9 and wider the vertical field stays FOVY. Drawing and picking agree.
TEST_F(NoxCameraTest, AFittedAspectKeepsTheViewsWidthInNarrowerWindows)
{
    struct Case
    {
        const char* name;
        unsigned int width, height;
        // Passed to SetFittedAspectRatio. With 0 there is no fit, and the vertical field keeps
        // FOVY even in a narrow window.
        float fitted;
        float edgeX;      // where x = 640 at depth 0 lands in clip space
        float halfHeight; // world units shown above the centre at depth 0
    };
    const float top = 870.0f * std::tan(22.5f * 0.017453292f); // 360.4
    // At 16:9 the half width at depth 0 is 360.37 * 16 / 9 = 640.65. A fitted 800x600 window keeps
    // that width, so its half height grows to 640.65 / (4 / 3) = 480.49; at 1280x800 it is 400.41.
    // Unfitted, 800x600 keeps 360.37 and its half width shrinks to 480.49, which puts x = 640 at
    // 1.332, outside clip space. The 2560x1080 window is wider than the fit, so it keeps the
    // height and shows more at the sides.
    const std::vector<Case> cases = {
        {"1920x1080", 1920, 1080, 16.0f / 9.0f, 640.0f / (top * 16.0f / 9.0f), top},
        {"800x600", 800, 600, 16.0f / 9.0f, 640.0f / (top * 16.0f / 9.0f),
         top * (16.0f / 9.0f) / (4.0f / 3.0f)},
        {"1280x800", 1280, 800, 16.0f / 9.0f, 640.0f / (top * 16.0f / 9.0f), top * (16.0f / 9.0f) / 1.6f},
        {"2560x1080 wider than the fit", 2560, 1080, 16.0f / 9.0f, 640.0f / (top * 2560.0f / 1080.0f), top},
        {"800x600 unfitted", 800, 600, 0.0f, 640.0f / (top * 4.0f / 3.0f), top},
    };
    for (Case const& c : cases)
    {
        SCOPED_TRACE(c.name);
        NoxCamera camera(&application, NoxVector3D(0, 0, 870));
        camera.SetFittedAspectRatio(c.fitted);
        camera.SetPerspective(45, c.width, c.height, 1, 2000000);
        camera.ActivatePerspective();
        NoxMatrix const transform =
            renderer.PeekMatrix(NOX_PROJECTION_MATRIX) * renderer.PeekMatrix(NOX_VIEW_MATRIX);
        for (float side : {-1.0f, 1.0f})
        {
            NoxVector3D edge(side * 640.0f, 0, 0);
            edge.Transform(transform, true);
            EXPECT_NEAR(edge.GetX() / 870.0f, side * c.edgeX, 1e-4f); // w is the distance, 870
        }
        NoxVector3D up(0, c.halfHeight, 0);
        up.Transform(transform, true);
        // The highest visible point must land exactly on the top edge of clip space after the
        // division by the distance.
        EXPECT_NEAR(up.GetY() / 870.0f, 1.0f, 1e-4f);
        EXPECT_NEAR(camera.GetHalfHeightAt(870), c.halfHeight, 1e-2f);
        EXPECT_NEAR(camera.GetHalfWidthAt(870), c.halfHeight * c.width / c.height, 1e-2f);

        // The window's right edge, half way up, picks the point drawn there.
        NoxVector3D const picked =
            camera.ComputePickPosition(NoxVector2D(static_cast<float>(c.width), 0.5f * c.height), kGround);
        // edgeX is 640 divided by the half width, so 640 / edgeX gives the half width back: 640.65
        // for the fitted 800x600 window and 480.49 for the unfitted one.
        EXPECT_NEAR(picked.GetX(), 640.0f / c.edgeX, 1e-2f);
        EXPECT_NEAR(picked.GetY(), 0.0f, 1e-2f);
    }
}
