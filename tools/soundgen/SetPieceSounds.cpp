/*
 * Builds three sounds from sines and seeded noise, one sample at a time. Render matches the name
 * exactly and runs one generator, which returns floating-point samples at whatever level its sums
 * reach. ToPcm then scales that result to a common peak, so the gains inside a generator set only
 * the balance between its parts. An unmatched name gives an empty vector.
 */
#include "SetPieceSounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace setpiecesounds
{
namespace
{
constexpr double kPi = 3.14159265358979323846;

// Silence before zero lets a caller delay a strike by subtracting its start time: Bell(t - 0.28,
// ...) begins at 0.28 s.
double Bell(double t, double frequency)
{
    if (t < 0.0)
        return 0.0;
    return (std::sin(2.0 * kPi * frequency * t) + 0.3 * std::sin(2.0 * kPi * 2.76 * frequency * t)) *
           std::exp(-t / 0.35);
}

// The lift arrives: a two-note chime, then the doors slide apart with a soft rumble.
std::vector<double> LiftOpens(unsigned int rate)
{
    std::vector<double> out(static_cast<size_t>(1.6 * rate));
    uint32_t seed = 12345u;
    double rumble = 0.0;
    for (size_t i = 0; i < out.size(); ++i)
    {
        double const t = static_cast<double>(i) / rate;
        // Unsigned arithmetic wraps, and the fixed seed repeats the same noise on every run. The
        // top 24 bits are then mapped to -1 up to just under 1.
        seed = seed * 1664525u + 1013904223u;
        double const noise = static_cast<double>(seed >> 8) / 8388608.0 - 1.0;
        rumble += 0.04 * (noise - rumble);
        // The rumble swells and fades over 0.55 to 1.55 s; the clamp holds the sine at its end for
        // the last 0.05 s.
        double const slide = t > 0.55 ? std::sin(kPi * std::min(1.0, (t - 0.55) / 1.0)) : 0.0;
        out[i] = 0.6 * Bell(t, 1319.0) + 0.6 * Bell(t - 0.28, 1047.0) + 3.0 * rumble * slide;
    }
    return out;
}

// Through a joined door: a rising hum with a shimmer over it, swelling and dying away.
std::vector<double> DoorPassage(unsigned int rate)
{
    double const seconds = 0.9;
    std::vector<double> out(static_cast<size_t>(seconds * rate));
    double phase = 0.0;
    for (size_t i = 0; i < out.size(); ++i)
    {
        double const t = static_cast<double>(i) / rate;
        double const f = 180.0 + 520.0 * t / seconds;
        // The phase is summed because the pitch moves; f * t would sweep too fast.
        phase += 2.0 * kPi * f / rate;
        double const swell = std::sin(kPi * t / seconds);
        out[i] = swell * (std::sin(phase) +
                          0.4 * std::sin(3.0 * phase) * (0.5 + 0.5 * std::sin(2.0 * kPi * 14.0 * t)));
    }
    return out;
}

// The alarm: half a second on each of two notes, whole cycles on both, so the second loops cleanly.
std::vector<double> Siren(unsigned int rate)
{
    std::vector<double> out(rate);
    for (size_t i = 0; i < out.size(); ++i)
    {
        double const t = static_cast<double>(i) / rate;
        double const f = t < 0.5 ? 880.0 : 660.0;
        double const tone = std::sin(2.0 * kPi * f * t);
        out[i] = tone + 0.25 * std::sin(6.0 * kPi * f * t);
    }
    return out;
}

std::vector<short> ToPcm(std::vector<double> const& samples)
{
    // The tiny floor prevents a division by zero on silence. The loudest sample becomes about
    // 26214, within a short.
    double peak = 1e-9;
    for (double v : samples)
        peak = std::max(peak, std::fabs(v));
    std::vector<short> out(samples.size());
    for (size_t i = 0; i < samples.size(); ++i)
        out[i] = static_cast<short>(std::lround(samples[i] * 0.8 / peak * 32767.0));
    return out;
}
} // namespace

std::vector<short> Render(std::string const& name, unsigned int sampleRate)
{
    if (name == "Ascenseur_ouvre.wav")
        return ToPcm(LiftOpens(sampleRate));
    if (name == "Porte_Effet.wav")
        return ToPcm(DoorPassage(sampleRate));
    if (name == "Alarme.wav")
        return ToPcm(Siren(sampleRate));
    return {};
}
} // namespace setpiecesounds
