#pragma once

#include <cstdint>
#include <vector>

// The mixing desk of the composed music: notes and a small drum kit summed into one buffer that is the
// whole loop. A note or drum still sounding at the end of the buffer goes on at its start, so the loop point
// is as smooth as any other moment of the piece.
namespace tunes
{
double Wave(int waveform, double phase); // 0 sine, 1 square, 2 triangle, 3 saw; phase in cycles

class Mixer
{
public:
    Mixer(unsigned int rate, double seconds);

    // A note that starts and ends at silence. It dies away at `decay` per second (a plucked note); 0 holds it
    // at full level until its release (a pad).
    void Note(double start, double length, double frequency, int waveform, double volume, double decay = 1.6);
    void Kick(double start, double volume);
    void Snare(double start, double volume);
    void Hat(double start, double volume, double length = 0.035);

    std::vector<short> Samples() const;

private:
    // Adds sample(t) for t from 0 to length, wrapping round the end of the loop; `fade` ramps its first 2 ms
    // and last 10 ms (drums; notes have their own envelope).
    template <class Function> void Add(double start, double length, bool fade, Function const& sample);
    double Noise();

    unsigned int m_Rate;
    std::vector<double> m_Buffer;
    uint32_t m_Noise = 12345u;
    double m_LastNoise = 0.0;
};
} // namespace tunes
