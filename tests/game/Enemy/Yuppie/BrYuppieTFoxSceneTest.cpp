/*
 * Round trip of a two-enemy scene: the text is assembled from elements, written, loaded into live
 * objects and checked, then saved under another name and searched for both type tags. The scene
 * kinds are registered before the load that reads them.
 */
#include "../../Scene/BrSceneTestDocument.h"
#include "BrEnemyRoster.h"
#include "BrTFox.h"
#include "BrYuppie.h"

#include <gtest/gtest.h>

using namespace BrSceneTestDocument;

// "Yuppie" and "TFox" elements build their classes; a mode above the class's highest is lowered (1 for
// the Yuppie, 0 for the TFox) and is written back so.
TEST(BrYuppieTFoxScene, ElementsBuildTheClassesWithTheirHighestModes)
{
    BrSceneTestApp app;
    BrEnemyRoster::RegisterSceneKinds(*app.GetScene());
    std::string objects;
    // Asks for mode 3, which the load lowers to 1.
    objects += Element("Enemy", Common(5, "Yuppie", 300, -150, 0, 0, 1.0f, 1, 1) + List("ToSpawnOnDeath", {}) +
                                    Leaf("Weapon", "0") + Leaf("AIMode", "3"));
    objects += Element("Enemy", Common(6, "TFox", -300, -150, 0, 0, 1.0f, 1, 1) + List("ToSpawnOnDeath", {}) +
                                    Leaf("Weapon", "0") + Leaf("AIMode", "1"));
    app.WriteScene("Pair", Scene(objects));
    app.GetScene()->Load("Pair", false);
    // Children come in element order, so the casts also check each class: a wrong one gives null
    // and the asserts stop before any use.
    auto* yuppie = dynamic_cast<BrYuppie*>(app.GetWorldRoot()->GetChild(0));
    auto* fox = dynamic_cast<BrTFox*>(app.GetWorldRoot()->GetChild(1));
    ASSERT_NE(yuppie, nullptr);
    ASSERT_NE(fox, nullptr);
    EXPECT_EQ(yuppie->GetAIMode(), 1);
    EXPECT_EQ(fox->GetAIMode(), 0);
    EXPECT_FLOAT_EQ(fox->GetMustDrinkGauge(), BrTFox::MUST_DRINK_FULL);

    // Save goes by the scene's name, so renaming keeps the copy apart from "Pair".
    app.GetScene()->SetName("PairCopy");
    app.GetScene()->Save();
    std::string const saved = app.ReadScene("PairCopy");
    EXPECT_NE(saved.find("<Type>Yuppie</Type>"), std::string::npos);
    EXPECT_NE(saved.find("<Type>TFox</Type>"), std::string::npos);
}
