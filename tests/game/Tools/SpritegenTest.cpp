/*
 * Runs the spritegen program on short sprite lists and checks the sheets and XML files it writes,
 * or the message with which it refuses a list. RunSpritegen puts the list and the log beside an
 * out folder and returns the exit status with the log. The tests of accepted lists then read
 * SpriteSets.xml to find where a sprite lies in its sheet, and Animations.xml to see which sprites
 * an animation shows. Two of them go on to the pixels: NumberAfter takes a sprite's rectangle from
 * the XML and ReadTGARect fetches that part of the sheet. Such a test must stop when the run
 * fails, since the files it reads next would not be there.
 */
#include "TestFiles.h"
#include "TestPaths.h"
#include "TestTGA.h"
#include "TestTempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace
{
std::pair<int, std::string> RunSpritegen(const TestTempDir& dir, const std::string& list)
{
    // The file name matters: some refusal tests expect messages that begin with list.sprites and a
    // line number.
    testfiles::WriteText(dir.File("list.sprites"), list);
    // The output has a folder of its own, so that listing it shows what the program wrote and not
    // the list or the log.
    std::filesystem::create_directory(dir.Path() / "out");
    // The single quotes keep a path with spaces in one piece, which holds as long as no path
    // contains a single quote itself. Standard error is redirected after standard output, so both
    // end up in the log.
    const std::string command = "'" + testpaths::BinDir() + "/spritegen' --out '" + (dir.Path() / "out").string() +
                                "' --ttf /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf '" +
                                dir.File("list.sprites") + "' > '" + dir.File("log") + "' 2>&1";
    const int result = std::system(command.c_str());
    // The value from system is a wait status, so the exit code is taken out only after a normal
    // exit. A run ended by a signal gives -1 and so fails both the tests that expect 0 and those
    // that expect 1.
    return {WIFEXITED(result) ? WEXITSTATUS(result) : -1, testfiles::ReadText(dir.File("log"))};
}

// The number in "<Tag>n</Tag>" after the position.
int NumberAfter(const std::string& text, const std::string& tag, size_t from)
{
    // The search does not stop at the end of the current sprite: from must lie at or after the
    // sprite's name and before the wanted tag, or the number of another sprite is read. A tag that
    // is not found gives -1. The 2 skips the angle brackets, so for XOrigin the number starts 9
    // characters after the match, and atoi stops at the closing tag.
    const size_t at = text.find("<" + tag + ">", from);
    return at == std::string::npos ? -1 : std::atoi(text.c_str() + at + tag.size() + 2);
}

// The search resumes one character after each match, so overlapping matches count too: "aa" occurs
// twice in "aaa". The tags and names counted here cannot overlap themselves.
size_t Count(const std::string& text, const std::string& what)
{
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}
} // namespace

