/*
 * Plays generated tones through the sound manager on OpenAL Soft and checks sources, gains,
 * queues, refusals and callbacks. Sounds end on OpenAL's own thread, and the manager notices this
 * in Update, so the helpers call Update in a loop until a condition holds or time runs out. Most
 * tests share a fixture with a temporary media folder, a file manager and a manager that must have
 * a device. Cases that need another audio driver are disabled tests, which the program runs in a
 * child process of itself with its own environment.
 */
#include "NoxApplication.h"
#include "NoxFileManager.h"
#include "NoxSoundException.h"
#include "NoxSoundManager.h"
#include "TestTempDir.h"
#include "TestWAV.h"

#include <gtest/gtest.h>

#include <AL/al.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <vector>

// POSIX leaves it to the program to declare this variable.
extern char** environ;

namespace
{
// Runs one disabled test of this program in a child process with extra environment settings.
int RunChild(std::string const& test, std::vector<std::string> const& settings)
{
    // Starts from this process's environment without its ALSOFT_ entries, so that the driver
    // chosen for the parent cannot mix with the settings passed for the child. Searching backwards
    // from position 0 makes rfind a test of the prefix.
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
    {
        std::string entry = *e;
        if (entry.rfind("ALSOFT_", 0) != 0)
            env.push_back(entry);
    }
    env.insert(env.end(), settings.begin(), settings.end());
    // The pointers refer to the strings in env, so they are taken only after the last insertion; a
    // growing vector would move the strings and leave the pointers dangling. The list must end
    // with a null pointer.
    std::vector<char*> envp;
    for (std::string& entry : env)
        envp.push_back(&entry[0]);
    envp.push_back(nullptr);

    // The filter picks the one test, and the second flag is needed because gtest skips tests whose
    // names start with DISABLED_.
    std::string self = "/proc/self/exe", filter = "--gtest_filter=" + test,
                disabled = "--gtest_also_run_disabled_tests";
    char* argv[] = {&self[0], &filter[0], &disabled[0], nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, "/proc/self/exe", nullptr, nullptr, argv, envp.data()) != 0)
        return -1;
    int status = 0;
    // A child that was killed by a signal has no exit code, so it counts as -1, like a child that
    // could not be started. Otherwise the result is gtest's exit code, which is 0 when no test
    // failed.
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

// Seconds a sound is given to end: far past the longest tone played here, so that a loaded machine, whose
// mixing thread may wait seconds for a core, does not fail a sound that ends.
constexpr double kPatience = 60.0;

// Runs frames of the manager (Update every 5 ms) until the condition holds or the time is up.
bool UpdateUntil(NoxSoundManager& manager, std::function<bool()> const& done, double seconds = kPatience)
{
    // The steady clock does not jump when the system time is changed, so the wait keeps its
    // length.
    auto const end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end)
    {
        // Update comes before the question, so the condition sees sounds that ended since the last
        // frame.
        manager.Update();
        if (done())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

// Runs frames until the named sound has ended and given its source back.
bool PlaysOut(NoxSoundManager& manager, NoxUnicode const& name)
{
    return UpdateUntil(manager, [&] { return !manager.IsSoundPlaying(name); });
}

class NoxSoundManagerFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        files.AddMediaPath(NoxUnicode((dir.Path().string() + "/").c_str()));
        manager.SetSndOpCallback(NoxSoundManager::SND_OP_STOP_ALL, &CountStopAll, &stopAllCalls);
        // A fatal failure in SetUp makes gtest skip the test body, so the tests need not check for
        // the device themselves.
        ASSERT_TRUE(manager.HasDevice()) << "OpenAL Soft's null device did not open (ALSOFT_DRIVERS=null?)";
    }
    static void CountStopAll(void* data) { ++*static_cast<int*>(data); }

    void Tone(char const* name, double seconds, unsigned int channels = 1, unsigned int bits = 16,
              unsigned int rate = 22050)
    {
        testfiles::WriteTone(dir.File(name), seconds, channels, bits, rate);
    }
    void RunFor(double seconds)
    {
        // The condition never holds, so frames run for the full time.
        UpdateUntil(manager, [] { return false; }, seconds);
    }

    // The manager points to the file manager and is declared after it, so it is destroyed first.
    // The folder outlives both.
    TestTempDir dir;
    NoxFileManager files;
    NoxSoundManager manager{&files};
    int stopAllCalls = 0;
};
} // namespace

