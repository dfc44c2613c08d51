/*
 * Checks the shipped obstacle catalogue from end to end by creating one prop per entry inside a
 * test application. The real Obstacles.xml is copied into the application's data, read back
 * through the catalogue, and its type names drive the prop creation.
 */
#include "BrLevelFurnitureTestApplication.h"
#include "BrObstacleCatalogue.h"
#include "NoxXMLElement.h"
#include "NoxXMLFile.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

// The shipped catalogue reads, and every prop it lists is made with its looks found among the game's
// animations.
TEST(BrObstacleData, EveryShippedPropIsMadeWithItsLooks)
{
    BrLevelFurnitureTestApplication app;
    app.GetFileManager()->AddMediaPath(NoxUnicode((testpaths::DataDir() + "/").c_str()));
    app.WriteData("Obstacles.xml", testfiles::ReadText(testpaths::ShippedFile("Obstacles.xml")));
    NoxXMLElement const* root = BrObstacleCatalogue::GetDocument(app.GetFileManager())->GetXMLRoot();
    // An empty catalogue would skip the loop and pass without testing anything.
    ASSERT_GT(root->GetChildCount(), 0u);
    for (unsigned int i = 0; i < root->GetChildCount(); ++i)
    {
        NoxUnicode const type = root->GetChild(i)->GetChild(0)->GetContent();
        try
        {
            BrObstacle* prop = app.AddProp(type.ToUTF8().c_str());
            EXPECT_GE(prop->GetAnimationCount(), 1u) << type.ToUTF8();
        }
        catch (NoxException const& e)
        {
            // Catching here reports the failing type by name and lets the remaining entries still
            // be tried.
            ADD_FAILURE() << type.ToUTF8() << ": " << e.GetDescription();
        }
    }
}
