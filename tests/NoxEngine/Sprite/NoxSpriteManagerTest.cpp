/*
 * Runs the sprite manager against XML and TGA files written to a temporary folder, and checks what
 * it hands back, what it shares and what it deletes. An animation name is looked up in
 * Animations.xml, its frames ask for sprites, and a sprite brings in its whole set from
 * SpriteSets.xml with one texture for the sheet. A name in neither file falls back to an image of
 * that name. User counts decide what CleanUp keeps, from animations down to the sprites of their
 * frames and the textures of those sprites. The last tests load generated data instead of written
 * files.
 */
#include "NoxException.h"
#include "NoxSprite.h"
#include "NoxSpriteAnimation.h"
#include "NoxSpriteAnimationFrame.h"
#include "NoxSpriteManager.h"
#include "NoxTexture.h"
#include "NoxTextureManager.h"
#include "TestSpriteServices.h"
#include "TestFiles.h"
#include "TestPaths.h"
#include "TestTempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// A 32-bit TGA of the given size, every pixel opaque grey.
void WriteImage(std::string const& path, unsigned int width, unsigned int height)
{
    // A TGA header is 18 bytes: these twelve, where the 2 means uncompressed true colour, then
    // width and height low byte first, the 32 bits per pixel and a descriptor giving 8 alpha bits.
    // There is no id field or colour map, so the pixels follow at once.
    std::vector<unsigned char> bytes = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    testfiles::PutLE16(bytes, width);
    testfiles::PutLE16(bytes, height);
    bytes.push_back(32);
    bytes.push_back(8);
    // The cast comes first so that the product is worked out in size_t. A 64 x 32 image gets 8192
    // bytes here, 8210 with its header.
    bytes.insert(bytes.end(), size_t(width) * height * 4, 128);
    testfiles::WriteBytes(path, bytes);
}

// The order of the five children is part of the format: the table of bad files below has a sprite
// with its origin pair swapped, and one with a child short, both refused.
std::string Sprite(char const* name, int x, int y, int w, int h)
{
    return "<Sprite><Name>" + std::string(name) + "</Name><XOrigin>" + std::to_string(x) + "</XOrigin><YOrigin>" +
           std::to_string(y) + "</YOrigin><XDimension>" + std::to_string(w) + "</XDimension><YDimension>" +
           std::to_string(h) + "</YDimension></Sprite>";
}

// The offset is fixed at (3, -4), which the animation test expects back. Extra lands after the
// offsets, where the custom point belongs: a frame has three children, or five with both custom
// elements, and one with four raises an error in the table below.
std::string Frame(char const* sprite, char const* extra = "")
{
    return "<Frame><Name>" + std::string(sprite) + "</Name><XOffset>3</XOffset><YOffset>-4</YOffset>" + extra +
           "</Frame>";
}

// A set's name is also the name of its image: Heroes reads Heroes.tga and Props reads Props.tga.
// The rectangles fit the sheets that Write makes; Hero_2 ends at 32 + 8 = 40 across and 8 + 24 =
// 32 down in a sheet of 64 x 32. Lone is not listed, so it takes the whole-image path.
const std::string kSets = "<SpriteSets>"
                          "<SpriteSet><Name>Heroes</Name>" +
                          Sprite("Hero_0", 0, 0, 16, 32) + Sprite("Hero_1", 16, 0, 16, 32) +
                          Sprite("Hero_2", 32, 8, 8, 24) +
                          "</SpriteSet>"
                          "<SpriteSet><Name>Props</Name>" +
                          Sprite("Crate", 0, 0, 32, 32) + "</SpriteSet></SpriteSets>";

// Hero_Walk shows Hero_0 in frames 0 and 2, so one user of the animation makes two users of that
// sprite. Hero_Still has no frames, and its Loop of 5 must read as true just as 1 does.
const std::string kAnimations = "<Animations>"
                                "<Animation><Name>Hero_Walk</Name><Speed>10</Speed><Loop>1</Loop>" +
                                Frame("Hero_0") + Frame("Hero_1", "<XCustom>7</XCustom><YCustom>8</YCustom>") +
                                Frame("Hero_0") +
                                "</Animation>"
                                "<Animation><Name>Hero_Once</Name><Speed>4</Speed><Loop>0</Loop>" +
                                Frame("Hero_2") +
                                "</Animation>"
                                "<Animation><Name>Hero_Still</Name><Speed>1</Speed><Loop>5</Loop></Animation>"
                                "</Animations>";