TEST_F(NoxSoundManagerFixture, PlaysASoundUntilItEnds)
{
    Tone("blip.wav", 0.05);
    manager.PlaySound("blip.wav", 0.5f, false, 0);
    EXPECT_TRUE(manager.IsSoundPlaying("blip.wav"));
    EXPECT_EQ(manager.GetSourceIndex("blip.wav"), 0);
    EXPECT_FLOAT_EQ(manager.GetGain("blip.wav"), 0.5f);
    EXPECT_FLOAT_EQ(manager.GetPitch("blip.wav"), 1.0f);
    // Taken once the sound is loaded. The same count after the second play shows that the file was
    // not opened again.
    const unsigned int filesLoaded = files.GetFileCount();

    ASSERT_TRUE(PlaysOut(manager, "blip.wav"));
    EXPECT_EQ(manager.GetSoundIndex("blip.wav"), 0u);   // the record keeps its samples
    EXPECT_FLOAT_EQ(manager.GetGain("blip.wav"), 0.0f); // no source, no gain

    manager.PlaySound("blip.wav", 1.0f, false, 0);
    EXPECT_TRUE(manager.IsSoundPlaying("blip.wav"));
    EXPECT_EQ(files.GetFileCount(), filesLoaded); // played again without loading again
    // The two lookups report an unknown name differently: the sound index is the number of sounds,
    // one past the last valid index, while the source index is -1.
    EXPECT_EQ(manager.GetSoundIndex("unknown.wav"), manager.GetSoundCount());
    EXPECT_EQ(manager.GetSourceIndex("unknown.wav"), -1);
}

TEST_F(NoxSoundManagerFixture, PlayingAPlayingSoundRestartsItWithTheNewGain)
{
    Tone("long.wav", 2.0);
    manager.PlaySound("long.wav", 0.8f, false, 0);
    manager.SetPitch("long.wav", 1.5f);
    EXPECT_FLOAT_EQ(manager.GetPitch("long.wav"), 1.5f);
    // The restart reuses the source and the record, so there is still one sound on source 0. It
    // takes the new gain and sets the pitch back from 1.5 to 1.0, so a changed pitch does not last
    // into the next play.
    manager.PlaySound("long.wav", 0.25f, false, 0);
    EXPECT_EQ(manager.GetSourceIndex("long.wav"), 0);
    EXPECT_EQ(manager.GetSoundCount(), 1u);
    EXPECT_FLOAT_EQ(manager.GetGain("long.wav"), 0.25f);
    EXPECT_FLOAT_EQ(manager.GetPitch("long.wav"), 1.0f);
    manager.SetGain("long.wav", 0.1f);
    EXPECT_FLOAT_EQ(manager.GetGain("long.wav"), 0.1f);
}

TEST_F(NoxSoundManagerFixture, TwelveSoundsAtOnceAndTheThirteenthIsDropped)
{
    // The tones last 3 seconds so that none has ended by the time the thirteenth is asked for.
    for (int i = 0; i < 13; ++i)
        Tone(("s" + std::to_string(i) + ".wav").c_str(), 3.0);
    for (int i = 0; i < 12; ++i)
    {
        NoxUnicode name(("s" + std::to_string(i) + ".wav").c_str());
        manager.PlaySound(name, 1.0f, false, 0);
        // Sources are handed out from the lowest free index, so sound i lands on source i.
        EXPECT_EQ(manager.GetSourceIndex(name), i);
    }
    // With all twelve sources taken, the call raises nothing and the sound is simply not played.
    manager.PlaySound("s12.wav", 1.0f, false, 0);
    EXPECT_FALSE(manager.IsSoundPlaying("s12.wav"));
    EXPECT_EQ(manager.GetFreeSource(), -1);

    // A stopped sound frees its buffer: its record is forgotten and the new sound takes over.
    manager.StopSound("s0.wav");
    manager.PlaySound("s12.wav", 1.0f, false, 0);
    EXPECT_TRUE(manager.IsSoundPlaying("s12.wav"));
    // Source 0 is free again as soon as the stop returns, without an Update in between. The lookup
    // of the old name then gives the count, meaning not found.
    EXPECT_EQ(manager.GetSourceIndex("s12.wav"), 0);
    EXPECT_EQ(manager.GetSoundIndex("s0.wav"), manager.GetSoundCount());
}

