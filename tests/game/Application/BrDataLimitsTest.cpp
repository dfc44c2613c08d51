// Each kind of document has a size it may not pass, expanded or plain: many times what ships, so that a
// compressed file that would expand a thousandfold is refused at once by the game and the data build.
#include "BrDataLimits.h"
#include "CZLibBuffer.h"
#include "NoxException.h"
#include "NoxFileManager.h"
#include "NoxXMLFile.h"
#include "TestFiles.h"
#include "TestDataCheck.h"
#include "TestPaths.h"
#include "TestTempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>

namespace
{
// The shipped document padded with blanks before its last line to `bytes`, compressed: a few kilobytes.
std::string LimitsBomb(std::string const& file, std::uint64_t bytes)
{
    std::string text = testfiles::ReadText(testpaths::ShippedFile(file));
    size_t const close = text.rfind("</");
    text.insert(close, std::string(bytes - text.size(), ' '));
    CZLibBuffer packed;
    packed.Compress(reinterpret_cast<unsigned char const*>(text.data()), text.size(), 1);
    return std::string(reinterpret_cast<char const*>(packed.GetData()), packed.GetSize());
}
} // namespace

TEST(BrDataLimits, EveryShippedDocumentIsFarBelowTheLimitOfItsKind)
{
    int documents = 0;
    for (auto const& entry : std::filesystem::directory_iterator(testpaths::DataDir()))
    {
        if (entry.path().extension() != ".xml")
            continue;
        std::string const name = entry.path().filename().string();
        EXPECT_GE(BrDataLimits::ForDocument(name), 10 * entry.file_size()) << name;
        ++documents;
    }
    EXPECT_GT(documents, 30);
    EXPECT_EQ(BrDataLimits::ForDocument("characters.XML"), BrDataLimits::CHARACTERS_AND_TEXTS_BYTES);
    EXPECT_EQ(BrDataLimits::ForDocument("L1S1.xml"), BrDataLimits::SCENE_BYTES);
    EXPECT_EQ(BrDataLimits::ForDocument("Profiles.xml"), BrDataLimits::PROFILES_BYTES);
}

// Compressed, the level list and the characters' catalogue expand past their limits: the game's file manager
// and the data build both refuse them at once, naming the file and the limit.
TEST(BrDataLimits, ACompressedDocumentPastItsLimitIsRefusedAtOnce)
{
    struct Case
    {
        char const* file;
        std::uint64_t expanded;
        std::string message;
    };
    Case const cases[] = {
        {"Levels.xml", 16u << 20,
         "The document holds 16777216 bytes once expanded, more than the 1048576 bytes (1024 KiB) a file of its "
         "kind may hold (file \"Levels.xml\")"},
        {"Characters.xml", 24u << 20,
         "The document holds 25165824 bytes once expanded, more than the 1048576 bytes (1024 KiB) a file of its "
         "kind may hold (file \"Characters.xml\")"},
    };
    for (Case const& c : cases)
    {
        SCOPED_TRACE(c.file);
        TestTempDir dir;
        std::filesystem::path const folder = testdatacheck::ShippedDataWithout(dir, c.file);
        std::string const bomb = LimitsBomb(c.file, c.expanded);
        testfiles::WriteText((folder / c.file).string(), bomb);

        auto const start = std::chrono::steady_clock::now();
        NoxFileManager files;
        BrDataLimits::Apply(files);
        files.AddMediaPath(NoxUnicode((folder.string() + "/").c_str()));
        EXPECT_EQ(testfiles::MessageOf<NoxException>([&] { files.GetOrLoadFile<NoxXMLFile>(NoxUnicode(c.file)); }),
                  c.message);

        auto const [status, log] = testdatacheck::Run(dir, folder);
        EXPECT_EQ(status, 1) << log;
        EXPECT_NE(log.find(c.message), std::string::npos) << log;
        // The bound catches a hang, not a slow machine: the check of the whole data set takes a second at most
        // here, and many more on two loaded cores under the sanitizers.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(60));
    }
}