// Members are destroyed in reverse order, so the services in m_App go before the folder whose
// files they read. Keep the folder declared first.
class NoxSpriteManagerFiles : public testing::Test
{
protected:
    // Call this before the first import that has to read something: it creates the files and also
    // registers their folder as a media path.
    void Write(std::string const& sets, std::string const& animations)
    {
        testfiles::WriteText(m_Folder.File("SpriteSets.xml"), sets);
        testfiles::WriteText(m_Folder.File("Animations.xml"), animations);
        WriteImage(m_Folder.File("Heroes.tga"), 64, 32);
        WriteImage(m_Folder.File("Props.tga"), 32, 32);
        WriteImage(m_Folder.File("Lone.tga"), 12, 20);
        m_App.AddMediaPath(m_Folder.Path().string() + "/");
    }
    NoxSpriteManager& Manager() { return m_App.sprites; }

    TestTempDir m_Folder;
    TestSpriteServices m_App;
};

TEST_F(NoxSpriteManagerFiles, SpritesOfASetShareOneTexture)
{
    Write(kSets, kAnimations);
    NoxSprite* hero = Manager().ImportSprite(NoxUnicode("Hero_1"));
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(Manager().GetSpriteCount(), 3u) << "the whole set is imported";
    EXPECT_EQ(hero->GetOrigin(), NoxVector2D(16, 0));
    EXPECT_EQ(hero->GetDimension(), NoxVector2D(16, 32));
    NoxTexture* texture = hero->GetTexture();
    EXPECT_EQ(Manager().GetSprite(NoxUnicode("Hero_0"))->GetTexture(), texture);
    // The three users are the three sprites of the set. Nobody has added a user to the sprites
    // themselves, so a sprite holds its texture from the moment it is made.
    EXPECT_EQ(texture->GetUserCount(), 3);
    EXPECT_EQ(texture->GetDimesion(), NoxVector2D(64, 32));
    EXPECT_EQ(Manager().ImportSprite(NoxUnicode("Hero_1")), hero) << "found again without reading";
    // GetSprite looks only among the sprites already held. Props has not been imported, so Crate
    // is null here although the file lists it.
    EXPECT_EQ(Manager().GetSprite(NoxUnicode("Crate")), nullptr);
}

TEST_F(NoxSpriteManagerFiles, SpriteInNoSetIsItsWholeImage)
{
    Write(kSets, kAnimations);
    // No set lists Lone, so the sprite is made from Lone.tga, with its origin at (0, 0) and the
    // size of the image.
    NoxSprite* lone = Manager().ImportSprite(NoxUnicode("Lone"));
    ASSERT_NE(lone, nullptr);
    EXPECT_EQ(lone->GetOrigin(), NoxVector2D(0, 0));
    EXPECT_EQ(lone->GetDimension(), NoxVector2D(12, 20));
    EXPECT_EQ(lone->GetTexture()->GetUserCount(), 1);
}

TEST_F(NoxSpriteManagerFiles, AnimationsReadSpeedLoopOffsetsAndCustomPoints)
{
    Write(kSets, kAnimations);
    NoxSpriteAnimation* walk = Manager().ImportSpriteAnimation(NoxUnicode("Hero_Walk"));
    ASSERT_NE(walk, nullptr);
    // The file gives frames per second and the animation keeps the seconds of one frame: 10
    // becomes 1 / 10 = 0.1, and the 4 of Hero_Once becomes 0.25.
    EXPECT_FLOAT_EQ(walk->GetSpeed(), 0.1f);
    EXPECT_TRUE(walk->GetLoop());
    ASSERT_EQ(walk->GetFrameCount(), 3u);
    EXPECT_EQ(walk->GetFrame(0)->GetSprite(), Manager().GetSprite(NoxUnicode("Hero_0")));
    EXPECT_EQ(walk->GetFrame(0)->GetSpriteOffset(), NoxVector2D(3, -4));
    // A frame without XCustom and YCustom reports (0, 0), so through this getter it looks the same
    // as a frame whose custom point is given as 0, 0.
    EXPECT_EQ(walk->GetFrame(0)->GetCustomPosition(), NoxVector2D(0, 0));
    EXPECT_EQ(walk->GetFrame(1)->GetCustomPosition(), NoxVector2D(7, 8));
    // A second import returns the same object, so its callers share one animation and one user
    // count.
    EXPECT_EQ(Manager().ImportSpriteAnimation(NoxUnicode("Hero_Walk")), walk);

    NoxSpriteAnimation* once = Manager().ImportSpriteAnimation(NoxUnicode("Hero_Once"));
    EXPECT_FLOAT_EQ(once->GetSpeed(), 0.25f);
    EXPECT_FALSE(once->GetLoop());
    NoxSpriteAnimation* still = Manager().ImportSpriteAnimation(NoxUnicode("Hero_Still"));
    EXPECT_TRUE(still->GetLoop());
    EXPECT_EQ(still->GetFrameCount(), 0u);
}

