/*
 * Sums notes and drums into a circular buffer. Note, Kick, Snare and Hat each describe their sound
 * as a function of time, Add samples that function into the buffer, and Samples converts the sum
 * to 16 bits. Snares and hats draw on one running noise state, so changing the order of calls
 * changes their exact samples.
 */
#include "TuneMixer.h"

#include <cmath>

namespace tunes
{
namespace
{
constexpr double kPi = 3.14159265358979323846;
}

double Wave(int waveform, double phase)
{
    double const f = phase - std::floor(phase);
    switch (waveform)
    {
    case 1:
        return std::fmax(-1.0, std::fmin(1.0, 3.0 * std::sin(2.0 * kPi * f)));
    case 2:
        return f < 0.5 ? 4.0 * f - 1.0 : 3.0 - 4.0 * f;
    case 3:
        return 2.0 * f - 1.0;
    default:
        return std::sin(2.0 * kPi * f);
    }
}

Mixer::Mixer(unsigned int rate, double seconds)
    : m_Rate(rate), m_Buffer(static_cast<size_t>(seconds * rate), 0.0)
{
}

void Mixer::Note(double start, double length, double frequency, int waveform, double volume, double decay)
{
    double const attack = decay > 0.0 ? 0.006 : 0.03;
    // The release takes at most a third of the note, so a 0.06 s note fades over 0.02 s and keeps
    // its attack.
    double const release = std::fmin(decay > 0.0 ? 0.04 : 0.12, length / 3.0);
    Add(start, length, false,
        [&](double t)
        {
            double envelope = t < attack ? t / attack : std::exp(-decay * (t - attack));
            if (t > length - release)
                envelope *= std::fmax(0.0, (length - t) / release);
            return Wave(waveform, frequency * t) * envelope * volume;
        });
}

void Mixer::Kick(double start, double volume)
{
    Add(start, 0.16, true,
        [&](double t)
        {
            // This is the integral of a pitch falling from 120 Hz towards 45 Hz, which keeps the
            // phase continuous.
            double const phase = 45.0 * t + (120.0 - 45.0) * (1.0 - std::exp(-t * 30.0)) / 30.0;
            return std::sin(2.0 * kPi * phase) * std::exp(-t * 18.0) * volume;
        });
}

void Mixer::Snare(double start, double volume)
{
    Add(start, 0.14, true,
        [&](double t)
        { return (Noise() * 0.8 + 0.3 * std::sin(2.0 * kPi * 185.0 * t)) * std::exp(-t * 26.0) * volume; });
}

void Mixer::Hat(double start, double volume, double length)
{
    Add(start, length, true,
        [&](double t)
        {
            double const n = Noise();
            double const edge = n - m_LastNoise; // a crude high pass: the hiss, not the rumble
            m_LastNoise = n;
            // Dividing by the length makes the hiss fall to about 4% at its end, however long it
            // is.
            return edge * 0.5 * std::exp(-t * 3.15 / length) * volume;
        });
}

std::vector<short> Mixer::Samples() const
{
    std::vector<short> out;
    out.reserve(m_Buffer.size());
    // tanh bends loud sums instead of letting them overflow; the result stays within about 27852.
    for (double v : m_Buffer)
        out.push_back(static_cast<short>(std::lround(std::tanh(v * 1.1) * 0.85 * 32767.0)));
    return out;
}

template <class Function> void Mixer::Add(double start, double length, bool fade, Function const& sample)
{
    // The modulo below would divide by zero on an empty buffer.
    if (m_Buffer.empty())
        return;
    // The start must not be negative, as it becomes an unsigned index; one past the end wraps
    // round.
    size_t const first = static_cast<size_t>(start * m_Rate);
    size_t const count = static_cast<size_t>(length * m_Rate);
    for (size_t i = 0; i < count; ++i)
    {
        double const t = static_cast<double>(i) / m_Rate;
        double const edges = fade ? std::fmin(1.0, std::fmin(t / 0.002, (length - t) / 0.01)) : 1.0;
        m_Buffer[(first + i) % m_Buffer.size()] += sample(t) * edges;
    }
}

double Mixer::Noise()
{
    m_Noise = m_Noise * 1664525u + 1013904223u;
    return static_cast<double>(m_Noise >> 8) / static_cast<double>(1u << 24) * 2.0 - 1.0;
}
} // namespace tunes