// A kit gives each figure its own copy of the kitanim entries, named by the figure's name plus the
// entry's suffix: kit A k makes A_Stand and A_Hit. The anim line for A_Hit replaces the kit's
// version, with 4 frames instead of 3, while B keeps the kit's 3.
TEST(Spritegen, KitsGiveEveryFigureTheirAnimationsInOnePackedSheet)
{
    TestTempDir dir;
    const auto run = RunSpritegen(dir, "kitanim k _Stand pose=idle frames=2 fps=6 loop=1\n"
                                       "kitanim k _Hit pose=punch frames=3 fps=10 loop=0 peak=1\n"
                                       "figure A kind=human height=120 body=FF0000 accent=00FF00\n"
                                       "figure B kind=scooter height=120 body=0000FF accent=FFFF00\n"
                                       "kit A k\nkit B k\n"
                                       "anim A_Hit figure=A pose=kick frames=4 fps=10 loop=0\n"
                                       "figure Things kind=thing body=FFFFFF accent=000000\n"
                                       "anim Crate figure=Things pose=crate size=40x30 frames=1 fps=1 loop=1\n");
    ASSERT_EQ(run.first, 0) << run.second;
    // The exact list shows one sheet for each figure, not one for each animation, and no further
    // files.
    EXPECT_EQ(testfiles::ListFolder(dir.Path() / "out"),
              (std::vector<std::string>{"Animations.xml", "Sheet_A.tga", "Sheet_B.tga", "Sheet_Things.tga",
                                        "SpriteSets.xml"}));
    const std::string animations = testfiles::ReadText(dir.File("out/Animations.xml"));
    // Five animations: Stand and Hit for A and for B, and the Crate. Had the anim line been added
    // beside the kit's A_Hit instead of replacing it, there would be six.
    EXPECT_EQ(Count(animations, "<Animation>"), 5u);
    // The trailing _0 makes this count frames: it matches A_Hit_00 to A_Hit_03 but not the
    // animation's own name, A_Hit.
    EXPECT_EQ(Count(animations, "<Name>A_Hit_0"), 4u) << "an anim line wins over the kit's entry of that name";
    EXPECT_EQ(Count(animations, "<Name>B_Hit_0"), 3u);
    // One mark for each character frame, in the order A_Stand, A_Hit, B_Stand, B_Hit: 11 in all.
    // The crate has none, while the scooter B counts as a character.
    EXPECT_EQ(Count(animations, "<XCustom>"), 2u + 4u + 2u + 3u) << "characters mark their heads";
    const std::string sets = testfiles::ReadText(dir.File("out/SpriteSets.xml"));
    EXPECT_EQ(Count(sets, "<SpriteSet>"), 3u);
    EXPECT_NE(sets.find("<XDimension>40</XDimension>\n<YDimension>30</YDimension>"), std::string::npos)
        << "things keep their size";
}