TEST_F(NoxSpriteManagerFiles, AnimationMissingFromTheFileIsAStillOfTheSpriteOfItsName)
{
    Write(kSets, kAnimations);
    // Animations.xml has no Crate, so the manager imports the sprite of that name and wraps it in
    // a single looping frame with a speed of 1.
    NoxSpriteAnimation* crate = Manager().ImportSpriteAnimation(NoxUnicode("Crate"));
    ASSERT_EQ(crate->GetFrameCount(), 1u);
    EXPECT_FLOAT_EQ(crate->GetSpeed(), 1.0f);
    EXPECT_TRUE(crate->GetLoop());
    EXPECT_EQ(crate->GetFrame(0)->GetSprite(), Manager().GetSprite(NoxUnicode("Crate")));
    // Lone takes both fallbacks: no animation has the name, so it becomes a still of a sprite, and
    // no set has the sprite, so that is the whole 12 x 20 image.
    EXPECT_EQ(Manager().ImportSpriteAnimation(NoxUnicode("Lone"))->GetFrame(0)->GetSprite()->GetDimension(),
              NoxVector2D(12, 20));
}

TEST_F(NoxSpriteManagerFiles, UnknownNamesRaiseTheirOwnErrors)
{
    Write(kSets, kAnimations);
    try
    {
        // The sprite fallback fails for this name too, yet the caller sees the animation error and
        // not the sprite error that the second half of the test expects.
        Manager().ImportSpriteAnimation(NoxUnicode("Nobody"));
        // FAIL returns from the test rather than throwing, so the catch below does not take it for
        // the expected exception.
        FAIL() << "no exception";
    }
    catch (NoxException const& e)
    {
        EXPECT_STREQ(e.GetType(), "Nox Invalid Animation Exception");
        EXPECT_NE(std::string(e.GetMessage()).find("The requested animation couldn't be found anywhere"),
                  std::string::npos);
        EXPECT_NE(std::string(e.GetMessage()).find("Nobody"), std::string::npos);
    }
    try
    {
        Manager().ImportSprite(NoxUnicode("Nobody"));
        FAIL() << "no exception";
    }
    catch (NoxException const& e)
    {
        EXPECT_STREQ(e.GetType(), "Nox Invalid Sprite Exception");
        EXPECT_NE(std::string(e.GetMessage()).find("Sprite can't be found in any of the sprite sets !"),
                  std::string::npos);
    }
    // A failed attempt leaves nothing behind: the sprite can appear later.
    WriteImage(m_Folder.File("Nobody.tga"), 4, 4);
    EXPECT_NE(Manager().ImportSprite(NoxUnicode("Nobody")), nullptr);
}

TEST_F(NoxSpriteManagerFiles, AnimationUsersHoldTheirSpritesThroughCleanUp)
{
    Write(kSets, kAnimations);
    NoxSpriteAnimation* walk = Manager().ImportSpriteAnimation(NoxUnicode("Hero_Walk"));
    NoxSprite* hero0 = Manager().GetSprite(NoxUnicode("Hero_0"));
    // A user of the animation counts as a user of the sprite in each frame, repeats included.
    walk->AddUser();
    EXPECT_EQ(hero0->GetUserCount(), 2) << "two frames show it";
    Manager().ImportSpriteAnimation(NoxUnicode("Crate"));

    Manager().CleanUp();
    EXPECT_EQ(Manager().GetSpriteAnimationCount(), 1u);
    // Four sprites were held before: the three of Heroes, and Crate. The still of Crate has no
    // user, so it goes and its sprite with it; Hero_2 goes because no frame of the walk shows it.
    EXPECT_EQ(Manager().GetSpriteCount(), 2u) << "Hero_0 and Hero_1 stay";
    EXPECT_EQ(Manager().GetSprite(NoxUnicode("Hero_0")), hero0);

    walk->RemoveUser();
    EXPECT_EQ(hero0->GetUserCount(), 0);
    // The call too many throws, but it has lowered the count to -1 all the same. The AddUser after
    // it therefore brings the count to 0 and not 1; at 1 the clean-up below would keep the
    // animation.
    EXPECT_THROW(walk->RemoveUser(), NoxException);
    walk->AddUser(); // back to 0
    Manager().CleanUp();
    EXPECT_EQ(Manager().GetSpriteAnimationCount(), 0u);
    EXPECT_EQ(Manager().GetSpriteCount(), 0u);
}

