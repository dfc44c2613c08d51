/*
 * Turns a position in a list into a simple tone, and writes sample vectors as WAV files. VoiceFor
 * derives pitch, waveform and pattern from the position, and Render turns that voice into samples
 * according to its kind. The generator's main program uses these two when its other renderers give
 * nothing, but sends every sound through WriteWav.
 */
#include "ToneWriter.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace tone
{
namespace
{
constexpr double kPi = 3.14159265358979323846;
constexpr double kAmplitude = 0.35;

// Taking the fraction with floor accepts a phase of any size. The triangle runs from -1 at 0 to 1
// at half a cycle and back, so it doesn't start at zero; callers rely on an envelope or on whole
// cycles to avoid a click.
double Wave(int waveform, double phase) // phase in cycles
{
    double const f = phase - std::floor(phase);
    switch (waveform)
    {
    case 1: // a square softened by clipping a strong sine
        return std::fmax(-1.0, std::fmin(1.0, 3.0 * std::sin(2.0 * kPi * f)));
    case 2:
        return f < 0.5 ? 4.0 * f - 1.0 : 3.0 - 4.0 * f;
    case 3:
        return 2.0 * f - 1.0;
    default:
        return std::sin(2.0 * kPi * f);
    }
}

double Semitones(double frequency, double steps)
{
    return frequency * std::pow(2.0, steps / 12.0);
}

// Attack and release ramps so notes start and end at silence.
double Envelope(double t, double length, double attack, double release)
{
    // The attack is tested first, so t = 0 gives exactly zero.
    if (t < attack)
        return t / attack;
    if (t > length - release)
        return std::fmax(0.0, (length - t) / release);
    return 1.0;
}

// Appends to what is already there, so successive calls make a melody. The phase restarts with
// each note, which is inaudible because the envelope is zero there. The count is cut to whole
// samples: 0.2 s at 22050 Hz is 4410.
void AppendNote(std::vector<short>& out, unsigned int rate, double frequency, int waveform, double seconds)
{
    unsigned int const count = static_cast<unsigned int>(seconds * rate);
    double phase = 0.0;
    for (unsigned int i = 0; i < count; ++i)
    {
        double const t = static_cast<double>(i) / rate;
        double const value = Wave(waveform, phase) * Envelope(t, seconds, 0.01, 0.08) * kAmplitude;
        out.push_back(static_cast<short>(std::lround(value * 32767.0)));
        phase += frequency / rate;
    }
}
} // namespace

Voice VoiceFor(unsigned int index, bool music, bool loop)
{
    Voice voice;
    voice.kind = music ? (loop ? Kind::Music : Kind::Jingle) : (loop ? Kind::LoopEffect : Kind::Effect);
    // 40 semitones from 196 Hz, then the waveform, then the pattern.
    voice.frequency = Semitones(196.0, index % 40);
    // The index is read as mixed digits, 40 * 4 * 3 = 480 combinations. Index 165 gives 5
    // semitones up, waveform 0 and pattern 1; index 480 starts again at the first voice.
    voice.waveform = static_cast<int>((index / 40) % 4);
    voice.pattern = static_cast<int>((index / 160) % 3);
    if (music)
        voice.frequency /= 2.0; // music sits an octave lower than the effects
    return voice;
}

std::vector<short> Render(Voice const& voice, unsigned int rate)
{
    std::vector<short> out;
    switch (voice.kind)
    {
    case Kind::Effect:
    {
        // Patterns 0, 1 and 2 last 0.2, 0.25 and 0.3 s.
        double const seconds = 0.2 + 0.05 * voice.pattern;
        if (voice.pattern == 1)
        {
            AppendNote(out, rate, voice.frequency, voice.waveform, seconds / 2);
            AppendNote(out, rate, Semitones(voice.frequency, 7), voice.waveform, seconds / 2);
            break;
        }
        unsigned int const count = static_cast<unsigned int>(seconds * rate);
        double phase = 0.0;
        for (unsigned int i = 0; i < count; ++i)
        {
            double const t = static_cast<double>(i) / rate;
            // The sweep reaches half the frequency, an octave down, at the end. It scales the
            // phase step below, so the wave stays continuous.
            double const glide = voice.pattern == 2 ? 1.0 - 0.5 * t / seconds : 1.0;
            double const value = Wave(voice.waveform, phase) * Envelope(t, seconds, 0.005, 0.05) * kAmplitude;
            out.push_back(static_cast<short>(std::lround(value * 32767.0)));
            phase += voice.frequency * glide / rate;
        }
        break;
    }
    case Kind::LoopEffect:
    {
        // Whole cycles of the tone and of a 4 Hz tremolo in one second: the end meets the start.
        double const frequency = std::round(voice.frequency);
        // No envelope is applied, since a fade would be heard at each repeat. A pitch of 207.65
        // Hz, rounded to 208, completes 208 cycles in these samples.
        for (unsigned int i = 0; i < rate; ++i)
        {
            double const t = static_cast<double>(i) / rate;
            double const tremolo = 0.75 + 0.25 * std::sin(2.0 * kPi * 4.0 * t);
            double const value = Wave(voice.waveform, frequency * t) * tremolo * kAmplitude;
            out.push_back(static_cast<short>(std::lround(value * 32767.0)));
        }
        break;
    }
    case Kind::Jingle:
        for (double steps : {0.0, 4.0, 7.0})
            AppendNote(out, rate, Semitones(voice.frequency, steps), voice.waveform, 0.25);
        AppendNote(out, rate, Semitones(voice.frequency, 12.0), voice.waveform, 0.45);
        break;
    case Kind::Music:
        // Every note starts and ends at silence, so the loop point is clean.
        for (double steps : {0.0, 4.0, 7.0, 12.0, 7.0, 4.0, 0.0, -5.0})
            AppendNote(out, rate, Semitones(voice.frequency, steps), voice.waveform, 0.2);
        break;
    }
    return out;
}

namespace
{
// Writes the lowest byte first and drops bits above the requested width: 22050 in four bytes is 22
// 56 00 00 in hexadecimal.
void PutLE(std::string& out, unsigned long value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}
} // namespace

bool WriteWav(std::string const& path, std::vector<short> const& samples, unsigned int rate)
{
    // Two bytes a sample. The RIFF size below adds 36 because the header is 44 bytes and the first
    // 8 are not counted.
    unsigned long const dataSize = static_cast<unsigned long>(samples.size()) * 2;
    std::string bytes = "RIFF";
    PutLE(bytes, 36 + dataSize, 4);
    bytes += "WAVEfmt ";
    PutLE(bytes, 16, 4);
    PutLE(bytes, 1, 2); // PCM
    PutLE(bytes, 1, 2); // mono
    PutLE(bytes, rate, 4);
    // Bytes per second, then bytes per sample frame, then bits per sample; all three follow from
    // 16-bit mono and must change together.
    PutLE(bytes, rate * 2, 4);
    PutLE(bytes, 2, 2);
    PutLE(bytes, 16, 2);
    bytes += "data";
    PutLE(bytes, dataSize, 4);
    for (short sample : samples)
        PutLE(bytes, static_cast<unsigned short>(sample), 2);

    // The inner block closes the stream before the rename, because some platforms refuse to rename
    // an open file.
    std::string const temp = path + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out)
            return false;
    }
    std::error_code error;
    std::filesystem::rename(temp, path, error);
    if (error)
        std::filesystem::remove(temp, error);
    return !error;
}
} // namespace tone