TEST(Spritegen, RefusesListsItCannotDraw)
{
    struct
    {
        const char* what;
        const char* list;
        const char* message;
    } cases[] = {
        {"pose", "figure A kind=human height=100 body=FF0000 accent=00FF00\n"
                 "anim A_X figure=A pose=flying frames=1 fps=1 loop=1\n",
         "unknown pose"},
        {"shape", "figure T kind=thing body=FF0000 accent=00FF00\nanim X figure=T pose=blob size=8x8 frames=1 fps=1 loop=1\n",
         "unknown shape"},
        {"thing size", "figure T kind=thing body=FF0000 accent=00FF00\nanim X figure=T pose=crate frames=1 fps=1 loop=1\n",
         "size="},
        {"kit", "figure A kind=human height=100 body=FF0000 accent=00FF00\nkit A none\n", "no kit named none"},
        {"figure of an anim line", "# a comment\nanim A_X figure=A pose=punch frames=1 fps=1 loop=1\n",
         "list.sprites:2: animation A_X names the figure A, which no figure line describes (a character's is in "
         "Characters.sprites)"},
        {"figure of a kit line", "kitanim k _Stand pose=idle frames=2 fps=6 loop=1\nkit A k\n",
         "list.sprites:2: animation A_Stand names the figure A, which no figure line describes"},
        {"kind", "figure A kind=robot height=100 body=FF0000 accent=00FF00\n", "unknown kind"},
        {"peak", "figure A kind=human height=100 body=FF0000 accent=00FF00\n"
                 "anim A_X figure=A pose=punch frames=2 peak=2 fps=1 loop=1\n",
         "from 0 to 1"},
        {"hold", "figure A kind=human height=100 body=FF0000 accent=00FF00\n"
                 "anim A_X figure=A pose=punch frames=2 fps=1 loop=1 hold=sword\n",
         "unknown hold"},
        {"reuse across figures", "figure A kind=human height=100 body=FF0000 accent=00FF00\n"
                                 "figure B kind=human height=100 body=0000FF accent=00FF00\n"
                                 "anim A_X figure=A pose=punch frames=2 fps=1 loop=1\n"
                                 "anim B_X figure=B pose=punch frames=2 fps=1 loop=1 from=A_X\n",
         "same drawn figure"},
        {"reuse past the end", "figure A kind=human height=100 body=FF0000 accent=00FF00\n"
                               "anim A_X figure=A pose=punch frames=2 fps=1 loop=1\n"
                               "anim A_Y figure=A pose=punch frames=1 fps=1 loop=1 from=A_X pick=2\n",
         "no frame 2"},
        {"reuse of an animation nobody describes", "figure A kind=human height=100 body=FF0000 accent=00FF00\n"
                                                   "kitanim k _T pose=punch frames=1 fps=1 loop=1 from=_X\nkit A k\n",
         "list.sprites:3: animation A_T: from=A_X names no animation (no anim or kit line describes it)"},
        {"reuse in a circle", "figure A kind=human height=100 body=FF0000 accent=00FF00\n"
                              "anim A_X figure=A pose=punch frames=1 fps=1 loop=1 from=A_Y\n"
                              "anim A_Y figure=A pose=punch frames=1 fps=1 loop=1 from=A_X\n",
         "circle"},
        {"pick count", "figure A kind=human height=100 body=FF0000 accent=00FF00\n"
                       "anim A_X figure=A pose=punch frames=2 fps=1 loop=1\n"
                       "anim A_Y figure=A pose=punch frames=3 fps=1 loop=1 from=A_X pick=0,1\n",
         "pick= must list"},
        {"held without a pose", "figure A kind=human height=100 body=FF0000 accent=00FF00\n"
                                "anim A_X figure=A pose=grab frames=1 fps=1 loop=1 with=A\n",
         "with= takes"},
        {"held nobody", "figure A kind=human height=100 body=FF0000 accent=00FF00\n"
                        "anim A_X figure=A pose=grab frames=1 fps=1 loop=1 with=B:hurt\n",
         "no figure named B"},
        {"held a thing", "figure A kind=human height=100 body=FF0000 accent=00FF00\n"
                         "figure T kind=thing body=FF0000 accent=00FF00\n"
                         "anim A_X figure=A pose=grab frames=1 fps=1 loop=1 with=T:crate\n",
         "with= must name"},
    };
    for (const auto& c : cases)
    {
        TestTempDir dir;
        const auto run = RunSpritegen(dir, c.list);
        // Exactly 1 is required, so a crash or a program the shell cannot find does not pass for a
        // refusal.
        EXPECT_EQ(run.first, 1) << c.what << ": " << run.second;
        EXPECT_NE(run.second.find(c.message), std::string::npos) << c.what << ": " << run.second;
    }
}