// Animations made are found by name: the first made of a name, and once it is cleaned up the next of that
// name still kept; names that share a beginning are apart.
TEST_F(NoxSpriteManagerFiles, AnAnimationNameFindsTheFirstOfThatNameStillKept)
{
    // No files are written for this test. Making animations needs none, and the import of
    // Hero_Walk further down is answered from memory.
    NoxSpriteAnimation* first = Manager().CreateAnimation(NoxUnicode("Hero_Walk"), 0.1f, true);
    NoxSpriteAnimation* longer = Manager().CreateAnimation(NoxUnicode("Hero_Walk2"), 0.1f, true);
    NoxSpriteAnimation* second = Manager().CreateAnimation(NoxUnicode("Hero_Walk"), 0.2f, false);
    NoxSpriteAnimation* third = Manager().CreateAnimation(NoxUnicode("Hero_Walk"), 0.3f, false);
    // With these, 104 animations are held. Other_7 is looked up again after the clean-up.
    for (int i = 0; i < 100; ++i)
        Manager().CreateAnimation(NoxUnicode(("Other_" + std::to_string(i)).c_str()), 0.1f, true);
    EXPECT_EQ(Manager().GetSpriteAnimation(NoxUnicode("Hero_Walk")), first);
    EXPECT_EQ(Manager().GetSpriteAnimation(NoxUnicode("Hero_Walk2")), longer);
    // The whole name has to match: Hero_Wal begins both Hero_Walk and Hero_Walk2 but finds
    // neither.
    EXPECT_EQ(Manager().GetSpriteAnimation(NoxUnicode("Hero_Wal")), nullptr);
    EXPECT_EQ(Manager().GetSpriteAnimation(NoxUnicode("")), nullptr);
    EXPECT_EQ(Manager().ImportSpriteAnimation(NoxUnicode("Hero_Walk")), first) << "made before: not read";

    // Just these two get users, so the clean-up deletes first, longer and the hundred others: 104
    // - 102 = 2. The name then has to pass from first to second, the older of the two left, and
    // not stay on a deleted object.
    second->AddUser();
    third->AddUser();
    Manager().CleanUp();
    EXPECT_EQ(Manager().GetSpriteAnimationCount(), 2u);
    EXPECT_EQ(Manager().GetSpriteAnimation(NoxUnicode("Hero_Walk")), second);
    EXPECT_EQ(Manager().GetSpriteAnimation(NoxUnicode("Hero_Walk2")), nullptr);
    EXPECT_EQ(Manager().GetSpriteAnimation(NoxUnicode("Other_7")), nullptr);
    // The name of a deleted animation can be used again, and the lookup must return the new
    // object.
    NoxSpriteAnimation* again = Manager().CreateAnimation(NoxUnicode("Other_7"), 0.1f, true);
    EXPECT_EQ(Manager().GetSpriteAnimation(NoxUnicode("Other_7")), again);

    second->RemoveUser();
    Manager().CleanUp();
    EXPECT_EQ(Manager().GetSpriteAnimation(NoxUnicode("Hero_Walk")), third);
    // Gives back the last user, so no animation made here is still in use when the fixture is torn
    // down.
    third->RemoveUser();
}

// An animation given another name by its own Create is found by that name, and no longer by the one it
// was made with, where the next of that name is found; the index keeps copies of its names.
TEST_F(NoxSpriteManagerFiles, AnAnimationRenamedByItsCreateIsFoundByItsNewName)
{
    // Both names are meant to be long enough to live in allocated memory. Create replaces the
    // name, so an index that merely pointed at the old characters could be left reading freed
    // memory.
    NoxSpriteAnimation* renamed = Manager().CreateAnimation(NoxUnicode("Hero_Walk_Long_Enough_To_Be_Allocated"), 0.1f, true);
    NoxSpriteAnimation* next = Manager().CreateAnimation(NoxUnicode("Hero_Walk_Long_Enough_To_Be_Allocated"), 0.2f, true);
    ASSERT_EQ(Manager().GetSpriteAnimation(NoxUnicode("Hero_Walk_Long_Enough_To_Be_Allocated")), renamed);
    // Create is called on the animation itself and not through the manager, whose index still has
    // to follow. The old name passes to the second animation made with it.
    renamed->Create(NoxUnicode("Hero_Run_Also_Long_Enough_To_Be_Allocated"), 0.1f, true);
    EXPECT_EQ(Manager().GetSpriteAnimation(NoxUnicode("Hero_Run_Also_Long_Enough_To_Be_Allocated")), renamed);
    EXPECT_EQ(Manager().GetSpriteAnimation(NoxUnicode("Hero_Walk_Long_Enough_To_Be_Allocated")), next);
    // Now neither animation has the old name, so the lookup must give null rather than one of the
    // two under its former name.
    next->Create(NoxUnicode("Hero_Stand_Long_Enough_To_Be_Allocated_As_Well"), 0.1f, true);
    EXPECT_EQ(Manager().GetSpriteAnimation(NoxUnicode("Hero_Walk_Long_Enough_To_Be_Allocated")), nullptr);
}

