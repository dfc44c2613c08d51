#include "ComposedTunes.h"
#include "TuneMixer.h"

#include <cmath>
#include <stdexcept>

namespace composed
{
namespace
{
constexpr double kMinimumSeconds = 32.0;

// A section of a song, in 4/4, written one character per eighth note.
struct Section
{
    char const* chords; // one digit a bar: the scale degree the bar's chord stands on
    char const* melody; // the whole section: a digit is a degree above the lead's tonic (7 the octave), '.'
                        // holds the note before, '-' is a rest
    char const* bass;   // one bar, played in every bar: a digit is a degree above the chord's root, an octave
                        // below the tonic; '.' holds, '-' rests
    char const* drums;  // one or two bars, repeated: k kick, s snare, h hat, o open hat, x kick and hat,
                        // z snare and hat, '-' nothing
    int harmony; // the chord: 0 held through the bar, 1 broken into rising sixteenths, 2 off-beat stabs
};

struct Song
{
    char const* soundName;
    double rootHz; // the tonic of the chords; the bass plays an octave below, the lead an octave above
    int scale[7];  // semitones of the mode's seven degrees
    double tempo;  // beats per minute
    int leadWave;  // 0 sine, 1 square, 2 triangle, 3 saw
    int bassWave;
    double leadVolume;
    char const* form; // the sections in playing order, 'A' the first one written
    Section sections[4];
};

Song const kSongs[] = {
    // The main menu: an inviting major tune, a bouncing bass and a relaxed groove; a bridge, then home.
    {"Music_Menu.wav",
     146.83,
     {0, 2, 4, 5, 7, 9, 11},
     112.0,
     2,
     2,
     0.22,
     "ABAC",
     {{"0453", "4.2.4.7.6.5.4...5.7.9.7.8.7.5.4.", "0..4.7.4", "k-hks-h-", 1},
      {"3425", "5.4.3.2.4...1.2.2.4.6.4.5...-.4.", "0.-00.4.", "k-hks-hh", 2},
      {"0434", "4.2.4.7.8...6.4.5.3.5.7.6...4.-.", "0..4.7.4", "k-hks-h-k-hks-zz", 1}}},
    // The story screens and the credits: slow and warm, a sine lead over held chords.
    {"Music_Intro.wav",
     130.81,
     {0, 2, 4, 5, 7, 9, 11},
     84.0,
     0,
     0,
     0.26,
     "ABC",
     {{"0534", "4.....2.5.....4.3.....2.1.......", "0...4...", "k---h---", 0},
      {"5304", "7.....5.8.....7.7.6.5.4.4...-...", "0.....4.", "k--kh---", 1},
      {"3404", "5.....3.6.....4.4.2.0.2.1.......", "0...4...", "k---h-h-", 0}}},
    // Level 1, the first street: a driving minor riff, octave-pumping bass and a full kit.
    {"Niveau1_SousScene1.wav",
     110.0,
     {0, 2, 3, 5, 7, 8, 10},
     144.0,
     1,
     3,
     0.2,
     "ABACA",
     {{"0560", "4-4-3.4.5.4.3.2.6-6-5.6.7...4.-.", "07070707", "xhzhxxzh", 2},
      {"3344", "3.5.7.5.8.7.5.3.4.6.8.6.9...8.-.", "0-000-07", "xhzhxhzh", 1},
      {"5600", "7.8.9.7.6.8.9.8.7.......-.4.5.6.", "0.....0.", "k-h-z-h-", 0}}},
    // Level 1, the car park: a syncopated dorian groove.
    {"Niveau1_SousScene2.wav",
     146.83,
     {0, 2, 3, 5, 7, 9, 10},
     136.0,
     3,
     1,
     0.17,
     "AABAC",
     {{"0303", "4-4-5-4.3.2.0...4-4-5-7.6.5.4...", "0.-70.-7", "xhzhxkzh", 2},
      {"2644", "2.4.6.4.6.7.8.7.7.6.4.2.4...-.-.", "0.0.4.4.", "xhzhxhzh", 1},
      {"6314", "9.8.7.6.5...3.-.1.3.4.5.4.......", "07070707", "xhzhxxzh", 2}}},
    // Level 1, the last street before the boss: a darker running line in E minor.
    {"Niveau1_SousScene3.wav",
     164.81,
     {0, 2, 3, 5, 7, 8, 10},
     148.0,
     1,
     3,
     0.18,
     "AABAC",
     {{"0256", "0.2.4.2.4.5.4.2.5.4.5.7.6.5.4.6.", "00000007", "xhzhxhzh", 2},
      {"3300", "7...5.3.4.3.2...0.-.0.2.4...-...", "0.0.0.0.", "khzhkhzh", 0},
      {"5644", "7-7-8.9.8.7.6.5.4-4-4-6.4...-...", "00000007", "xhzhxxzh", 1}}},
    // Level 1's boss: tense phrygian, a pulsing bass, a kick on every beat and a heartbeat breakdown.
    {"Niveau1_Boss.wav",
     164.81,
     {0, 1, 3, 5, 7, 8, 10},
     156.0,
     3,
     1,
     0.18,
     "AABACA",
     {{"0101", "0-0-1-0.2.1.0...4-4-5-4.5.3.1...", "00000010", "xhzhxhzx", 2},
      {"3344", "7.5.3.5.7.8.7.5.4.6.8.6.9...8.7.", "07070707", "xhzhxhzh", 1},
      {"0011", "7.......8...7...1.......0...-...", "0.......", "k--k----", 0}}},
    // The pause before a boss: sparse and uneasy, held chords and a soft pulse.
    {"Niveau1_Break.wav",
     146.83,
     {0, 2, 3, 5, 7, 8, 10},
     110.0,
     2,
     0,
     0.18,
     "ABAC",
     {{"0055", "-...4...3.2.....-...5...4.3.....", "0...0.4.", "k-h-h-h-", 0},
      {"3344", "2...3...4.......6...5...4...-...", "0.0.0.0.", "k-h-s-h-", 1},
      {"5604", "5...6...7.......7...4...4...-...", "0.0.4.4.", "k-h-s-hk", 1}}},
};

double DegreeHz(Song const& song, int degree)
{
    int const octave = degree >= 0 ? degree / 7 : -((6 - degree) / 7);
    int const step = degree - octave * 7;
    return song.rootHz * std::pow(2.0, (12.0 * octave + song.scale[step]) / 12.0);
}

[[noreturn]] void Refuse(Song const& song, std::string const& what)
{
    throw std::runtime_error(std::string(song.soundName) + ": " + what);
}

bool IsDegree(char c)
{
    return c >= '0' && c <= '9';
}

// The notes of a line: (eighth where it starts, length in eighths, degree) for each digit.
struct LineNote
{
    int at;
    int length;
    int degree;
};

std::vector<LineNote> ReadLine(Song const& song, std::string const& line)
{
    std::vector<LineNote> notes;
    for (size_t e = 0; e < line.size(); ++e)
    {
        char const c = line[e];
        if (c == '.' || c == '-')
            continue;
        if (!IsDegree(c))
            Refuse(song, std::string("unknown note '") + c + "'");
        size_t length = 1;
        while (e + length < line.size() && line[e + length] == '.')
            ++length;
        notes.push_back({static_cast<int>(e), static_cast<int>(length), c - '0'});
    }
    return notes;
}

int SectionOf(Song const& song, char letter)
{
    int const index = letter - 'A';
    if (index < 0 || index >= 4 || song.sections[index].chords == nullptr)
        Refuse(song, std::string("the form names a section '") + letter + "' that is not written");
    Section const& section = song.sections[index];
    size_t const bars = std::string(section.chords).size();
    if (bars == 0 || std::string(section.melody).size() != bars * 8 ||
        std::string(section.bass).size() != 8 ||
        (std::string(section.drums).size() != 8 && std::string(section.drums).size() != 16))
        Refuse(song, std::string("section ") + letter + " does not fill its bars");
    return index;
}

std::vector<short> Play(Song const& song, unsigned int rate)
{
    std::string const form = song.form;
    int bars = 0;
    for (char letter : form)
        bars += static_cast<int>(std::string(song.sections[SectionOf(song, letter)].chords).size());
    double const eighth = 30.0 / song.tempo;
    double const bar = 8.0 * eighth;
    if (bars * bar < kMinimumSeconds)
        Refuse(song, "shorter than 32 s: it would be heard looping");

    tunes::Mixer mixer(rate, bars * bar);
    int firstBar = 0;
    for (char letter : form)
    {
        Section const& section = song.sections[letter - 'A'];
        std::string const chords = section.chords;
        std::string const drums = section.drums;
        std::vector<LineNote> const bass = ReadLine(song, section.bass);
        for (size_t b = 0; b < chords.size(); ++b)
        {
            double const barStart = (firstBar + static_cast<int>(b)) * bar;
            if (!IsDegree(chords[b]))
                Refuse(song, "a chord is not a degree");
            int const root = chords[b] - '0';
            int const triad[3] = {root, root + 2, root + 4};
            switch (section.harmony)
            {
            case 0:
                for (int degree : triad)
                    mixer.Note(barStart, bar, DegreeHz(song, degree), 0, 0.06, 0.0);
                break;
            case 1:
                for (int s = 0; s < 16; ++s)
                    mixer.Note(barStart + s * eighth / 2.0, eighth * 0.45,
                               DegreeHz(song, s % 4 == 3 ? root + 7 : triad[s % 4]), 0, 0.07);
                break;
            default:
                for (int e = 1; e < 8; e += 2)
                    for (int degree : triad)
                        mixer.Note(barStart + e * eighth, eighth * 0.6, DegreeHz(song, degree), 1, 0.035);
                break;
            }
            for (LineNote const& note : bass)
                mixer.Note(barStart + note.at * eighth, note.length * eighth * 0.92,
                           DegreeHz(song, root + note.degree - 7), song.bassWave, 0.3, 1.0);
            for (int e = 0; e < 8; ++e)
            {
                double const at = barStart + e * eighth;
                switch (drums[(b * 8 + static_cast<size_t>(e)) % drums.size()])
                {
                case 'k':
                    mixer.Kick(at, 0.55);
                    break;
                case 's':
                    mixer.Snare(at, 0.28);
                    break;
                case 'h':
                    mixer.Hat(at, 0.22);
                    break;
                case 'o':
                    mixer.Hat(at, 0.2, 0.18);
                    break;
                case 'x':
                    mixer.Kick(at, 0.55);
                    mixer.Hat(at, 0.18);
                    break;
                case 'z':
                    mixer.Snare(at, 0.28);
                    mixer.Hat(at, 0.18);
                    break;
                case '-':
                    break;
                default:
                    Refuse(song, "unknown drum");
                }
            }
        }
        for (LineNote const& note : ReadLine(song, section.melody))
            mixer.Note(firstBar * bar + note.at * eighth, note.length * eighth * 0.95,
                       DegreeHz(song, note.degree + 7), song.leadWave, song.leadVolume);
        firstBar += static_cast<int>(chords.size());
    }
    return mixer.Samples();
}
} // namespace

std::vector<short> Render(std::string const& soundName, unsigned int sampleRate)
{
    for (Song const& song : kSongs)
        if (soundName == song.soundName)
            return Play(song, sampleRate);
    return {};
}
} // namespace composed