// Follows reused frames back to the drawn ones. A_Up picks frames 1 and 0 of A_Down, so it plays
// them backwards; A_Again picks frame 0 of A_Up, which is frame 1 of A_Down.
TEST(Spritegen, ReusedFramesShowTheDrawnSpritesAndCroppedThingsStayInPlace)
{
    TestTempDir dir;
    const auto run = RunSpritegen(dir, "figure A kind=human height=100 body=FF0000 accent=00FF00\n"
                                       "anim A_Down figure=A pose=stoop frames=2 fps=10 loop=0\n"
                                       "anim A_Up figure=A pose=rise frames=2 fps=10 loop=0 from=A_Down pick=1,0\n"
                                       "anim A_Again figure=A pose=rise frames=1 fps=10 loop=0 from=A_Up pick=0\n"
                                       "figure T kind=thing body=FFFFFF accent=000000\n"
                                       "anim Crate figure=T pose=crate size=40x30 frames=1 fps=1 loop=1 trim=1\n");
    ASSERT_EQ(run.first, 0) << run.second;
    const std::string animations = testfiles::ReadText(dir.File("out/Animations.xml"));
    const size_t up = animations.find("<Name>A_Up</Name>");
    ASSERT_NE(up, std::string::npos);
    // Both searches start at A_Up, past its own name, so they compare the order in which its
    // frames are listed: the drawn frame 01 has to come before 00.
    EXPECT_LT(animations.find("<Name>A_Down_01</Name>", up), animations.find("<Name>A_Down_00</Name>", up));
    EXPECT_NE(animations.find("<Name>A_Down_01</Name>", animations.find("<Name>A_Again</Name>")), std::string::npos)
        << "a reuse of a reuse reaches the drawn frame";
    const std::string sets = testfiles::ReadText(dir.File("out/SpriteSets.xml"));
    // Two drawn for A_Down and one for the crate; the three reused frames add none.
    EXPECT_EQ(Count(sets, "<Sprite>"), 3u) << "only drawn frames are sprites";
    // The crate fills its box but its bottom-right border line: cropping moves its centre by at most a pixel.
    const size_t crate = animations.find("<Name>Crate_00</Name>");
    ASSERT_NE(crate, std::string::npos);
    // The offsets are read from the crate's frame onwards. Below, 9 is the length of the opening
    // tag, so atof starts at the number itself.
    const size_t x = animations.find("<XOffset>", crate), y = animations.find("<YOffset>", crate);
    EXPECT_LE(std::abs(std::atof(animations.c_str() + x + 9)), 1.0);
    EXPECT_LE(std::abs(std::atof(animations.c_str() + y + 9)), 2.0);
}

// Frames are told apart by their poses, not by numbers painted on them: two frames of one pose at the same
// point of its cycle (the second of two, the third of four) are the same picture, for drawn characters and
// for plain test figures alike (whose animation name under the feet is left out of the comparison).
TEST(Spritegen, FramesAtTheSamePointOfAPoseAreTheSamePicture)
{
    TestTempDir dir;
    const auto run = RunSpritegen(dir, "figure A kind=human height=120 body=FF0000 accent=00FF00\n"
                                       "anim A_Two figure=A pose=idle frames=2 fps=6 loop=1\n"
                                       "anim A_Four figure=A pose=idle frames=4 fps=6 loop=1\n"
                                       "figure P width=128 height=192 body=2E6FD8 accent=F2C12E\n"
                                       "anim P_Two figure=P pose=idle frames=2 fps=6 loop=1\n"
                                       "anim P_Four figure=P pose=idle frames=4 fps=6 loop=1\n");
    ASSERT_EQ(run.first, 0) << run.second;
    const std::string sets = testfiles::ReadText(dir.File("out/SpriteSets.xml"));
    // Each row pairs two frames that must look alike: frame 1 of 2 and frame 2 of 4 both lie
    // halfway through the cycle. The figure with a kind has both animations in one sheet, while
    // the plain figure has a sheet for each animation, so the sheet is named for each frame.
    struct
    {
        const char* sheet;
        const char* sprite;
        float shareCompared; // of the frame's height, from the top
    } const frames[][2] = {{{"Sheet_A", "A_Two_01", 1.0f}, {"Sheet_A", "A_Four_02", 1.0f}},
                           {{"Sheet_P_Two", "P_Two_01", 0.85f}, {"Sheet_P_Four", "P_Four_02", 0.85f}}};
    for (const auto& pair : frames)
    {
        SCOPED_TRACE(pair[0].sprite);
        std::vector<unsigned char> pictures[2];
        for (int i = 0; i < 2; ++i)
        {
            const size_t at = sets.find("<Name>" + std::string(pair[i].sprite) + "</Name>");
            ASSERT_NE(at, std::string::npos) << pair[i].sprite;
            // The height is scaled and rounded down before the read: a sprite 192 high with a
            // share of 0.85 is compared over its top 163 rows, which leaves out the name at the
            // bottom.
            const int height = NumberAfter(sets, "YDimension", at);
            pictures[i] =
                testfiles::ReadTGARect(dir.File("out/" + std::string(pair[i].sheet) + ".tga"),
                            NumberAfter(sets, "XOrigin", at), NumberAfter(sets, "YOrigin", at),
                            NumberAfter(sets, "XDimension", at), int(height * pair[i].shareCompared));
            // Without this check two failed reads would give two empty pictures, which are equal,
            // and the test would pass.
            ASSERT_FALSE(pictures[i].empty()) << pair[i].sprite;
        }
        EXPECT_TRUE(pictures[0] == pictures[1]);
    }
}