TEST_F(NoxSpriteManagerFiles, ReloadRefillsEachTextureFromItsOwnImage)
{
    Write(kSets, kAnimations);
    NoxSprite* hero = Manager().ImportSprite(NoxUnicode("Hero_0"));
    NoxSprite* lone = Manager().ImportSprite(NoxUnicode("Lone"));
    // Counted after both imports, so the reload has to end with as many registered files as it
    // began with.
    const unsigned int files = m_App.files.GetFileCount();
    // The new size makes the reload visible: 128 x 64 can come only from reading Heroes.tga again.
    // Lone.tga is unchanged and must keep 12 x 20, which shows that one texture is not filled from
    // the image of the other.
    WriteImage(m_Folder.File("Heroes.tga"), 128, 64);
    Manager().ReloadTextures();
    EXPECT_EQ(hero->GetTexture()->GetDimesion(), NoxVector2D(128, 64)) << "the set's sheet, not an image per sprite";
    EXPECT_EQ(lone->GetTexture()->GetDimesion(), NoxVector2D(12, 20));
    EXPECT_EQ(m_App.files.GetFileCount(), files) << "only the stand-alone image stays registered";
}

// Scene by scene: the objects of the last scene are gone (their sprites unused but not yet deleted) when the
// next one imports what it shows; the sprite manager's clean-up comes after, the texture manager's at the end
// of the frame.
TEST_F(NoxSpriteManagerFiles, ASceneChangeReadsOnlyTheImagesTheNewSceneAdds)
{
    Write(kSets, kAnimations);
    std::vector<std::string> filled;
    // The lambda captures nothing, so it reaches the vector through a static pointer. The pointer
    // is set anew in each run because the vector is a local.
    static std::vector<std::string>* s_Filled = nullptr;
    s_Filled = &filled;
    NoxTexture::SetFromImageCallback([](NoxTexture* texture) {
        s_Filled->push_back(texture->GetImageFileName().ToStdString());
    });
    // Clears the callback however the test ends, a failed ASSERT included. It is declared after
    // the vector and so destroyed before it, which keeps later textures from being reported into a
    // vector that is gone.
    struct Reset
    {
        ~Reset() { NoxTexture::SetFromImageCallback(nullptr); }
    } reset;

    NoxSprite* hero0 = Manager().ImportSprite(NoxUnicode("Hero_0"));
    NoxSprite* crate = Manager().ImportSprite(NoxUnicode("Crate"));
    NoxTexture* heroes = hero0->GetTexture();
    hero0->AddUser();
    crate->AddUser();
    ASSERT_EQ(filled, (std::vector<std::string>{"Heroes.tga", "Props.tga"}));
    filled.clear();

    // The counts fall to 0, but the sprites stay until the clean-up. Hero_1 came in with its set
    // and is still held, so importing it reads nothing. Cleaning up both managers before these
    // imports would drop the sheet and make it be read again.
    hero0->RemoveUser();
    crate->RemoveUser();
    NoxSprite* hero1 = Manager().ImportSprite(NoxUnicode("Hero_1"));
    NoxSprite* lone = Manager().ImportSprite(NoxUnicode("Lone"));
    hero1->AddUser();
    lone->AddUser();
    // The order matters. Deleted sprites release their textures, and only then is Props.tga
    // without users for the texture manager to drop. The reload that follows must not fill a kept
    // texture a second time.
    Manager().CleanUp();
    m_App.textures.CleanUp();
    m_App.textures.ReloadTextures();
    EXPECT_EQ(filled, std::vector<std::string>{"Lone.tga"}) << "the shared sheet is kept, the new image read once";
    EXPECT_EQ(hero1->GetTexture(), heroes);
    EXPECT_EQ(m_App.textures.GetTextureCount(), 2u) << "the sheet no longer shown is gone";
    EXPECT_EQ(m_App.textures.FindTexture(NoxUnicode("Props.tga")), nullptr);

    // A sprite of a sheet still shown, deleted with the last scene, comes back from the held sheet.
    NoxSprite* hero2 = Manager().ImportSprite(NoxUnicode("Hero_2"));
    ASSERT_NE(hero2, nullptr);
    // The set is gone through again, but only its missing sprites are made. Hero_1 keeps its
    // address, so pointers the scene holds stay valid, and the new sprites join the texture that
    // Hero_1 kept alive.
    EXPECT_EQ(hero2->GetTexture(), heroes);
    EXPECT_EQ(hero2->GetOrigin(), NoxVector2D(32, 8));
    EXPECT_EQ(Manager().GetSprite(NoxUnicode("Hero_1")), hero1);
    EXPECT_EQ(Manager().GetSpriteCount(), 4u) << "Hero_1 and Lone kept, Hero_0 and Hero_2 made again";
    EXPECT_EQ(filled, std::vector<std::string>{"Lone.tga"});
}

