#include "../Scene/BrSceneTestDocument.h"
#include "BrApplication.h"
#include "BrDialogBook.h"
#include "BrScene.h"
#include "NoxFileManager.h"
#include "NoxXMLElement.h"
#include "TestFiles.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace
{
// The scene files of the game's sources (those whose root is a scene) by name, and the dialog each of
// their dialog triggers asks for.
struct ShippedScene
{
    std::string name;
    std::vector<std::string> dialogs;
};

std::vector<ShippedScene> ShippedScenes()
{
    std::vector<ShippedScene> scenes;
    for (auto const& entry :
         std::filesystem::directory_iterator(std::filesystem::path(NOX_TEST_SOURCE_DIR) / "data" / "levels"))
    {
        std::string const text = testfiles::ReadText(entry.path().string());
        if (entry.path().extension() != ".xml" || text.rfind("<Scene>", 0) != 0)
            continue;
        ShippedScene scene{entry.path().stem().string(), {}};
        std::string const open = "<DialogID>";
        for (size_t at = text.find(open); at != std::string::npos; at = text.find(open, at + 1))
        {
            size_t const from = at + open.size();
            scene.dialogs.push_back(text.substr(from, text.find('<', from) - from));
        }
        scenes.push_back(scene);
    }
    std::sort(scenes.begin(), scenes.end(),
              [](ShippedScene const& a, ShippedScene const& b) { return a.name < b.name; });
    return scenes;
}
} // namespace

// Every scene the game ships loads as the game loads it without reporting a dialog it cannot find, and
// the scenes of levels 2 to 6 each play one.
TEST(BrShippedDialogs, EverySceneLoadsWithTheDialogsItsTriggersName)
{
    std::vector<ShippedScene> const scenes = ShippedScenes();
    ASSERT_GE(scenes.size(), 19u);
    unsigned int later = 0;
    for (ShippedScene const& shipped : scenes)
    {
        SCOPED_TRACE(shipped.name);
        later += shipped.name[1] >= '2' && !shipped.dialogs.empty() ? 1 : 0;
        BrSceneTestDocument::BrSceneTestApp app;
        BrApplication::RegisterSceneKinds(*app.GetScene());
        testing::internal::CaptureStderr();
        app.GetScene()->Load(NoxUnicode(shipped.name.c_str()), false);
        std::string const log = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(app.GetScene()->GetIsLoaded());
        EXPECT_EQ(log.find("dialog"), std::string::npos) << log;
    }
    EXPECT_GE(later, 12u);
}

// Each dialog a scene plays gives, at every step of its chain, a thought to each hero playing alone and a
// line spoken by one of the pair to each pair of heroes; over a chain of two steps or more both of the
// pair speak.
TEST(BrShippedDialogs, EveryChainSpeaksForOneHeroAndForEachPair)
{
    NoxFileManager files;
    files.AddMediaPath(NoxUnicode((testpaths::DataDir() + "/").c_str()));
    NoxXMLElement const* book = BrDialogBook::Open(&files);
    uint32_t const heroes[] = {1, 2, 4};
    uint32_t const pairs[] = {1 | 2, 2 | 4, 1 | 4};
    for (ShippedScene const& scene : ShippedScenes())
        for (std::string const& id : scene.dialogs)
        {
            SCOPED_TRACE(scene.name + " " + id);
            std::vector<NoxXMLElement const*> chain;
            for (NoxXMLElement const* dialog = BrDialogBook::Find(book, NoxUnicode(id.c_str()));
                 dialog != nullptr && chain.size() < 10;)
            {
                chain.push_back(dialog);
                char const* const next[] = {BrDialogBook::NEXT};
                NoxXMLElement const* following = GetLocRef(dialog, next, 1);
                dialog = following != nullptr ? BrDialogBook::Find(book, following->GetContent()) : nullptr;
            }
            ASSERT_GE(chain.size(), 2u);
            for (uint32_t hero : heroes)
                for (NoxXMLElement const* dialog : chain)
                    EXPECT_NE(BrDialogBook::ChooseLine(dialog, 1, hero), nullptr) << "hero " << hero;
            for (uint32_t pair : pairs)
            {
                uint32_t speakers = 0;
                for (NoxXMLElement const* dialog : chain)
                {
                    NoxXMLElement const* line = BrDialogBook::ChooseLine(dialog, 2, pair);
                    ASSERT_NE(line, nullptr) << "pair " << pair;
                    uint32_t const speaker = BrDialogBook::SpeakerBit(line->GetName());
                    EXPECT_NE(speaker & pair, 0u) << "pair " << pair;
                    speakers |= speaker;
                }
                EXPECT_EQ(speakers, pair);
            }
        }
}