TEST_F(NoxSoundManagerFixture, LoopingSoundKeepsPlayingUntilStopped)
{
    Tone("loop.wav", 0.03);
    manager.PlaySound("loop.wav", 1.0f, true, 1);
    // 0.2 seconds is more than six times the length of the tone, so without looping it would have
    // ended long before.
    RunFor(0.2);
    EXPECT_TRUE(manager.IsSoundPlaying("loop.wav"));

    // This stop reaches the sound played with 1 as its last argument, and it does not run the
    // callback that belongs to StopAllSounds.
    manager.StopAllMusics();
    EXPECT_TRUE(PlaysOut(manager, "loop.wav"));
    EXPECT_EQ(stopAllCalls, 0);
}

TEST_F(NoxSoundManagerFixture, PausedSoundWaitsForResume)
{
    Tone("blip.wav", 0.05);
    manager.PlaySound("blip.wav", 1.0f, false, 0);
    manager.PauseAllSounds(true);
    // Four times the length of the tone passes. A paused sound keeps its source and still counts
    // as playing, so a caller cannot tell it from a running one by IsSoundPlaying.
    RunFor(0.2);
    EXPECT_TRUE(manager.IsSoundPlaying("blip.wav"));
    manager.PauseAllSounds(false);
    EXPECT_TRUE(PlaysOut(manager, "blip.wav"));
}

TEST_F(NoxSoundManagerFixture, QueuedSoundFollowsOnTheSameSource)
{
    // b lasts long enough that a test thread kept from its core for a while still finds it playing after a.
    Tone("a.wav", 0.5);
    Tone("b.wav", 3.0);
    Tone("c.wav", 0.1);
    Tone("stereo.wav", 0.1, 2);
    manager.PlaySound("a.wav", 1.0f, false, 0);
    // The queued sound counts as playing from now on, although the first one is still being heard,
    // and both names give the same source.
    manager.QueueSound("b.wav", 1.0f, false, "a.wav", 0);
    EXPECT_TRUE(manager.IsSoundPlaying("b.wav"));
    EXPECT_EQ(manager.GetSourceIndex("b.wav"), manager.GetSourceIndex("a.wav"));

    // A sound of another format cannot join that queue; it starts at once on a source of its own.
    manager.QueueSound("stereo.wav", 1.0f, false, "a.wav", 0);
    EXPECT_TRUE(manager.IsSoundPlaying("stereo.wav"));
    EXPECT_NE(manager.GetSourceIndex("stereo.wav"), manager.GetSourceIndex("a.wav"));

    // Sounds that share a source end separately: the first is reported as over once its part has
    // played, while the second goes on.
    ASSERT_TRUE(PlaysOut(manager, "a.wav"));
    EXPECT_TRUE(manager.IsSoundPlaying("b.wav"));
    ASSERT_TRUE(PlaysOut(manager, "b.wav"));

    // Following a sound that is not playing means playing now.
    manager.QueueSound("c.wav", 1.0f, false, "a.wav", 0);
    EXPECT_TRUE(manager.IsSoundPlaying("c.wav"));
}

// OpenAL keeps an error until someone asks for it: one that another call left behind is not taken for a
// failure of the manager's own operations.
TEST_F(NoxSoundManagerFixture, AnOpenALErrorLeftByAnotherCallIsNotTheManagers)
{
    Tone("a.wav", 1.0);
    Tone("b.wav", 1.0);
    struct Operation
    {
        char const* what;
        std::function<void()> run;
    };
    // The order matters, because each step uses the state left by those before it: the first play
    // loads the sound, the second finds it loaded, the queue needs it playing, and the stop takes
    // out the sound that was queued.
    Operation const operations[] = {
        {"play a sound to load", [&] { manager.PlaySound("a.wav", 0.5f, false, 0); }},
        {"play a loaded sound", [&] { manager.PlaySound("a.wav", 0.5f, false, 0); }},
        {"queue a sound", [&] { manager.QueueSound("b.wav", 0.5f, false, "a.wav", 0); }},
        {"set a gain", [&] { manager.SetGain("a.wav", 0.3f); }},
        {"read a pitch", [&] { manager.GetPitch("a.wav"); }},
        {"pause", [&] { manager.PauseAllSounds(true); }},
        {"resume", [&] { manager.PauseAllSounds(false); }},
        {"update", [&] { manager.Update(); }},
        {"stop a sound", [&] { manager.StopSound("b.wav"); }},
        {"stop every sound", [&] { manager.StopAllSounds(); }},
    };
    for (Operation const& operation : operations)
    {
        // Names the operation in the failure message, as all of them fail on the same line.
        SCOPED_TRACE(operation.what);
        alSourcef(0xBAD, AL_GAIN, 1.0f); // no such source: AL_INVALID_NAME, left for whoever asks next
        EXPECT_NO_THROW(operation.run());
    }
    // Shows that the manager still works after all those stale errors and did not shut itself down
    // without a word.
    manager.PlaySound("b.wav", 0.5f, false, 0);
    EXPECT_TRUE(manager.IsSoundPlaying("b.wav"));
}

