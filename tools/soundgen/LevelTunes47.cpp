#include "LevelTunes47.h"
#include "TuneMixer.h"

#include <cmath>
#include <stdexcept>

namespace tunes47
{
namespace
{
constexpr double kMinimumSeconds = 32.0;
constexpr int kEighthsPerPhrase = 16; // a phrase is two bars of 4/4

// One level's material. A phrase is written one character per eighth note: a digit is a degree of the
// scale counted from the root (7 is the octave), '.' holds the note before, '-' is a rest.
struct Theme
{
    double rootHz;
    int scale[7];           // semitones of the mode's seven degrees
    char const* chords;     // the degree each bar's chord stands on, one digit a bar, repeated
    char const* phrases[5]; // the melody's phrases (unused ones null)
    char const* order;      // the order the phrases are played in, one index a character
    double tempo;           // beats per minute
    int leadWave;           // 0 sine, 1 square, 2 triangle, 3 saw
    char const* bassRhythm; // one character per eighth of a bar: 'x' plays the chord's root
};

// Offices high up: a tidy dorian groove.
Theme const kOffices{
    146.83,     {0, 2, 3, 5, 7, 9, 10},
    "00340054", {"4.4.32-0.2.3.4..", "5.4.3.2.4...----", "7.7.6.54-4.3.2..", "0.2.3.4.3.2.0...", nullptr},
    "01023123", 112.0,
    1,          "x.x.xx.x"};
// Rooftops at night: a driving minor line.
Theme const kRooftops{
    110.0,
    {0, 2, 3, 5, 7, 8, 10},
    "05260534",
    {"0.0.4.3.2.3.4...", "5.4.3.2.3...-.-.", "7.6.5.4.5.4.3.2.", "2.3.4.5.4...0...", "9.7.8.7.6.5.4..."},
    "0102342304",
    128.0,
    3,
    "xxx.xxx."};
// Incinerators: slow, heavy, phrygian.
Theme const kFurnaces{
    82.41,      {0, 1, 3, 5, 7, 8, 10},
    "00105410", {"0...1.0.-.3.1.0.", "4...3.1.0...-...", "7.6.4.3.4...1...", "0.1.3.4.5.4.3.1.", nullptr},
    "01023120", 96.0,
    3,          "x..xx..x"};

// The final square at dawn: a calm major theme, heard once as the story closes.
Theme const kDawn{
    130.81,     {0, 2, 4, 5, 7, 9, 11},
    "03450345", {"4.5.4.2.0...-...", "2.4.5.7.5...4...", "7.9.7.5.4.2.4...", "2.1.0.......-...", nullptr},
    "0123",     84.0,
    2,          "x...x.x."};

// How a scene plays its level's theme.
struct Arrangement
{
    char const* soundName;
    Theme const* theme;
    int transpose;      // semitones
    double tempoFactor; // on the theme's tempo
    bool hard;          // a kick on every beat and a louder lead: bosses
    bool fallingArp;    // the arpeggio runs down instead of up
    double minimumBars; // 0 for the 32 s rule; else exactly that many bars (a jingle)
};

Arrangement const kArrangements[] = {
    {"Niveau4_SousScene1.wav", &kOffices, 0, 1.0, false, false, 0},
    {"Niveau4_SousScene2.wav", &kOffices, 2, 1.05, false, true, 0},
    {"Niveau4_SousScene3.wav", &kOffices, -3, 1.15, true, false, 0},
    {"Niveau5_SousScene1.wav", &kRooftops, 0, 1.0, false, false, 0},
    {"Niveau5_SousScene2.wav", &kRooftops, -2, 0.95, false, true, 0},
    {"Niveau5_Boss.wav", &kRooftops, 1, 1.12, true, false, 0},
    {"Niveau6_SousScene1.wav", &kFurnaces, 0, 1.0, false, false, 0},
    {"Niveau6_SousScene2.wav", &kFurnaces, 3, 1.05, false, true, 0},
    {"Niveau6_SousScene3.wav", &kFurnaces, 5, 1.2, true, true, 0},
    {"Niveau6_Boss.wav", &kFurnaces, 2, 1.15, true, false, 0},
    {"Niveau6_Start.wav", &kFurnaces, 5, 1.2, true, false, 4},
    {"Jingle_Final_Shoot.wav", &kDawn, 0, 1.0, false, false, 8},
};

double DegreeHz(Theme const& theme, int degree, int transpose)
{
    int const octave = degree >= 0 ? degree / 7 : -((6 - degree) / 7);
    int const step = degree - octave * 7;
    return theme.rootHz * std::pow(2.0, (12.0 * octave + theme.scale[step] + transpose) / 12.0);
}

int PhraseCount(Theme const& theme)
{
    int count = 0;
    while (count < 5 && theme.phrases[count] != nullptr)
    {
        if (std::string(theme.phrases[count]).size() != kEighthsPerPhrase)
            throw std::runtime_error("a phrase of the level music is not two bars long");
        ++count;
    }
    return count;
}

std::vector<short> Play(Arrangement const& arrangement, unsigned int rate)
{
    Theme const& theme = *arrangement.theme;
    int const phrases = PhraseCount(theme);
    std::string const order = theme.order;
    std::string const chords = theme.chords;
    std::string const bassRhythm = theme.bassRhythm;
    double const beat = 60.0 / (theme.tempo * arrangement.tempoFactor);
    double const bar = 4.0 * beat;
    double const eighth = beat / 2.0;
    // The whole order at least once, and as many bars as make 32 s, rounded up to whole phrases.
    int bars = static_cast<int>(order.size()) * 2;
    if (arrangement.minimumBars > 0)
        bars = static_cast<int>(arrangement.minimumBars);
    else
        while (bars * bar < kMinimumSeconds)
            bars += 2;
    tunes::Mixer mixer(rate, bars * bar);
    int const t = arrangement.transpose;
    double const leadVolume = arrangement.hard ? 0.24 : 0.2;

    for (int b = 0; b < bars; ++b)
    {
        double const barStart = b * bar;
        int const root = chords[static_cast<size_t>(b) % chords.size()] - '0';
        for (int e = 0; e < 8; ++e)
            if (bassRhythm[static_cast<size_t>(e) % bassRhythm.size()] == 'x')
                mixer.Note(barStart + e * eighth, eighth * 0.9, DegreeHz(theme, root - 7, t), 2, 0.32);
        // The chord broken into sixteenths: root, third, fifth, octave.
        int const tones[4] = {root, root + 2, root + 4, root + 7};
        for (int s = 0; s < 16; ++s)
        {
            int const index = arrangement.fallingArp ? 3 - s % 4 : s % 4;
            mixer.Note(barStart + s * eighth / 2.0, eighth * 0.45, DegreeHz(theme, tones[index], t), 0, 0.07);
        }
        for (int k = 0; k < 4; ++k)
        {
            double const at = barStart + k * beat;
            if (k % 2 == 0 || arrangement.hard)
                mixer.Kick(at, 0.55);
            if (k % 2 == 1)
                mixer.Snare(at, 0.28);
            mixer.Hat(at + eighth, 0.25);
            if (arrangement.hard)
                mixer.Hat(at, 0.18);
        }
    }

    // The melody, phrase after phrase in the theme's order; a held note sounds until the next note.
    int const phraseCount = bars / 2;
    for (int p = 0; p < phraseCount; ++p)
    {
        std::string const phrase =
            theme.phrases[(order[static_cast<size_t>(p) % order.size()] - '0') % phrases];
        for (int e = 0; e < kEighthsPerPhrase; ++e)
        {
            char const c = phrase[static_cast<size_t>(e)];
            if (c < '0' || c > '9')
                continue;
            int length = 1;
            while (e + length < kEighthsPerPhrase && phrase[static_cast<size_t>(e + length)] == '.')
                ++length;
            double const start = (p * kEighthsPerPhrase + e) * eighth;
            mixer.Note(start, length * eighth * 0.95, DegreeHz(theme, c - '0' + 7, t), theme.leadWave,
                       leadVolume);
        }
    }
    return mixer.Samples();
}
} // namespace

std::vector<short> Render(std::string const& soundName, unsigned int sampleRate)
{
    for (Arrangement const& arrangement : kArrangements)
        if (soundName == arrangement.soundName)
            return Play(arrangement, sampleRate);
    return {};
}
} // namespace tunes47
