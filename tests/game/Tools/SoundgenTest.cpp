#include "TestFiles.h"
#include "TestPaths.h"
#include "TestTempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>
#include <sys/wait.h>
#include <vector>

namespace
{
std::pair<int, std::string> RunSoundgen(const TestTempDir& dir, const std::string& list)
{
    testfiles::WriteText(dir.File("Sounds.xml"), list);
    std::filesystem::create_directory(dir.Path() / "out");
    const std::string command = "'" + testpaths::BinDir() + "/soundgen' --out '" +
                                (dir.Path() / "out").string() + "' '" + dir.File("Sounds.xml") + "' > '" +
                                dir.File("log") + "' 2>&1";
    const int result = std::system(command.c_str());
    return {WIFEXITED(result) ? WEXITSTATUS(result) : -1, testfiles::ReadText(dir.File("log"))};
}
} // namespace

TEST(Soundgen, WritesOneToneForEachListedSound)
{
    TestTempDir dir;
    const auto run =
        RunSoundgen(dir, "<Sounds><Sound><Name>A.wav</Name></Sound>"
                         "<Sound><Name>B.wav</Name><Type>1</Type><Loop>1</Loop></Sound></Sounds>");
    ASSERT_EQ(run.first, 0) << run.second;
    EXPECT_EQ(testfiles::ListFolder(dir.Path() / "out"), (std::vector<std::string>{"A.wav", "B.wav"}));
    EXPECT_EQ(testfiles::ReadText(dir.File("out/A.wav")).substr(0, 4), "RIFF");
}

TEST(Soundgen, RefusesListsTheGameCouldNotUse)
{
    struct
    {
        const char* what;
        const char* list;
        const char* message;
    } cases[] = {
        {"root", "<Sons/>", "root element"},
        {"name first", "<Sounds><Sound><Gain>1</Gain><Name>A.wav</Name></Sound></Sounds>", "first child"},
        {"twice", "<Sounds><Sound><Name>A.wav</Name></Sound><Sound><Name>A.wav</Name></Sound></Sounds>",
         "twice"},
        {"folder", "<Sounds><Sound><Name>../A.wav</Name></Sound></Sounds>", "plain"},
        {"not wav", "<Sounds><Sound><Name>A.ogg</Name></Sound></Sounds>", "plain"},
        {"unknown child", "<Sounds><Sound><Name>A.wav</Name><Volume>1</Volume></Sound></Sounds>", "Volume"},
        {"gain", "<Sounds><Sound><Name>A.wav</Name><Gain>-1</Gain></Sound></Sounds>", "gain"},
    };
    for (const auto& c : cases)
    {
        TestTempDir dir;
        const auto run = RunSoundgen(dir, c.list);
        EXPECT_EQ(run.first, 1) << c.what << ": " << run.second;
        EXPECT_NE(run.second.find(c.message), std::string::npos) << c.what << ": " << run.second;
    }
}

// The level music of levels 4 to 6 plays 30 s or more before it repeats, starts and ends at silence so
// that the loop does not click, and is a piece of its own for each scene and boss.
TEST(Soundgen, LevelMusicIsLongUnrepeatedAndLoopsOnSilence)
{
    char const* const names[] = {"Niveau4_SousScene1.wav", "Niveau4_SousScene2.wav", "Niveau4_SousScene3.wav",
                                 "Niveau5_SousScene1.wav", "Niveau5_SousScene2.wav", "Niveau5_Boss.wav",
                                 "Niveau6_SousScene1.wav", "Niveau6_SousScene2.wav", "Niveau6_SousScene3.wav",
                                 "Niveau6_Boss.wav"};
    std::string list = "<Sounds>";
    for (char const* name : names)
        list += std::string("<Sound><Name>") + name + "</Name><Type>1</Type><Loop>1</Loop></Sound>";
    TestTempDir dir;
    const auto run = RunSoundgen(dir, list + "</Sounds>");
    ASSERT_EQ(run.first, 0) << run.second;
    std::vector<std::string> pieces;
    for (char const* name : names)
    {
        SCOPED_TRACE(name);
        std::string const wav = testfiles::ReadText(dir.File(std::string("out/") + name));
        ASSERT_GT(wav.size(), 44u);
        std::string const samples = wav.substr(44);
        size_t const count = samples.size() / 2;
        auto sample = [&](size_t i)
        {
            return static_cast<short>(static_cast<unsigned char>(samples[2 * i]) |
                                      static_cast<unsigned char>(samples[2 * i + 1]) << 8);
        };
        double const seconds = static_cast<double>(count) / 22050.0;
        EXPECT_GE(seconds, 30.0);
        EXPECT_LE(std::abs(sample(0)), 200);
        EXPECT_LE(std::abs(sample(count - 1)), 200);
        // The first ten seconds do not come back in the next ten: the piece does not loop inside itself.
        size_t const tenSeconds = 22050 * 10;
        EXPECT_NE(samples.substr(0, 2 * tenSeconds), samples.substr(2 * tenSeconds, 2 * tenSeconds));
        pieces.push_back(samples);
    }
    std::sort(pieces.begin(), pieces.end());
    EXPECT_EQ(std::unique(pieces.begin(), pieces.end()), pieces.end());
}

