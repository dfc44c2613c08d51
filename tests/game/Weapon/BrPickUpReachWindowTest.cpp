#include "TestGameWindowFixture.h"

#include "BrCharacterStatePickUp.h"
#include "BrCollisionZone.h"
#include "BrHud.h"
#include "BrHudDialog.h"
#include "BrPlayer.h"
#include "BrWeapon.h"
#include "NoxAxisAlignedBox.h"
#include "NoxMesh.h"

#include <gtest/gtest.h>

namespace
{
// The first street's club, drawn on the street, laid about the hero in play.
class BrPickUpReachWindowTest : public TestGameWindowFixture
{
protected:
    BrPlayer* Hero() const { return m_App->GetPlayer(0); }
    BrWeapon* Club() const
    {
        for (unsigned int i = 0; i < m_App->CountObjects(); ++i)
            if (auto* club = dynamic_cast<BrWeapon*>(m_App->ObjectAt(i)))
                return club;
        return nullptr;
    }

    // The club moved so that the point of its picture at those fractions of its width (from the left) and
    // height (from the bottom) lies under the middle of the hero's feet (his ground polygon's centre).
    void LayUnderTheFeet(float across, float up)
    {
        BrWeapon* club = Club();
        NoxAxisAlignedBox const* box = club->GetMesh()->GetBoundingBox();
        NoxVector3D const low = box->GetWorldMinimum();
        NoxVector3D const high = box->GetWorldMaximum();
        NoxVector2D const point(low.GetX() + across * (high.GetX() - low.GetX()),
                                low.GetY() + up * (high.GetY() - low.GetY()));
        NoxVector2D const gap = Hero()->GetPerspectiveCollisionZone()->GetCentroid() - point;
        club->SetPosition(club->GetPosition() + NoxVector3D(gap.GetX(), gap.GetY(), 0.0f));
        RunFrames(1);
    }
};
} // namespace

// The use key takes an item from wherever the hero's feet stand on its picture, the club's grip, shaft and
// head, low or high on the street; not from beside it.
TEST_F(BrPickUpReachWindowTest, TheClubIsTakenFromWhereverItIsDrawnUnderTheHerosFeet)
{
    StartLevelThroughMenus();
    WatchTheOpening();
    ASSERT_NE(Club(), nullptr);
    for (float across : {0.03f, 0.25f, 0.5f, 0.75f, 0.97f})
        for (float up : {0.1f, 0.5f, 0.9f})
        {
            LayUnderTheFeet(across, up);
            EXPECT_TRUE(Hero()->CanPickUp(*Club())) << across << " across, " << up << " up";
        }
    // His feet reach 30 units to each side and 15 up: beyond that, the club lies apart.
    for (auto const& apart : {NoxVector2D(1.5f, 0.5f), NoxVector2D(-0.5f, 0.5f), NoxVector2D(0.5f, 2.0f),
                              NoxVector2D(0.5f, -1.5f)})
    {
        LayUnderTheFeet(apart.GetX(), apart.GetY());
        EXPECT_FALSE(Hero()->CanPickUp(*Club())) << apart.GetX() << " across, " << apart.GetY() << " up";
    }

    // Standing on the top of the club's head, L takes it, once the opening's last line has gone.
    BrHudDialog const* box = m_App->GetHud()->GetHudDialog();
    ASSERT_TRUE(RunUntil([box] { return !box->GetRender() || !box->HasLines(); }, 300, 1.0 / 60.0, false));
    LayUnderTheFeet(0.9f, 0.85f);
    Tap(SDLK_l, 4);
    EXPECT_TRUE(Hero()->GetWeaponID() != 0 || dynamic_cast<BrCharacterStatePickUp*>(
                                                  Hero()->GetStateMachine()->GetCurrentState()) != nullptr)
        << "L on the club's head took nothing";
}