TEST_F(NoxSoundManagerFixture, StopAllAndDeactivation)
{
    Tone("long.wav", 2.0);
    // Looping, so that nothing but the stop can end it.
    manager.PlaySound("long.wav", 1.0f, true, 0);
    manager.StopAllSounds();
    EXPECT_EQ(stopAllCalls, 1);
    EXPECT_TRUE(PlaysOut(manager, "long.wav"));

    // Switching the manager off goes through the same stop as StopAllSounds, so the callback count
    // rises from 1 to 2. While it is off, PlaySound does nothing and raises nothing.
    manager.SetIsActivated(false);
    EXPECT_EQ(stopAllCalls, 2);
    EXPECT_FALSE(manager.GetIsActivated());
    manager.PlaySound("long.wav", 1.0f, false, 0);
    EXPECT_FALSE(manager.IsSoundPlaying("long.wav"));
    manager.SetIsActivated(true);
    manager.PlaySound("long.wav", 1.0f, false, 0);
    EXPECT_TRUE(manager.IsSoundPlaying("long.wav"));

    // Without a callback the stop still happens, then the missing callback is reported.
    manager.SetSndOpCallback(NoxSoundManager::SND_OP_STOP_ALL, nullptr, nullptr);
    try
    {
        manager.StopAllSounds();
        FAIL() << "no callback and nothing raised";
    }
    catch (NoxSoundException const& e)
    {
        EXPECT_STREQ(e.GetMessage(), "Invalid snd op parameter");
    }
    // The exception came after the stop, so the looping or playing sound is given up all the same.
    // Callers that catch it must not assume that the sounds go on.
    EXPECT_TRUE(PlaysOut(manager, "long.wav"));
    // The value 1 names no known operation, so it is refused even with a valid callback.
    EXPECT_THROW(manager.SetSndOpCallback(static_cast<NoxSoundManager::SND_OPS>(1), &CountStopAll, nullptr),
                 NoxSoundException);
}

TEST_F(NoxSoundManagerFixture, SampleFormats)
{
    Tone("mono8.wav", 2.0, 1, 8);
    Tone("stereo16.wav", 2.0, 2, 16, 44100);
    Tone("deep.wav", 0.05, 1, 24);
    Tone("surround.wav", 0.05, 4, 16);
    // The limits are tested from both sides: the lowest rate itself must play, while a rate of 1
    // and one above the highest, 192001, must be refused. At 1 Hz, 8 seconds make just 8 samples.
    Tone("slow.wav", 8.0, 1, 16, 1);
    Tone("lowest.wav", 0.05, 1, 16, NoxSoundManager::MIN_SAMPLE_RATE);
    Tone("fast.wav", 0.01, 1, 16, NoxSoundManager::MAX_SAMPLE_RATE + 1);
    for (char const* name : {"mono8.wav", "stereo16.wav", "lowest.wav"})
    {
        manager.PlaySound(name, 1.0f, false, 0);
        EXPECT_TRUE(manager.IsSoundPlaying(name)) << name;
    }

    // The whole text is compared, since it has to tell the user which file, which field and which
    // limit is concerned. It also covers the singular in "1 channel" against "4 channels".
    struct
    {
        char const* name;
        char const* message;
    } const refused[] = {
        {"deep.wav",
         "deep.wav holds 1 channel of 24 bits (fields 'NumChannels' and 'BitsPerSample' of its format "
         "chunk): the game plays mono or stereo sounds of 8 or 16 bits"},
        {"surround.wav",
         "surround.wav holds 4 channels of 16 bits (fields 'NumChannels' and 'BitsPerSample' of its "
         "format chunk): the game plays mono or stereo sounds of 8 or 16 bits"},
        {"slow.wav",
         "slow.wav has a sample rate of 1 Hz (field 'SampleRate' of its format chunk): the game plays "
         "sounds of 8000 to 192000 Hz"},
        {"fast.wav",
         "fast.wav has a sample rate of 192001 Hz (field 'SampleRate' of its format chunk): the game "
         "plays sounds of 8000 to 192000 Hz"},
    };
    for (auto const& c : refused)
    {
        try
        {
            manager.PlaySound(c.name, 1.0f, false, 0);
            // Records the failure without leaving the test, so the remaining files are still
            // tried.
            ADD_FAILURE() << c.name << " was accepted";
        }
        catch (NoxSoundException const& e)
        {
            EXPECT_EQ(std::string(e.GetMessage()), c.message);
        }
        EXPECT_FALSE(manager.IsSoundPlaying(c.name));
    }
}