namespace
{
// The 16-bit samples of a WAV file soundgen wrote (a 44-byte header, then the data).
std::vector<short> ReadSamples(const std::string& path)
{
    const std::string bytes = testfiles::ReadText(path);
    std::vector<short> samples;
    for (size_t i = 44; i + 1 < bytes.size(); i += 2)
        samples.push_back(static_cast<short>(static_cast<unsigned char>(bytes[i]) |
                                             static_cast<unsigned char>(bytes[i + 1]) << 8));
    return samples;
}

// Loudness of each half second: a track that loops every few seconds repeats this sequence.
std::vector<double> HalfSecondLoudness(const std::vector<short>& samples)
{
    const size_t window = 22050 / 2;
    std::vector<double> loudness;
    for (size_t from = 0; from + window <= samples.size(); from += window)
    {
        double sum = 0.0;
        for (size_t i = from; i < from + window; ++i)
            sum += static_cast<double>(samples[i]) * samples[i];
        loudness.push_back(std::sqrt(sum / window));
    }
    return loudness;
}
} // namespace

// The level tracks are played from note sequences: over 30 s, no shorter loop inside, each its own, and
// starting and ending at silence so the loop point does not click.
TEST(Soundgen, LevelTracksLastAndDifferFromOneAnother)
{
    TestTempDir dir;
    const char* names[] = {"Niveau2_SousScene1.wav", "Niveau2_SousScene3.wav", "Niveau2_Boss.wav",
                           "Niveau3_SousScene1.wav", "Niveau3_SousScene3.wav"};
    std::string list = "<Sounds>";
    for (const char* name : names)
        list += std::string("<Sound><Name>") + name + "</Name><Type>1</Type><Loop>1</Loop></Sound>";
    const auto run = RunSoundgen(dir, list + "</Sounds>");
    ASSERT_EQ(run.first, 0) << run.second;
    std::vector<std::vector<short>> tracks;
    for (const char* name : names)
    {
        SCOPED_TRACE(name);
        tracks.push_back(ReadSamples(dir.File(std::string("out/") + name)));
        const std::vector<short>& samples = tracks.back();
        ASSERT_GE(samples.size(), 30u * 22050u);
        EXPECT_LT(std::abs(samples.front()), 200);
        EXPECT_LT(std::abs(samples.back()), 200);
        const std::vector<double> loudness = HalfSecondLoudness(samples);
        for (size_t period = 1; period < 60 && period < loudness.size(); ++period)
        {
            bool repeats = true;
            for (size_t i = 0; i + period < loudness.size() && repeats; ++i)
                repeats = std::fabs(loudness[i] - loudness[i + period]) < 1.0;
            EXPECT_FALSE(repeats) << "loops every " << period / 2.0 << " s";
        }
    }
    for (size_t a = 0; a < tracks.size(); ++a)
        for (size_t b = a + 1; b < tracks.size(); ++b)
            EXPECT_NE(tracks[a], tracks[b]) << names[a] << " and " << names[b];
}

namespace
{
double Loudness(std::vector<short> const& s, size_t from, size_t to)
{
    double sum = 0.0;
    for (size_t i = from; i < to; ++i)
        sum += static_cast<double>(s[i]) * s[i];
    return std::sqrt(sum / static_cast<double>(to - from));
}

double CrossingsPerSecond(std::vector<short> const& s)
{
    int crossings = 0;
    for (size_t i = 1; i < s.size(); ++i)
        crossings += (s[i - 1] < 0) != (s[i] < 0) ? 1 : 0;
    return crossings * 22050.0 / static_cast<double>(s.size());
}
} // namespace

TEST(Soundgen, EffectsSoundLikeWhatTheirNamesSay)
{
    TestTempDir dir;
    std::string list = "<Sounds>";
    for (char const* name : {"Gen_Coup.wav", "Obstacle_Verre.wav", "Gen_ChuteSol.wav", "Explosion_Missile.wav",
                             "Gen_Saut.wav", "UI_Navig.wav"})
        list += std::string("<Sound><Name>") + name + "</Name></Sound>";
    list += "<Sound><Name>Helicoptere.wav</Name><Loop>1</Loop></Sound></Sounds>";
    const auto run = RunSoundgen(dir, list);
    ASSERT_EQ(run.first, 0) << run.second;
    auto sound = [&](char const* name) { return ReadSamples(dir.File(std::string("out/") + name)); };

    // Blows, falls and explosions strike at once and die away; a whoosh swells and fades.
    for (char const* name : {"Gen_Coup.wav", "Gen_ChuteSol.wav", "Explosion_Missile.wav", "Obstacle_Verre.wav"})
    {
        std::vector<short> const s = sound(name);
        ASSERT_GT(s.size(), 2000u) << name;
        EXPECT_GT(Loudness(s, 0, s.size() / 4), 3.0 * Loudness(s, s.size() * 3 / 4, s.size())) << name;
    }
    std::vector<short> const whoosh = sound("Gen_Saut.wav");
    EXPECT_GT(Loudness(whoosh, whoosh.size() * 3 / 8, whoosh.size() * 5 / 8), 2.0 * Loudness(whoosh, 0, whoosh.size() / 8));
    // Glass rings high, a body falls low; an explosion lasts, a blow is short.
    EXPECT_GT(CrossingsPerSecond(sound("Obstacle_Verre.wav")), 10.0 * CrossingsPerSecond(sound("Gen_ChuteSol.wav")));
    EXPECT_GT(sound("Explosion_Missile.wav").size(), 22050u);
    EXPECT_LT(sound("Gen_Coup.wav").size(), 22050u / 3);
    // An engine loops steadily, its last sample leading into its first.
    std::vector<short> const engine = sound("Helicoptere.wav");
    ASSERT_EQ(engine.size(), 22050u);
    EXPECT_NEAR(Loudness(engine, 0, engine.size() / 2), Loudness(engine, engine.size() / 2, engine.size()), 2000.0);
    EXPECT_LT(std::abs(engine.back() - engine.front()), 2000);
    // A name the effects do not know keeps its tone.
    EXPECT_FALSE(sound("UI_Navig.wav").empty());
}

