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
