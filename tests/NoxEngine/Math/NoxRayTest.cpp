/*
 * Checks rays against planes and under matrix transforms, along with the plane type itself. The
 * constructor and SetDirection bring a direction to unit length, while a transform may leave it
 * longer. Plane hits are reported through an output vector that is written only when the ray meets
 * the plane.
 */
#include "NoxRay.h"
#include "NoxException.h"
#include "NoxMatrix.h"
#include "NoxPlane.h"
#include "TestMath.h"

#include <gtest/gtest.h>

#include <vector>

TEST(NoxRay, DirectionIsKeptAtUnitLength)
{
    NoxRay ray(NoxVector3D(0, 0, 10), NoxVector3D(0, 0, -5));
    ExpectVector(ray.GetDirection(), NoxVector3D(0, 0, -1));
    ExpectVector(ray.GetOrigine(), NoxVector3D(0, 0, 10));
    // The length of (3, 4, 0) is 5, which gives 0.6 and 0.8. A zero direction has no length to
    // divide by and must stay zero instead of turning into NaN.
    ray.SetDirection(NoxVector3D(3, 4, 0));
    ExpectVector(ray.GetDirection(), NoxVector3D(0.6f, 0.8f, 0));
    ray.SetDirection(NoxVector3D(0, 0, 0));
    ExpectVector(ray.GetDirection(), NoxVector3D(0, 0, 0));
    ray.SetOrigine(NoxVector3D(1, 2, 3));
    ExpectVector(ray.GetOrigine(), NoxVector3D(1, 2, 3));
    ExpectVector(NoxRay().GetDirection(), NoxVector3D(0, 0, 0));
}

TEST(NoxRay, MeetsPlanesOnEitherSide)
{
    struct Case
    {
        const char* name;
        NoxVector3D origin;
        NoxVector3D direction;
        NoxPlane plane;
        bool meets;
        NoxVector3D hit;
    };
    const NoxVector3D untouched(-99, -99, -99);
    // A plane holds the points where normal . p + distance = 0, so z = 5 is stored with -5. With
    // the normal (0, 0, 2) and -6 the equation 2z - 6 = 0 gives z = 3 without normalising. A plane
    // behind the origin still counts as met, unlike in the box test.
    const std::vector<Case> cases = {
        {"plane z = 0", {1, 2, 10}, {0, 0, -1}, {0, {0, 0, 1}}, true, {1, 2, 0}},
        {"plane z = 5", {1, 2, 10}, {0, 0, -1}, {-5, {0, 0, 1}}, true, {1, 2, 5}},
        {"plane behind", {0, 0, 10}, {0, 0, 1}, {0, {0, 0, 1}}, true, {0, 0, 0}},
        {"parallel", {0, 0, 10}, {1, 0, 0}, {0, {0, 0, 1}}, false, untouched},
        {"unnormalised normal", {0, 0, 10}, {0, 0, -1}, {-6, {0, 0, 2}}, true, {0, 0, 3}},
    };
    for (Case const& c : cases)
    {
        SCOPED_TRACE(c.name);
        NoxRay ray(c.origin, c.direction);
        NoxVector3D hit = untouched;
        EXPECT_EQ(ray.IsColliding(c.plane, hit), c.meets);
        ExpectVector(hit, c.hit);
    }
}

TEST(NoxRay, TransformMovesOriginAndScalesDirection)
{
    NoxMatrix moved = NoxMatrix::CreateIdentity(4);
    moved.Translate(NoxVector3D(10, 0, 0));
    NoxRay ray(NoxVector3D(1, 2, 3), NoxVector3D(0, 1, 0));
    ray.Transform(moved);
    ExpectVector(ray.GetOrigine(), NoxVector3D(11, 2, 3));
    ExpectVector(ray.GetDirection(), NoxVector3D(0, 1, 0));

    NoxMatrix doubled = NoxMatrix::CreateIdentity(4);
    doubled.Scale(NoxVector3D(2, 2, 2));
    // The direction is scaled and not brought back to unit length, so its length becomes 2. The
    // origin doubles from (11, 2, 3) to (22, 4, 6).
    ray.Transform(doubled);
    EXPECT_FLOAT_EQ(ray.GetDirection().Length(), 2);

    try
    {
        ray.Transform(NoxMatrix(4, 1));
        ADD_FAILURE() << "a 4 x 1 matrix was accepted";
    }
    catch (NoxException const& e)
    {
        EXPECT_STREQ(e.GetMessage(), "You tried to transform a ray with an invalid matrix");
    }
    // The refused matrix must not have touched the origin, which still shows the doubled values.
    ExpectVector(ray.GetOrigine(), NoxVector3D(22, 4, 6));
}

TEST(NoxPlane, StoresNormalUnchanged)
{
    NoxPlane plane(-5, NoxVector3D(0, 0, 3));
    EXPECT_EQ(plane.GetDistance(), -5);
    ExpectVector(plane.GetNormal(), NoxVector3D(0, 0, 3));
    NoxPlane copy;
    copy = plane;
    // Changing the copy must leave the first plane at -5, so the two share no state.
    copy.SetDistance(2);
    copy.SetNormal(NoxVector3D(1, 0, 0));
    EXPECT_EQ(plane.GetDistance(), -5);
    EXPECT_EQ(copy.GetDistance(), 2);
    ExpectVector(copy.GetNormal(), NoxVector3D(1, 0, 0));
}
