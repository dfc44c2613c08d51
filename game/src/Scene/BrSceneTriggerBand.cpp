/*
 * Rejects a scene in which a trigger reached by walking leaves part of the walking band uncovered.
 * CheckTriggersSpanBand takes the band's limits from the document and fails on the first offender
 * that FindTriggersOffTheBand returns. That search compares each trigger with the band at its own
 * height and at the heights LiftRides derives from the scene's lifts. All passes start at root
 * child 2, because children 0 and 1 hold the player start and the Y limits.
 */
#include "BrDataNumber.h"
#include "BrNames.h"
#include "BrScene.h"
#include "BrTriggerTypes.h"
#include "BrWayPoint.h"
#include "NoxXMLElement.h"

#include <cstdio>
#include <string>
#include <vector>

namespace
{
// The level ID's element among the scene's objects, null when none.
NoxXMLElement const* ByLevelID(NoxXMLElement const& root, int id)
{
    for (unsigned int i = 2; i < root.GetChildCount(); ++i)
    {
        NoxXMLElement const* element = root.GetChild(i);
        // The count is tested first, so that an element without children is never asked for its
        // ID.
        if (element->GetChildCount() > 3 && element->GetChild(0)->GetContent().CastToInt() == id)
            return element;
    }
    return nullptr;
}
} // namespace

// The leading 0 stands for the band where it is, so a scene without lifts still gets one height to
// test. A target at Y 900 whose scaled TARGET_Y comes to -100, with its lift at Y 200, adds a ride
// of 600.
std::vector<float> BrScene::LiftRides(NoxXMLElement const& root)
{
    // The lift's target way point's ground point comes down to the lift's height, and everything placed up
    // there with it.
    std::vector<float> rides{0.0f};
    for (unsigned int i = 2; i < root.GetChildCount(); ++i)
    {
        NoxXMLElement const& element = *root.GetChild(i);
        if (element.GetName() != BrNames::SCENE_TRIGGER || element.GetChildCount() <= 10 ||
            element.GetChild(1)->GetContent() != "0502Lift")
            continue;
        // A lift whose target ID matches no object adds no ride.
        if (NoxXMLElement const* target = ByLevelID(root, element.GetChild(10)->GetContent().CastToInt()))
            rides.push_back(target->GetChild(3)->GetContent().CastToFloat() +
                            BrWayPoint::TARGET_Y * target->GetChild(6)->GetContent().CastToFloat() -
                            element.GetChild(3)->GetContent().CastToFloat());
    }
    return rides;
}

void BrScene::CheckTriggersSpanBand(NoxXMLElement const* root, std::string const& fileName)
{
    CheckedDocument const checked(*this, root, fileName);
    float const minY = root->GetChild(1)->GetChild(0)->GetContent().CastToFloat();
    float const maxY = root->GetChild(1)->GetChild(1)->GetContent().CastToFloat();
    std::vector<OffTheStreet> const found = FindTriggersOffTheBand(*root, minY, maxY);
    if (found.empty())
        return;
    // m_Element points into the document under root, so it is valid only while that document
    // lives.
    NoxXMLElement const& element = *found.front().m_Element;
    BrSceneCommon const common = ReadCommon(element);
    // A save names the trigger as the editor does.
    std::string const named = m_Saving ? "saving scene, " + DescribeObject(FindObject(GetRealID(common.m_ID)))
                                       : "loading scene, the trigger '" + common.m_Type.ToUTF8() +
                                             "' of level ID " + std::to_string(common.m_ID);
    Fail("Invalid trigger while " + named + found.front().m_Why, &element, __LINE__);
}

// The result follows document order and is empty when every tested trigger spans the band.
std::vector<BrScene::OffTheStreet> BrScene::FindTriggersOffTheBand(NoxXMLElement const& root, float minY,
                                                                   float maxY)
{
    std::vector<OffTheStreet> found;
    float const startX = root.GetChild(0)->GetChild(0)->GetContent().CastToFloat();
    float const startY = root.GetChild(0)->GetChild(1)->GetContent().CastToFloat();
    std::vector<float> const rides = LiftRides(root);
    for (unsigned int i = 2; i < root.GetChildCount(); ++i)
    {
        NoxXMLElement const& element = *root.GetChild(i);
        if (element.GetName() != BrNames::SCENE_TRIGGER ||
            !BrTriggerTypes::IsReachedByWalking(element.GetChild(1)->GetContent()))
            continue;
        BrSceneCommon const common = ReadCommon(element);
        float const reach = BrTriggerTypes::Reach(common.m_Scale);
        // The heroes are put inside the one at the player start.
        if (startX >= common.m_XPos - reach && startX <= common.m_XPos + reach &&
            startY >= common.m_YPos - reach && startY <= common.m_YPos + reach)
            continue;
        // Covering the band at one height is enough. With a band from 100 to 300 and ride 0, a
        // trigger at Y 200 with reach 120 covers 80 to 320 and passes; with reach 90 it covers 110
        // to 290 and is reported.
        bool spans = false;
        for (float const ride : rides)
            spans = spans || (common.m_YPos - reach <= minY + ride && common.m_YPos + reach >= maxY + ride);
        if (!spans)
            found.push_back({&element, " reaches from " + BrDataNumber::Plain(common.m_YPos - reach) +
                                           " to " + BrDataNumber::Plain(common.m_YPos + reach) +
                                           ", not across the walking band from " + BrDataNumber::Plain(minY) +
                                           " to " + BrDataNumber::Plain(maxY) +
                                           ": a hero walking along the band's edge passes it by"});
    }
    return found;
}