TEST_F(NoxSpriteManagerFiles, SetNamedTwiceGivesTwoTextures)
{
    Write("<SpriteSets><SpriteSet><Name>Props</Name>" + Sprite("Crate", 0, 0, 8, 8) +
              "</SpriteSet><SpriteSet><Name>Props</Name>" + Sprite("Barrel", 8, 0, 8, 8) + "</SpriteSet></SpriteSets>",
          "<Animations></Animations>");
    // One import by name takes both sets, which gives one sprite from each. Each set makes a
    // texture of its own even though both read Props.tga: sharing goes by set, not by image file.
    Manager().ImportSpriteSet(NoxUnicode("Props"));
    ASSERT_EQ(Manager().GetSpriteCount(), 2u);
    EXPECT_NE(Manager().GetSprite(0u)->GetTexture(), Manager().GetSprite(1u)->GetTexture());
    // An index past the last sprite gives null and does not throw.
    EXPECT_EQ(Manager().GetSprite(2u), nullptr);
}

// One row of the table: two whole documents, the animation to ask for, and the error expected. The
// message is only a fragment to search for, since the full text also names the file.
struct BadFileCase
{
    char const* what;
    std::string sets;
    std::string animations;
    char const* request; // an animation name
    char const* type;
    char const* message;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BadFileCase. Without it a failing case would be shown as raw bytes.
void PrintTo(BadFileCase const& c, std::ostream* out) { *out << c.what; }

class NoxSpriteManagerBadFiles : public NoxSpriteManagerFiles, public testing::WithParamInterface<BadFileCase>
{
};

TEST_P(NoxSpriteManagerBadFiles, RaiseTheirMessageNamingTheFile)
{
    const BadFileCase& c = GetParam();
    Write(c.sets, c.animations);
    try
    {
        // Each case enters through an animation, even when the fault is in SpriteSets.xml: the
        // sprite of the first frame leads the manager to that file.
        Manager().ImportSpriteAnimation(NoxUnicode(c.request));
        FAIL() << "no exception";
    }
    catch (NoxException const& e)
    {
        EXPECT_STREQ(e.GetType(), c.type);
        const std::string message = e.GetMessage();
        EXPECT_NE(message.find(c.message), std::string::npos) << message;
        // This holds for the array errors too: an index out of bounds must still be reported with
        // the file that caused it.
        EXPECT_NE(message.find(".xml"), std::string::npos) << message;
    }
}

// Leaves both Animation and Animations open, so its users append their frames and the two closing
// tags.
const std::string kAnimationHead = "<Animations><Animation><Name>A</Name><Speed>5</Speed><Loop>1</Loop>";

// The kind of error depends on how far the reading gets. A sprite with four children fails the
// check for 5, while one with none fails earlier, on reaching for its first child, and gives the
// array error. Frames have no such count check: with two children the third is out of bounds, and
// with four the lone XCustom makes the manager reach for a fifth. Swapped elements are caught by
// name, in the order the format expects them.
INSTANTIATE_TEST_SUITE_P(
    Table, NoxSpriteManagerBadFiles,
    testing::Values(
        BadFileCase{"wrong sets root", "<Sets></Sets>",
                    kAnimationHead + Frame("Hero_0") + "</Animation></Animations>", "A",
                    "Nox Import Sprite Set Exception", "should be SpriteSets"},
        BadFileCase{"wrong set element", "<SpriteSets><Set/></SpriteSets>",
                    kAnimationHead + Frame("Hero_0") + "</Animation></Animations>", "A",
                    "Nox Import Sprite Set Exception", "should be SpriteSet"},
        BadFileCase{
            "sprite with four children",
            "<SpriteSets><SpriteSet><Name>Heroes</Name><Sprite><Name>Hero_0</Name><XOrigin>0</XOrigin>"
            "<YOrigin>0</YOrigin><XDimension>1</XDimension></Sprite></SpriteSet></SpriteSets>",
            kAnimationHead + Frame("Hero_0") + "</Animation></Animations>", "A",
            "Nox Import Sprite Set Exception", "should be 5"},
        BadFileCase{
            "sprite with swapped origin",
            "<SpriteSets><SpriteSet><Name>Heroes</Name><Sprite><Name>Hero_0</Name><YOrigin>0</YOrigin>"
            "<XOrigin>0</XOrigin><XDimension>1</XDimension><YDimension>1</YDimension></Sprite></SpriteSet>"
            "</SpriteSets>",
            kAnimationHead + Frame("Hero_0") + "</Animation></Animations>", "A",
            "Nox Import Sprite Set Exception", "should be XOrigin and YOrigin"},
        BadFileCase{"sprite without children",
                    "<SpriteSets><SpriteSet><Name>Heroes</Name><Sprite/></SpriteSet></SpriteSets>",
                    kAnimationHead + Frame("Hero_0") + "</Animation></Animations>", "A",
                    "Nox Array Exception", "out of bounds"},
        BadFileCase{"wrong animation element", kSets, "<Animations><Anim/></Animations>", "A",
                    "Nox Animation File Currupted Exception", "should be 'Animation'"},
        BadFileCase{"speed missing", kSets,
                    "<Animations><Animation><Name>A</Name><Loop>1</Loop></Animation></Animations>", "A",
                    "Nox Animation File Currupted Exception", "should be 'Speed'"},
        BadFileCase{"frame of four children", kSets,
                    kAnimationHead + Frame("Hero_0", "<XCustom>1</XCustom>") + "</Animation></Animations>",
                    "A", "Nox Array Exception", "out of bounds"},
        BadFileCase{"frame offsets swapped", kSets,
                    kAnimationHead +
                        "<Frame><Name>Hero_0</Name><YOffset>0</YOffset><XOffset>0</XOffset></Frame>" +
                        "</Animation></Animations>",
                    "A", "Nox Animation File Currupted Exception", "should be 'XOffset'"},
        BadFileCase{"frame of two children", kSets,
                    kAnimationHead +
                        "<Frame><Name>Hero_0</Name><XOffset>0</XOffset></Frame></Animation></Animations>",
                    "A", "Nox Array Exception", "out of bounds"}));

TEST_F(NoxSpriteManagerFiles, ElementsAfterTheRequestedAnimationAreNotRead)
{
    // The search for A ends before Broken is reached. Crate is no animation in this file, so the
    // search runs on into Broken and throws before the fallback to a still can be tried.
    Write(kSets, kAnimationHead + Frame("Hero_0") + "</Animation><Broken/></Animations>");
    EXPECT_EQ(Manager().ImportSpriteAnimation(NoxUnicode("A"))->GetFrameCount(), 1u);
    EXPECT_THROW(Manager().ImportSpriteAnimation(NoxUnicode("Crate")), NoxException);
}

// The names are looked up in an index of each document, read once, that stops where the manager's walk
// would refuse an element: a name before it is found as the walk found it, the first of its name; any other
// meets the refusal.
TEST_F(NoxSpriteManagerFiles, NamesBeforeARefusedElementAreFoundAndOthersMeetTheRefusal)
{
    // Each document holds a name twice and ends in an element that is refused. The first Hero_0 is
    // 16 x 32 and the second 8 x 8, and the first A shows Hero_0 while the second shows Crate, so
    // the size alone tells which pair was taken.
    Write("<SpriteSets><SpriteSet><Name>Heroes</Name>" + Sprite("Hero_0", 0, 0, 16, 32) +
              "</SpriteSet><SpriteSet><Name>Props</Name>" + Sprite("Hero_0", 0, 0, 8, 8) +
              Sprite("Crate", 0, 0, 32, 32) +
              "</SpriteSet><SpriteSet><Name>Others</Name><Sprite/></SpriteSet></SpriteSets>",
          kAnimationHead + Frame("Hero_0") +
              "</Animation><Animation><Name>A</Name><Speed>5</Speed><Loop>1</Loop>" + Frame("Crate") +
              "</Animation><Broken/></Animations>");
    NoxSpriteAnimation* first = Manager().ImportSpriteAnimation(NoxUnicode("A"));
    ASSERT_EQ(first->GetFrameCount(), 1u);
    EXPECT_EQ(first->GetFrame(0)->GetSprite()->GetDimension(), NoxVector2D(16, 32))
        << "the first A, the first Hero_0";
    // Crate stands in the second set, still ahead of the refused sprite in the third, so it is
    // found.
    EXPECT_EQ(Manager().ImportSprite(NoxUnicode("Crate"))->GetDimension(), NoxVector2D(32, 32));
    // Lone has an image that could serve as a fallback, but that is open only once the sets have
    // been searched to their end. The refusal comes first, so Lone fails just as Nobody does.
    for (char const* name : {"Lone", "Nobody"})
    {
        try
        {
            Manager().ImportSprite(NoxUnicode(name));
            FAIL() << name << ": no exception";
        }
        catch (NoxException const& e)
        {
            EXPECT_STREQ(e.GetType(), "Nox Array Exception") << name;
        }
        try
        {
            Manager().ImportSpriteAnimation(NoxUnicode(name));
            FAIL() << name << ": no exception";
        }
        catch (NoxException const& e)
        {
            // Animations are searched before sprites, so Broken is met first and its error comes
            // out, not the array error from the sets.
            EXPECT_STREQ(e.GetType(), "Nox Animation File Currupted Exception") << name;
        }
    }
}

TEST_F(NoxSpriteManagerFiles, FailedFrameAddsNoAnimation)
{
    // The second frame has a name but no offsets. By then frame 0 has brought in the whole Heroes
    // set, so the three sprites stay with the manager although the animation is not added.
    Write(kSets, kAnimationHead + Frame("Hero_0") + "<Frame><Name>Hero_1</Name></Frame></Animation></Animations>");
    EXPECT_THROW(Manager().ImportSpriteAnimation(NoxUnicode("A")), NoxException);
    EXPECT_EQ(Manager().GetSpriteAnimationCount(), 0u);
    EXPECT_EQ(Manager().GetSpriteCount(), 3u) << "the sprites already imported stay";
}

// The generated placeholder set reads like any other.
TEST(NoxSpriteManagerData, GeneratedTestFigureLoads)
{
    TestSpriteServices app;
    app.AddMediaPath(testpaths::DataDir() + "/");
    NoxSpriteManager& manager = app.sprites;
    for (char const* name : {"TestHero_Idle", "TestHero_Walk"})
    {
        NoxSpriteAnimation* animation = manager.ImportSpriteAnimation(NoxUnicode(name));
        ASSERT_GE(animation->GetFrameCount(), 2u) << name;
        EXPECT_TRUE(animation->GetLoop());
        for (unsigned int i = 0; i < animation->GetFrameCount(); ++i)
        {
            NoxSprite* sprite = animation->GetFrame(i)->GetSprite();
            const NoxVector2D size = sprite->GetTexture()->GetDimesion();
            // The rectangle of each frame must lie within its sheet, since a part beyond the edge
            // would have no image behind it.
            EXPECT_GE(sprite->GetOrigin().GetX(), 0.0f);
            EXPECT_LE(sprite->GetOrigin().GetX() + sprite->GetDimension().GetX(), size.GetX()) << name << i;
            EXPECT_LE(sprite->GetOrigin().GetY() + sprite->GetDimension().GetY(), size.GetY()) << name << i;
        }
    }
    // The window test depends on this speed: it advances the walk by 0.25 seconds and counts on
    // reaching frame 2.
    EXPECT_FLOAT_EQ(manager.GetSpriteAnimation(NoxUnicode("TestHero_Walk"))->GetSpeed(), 0.1f);
}
} // namespace

