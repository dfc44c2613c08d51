#include "BrProfileTestHost.h"
#include "TestFiles.h"
#include "TestTempDir.h"

#include "NoxXMLElement.h"
#include "NoxXMLFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
// Saves forever, each time with a larger number at the start of the first slot's name and a name of
// another length, so the file's size changes from one save to the next. Never returns.
[[noreturn]] void SaveUntilKilled(std::string const& folder, int readyPipe)
{
    try
    {
        BrProfileTestHost host;
        host.LoadProfiles(folder);
        BrProfile* profile = host.Profile(0);
        int number = NoxUnicode(profile->GetName()).CastToInt();
        std::minstd_rand letters(static_cast<unsigned int>(getpid()));
        char const ready = 'r';
        if (write(readyPipe, &ready, 1) != 1)
            _exit(2);
        for (;;)
        {
            std::string name = std::to_string(++number) + " ";
            name.append(letters() % 400, static_cast<char>('a' + letters() % 26));
            profile->SetName(NoxUnicode(name.c_str()));
            profile->Save();
        }
    }
    catch (...)
    {
    }
    _exit(3);
}

// The number at the start of the first slot's name, read from the file without the game's profile code;
// -1 when the file is not a whole profiles file.
int SavedNumber(std::string const& path)
{
    try
    {
        NoxXMLFile document;
        std::vector<unsigned char> const bytes = testfiles::ReadBytes(path);
        document.LoadFromMemory(bytes.data(), static_cast<unsigned long>(bytes.size()));
        NoxXMLElement const* root = document.GetXMLRoot();
        if (root == nullptr || root->GetName() != "Profiles" || root->GetChildCount() != 5)
            return -1;
        for (unsigned int i = 0; i < 5; ++i)
            if (root->GetChild(i)->GetChildCount() != 9)
                return -1;
        return root->GetChild(0)->GetChild(0)->GetContent().CastToInt();
    }
    catch (NoxException const&)
    {
        return -1;
    }
}
} // namespace

TEST(BrProfilesFileKillTest, AKillDuringSavesNeverLeavesAnUnreadableFile)
{
    // Several save folders, each with its own saving process, so the rounds run side by side.
    int const lanes = 4;
    int const roundsPerLane = 75;
    std::vector<std::unique_ptr<TestTempDir>> dirs;
    std::vector<std::string> folders;
    for (int lane = 0; lane < lanes; ++lane)
    {
        dirs.emplace_back(new TestTempDir);
        folders.push_back(dirs.back()->Path().string() + "/");
    }

    // Kills fall anywhere within the first two saves of each round, the time of a save measured here.
    std::chrono::steady_clock::duration saveTime;
    {
        BrProfileTestHost host;
        for (std::string const& folder : folders)
            host.LoadProfiles(folder);
        auto const start = std::chrono::steady_clock::now();
        for (int i = 0; i < 5; ++i)
            host.Profile(0)->Save();
        saveTime = (std::chrono::steady_clock::now() - start) / 5;
    }
    long const microseconds = std::chrono::duration_cast<std::chrono::microseconds>(saveTime).count();
    std::mt19937 random(20240613);
    std::uniform_int_distribution<long> delay(0, 2 * microseconds + 100);

    std::vector<int> last(lanes, 0);
    int progressed = 0;
    for (int round = 0; round < roundsPerLane; ++round)
    {
        struct Lane
        {
            pid_t child;
            long killAt;
            int lane;
        };
        std::vector<Lane> running;
        std::vector<int> readyPipes;
        for (int lane = 0; lane < lanes; ++lane)
        {
            int ready[2];
            ASSERT_EQ(pipe(ready), 0);
            pid_t const child = fork();
            ASSERT_GE(child, 0);
            if (child == 0)
            {
                close(ready[0]);
                SaveUntilKilled(folders[lane], ready[1]);
            }
            close(ready[1]);
            readyPipes.push_back(ready[0]);
            running.push_back({child, delay(random), lane});
        }
        bool started = true;
        for (int pipeEnd : readyPipes)
        {
            char signal = 0;
            started = read(pipeEnd, &signal, 1) == 1 && started;
            close(pipeEnd);
        }
        if (!started)
        {
            for (Lane const& lane : running)
            {
                kill(lane.child, SIGKILL);
                waitpid(lane.child, nullptr, 0);
            }
            FAIL() << "round " << round << ": a saving process did not start";
        }
        // Every process has saved for the same short while when the first one is killed; the others
        // follow at their own moments.
        std::sort(running.begin(), running.end(),
                  [](Lane const& a, Lane const& b) { return a.killAt < b.killAt; });
        long slept = 0;
        for (Lane const& lane : running)
        {
            usleep(static_cast<useconds_t>(lane.killAt - slept));
            slept = lane.killAt;
            kill(lane.child, SIGKILL);
        }
        for (Lane const& lane : running)
        {
            int status = 0;
            waitpid(lane.child, &status, 0);
            ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round << ": the saving process ended by itself";
            int const number = SavedNumber(folders[lane.lane] + "Profiles.xml");
            ASSERT_GE(number, last[lane.lane])
                << "round " << round << ": the file is unreadable or went back";
            progressed += number > last[lane.lane] ? 1 : 0;
            last[lane.lane] = number;
        }
    }
    // The kills landed among the saves, not only before the first one (the disk's speed varies, hence
    // the loose bound).
    EXPECT_GT(progressed, lanes * roundsPerLane / 10);

    // The next start finds a sound file, sets nothing aside and clears the cut-off temporary files.
    for (int lane = 0; lane < lanes; ++lane)
    {
        BrProfileTestHost host;
        testing::internal::CaptureStderr();
        host.LoadProfiles(folders[lane]);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_EQ(NoxUnicode(host.Profile(0)->GetName()).CastToInt(), last[lane]);
        EXPECT_EQ(testfiles::ListFolder(dirs[lane]->Path()), std::vector<std::string>{"Profiles.xml"});
    }
}
