#include "../Scene/BrSceneTestDocument.h"

#include "BrLevelException.h"
#include "BrScene.h"
#include "NoxFileManager.h"
#include "NoxXMLFile.h"
#include "TestFiles.h"
#include "TestPaths.h"
#include "TestTempDir.h"

#include <gmock/gmock.h>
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

// An image that is there but refused is never noted as found: every check names it with the image reader's
// reason, after a found image of its own was noted.
TEST(BrSpriteCatalogue, ARefusedImageIsNamedWithItsReasonAtEveryCheck)
{
    TestTempDir mod;
    // A TGA header of a run-length encoded image (type 10), which the game does not draw.
    std::vector<unsigned char> header(18, 0);
    header[2] = 10;
    header[12] = 1;
    header[14] = 1;
    header[16] = 32;
    testfiles::WriteBytes(mod.File("Broken.tga"), header);
    NoxFileManager files;
    files.AddMediaPath(NoxUnicode((mod.Path().string() + "/").c_str()));
    files.AddMediaPath(NoxUnicode((testpaths::DataDir() + "/").c_str()));
    auto const refused =
        Parse(Scene(Element("Decoration", Common(1, "L1_Sky")) + Element("Decoration", Common(2, "Broken"))));
    BrScene scene(nullptr);
    scene.SetDataFiles(&files);
    for (int again = 0; again < 2; ++again)
    {
        std::string const message = testfiles::MessageOf<BrLevelException>(
            [&] { scene.CheckDocument(refused->GetXMLRoot(), "Street.xml"); });
        EXPECT_THAT(message, testing::StartsWith("Invalid picture while loading scene, the 'Decoration' "
                                                 "shows 'Broken'"))
            << again;
        EXPECT_THAT(
            message,
            testing::HasSubstr(
                "its image Broken.tga is refused: TGA image type not supported (field 'image type' 10"))
            << again;
    }
}
} // namespace