#include "TestRendererApplication.h"

namespace
{
// An application lending a file manager on the generated data and a texture manager besides its renderer.
class DataApplication : public TestRendererApplication
{
public:
    // The renderer belongs to the base class and is already built when the texture manager takes
    // its address. The two base pointers are how the application lends out its managers.
    DataApplication() : textures(&renderer)
    {
        files.AddMediaPath(NoxUnicode((testpaths::DataDir() + "/").c_str()));
        renderer.SetFileManager(&files);
        m_pFileManager = &files;
        m_pTextureManager = &textures;
    }
    // This body runs before the members are destroyed, and the base destructor after. Clearing the
    // pointers here keeps the base from seeing managers that no longer exist.
    ~DataApplication() override
    {
        m_pFileManager = nullptr;
        m_pTextureManager = nullptr;
    }
    // Declared before the textures, so the file manager is destroyed after them.
    NoxFileManager files;
    NoxTextureManager textures;
};

TEST(NoxSpriteManagerData, ReachesFilesAndTexturesThroughTheApplication)
{
    DataApplication app;
    // Given only the application, the manager has to get its files and textures from there. It is
    // declared after the application, so it is destroyed while those are still alive.
    NoxSpriteManager manager(&app);
    EXPECT_EQ(manager.GetApplication(), &app);
    NoxSpriteAnimation* idle = manager.ImportSpriteAnimation(NoxUnicode("TestHero_Idle"));
    ASSERT_GT(idle->GetFrameCount(), 0u);
    // All frames of the idle animation come from one sheet, so one texture is enough.
    EXPECT_EQ(app.textures.GetTextureCount(), 1u);
}
} // namespace