TEST_F(NoxSoundManagerFixture, MissingFileIsReportedAndNotKept)
{
    EXPECT_ANY_THROW(manager.PlaySound("missing.wav", 1.0f, false, 0));
    // The failed load must also take its entry out of the file manager, or a file without data
    // would stay registered under that name.
    EXPECT_EQ(files.GetFile("missing.wav"), nullptr);
    EXPECT_FALSE(manager.IsSoundPlaying("missing.wav"));
}

namespace
{
// An application that lends its file manager and nothing else.
struct FileOnlyApplication : NoxApplication
{
    explicit FileOnlyApplication(NoxFileManager* files) { m_pFileManager = files; }
    // The file manager belongs to the test. The pointer is cleared here because the base
    // destructor runs next and must not find it.
    ~FileOnlyApplication() override { m_pFileManager = nullptr; }
    void CreateScene() override {}
    void DeleteScene() override {}
    void OrderWorldRoot() override {}
    void OrderHUDRoot() override {}
};
} // namespace

TEST(NoxSoundManager, LoadsThroughTheApplicationsFileManager)
{
    TestTempDir dir;
    testfiles::WriteTone(dir.File("app.wav"), 1.0);
    NoxFileManager files;
    files.AddMediaPath(NoxUnicode((dir.Path().string() + "/").c_str()));
    FileOnlyApplication application(&files);
    NoxSoundManager manager(&application);
    EXPECT_EQ(manager.GetApplication(), &application);
    // The manager was given no file manager of its own, so the sound can be found only through the
    // application's media path.
    manager.PlaySound("app.wav", 1.0f, false, 0);
    EXPECT_TRUE(manager.IsSoundPlaying("app.wav"));
    EXPECT_NE(files.GetFile("app.wav"), nullptr); // stays registered for the next fill
}

// The device opened ahead on its thread is the one the next manager plays on; the manager after it opens its own.
TEST(NoxSoundManager, TheNextManagerPlaysOnTheDeviceOpenedAhead)
{
    TestTempDir dir;
    testfiles::WriteTone(dir.File("blip.wav"), 0.05);
    NoxFileManager files;
    files.AddMediaPath(NoxUnicode((dir.Path().string() + "/").c_str()));
    // Called before the loop so that the first manager can take this device. Each manager is
    // destroyed at the end of its turn, so the second finds nothing prepared and must still get a
    // device.
    NoxSoundManager::OpenDeviceAhead();
    for (int manager = 0; manager < 2; ++manager)
    {
        NoxSoundManager sounds(&files);
        ASSERT_TRUE(sounds.HasDevice()) << "manager " << manager;
        EXPECT_TRUE(sounds.GetIsActivated());
        sounds.PlaySound("blip.wav", 1.0f, false, 0);
        EXPECT_TRUE(sounds.IsSoundPlaying("blip.wav"));
        EXPECT_TRUE(PlaysOut(sounds, "blip.wav")) << "manager " << manager;
    }
}

// Child processes: OpenAL Soft reads its driver settings once per process.
TEST(NoxSoundManagerChild, DISABLED_WithoutDeviceOpenedAhead)
{
    // Run with a driver that does not exist, so the opening ahead fails. The manager that follows
    // must take that as having no device and start deactivated, without raising.
    NoxSoundManager::OpenDeviceAhead();
    NoxFileManager files;
    NoxSoundManager manager(&files);
    EXPECT_FALSE(manager.HasDevice());
    EXPECT_FALSE(manager.GetIsActivated());
    manager.PlaySound("blip.wav", 1.0f, false, 0);
    EXPECT_FALSE(manager.IsSoundPlaying("blip.wav"));
    // Opened ahead again and never taken: closed at exit.
    NoxSoundManager::OpenDeviceAhead();
}