// One character holding another: the held one is drawn in front, at the origin, the holder close behind, so
// the picture shows both where the holder's own grab shows only him.
TEST(Spritegen, AHoldShowsTheHeldCharacterInFrontOfTheHolder)
{
    // Body and accent have the same colour in each figure, so a pixel's colour tells whose it is:
    // red for the holder A, blue for the held B. Both figures are 120 high, which makes their
    // pixel counts comparable.
    TestTempDir dir;
    const auto run = RunSpritegen(dir, "figure A kind=human height=120 body=FF0000 accent=FF0000\n"
                                       "figure B kind=human height=120 body=0000FF accent=0000FF\n"
                                       "anim A_Grab figure=A pose=grab frames=1 fps=1 loop=1\n"
                                       "anim A_HoldsB figure=A pose=grab frames=1 fps=1 loop=1 with=B:hurt\n");
    ASSERT_EQ(run.first, 0) << run.second;
    const std::string sets = testfiles::ReadText(dir.File("out/SpriteSets.xml"));
    // Pixels of the sprite whose colour is pure red and pure blue, and its width.
    auto look = [&](char const* sprite, int& red, int& blue) {
        const size_t at = sets.find("<Name>" + std::string(sprite) + "</Name>");
        // This is an EXPECT because an ASSERT returns without a value, which does not compile in a
        // lambda that returns the width.
        EXPECT_NE(at, std::string::npos) << sprite;
        const int width = NumberAfter(sets, "XDimension", at);
        // Both sprites lie in A's sheet, since the animation with the held B still belongs to
        // figure A.
        const std::vector<unsigned char> pixels =
            testfiles::ReadTGARect(dir.File("out/Sheet_A.tga"), NumberAfter(sets, "XOrigin", at),
                                   NumberAfter(sets, "YOrigin", at), width, NumberAfter(sets, "YDimension", at));
        red = blue = 0;
        for (size_t i = 0; i + 3 < pixels.size(); i += 4)
        {
            // The bytes of a pixel come in the order blue, green, red, alpha. Only fully opaque
            // pixels of the exact colour count; shaded or blended ones are left out of both sums.
            red += pixels[i] == 0 && pixels[i + 1] == 0 && pixels[i + 2] == 255 && pixels[i + 3] == 255;
            blue += pixels[i] == 255 && pixels[i + 1] == 0 && pixels[i + 2] == 0 && pixels[i + 3] == 255;
        }
        return width;
    };
    int red = 0, blue = 0, heldRed = 0, heldBlue = 0;
    const int alone = look("A_Grab_00", red, blue);
    const int holding = look("A_HoldsB_00", heldRed, heldBlue);
    // The grab alone is the measure for the other picture: it must have red and no blue, so that
    // blue in the second sprite can only come from the held figure.
    EXPECT_GT(red, 0);
    EXPECT_EQ(blue, 0);
    // Half of A's own red count is the threshold, so a few stray blue pixels are not enough. With
    // 400 red pixels alone, more than 200 blue ones are needed.
    EXPECT_GT(heldBlue, red / 2) << "the held one shows";
    EXPECT_GT(heldRed, 0) << "and the holder behind him";
    EXPECT_LT(heldRed, red) << "partly hidden by the held one";
    // The holder stands a little behind the held one, so the two together take more width than he
    // does alone.
    EXPECT_GT(holding, alone);
}
