#include "BrProfileTestHost.h"
#include "TestFiles.h"
#include "TestTempDir.h"

#include "BrAchievementInt.h"
#include "BrControlMap.h"
#include "NoxXMLElement.h"
#include "NoxXMLFile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <memory>
#include <sys/resource.h>

using testing::HasSubstr;

namespace
{
namespace fs = std::filesystem;

// A disk that takes no more than a few bytes per file, for the root user too (who writes in a read-only
// folder): writing past the limit fails with "File too large" instead of raising SIGXFSZ. Room is left
// for the captured standard error.
class ScopedFullDisk
{
public:
    static constexpr rlim_t LIMIT = 1024; // bytes

    ScopedFullDisk()
    {
        getrlimit(RLIMIT_FSIZE, &m_Saved);
        m_Handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = m_Saved;
        limited.rlim_cur = LIMIT;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~ScopedFullDisk()
    {
        setrlimit(RLIMIT_FSIZE, &m_Saved);
        std::signal(SIGXFSZ, m_Handler);
    }
    ScopedFullDisk(ScopedFullDisk const&) = delete;
    ScopedFullDisk& operator=(ScopedFullDisk const&) = delete;

private:
    rlimit m_Saved{};
    void (*m_Handler)(int) = nullptr;
};

// The save folder taken away and a plain file put in its place, as when the folder is made unwritable: no
// file can be made in it, whoever runs the game. Put back as it was.
class ScopedFolderGone
{
public:
    explicit ScopedFolderGone(fs::path const& folder) : m_Folder(folder), m_Moved(folder.string() + ".away")
    {
        fs::rename(m_Folder, m_Moved);
        testfiles::WriteText(m_Folder.string(), "not a folder");
    }
    ~ScopedFolderGone()
    {
        fs::remove(m_Folder);
        fs::rename(m_Moved, m_Folder);
    }
    ScopedFolderGone(ScopedFolderGone const&) = delete;
    ScopedFolderGone& operator=(ScopedFolderGone const&) = delete;

private:
    fs::path m_Folder;
    fs::path m_Moved;
};

struct FailureCase
{
    char const* what;
    std::function<std::shared_ptr<void>(fs::path const& folder)> start; // the failure lasts while held
};

std::vector<FailureCase> const& FailureCases()
{
    static std::vector<FailureCase> const cases = {
        {"disk full", [](fs::path const&) { return std::make_shared<ScopedFullDisk>(); }},
        {"save folder unwritable",
         [](fs::path const& folder) { return std::make_shared<ScopedFolderGone>(folder); }},
    };
    return cases;
}

std::string RiotCopCountOnDisk(std::string const& path)
{
    NoxXMLFile document;
    std::vector<unsigned char> const bytes = testfiles::ReadBytes(path);
    document.LoadFromMemory(bytes.data(), static_cast<unsigned long>(bytes.size()));
    return document.GetXMLRoot()
        ->GetChild(0)
        ->GetChild(6)
        ->GetChild(ACHIEVEMENT_RIOT_COP)
        ->GetChild(0)
        ->GetContent()
        .ToUTF8();
}

char const* const kReport = "the profiles could not be saved";
} // namespace

// A knock-out counts towards an achievement and saves the profile. When the disk cannot take the save,
// the game goes on, the player is told once, and the file keeps its last saved state.
TEST(BrProfilesSaveFailure, AFailedSaveInPlayIsReportedOnceAndPlayGoesOn)
{
    for (FailureCase const& failure : FailureCases())
    {
        SCOPED_TRACE(failure.what);
        TestTempDir dir;
        std::string const path = dir.File("Profiles.xml");
        BrProfileTestHost host;
        host.LoadProfiles(dir.Path().string() + "/");
        auto* riotCops =
            dynamic_cast<BrAchievementInt*>(host.Profile(0)->GetAchievement(ACHIEVEMENT_RIOT_COP));
        ASSERT_NE(riotCops, nullptr);
        std::vector<unsigned char> const saved = testfiles::ReadBytes(path);
        ASSERT_GT(saved.size(), ScopedFullDisk::LIMIT) << "the file must not fit the full disk";

        testing::internal::CaptureStderr();
        {
            std::shared_ptr<void> const failing = failure.start(dir.Path());
            for (int knockOut = 0; knockOut < 3; ++knockOut)
                EXPECT_NO_THROW(riotCops->Add(1));
            EXPECT_NO_THROW(host.Profile(0)->GetControlMap(0)->Save());
        }
        std::string const report = testing::internal::GetCapturedStderr();
        EXPECT_EQ(testfiles::CountOf(report, kReport), 1) << report;
        EXPECT_THAT(report, HasSubstr(path));
        ASSERT_EQ(host.m_Notices.size(), 1u);
        EXPECT_EQ(host.m_Notices[0].title, "text of LOC40001");
        EXPECT_EQ(host.m_Notices[0].text, "text of LOC40002");
        EXPECT_EQ(testfiles::ReadBytes(path), saved);
        EXPECT_EQ(testfiles::ListFolder(dir.Path()), std::vector<std::string>{"Profiles.xml"})
            << "no temporary file is left behind";
        EXPECT_EQ(riotCops->GetCount(), 3);

        // Once the disk takes writes again the next knock-out saves everything, and a new failure is
        // told again.
        riotCops->Add(1);
        EXPECT_EQ(RiotCopCountOnDisk(path), "4");
        testing::internal::CaptureStderr();
        {
            std::shared_ptr<void> const failing = failure.start(dir.Path());
            riotCops->Add(1);
        }
        EXPECT_EQ(testfiles::CountOf(testing::internal::GetCapturedStderr(), kReport), 1);
        EXPECT_EQ(host.m_Notices.size(), 2u);
    }
}

// An empty profiles file in a folder that takes no writes: the game starts with new profiles, which it
// cannot save, and says so once.
TEST(BrProfilesSaveFailure, AnEmptyFileThatCannotBeRewrittenStartsWithNewProfiles)
{
    TestTempDir dir;
    std::string const path = dir.File("Profiles.xml");
    testfiles::WriteText(path, "");
    BrProfileTestHost host;
    testing::internal::CaptureStderr();
    {
        ScopedFullDisk const full;
        EXPECT_NO_THROW(host.LoadProfiles(dir.Path().string() + "/"));
        ASSERT_EQ(host.ProfileCount(), 5u);
        EXPECT_NO_THROW(host.m_Current->Activate(NoxUnicode("Player")));
    }
    std::string const report = testing::internal::GetCapturedStderr();
    EXPECT_EQ(testfiles::CountOf(report, kReport), 1) << report;
    EXPECT_EQ(host.m_Notices.size(), 1u);
    EXPECT_EQ(host.Profile(4)->GetFxVolume(), 9) << "the defaults";
    EXPECT_EQ(host.m_Current->GetName(), "Player");
    EXPECT_EQ(testfiles::ReadBytes(path).size(), 0u);
    EXPECT_EQ(testfiles::ListFolder(dir.Path()), std::vector<std::string>{"Profiles.xml"});
}