TEST(NoxSoundManagerChild, DISABLED_WithoutDevice)
{
    TestTempDir dir;
    testfiles::WriteTone(dir.File("blip.wav"), 0.05);
    NoxFileManager files;
    files.AddMediaPath(NoxUnicode((dir.Path().string() + "/").c_str()));
    NoxSoundManager manager(&files);
    int calls = 0;
    // Registering a callback works without a device, but the count of 0 below shows that neither
    // StopAllSounds nor the deactivation calls it.
    manager.SetSndOpCallback(
        NoxSoundManager::SND_OP_STOP_ALL, [](void* data) { ++*static_cast<int*>(data); }, &calls);
    ASSERT_FALSE(manager.HasDevice());
    EXPECT_FALSE(manager.GetIsActivated());
    // From here on the calls must pass quietly, so that a game without sound hardware needs no
    // checks of its own around them.
    manager.PlaySound("blip.wav", 1.0f, false, 0);
    manager.QueueSound("blip.wav", 1.0f, false, "other.wav", 0);
    EXPECT_FALSE(manager.IsSoundPlaying("blip.wav"));
    manager.StopAllSounds();
    manager.SetIsActivated(false);
    manager.PauseAllSounds(true);
    manager.Update();
    EXPECT_EQ(calls, 0);
    EXPECT_FLOAT_EQ(manager.GetGain("blip.wav"), 0.0f);
    // Without a device there are no sources, so none counts as free either.
    EXPECT_FALSE(manager.IsSourceFree(0));
}

TEST(NoxSoundManagerChild, DISABLED_PlayToWaveFile)
{
    // The parent passes its temporary folder in this variable, because the child shares no memory
    // with it.
    char const* folder = std::getenv("NOX_SOUND_TEST_DIR");
    ASSERT_NE(folder, nullptr);
    NoxFileManager files;
    files.AddMediaPath(NoxUnicode((std::string(folder) + "/").c_str()));
    NoxSoundManager manager(&files);
    ASSERT_TRUE(manager.HasDevice());
    manager.PlaySound("tone.wav", 1.0f, false, 0);
    // The tone must play to its end before the process exits, or the output file would lack part
    // of it.
    EXPECT_TRUE(PlaysOut(manager, "tone.wav"));
}

TEST(NoxSoundManager, WithoutAudioDeviceEverythingIsSilent)
{
    // Each case gets its own process, with a driver name that OpenAL Soft does not know.
    EXPECT_EQ(RunChild("NoxSoundManagerChild.DISABLED_WithoutDevice", {"ALSOFT_DRIVERS=nosuchdriver"}), 0);
    EXPECT_EQ(RunChild("NoxSoundManagerChild.DISABLED_WithoutDeviceOpenedAhead", {"ALSOFT_DRIVERS=nosuchdriver"}), 0);
}

TEST(NoxSoundManager, PlayedToneReachesTheOutput)
{
    TestTempDir dir;
    testfiles::WriteTone(dir.File("tone.wav"), 0.3);
    // The stream is a temporary that closes at the end of this statement, so the settings are on
    // disk before the child starts. One channel of 16-bit samples lets the loop below read the
    // output two bytes at a time.
    std::ofstream(dir.File("alsoft.conf"))
        << "[general]\nsample-type = int16\nchannels = mono\nfrequency = 22050\n"
        << "[wave]\nfile = " << dir.File("out.wav") << "\n";
    ASSERT_EQ(RunChild("NoxSoundManagerChild.DISABLED_PlayToWaveFile",
                       {"ALSOFT_DRIVERS=wave", "ALSOFT_CONF=" + dir.File("alsoft.conf"),
                        "NOX_SOUND_TEST_DIR=" + dir.Path().string()}),
              0);

    std::ifstream in(dir.File("out.wav"), std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    size_t data = bytes.find("data");
    ASSERT_NE(data, std::string::npos) << "no sample data written";
    int loud = 0;
    // The samples begin 8 bytes after the chunk's name: 4 for the name itself and 4 for the size.
    // The bound leaves out a single byte left over at the end.
    for (size_t i = data + 8; i + 1 < bytes.size(); i += 2)
    {
        // Samples are stored low byte first: the bytes 0x10 and 0x27 give 0x2710, which is 10000
        // and counts as loud. The casts to unsigned keep a low byte above 127 from spreading its
        // sign into the high byte.
        int16_t sample =
            static_cast<int16_t>(static_cast<uint8_t>(bytes[i]) | (static_cast<uint8_t>(bytes[i + 1]) << 8));
        if (sample > 4000 || sample < -4000)
            ++loud;
    }
    // At 22050 samples a second, 0.3 seconds give 6615 samples. The threshold is far below that,
    // so the quiet parts of the wave do not matter, while a silent file would still fail.
    EXPECT_GT(loud, 1000); // a 0.3 s tone at half scale gives thousands of loud samples
}
