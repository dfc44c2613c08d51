#include "BrProfileTestHost.h"
#include "BrSaveFailures.h"
#include "TestFiles.h"
#include "TestTempDir.h"

#include "BrAchievementInt.h"
#include "BrControlMap.h"
#include "NoxXMLElement.h"
#include "NoxXMLFile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>

using savefailures::FailureCase;
using savefailures::FailureCases;
using savefailures::ScopedFullDisk;
using testing::HasSubstr;

namespace
{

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
        // What kept the file from the disk, for a screen to say.
        EXPECT_EQ(BrProfilesFile::GetLastWriteFailure(), failure.failure);
        EXPECT_FALSE(BrProfilesFile::GetLastWriteError().empty());

        // Once the disk takes writes again the next knock-out saves everything, and a new failure is
        // told again.
        riotCops->Add(1);
        EXPECT_EQ(RiotCopCountOnDisk(path), "4");
        EXPECT_EQ(BrProfilesFile::GetLastWriteFailure(), BrProfilesFile::WriteFailure::None);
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

// A save folder that holds no profiles file and takes none (read-only, or no folder at all): there is no file
// to set aside and nothing is said of one; the game starts with new profiles, says why they cannot be
// saved, and every save tries again and is told when it fails.
TEST(BrProfilesSaveFailure, AFolderThatTakesNoFileFromTheStartIsToldAndEverySaveTriesAgain)
{
    TestTempDir dir;
    std::string const folder = dir.File("TheBrawlers");
    testfiles::WriteText(folder, "not a folder");
    BrProfileTestHost host;
    testing::internal::CaptureStderr();
    EXPECT_NO_THROW(host.LoadProfiles(folder + "/"));
    std::string const start = testing::internal::GetCapturedStderr();
    ASSERT_EQ(host.ProfileCount(), 5u);
    EXPECT_EQ(host.Profile(4)->GetFxVolume(), 9) << "the defaults";
    EXPECT_FALSE(BrProfilesFile::WasUnreadable()) << "no file could not be read";
    EXPECT_EQ(BrProfilesFile::GetKeptAside(), "");
    EXPECT_EQ(BrProfilesFile::GetFolderRefusal(), std::strerror(ENOTDIR));
    EXPECT_THAT(start, HasSubstr("the save folder " + folder + "/ takes no file (" + std::strerror(ENOTDIR)));
    EXPECT_THAT(start, testing::Not(HasSubstr("cannot be read")));

    testing::internal::CaptureStderr();
    EXPECT_NO_THROW(host.m_Current->Activate(NoxUnicode("Player")));
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr(kReport));
    EXPECT_EQ(host.m_Notices.size(), 1u);
    EXPECT_EQ(BrProfilesFile::GetLastWriteFailure(), BrProfilesFile::WriteFailure::FolderUnwritable);
    EXPECT_EQ(host.m_Current->GetName(), "Player");
    EXPECT_EQ(testfiles::ReadText(folder), "not a folder");

    // A later start in a folder that takes files says nothing of it.
    testing::internal::CaptureStderr();
    host.LoadProfiles(dir.Path().string() + "/");
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(BrProfilesFile::GetFolderRefusal(), "");
}
