#include "LevelMusic.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace levelmusic
{
namespace
{
constexpr double kPi = 3.14159265358979323846;
constexpr int kRest = -100; // in a phrase: silence for that eighth
constexpr int kHold = -99;  // in a phrase: the previous note goes on
constexpr double kMinimumSeconds = 32.0;
constexpr int kBarsPerSection = 8;

// Eight eighths of a lead line, as scale degrees above the bar's chord (a 3/4 bar plays the first six).
struct Phrase
{
    int m_Degrees[8];
};

struct Style
{
    double m_Bpm;
    int m_BeatsPerBar;
    int m_Scale[7];  // semitones above the key
    int m_Chords[8]; // scale degree of each bar's chord, one section long
    Phrase m_Phrases[6];
    int m_LeadWave; // 0 sine, 1 soft square, 2 triangle, 3 saw
    int m_BassWave;
    bool m_WaltzBass;    // a root on the first beat and chord stabs after it, else driving eighths
    unsigned int m_Kick; // one bit per eighth of the bar
    unsigned int m_Snare;
    unsigned int m_Hat;
};

// Level 2: a minor chase, square lead over a pulsing saw bass and a full kit.
Style const kChase = {148.0,
                      4,
                      {0, 2, 3, 5, 7, 8, 10},
                      {0, 0, 5, 6, 0, 3, 5, 4},
                      {{{0, kHold, 2, kHold, 4, kHold, 2, 0}},
                       {{4, kHold, kHold, 2, 3, 2, 0, kRest}},
                       {{7, kHold, 6, 4, kHold, 2, 4, kHold}},
                       {{0, 2, 4, 7, 6, 4, 2, kRest}},
                       {{kRest, 4, 4, kRest, 5, 4, 2, 0}},
                       {{2, kHold, 0, kHold, -1, kHold, 0, kRest}}},
                      1,
                      3,
                      false,
                      0x19u, // eighths 0, 3, 4
                      0x44u, // eighths 2, 6
                      0xFFu};

// Level 3: a waltz for the park and the manor, triangle lead, soft bass and a light tick.
Style const kWaltz = {132.0,
                      3,
                      {0, 2, 4, 5, 7, 9, 11},
                      {0, 3, 4, 0, 5, 1, 4, 0},
                      {{{4, kHold, 2, kHold, 0, kHold}},
                       {{0, 2, 4, kHold, 7, kHold}},
                       {{7, 6, 5, 4, 3, 2}},
                       {{2, kHold, kHold, 4, 3, 2}},
                       {{4, 5, 4, 3, 2, kHold}},
                       {{0, kHold, kHold, kHold, kRest, kRest}}},
                      2,
                      0,
                      true,
                      0x01u,
                      0x00u,
                      0x14u};

struct Track
{
    char const* m_Name;
    Style const* m_Style;
    int m_Key;      // MIDI note of the lead's tonic
    double m_Tempo; // factor on the style's tempo
    int m_Seed;     // picks the order of the phrases
};

Track const kTracks[] = {
    {"Niveau2_SousScene1.wav", &kChase, 57, 1.00, 1}, {"Niveau2_SousScene2.wav", &kChase, 60, 1.08, 2},
    {"Niveau2_SousScene3.wav", &kChase, 62, 0.92, 3}, {"Niveau2_SousScene4.wav", &kChase, 64, 1.12, 4},
    {"Niveau2_Boss.wav", &kChase, 59, 1.15, 5},       {"Niveau3_SousScene1.wav", &kWaltz, 65, 1.00, 6},
    {"Niveau3_SousScene2.wav", &kWaltz, 62, 0.90, 7}, {"Niveau3_SousScene3.wav", &kWaltz, 67, 1.06, 8},
};

int Pick(int a, int b, int range)
{
    uint32_t h = static_cast<uint32_t>(a) * 2654435761u ^ static_cast<uint32_t>(b) * 40503u;
    h ^= h >> 15;
    h *= 0x2c1b3c6du;
    h ^= h >> 12;
    return static_cast<int>(h % static_cast<uint32_t>(range));
}

double Frequency(int midi)
{
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

int Semitones(Style const& style, int degree)
{
    int const octave = degree >= 0 ? degree / 7 : -((-degree + 6) / 7);
    return style.m_Scale[degree - octave * 7] + 12 * octave;
}

double Wave(int waveform, double phase)
{
    double const f = phase - std::floor(phase);
    switch (waveform)
    {
    case 1:
        return std::fmax(-1.0, std::fmin(1.0, 2.5 * std::sin(2.0 * kPi * f))) * 0.7;
    case 2:
        return f < 0.5 ? 4.0 * f - 1.0 : 3.0 - 4.0 * f;
    case 3:
        return (2.0 * f - 1.0) * 0.6;
    default:
        return std::sin(2.0 * kPi * f);
    }
}

class Mixer
{
public:
    Mixer(unsigned int rate, size_t length) : m_Rate(rate), m_Samples(length, 0.0) {}

    // A note that rises in 10 ms and fades over its last 60 ms (or its whole length when shorter), so
    // every note starts and ends at silence.
    void Note(double start, double seconds, double frequency, int waveform, double gain)
    {
        size_t const from = static_cast<size_t>(start * m_Rate);
        size_t const count = static_cast<size_t>(seconds * m_Rate);
        double const release = std::fmin(0.06, seconds / 2.0);
        for (size_t i = 0; i < count && from + i < m_Samples.size(); ++i)
        {
            double const t = static_cast<double>(i) / m_Rate;
            double envelope = std::fmin(1.0, t / 0.01);
            if (t > seconds - release)
                envelope *= std::fmax(0.0, (seconds - t) / release);
            m_Samples[from + i] += Wave(waveform, frequency * t) * envelope * gain;
        }
    }

    // A drum: a falling tone, noise, or both, decaying from the hit.
    void Drum(double start, double seconds, double fromHz, double toHz, double noise, double gain)
    {
        size_t const from = static_cast<size_t>(start * m_Rate);
        size_t const count = static_cast<size_t>(seconds * m_Rate);
        double phase = 0.0;
        for (size_t i = 0; i < count && from + i < m_Samples.size(); ++i)
        {
            double const t = static_cast<double>(i) / m_Rate;
            double const decay = std::exp(-t / (seconds / 4.0)) * std::fmin(1.0, t / 0.002);
            phase += (fromHz + (toHz - fromHz) * t / seconds) / m_Rate;
            m_Noise = m_Noise * 1664525u + 1013904223u;
            double const white = static_cast<double>(m_Noise >> 8) / 8388608.0 - 1.0;
            double const value = (1.0 - noise) * std::sin(2.0 * kPi * phase) + noise * white;
            m_Samples[from + i] += value * decay * gain;
        }
    }

    std::vector<short> Finish() const
    {
        double peak = 1e-9;
        for (double v : m_Samples)
            peak = std::fmax(peak, std::fabs(v));
        std::vector<short> out;
        out.reserve(m_Samples.size());
        for (double v : m_Samples)
            out.push_back(static_cast<short>(std::lround(v / peak * 0.8 * 32767.0)));
        return out;
    }

private:
    unsigned int m_Rate;
    std::vector<double> m_Samples;
    uint32_t m_Noise = 22222u;
};

std::vector<short> Play(Track const& track, unsigned int rate)
{
    Style const& style = *track.m_Style;
    double const eighth = 30.0 / (style.m_Bpm * track.m_Tempo);
    int const eighths = style.m_BeatsPerBar * 2;
    double const bar = eighth * eighths;
    int bars = static_cast<int>(std::ceil(kMinimumSeconds / bar));
    bars = (bars + kBarsPerSection - 1) / kBarsPerSection * kBarsPerSection;
    Mixer mix(rate, static_cast<size_t>(std::ceil(bars * bar * rate)));

    for (int b = 0; b < bars; ++b)
    {
        int const section = b / kBarsPerSection;
        bool const last = b == bars - 1;
        // Odd sections start the chord round half way: the same chords, another order of phrases.
        int const chord = last ? 0 : style.m_Chords[(b + (section % 2) * 4) % kBarsPerSection];
        double const at = b * bar;

        // Chords: held in 4/4, stabbed on the second and third beats of a waltz.
        for (int voice : {0, 2, 4})
        {
            double const hz = Frequency(track.m_Key - 12 + Semitones(style, chord + voice));
            if (style.m_WaltzBass)
                for (int beat = 1; beat < style.m_BeatsPerBar; ++beat)
                    mix.Note(at + beat * 2 * eighth, eighth * 1.6, hz, 0, 0.07);
            else
                mix.Note(at, bar, hz, 0, 0.05);
        }

        // Bass.
        double const root = Frequency(track.m_Key - 24 + Semitones(style, chord));
        if (style.m_WaltzBass)
            mix.Note(at, eighth * 1.8, root, style.m_BassWave, 0.35);
        else
            for (int e = 0; e < eighths; ++e)
                mix.Note(at + e * eighth, eighth * 0.9, e % 2 == 0 ? root : root * 2.0, style.m_BassWave,
                         0.22);

        // Lead: silent for the first two bars, an octave up in the third section, home on the tonic at the
        // end.
        if (b >= 2)
        {
            int const shift = section == 2 ? 7 : 0;
            if (last)
                mix.Note(at, bar * 0.95, Frequency(track.m_Key + Semitones(style, shift)), style.m_LeadWave,
                         0.2);
            else
            {
                Phrase const& phrase = style.m_Phrases[Pick(b, track.m_Seed, 6)];
                for (int e = 0; e < eighths;)
                {
                    int const degree = phrase.m_Degrees[e];
                    int length = 1;
                    while (e + length < eighths && phrase.m_Degrees[e + length] == kHold)
                        ++length;
                    if (degree != kRest && degree != kHold)
                        mix.Note(at + e * eighth, length * eighth * 0.95,
                                 Frequency(track.m_Key + Semitones(style, chord + degree + shift)),
                                 style.m_LeadWave, 0.2);
                    e += length;
                }
            }
        }

        // Drums from the second bar; the second section is a break with the kick and hats only.
        if (b == 0)
            continue;
        for (int e = 0; e < eighths; ++e)
        {
            double const t = at + e * eighth;
            if (style.m_Kick >> e & 1u)
                mix.Drum(t, 0.18, 120.0, 45.0, 0.05, 0.6);
            if ((style.m_Snare >> e & 1u) && section != 1)
                mix.Drum(t, 0.14, 220.0, 180.0, 0.7, 0.35);
            if (style.m_Hat >> e & 1u)
                mix.Drum(t, 0.035, 8000.0, 8000.0, 1.0, e % 2 == 0 ? 0.12 : 0.07);
        }
    }
    return mix.Finish();
}
} // namespace

bool Render(std::string const& name, unsigned int sampleRate, std::vector<short>& out)
{
    auto const track = std::find_if(std::begin(kTracks), std::end(kTracks),
                                    [&name](Track const& t) { return name == t.m_Name; });
    if (track == std::end(kTracks))
        return false;
    out = Play(*track, sampleRate);
    return true;
}
} // namespace levelmusic
