// Animations.xml as the game's start-up check reads it: what it accepts plays, what it refuses is named.
#include "BrAnimationCatalogue.h"

#include "../Scene/BrSceneTestDocument.h"
#include "NoxException.h"
#include "NoxXMLFile.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// Builds one frame with its children in the order the check demands: Name, XOffset, YOffset, then
// whatever custom holds. An empty custom gives a frame without the XCustom and YCustom pair, which
// is accepted too.
std::string Frame(char const* x, char const* y, char const* custom = "")
{
    return std::string("<Frame><Name>Hero_00</Name><XOffset>") + x + "</XOffset><YOffset>" + y +
           "</YOffset>" + custom + "</Frame>";
}

// The frames go in as ready text after Loop, so a caller can join several, pass none at all, or
// slip in a wrong element to test the layout.
std::string Animation(char const* name, char const* speed, char const* loop, std::string const& frames)
{
    return std::string("<Animation><Name>") + name + "</Name><Speed>" + speed + "</Speed><Loop>" + loop +
           "</Loop>" + frames + "</Animation>";
}

// The check's message on the document, or "" when it accepts it.
std::string CheckMessage(std::string const& animations)
{
    // The root is added here, so callers pass only its children, and an empty string stands for a
    // root without animations.
    auto const document = BrSceneTestDocument::Parse("<Animations>" + animations + "</Animations>");
    try
    {
        BrAnimationCatalogue::CheckDocument(document->GetXMLRoot());
    }
    catch (NoxException const& e)
    {
        return e.GetMessage();
    }
    return "";
}
} // namespace

TEST(BrAnimationCatalogue, AcceptsEveryValueTheGameCanPlayUpToTheLimits)
{
    std::string const frame = Frame("0", "0");
    char const* const custom = "<XCustom>-640</XCustom><YCustom>640</YCustom>";
    // Both ends of each range must pass: Speed 0.1 and 1000, Loop 0 and 1, offsets of -640 and
    // 640. The blanks around 1000 show that spaces beside a number do no harm, and the last text
    // puts two animations with different frame counts in one document.
    for (std::string const& animations :
         {Animation("Slowest", "0.1", "0", frame), Animation("Fastest", " 1000 ", "1", frame),
          Animation("Edges", "12", "1", Frame("-640", "640") + Frame("640", "-640", custom)),
          Animation("Still", "1", "0", frame) + Animation("Walk", "8", "1", frame + frame + frame)})
    {
        SCOPED_TRACE(animations);
        EXPECT_EQ(CheckMessage(animations), "");
    }
    EXPECT_EQ(CheckMessage(""), "") << "a file without animations leaves each one a still of its sprite";
}

TEST(BrAnimationCatalogue, RefusesWhatWouldStallCrashOrThrowAPictureAwayNamingTheElement)
{
    std::string const frame = Frame("0", "0");
    // Refused values and missing frames end with the file name like this. The layout errors carry
    // it in the middle of their message, so those cases spell out their whole text.
    std::string const file = ", file \"Animations.xml\")";
    struct
    {
        std::string animations;
        // A part of the expected message. The first case of a kind carries the whole wording, its
        // neighbours only the found value and the element. Frames and animations are counted from
        // 1: a good frame followed by one with XOffset 1e30 is reported as frame 2 of 'Walk', and
        // a broken animation after 'Good' as animation 2. 'Anim' is refused before a name is read,
        // so only its number appears.
        std::string message;
    } const cases[] = {
        {Animation("Idle", "6", "1", ""), "Missing node in Animations.xml, an animation needs at least one "
                                          "'Frame' (element 'Animation' of 'Idle'" +
                                              file},
        {Animation("Blow", "0", "0", frame), "Invalid value in Animations.xml, 'Speed' must be a number from "
                                             "0.1 to 1000, found '0' (element 'Speed' of "
                                             "'Blow'" +
                                                 file},
        {Animation("Blow", "-10", "0", frame), "found '-10' (element 'Speed' of 'Blow'" + file},
        {Animation("Blow", "nan", "0", frame), "found 'nan' (element 'Speed' of 'Blow'" + file},
        {Animation("Blow", "inf", "0", frame), "found 'inf' (element 'Speed' of 'Blow'" + file},
        {Animation("Blow", "0.05", "0", frame), "found '0.05' (element 'Speed' of 'Blow'" + file},
        {Animation("Blow", "1e30", "0", frame), "found '1e30' (element 'Speed' of 'Blow'" + file},
        {Animation("Blow", "", "0", frame), "found nothing (element 'Speed' of 'Blow'" + file},
        {Animation("Blow", "ten", "0", frame), "found 'ten' (element 'Speed' of 'Blow'" + file},
        {Animation("Blow", "10", "2", frame), "Invalid value in Animations.xml, 'Loop' must be a whole "
                                              "number from 0 to 1, found '2' (element 'Loop' of "
                                              "'Blow'" +
                                                  file},
        {Animation("Blow", "10", "-1", frame), "found '-1' (element 'Loop' of 'Blow'" + file},
        {Animation("Blow", "10", "yes", frame), "found 'yes' (element 'Loop' of 'Blow'" + file},
        {Animation("Walk", "10", "1", frame + Frame("1e30", "0")),
         "Invalid value in Animations.xml, 'XOffset' must be a number from -640 to 640, found '1e30' "
         "(element "
         "'XOffset' of frame 2 of 'Walk'" +
             file},
        {Animation("Walk", "10", "1", Frame("0", "-640.5")),
         "found '-640.5' (element 'YOffset' of frame 1 of 'Walk'" + file},
        {Animation("Walk", "10", "1", Frame("0", "0", "<XCustom>nan</XCustom><YCustom>0</YCustom>")),
         "found 'nan' (element 'XCustom' of frame 1 of 'Walk'" + file},
        {Animation("Walk", "10", "1", Frame("0", "0", "<XCustom>0</XCustom><YCustom>-1e9</YCustom>")),
         "found '-1e9' (element 'YCustom' of frame 1 of 'Walk'" + file},
        // The layout the sprite manager reads, with the animation named.
        {Animation("Good", "1", "1", frame) + "<Animation><Name>Walk</Name><Loop>1</Loop></Animation>",
         "Invalid node while importing animation, should be 'Speed' (Animations.xml) (animation 2 'Walk')"},
        {Animation("Walk", "1", "1", frame + "<Frame><Name>Hero_01</Name><YOffset>0</YOffset></Frame>"),
         "Invalid node while importing animation, should be 'XOffset' (Animations.xml) (animation 1 'Walk')"},
        {Animation("Walk", "1", "1", frame + "<Picture/>"),
         "Invalid node while importing animation, should be 'Frame' (Animations.xml) (animation 1 'Walk')"},
        {Animation("Walk", "1", "1", Frame("0", "0", "<XCustom>0</XCustom>")),
         "The index at which you are trying to access an element is out of bounds (Animations.xml) "
         "(animation 1 "
         "'Walk')"},
        {"<Anim/>",
         "Invalid node while importing animation, should be 'Animation' (Animations.xml) (animation 1)"},
    };
    for (auto const& c : cases)
    {
        SCOPED_TRACE(c.animations);
        std::string const message = CheckMessage(c.animations);
        // Searching anywhere in the message lets a case give only its end. An accepted document
        // yields "", which holds none of these texts, so wrongly accepting one fails here as well.
        EXPECT_NE(message.find(c.message), std::string::npos) << message;
    }
}