namespace
{
// The music of the shipped sound list (Type 1) that loops, as the game's sound player reads the catalogue.
std::vector<std::string> LoopingMusicOf(const std::string& list)
{
    std::vector<std::string> names;
    for (size_t at = list.find("<Sound>"); at != std::string::npos; at = list.find("<Sound>", at + 1))
    {
        const std::string sound = list.substr(at, list.find("</Sound>", at) - at);
        const size_t name = sound.find("<Name>") + 6;
        if (sound.find("<Type>1</Type>") != std::string::npos &&
            sound.find("<Loop>1</Loop>") != std::string::npos)
            names.push_back(sound.substr(name, sound.find("</Name>") - name));
    }
    return names;
}

constexpr int kQuiet = 300; // below this a sample is near silence

size_t LongestQuietInside(const std::vector<short>& s)
{
    size_t longest = 0;
    size_t run = 0;
    for (short sample : s)
    {
        run = std::abs(sample) < kQuiet ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return longest;
}

size_t QuietAcrossLoopPoint(const std::vector<short>& s)
{
    size_t tail = 0;
    while (tail < s.size() && std::abs(s[s.size() - 1 - tail]) < kQuiet)
        ++tail;
    size_t head = 0;
    while (head < s.size() && std::abs(s[head]) < kQuiet)
        ++head;
    return tail + head;
}
} // namespace

// Every piece of music the game loops (the menu, the story screens, every level and boss; the arenas play
// the levels' pieces) lasts 30 s or more and loops without a seam: the wave goes on across the loop point as
// it does anywhere else, with no jump and no gap of silence, and the piece does not loop inside itself.
// Jingles heard once (Loop 0) may be short.
TEST(Soundgen, EveryLoopingMusicOfTheGameIsALongPieceWithoutASeam)
{
    const std::vector<std::string> names =
        LoopingMusicOf(testfiles::ReadText(testpaths::DataDir() + "/Sounds.xml"));
    for (const char* expected : {"Music_Menu.wav", "Music_Intro.wav", "Niveau1_SousScene1.wav",
                                 "Niveau1_Boss.wav", "Niveau1_Break.wav", "Niveau6_Boss.wav"})
        EXPECT_NE(std::find(names.begin(), names.end(), expected), names.end()) << expected;
    std::vector<std::vector<short>> pieces;
    for (const std::string& name : names)
    {
        SCOPED_TRACE(name);
        const std::vector<short> s = ReadSamples(testpaths::DataDir() + "/" + name);
        ASSERT_GT(s.size(), 22050u / 10);
        EXPECT_GE(s.size(), 30u * 22050u) << s.size() / 22050.0 << " s";
        // The last sample leads into the first: they are close, and the step between them is no larger than
        // the steps just before and after it.
        int local = 64;
        for (size_t i = 1; i < 50; ++i)
            local =
                std::max({local, std::abs(s[i] - s[i - 1]), std::abs(s[s.size() - i] - s[s.size() - i - 1])});
        EXPECT_LE(std::abs(s.front() - s.back()), std::min(300, 2 * local)) << "a click at the loop point";
        // No gap: the near silence across the loop point is no longer than one between two notes inside.
        EXPECT_LE(QuietAcrossLoopPoint(s), LongestQuietInside(s) + 22050 / 100)
            << "a gap at the loop point (10 ms of slack)";
        const std::vector<double> loudness = HalfSecondLoudness(s);
        for (size_t period = 1; period < 60 && period < loudness.size(); ++period)
        {
            bool repeats = true;
            for (size_t i = 0; i + period < loudness.size() && repeats; ++i)
                repeats = std::fabs(loudness[i] - loudness[i + period]) < 1.0;
            EXPECT_FALSE(repeats) << "loops every " << period / 2.0 << " s";
        }
        pieces.push_back(s);
    }
    for (size_t a = 0; a < pieces.size(); ++a)
        for (size_t b = a + 1; b < pieces.size(); ++b)
            EXPECT_NE(pieces[a], pieces[b]) << names[a] << " and " << names[b];
}
