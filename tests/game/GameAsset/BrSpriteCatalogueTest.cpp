#include "../Scene/BrSceneTestDocument.h"

#include "BrLevelException.h"
#include "BrScene.h"
#include "NoxFileManager.h"
#include "NoxXMLFile.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

namespace
{
using BrSceneTestDocument::Common;
using BrSceneTestDocument::Element;
using BrSceneTestDocument::Parse;
using BrSceneTestDocument::Scene;

// A scene's decorations are checked against the data set's pictures through indexes read once: a picture
// found (an animation, a sprite, an image of its own whose header was read) costs a lookup at every later
// check, no file opened again; one not found is looked for again, and refused again.
TEST(BrSpriteCatalogue, ADecorationsPictureIsReadOnceADataSetAndAMissingOneRefusedEveryTime)
{
    NoxFileManager files;
    files.AddMediaPath(NoxUnicode((testpaths::DataDir() + "/").c_str()));
    // An animation, a sprite of a set and an image of its own, as the shipped streets show them.
    auto const shown = Parse(Scene(Element("Decoration", Common(1, "HUD_Ombre")) +
                                   Element("Decoration", Common(2, "Razad_PendantSaut_00")) +
                                   Element("Decoration", Common(3, "L1_Sky"))));
    auto const missing = Parse(Scene(Element("Decoration", Common(1, "L1_Skyy"))));
    BrScene scene(nullptr);
    scene.SetDataFiles(&files);
    EXPECT_NO_THROW(scene.CheckDocument(shown->GetXMLRoot(), "Street.xml"));
    unsigned int const opened = files.GetLastFileID();
    for (int again = 0; again < 3; ++again)
        EXPECT_NO_THROW(scene.CheckDocument(shown->GetXMLRoot(), "Street.xml"));
    EXPECT_EQ(files.GetLastFileID(), opened) << "a file was opened again";
    for (int again = 0; again < 2; ++again)
        EXPECT_THROW(scene.CheckDocument(missing->GetXMLRoot(), "Street.xml"), BrLevelException);
}
} // namespace
