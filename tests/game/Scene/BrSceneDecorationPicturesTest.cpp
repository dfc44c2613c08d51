#include "TestFiles.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace
{
// True when the data set holds a still picture of that name or a sprite sheet lists it as an animation.
bool HasLooks(std::string const& type)
{
    std::filesystem::path const data = testpaths::DataDir();
    if (std::filesystem::exists(data / (type + ".tga")))
        return true;
    std::filesystem::path const sprites = std::filesystem::path(testpaths::SourceDir()) / "data" / "sprites";
    for (auto const& entry : std::filesystem::directory_iterator(sprites))
    {
        if (entry.path().extension() != ".sprites")
            continue;
        std::string const text = testfiles::ReadText(entry.path().string());
        for (char const* kind : {"anim ", "still "})
            if (text.find(std::string("\n") + kind + type + " ") != std::string::npos ||
                text.rfind(std::string(kind) + type + " ", 0) == 0)
                return true;
    }
    return false;
}
} // namespace

// A decoration plays the animation of its type, which is the still picture of that name when no sheet
// lists it: a scene that names a picture nobody draws shows nothing there.
TEST(BrSceneDecorationPictures, EveryDecorationOfTheShippedScenesHasItsPicture)
{
    std::filesystem::path const levels = std::filesystem::path(testpaths::SourceDir()) / "data" / "levels";
    unsigned int decorations = 0;
    for (auto const& entry : std::filesystem::directory_iterator(levels))
    {
        if (entry.path().extension() != ".xml")
            continue;
        std::string const text = testfiles::ReadText(entry.path().string());
        std::string const open = "<Decoration>\n";
        for (size_t at = text.find(open); at != std::string::npos; at = text.find(open, at + 1))
        {
            size_t const from = text.find("<Type>", at);
            size_t const to = text.find("</Type>", from);
            ASSERT_NE(to, std::string::npos) << entry.path().filename();
            std::string const type = text.substr(from + 6, to - from - 6);
            EXPECT_TRUE(HasLooks(type)) << entry.path().filename().string() << " names " << type;
            ++decorations;
        }
    }
    EXPECT_GT(decorations, 100u);
}
