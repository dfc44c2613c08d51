#include "EffectSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

namespace effect
{
namespace
{
constexpr double kPi = 3.14159265358979323846;

// A fixed noise source, seeded from the name so each effect keeps its own grain from build to build.
class Noise
{
public:
    explicit Noise(std::string const& name)
    {
        for (char c : name)
            m_State = m_State * 31u + static_cast<unsigned char>(c);
    }
    double Next()
    {
        m_State = m_State * 1664525u + 1013904223u;
        return static_cast<double>(m_State >> 8) / 8388608.0 - 1.0;
    }
    double Between(double low, double high) { return low + (high - low) * (Next() + 1.0) * 0.5; }

private:
    uint32_t m_State = 2166136261u;
};

// One sample of a sound at time t (seconds).
using Shape = std::function<double(double t)>;

std::vector<double> Sample(double seconds, unsigned int rate, Shape const& shape)
{
    std::vector<double> out(static_cast<size_t>(seconds * rate));
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = shape(static_cast<double>(i) / rate);
    return out;
}

double Decay(double t, double tau)
{
    return t < 0.0 ? 0.0 : std::exp(-t / tau);
}

// A sine whose frequency slides from f0 to f1 with the time constant given; phase kept by summing.
class Sweep
{
public:
    Sweep(double f0, double f1, double tau, unsigned int rate) : m_F0(f0), m_F1(f1), m_Tau(tau), m_Rate(rate)
    {
    }
    double Next(double t)
    {
        double const f = m_F1 + (m_F0 - m_F1) * std::exp(-t / m_Tau);
        m_Phase += 2.0 * kPi * f / m_Rate;
        return std::sin(m_Phase);
    }

private:
    double m_F0, m_F1, m_Tau, m_Phase = 0.0;
    unsigned int m_Rate;
};

// One-pole low-pass: a smaller alpha keeps only the lower sounds.
class LowPass
{
public:
    explicit LowPass(double alpha) : m_Alpha(alpha) {}
    double operator()(double x) { return m_Y += m_Alpha * (x - m_Y); }
    void SetAlpha(double alpha) { m_Alpha = alpha; }

private:
    double m_Alpha, m_Y = 0.0;
};

// A fist or a stick on a body: a low thump sliding down and a short slap of muffled noise.
std::vector<double> Blow(Noise& noise, unsigned int rate, double pitch, double ring)
{
    Sweep thump(160.0 * pitch, 55.0 * pitch, 0.03, rate);
    LowPass slap(0.35);
    std::vector<double> partials = {520.0 * pitch, 1310.0 * pitch, 2230.0 * pitch};
    return Sample(ring > 0.0 ? 0.6 : 0.22, rate,
                  [&](double t)
                  {
                      double v =
                          0.9 * thump.Next(t) * Decay(t, 0.05) + 0.8 * slap(noise.Next()) * Decay(t, 0.018);
                      for (size_t k = 0; ring > 0.0 && k < partials.size(); ++k)
                          v += ring * std::sin(2.0 * kPi * partials[k] * t) * Decay(t, 0.22 / (k + 1));
                      return v;
                  });
}

// Glass breaking: a crack, then shards ringing high and falling at random.
std::vector<double> Glass(Noise& noise, unsigned int rate)
{
    struct Shard
    {
        double at, frequency, tau;
    };
    std::vector<Shard> shards;
    for (int i = 0; i < 16; ++i)
        shards.push_back({noise.Between(0.0, 0.5) * (i < 6 ? 0.2 : 1.0), noise.Between(2400.0, 6500.0),
                          noise.Between(0.015, 0.05)});
    double previous = 0.0;
    return Sample(0.75, rate,
                  [&](double t)
                  {
                      double const n = noise.Next();
                      double v = 0.9 * (n - previous) * Decay(t, 0.03); // the crack: high, bright noise
                      previous = n;
                      for (Shard const& s : shards)
                          if (t >= s.at)
                              v += 0.35 * std::sin(2.0 * kPi * s.frequency * (t - s.at)) *
                                   Decay(t - s.at, s.tau);
                      return v;
                  });
}

// A body on the floor: a heavy thud, a smaller bounce after it, a scrape of low noise.
std::vector<double> Fall(Noise& noise, unsigned int rate, double pitch)
{
    Sweep thud(110.0 * pitch, 38.0 * pitch, 0.06, rate);
    LowPass rumble(0.06);
    return Sample(0.55, rate,
                  [&](double t)
                  {
                      double const bounce = t > 0.17 ? 0.45 * Decay(t - 0.17, 0.06) : 0.0;
                      return thud.Next(t) * (Decay(t, 0.11) + bounce) +
                             1.6 * rumble(noise.Next()) * (Decay(t, 0.09) + bounce);
                  });
}

// Air moved fast: noise through a filter that opens and closes.
std::vector<double> Whoosh(Noise& noise, unsigned int rate, double seconds)
{
    LowPass air(0.05);
    return Sample(seconds, rate,
                  [&](double t)
                  {
                      double const shape = std::sin(kPi * t / seconds);
                      air.SetAlpha(0.03 + 0.25 * shape);
                      return 2.2 * air(noise.Next()) * shape;
                  });
}

// A shot: a sharp crack and a short boom; a burst repeats it.
std::vector<double> Shots(Noise& noise, unsigned int rate, int count)
{
    LowPass boom(0.12);
    double const gap = 0.085;
    return Sample(0.25 + gap * (count - 1), rate,
                  [&](double t)
                  {
                      double const local = t - gap * std::min(std::floor(t / gap), count - 1.0);
                      double const n = noise.Next();
                      return 0.8 * n * Decay(local, 0.008) + 1.4 * boom(n) * Decay(local, 0.05);
                  });
}

// An explosion: a long roar of low noise over a deep boom, crackling as it dies.
std::vector<double> Explosion(Noise& noise, unsigned int rate)
{
    LowPass roar(0.05);
    Sweep boom(70.0, 30.0, 0.25, rate);
    return Sample(1.4, rate,
                  [&](double t)
                  {
                      double const attack = std::min(1.0, t / 0.006);
                      double crackle = noise.Next() > 0.985 ? noise.Next() * Decay(t, 0.5) : 0.0;
                      return attack * (2.5 * roar(noise.Next()) * Decay(t, 0.38) +
                                       0.8 * boom.Next(t) * Decay(t, 0.3)) +
                             0.4 * crackle;
                  });
}

// An engine: a buzz of whole-hertz harmonics pulsing at a whole-hertz rate; one second loops cleanly.
std::vector<double> Engine(unsigned int rate, int fundamental, int pulse, double depth, double phase)
{
    return Sample(1.0, rate,
                  [&](double t)
                  {
                      double v = 0.0;
                      for (int k = 1; k <= 7; ++k)
                          v += std::sin(2.0 * kPi * fundamental * k * t + k * phase) / k;
                      return v * (1.0 - depth + depth * 0.5 * (1.0 + std::sin(2.0 * kPi * pulse * t)));
                  });
}

bool Has(std::string const& name, std::initializer_list<char const*> words)
{
    for (char const* word : words)
        if (name.find(word) != std::string::npos)
            return true;
    return false;
}

std::vector<short> ToPcm(std::vector<double> samples, bool loop, unsigned int rate)
{
    double peak = 1e-9;
    for (double v : samples)
        peak = std::max(peak, std::fabs(v));
    size_t const fade = loop ? 0 : std::min(samples.size() / 4, static_cast<size_t>(rate / 200));
    std::vector<short> out(samples.size());
    for (size_t i = 0; i < samples.size(); ++i)
    {
        double gain = 0.8 / peak;
        if (i < fade)
            gain *= static_cast<double>(i) / fade;
        if (samples.size() - i <= fade)
            gain *= static_cast<double>(samples.size() - i - 1) / fade;
        out[i] = static_cast<short>(std::lround(samples[i] * gain * 32767.0));
    }
    return out;
}
} // namespace

std::vector<short> Render(std::string const& name, bool loop, unsigned int rate)
{
    Noise noise(name);
    double const pitch = noise.Between(0.85, 1.2); // each blow or fall its own weight
    std::vector<double> samples;
    if (loop)
    {
        // Each engine its own note and beat: whole hertz still, so the second loops cleanly.
        int const fundamental = static_cast<int>(noise.Between(0.0, 9.0));
        double const phase = noise.Between(0.5, 2.5); // the harmonics' lean: each engine its own timbre
        if (Has(name, {"Helico"}))
            samples = Engine(rate, 34 + fundamental, 11, 0.8, phase); // rotor blades chopping the air
        else if (Has(name, {"Moteur", "Vespa"}))
            samples = Engine(rate, 90 + fundamental, 7, 0.25, phase);
        else if (Has(name, {"Fourgon", "Monte_Charge", "Four"}))
            samples = Engine(rate, 42 + fundamental, 2 + fundamental % 3, 0.3, phase);
    }
    else if (Has(name, {"Explosion", "Crash"}))
        samples = Explosion(noise, rate);
    else if (Has(name, {"Verre", "Vitre", "Lustre"}))
        samples = Glass(noise, rate);
    else if (Has(name, {"Mitrailleuse"}))
        samples = Shots(noise, rate, 6);
    else if (Has(name, {"Shoot", "Tir_"}))
        samples = Shots(noise, rate, Has(name, {"Multi"}) ? 3 : 1);
    else if (Has(name, {"CoupAVide", "Saut", "AirAttack", "Esquive", "Teleport", "Vroum", "GrenadeSpin"}))
        samples = Whoosh(noise, rate, Has(name, {"Vroum"}) ? 0.6 : 0.3);
    else if (Has(name, {"_KO", "Chute", "tombe"}))
        samples = Fall(noise, rate, pitch);
    else if (Has(name, {"Obstacle_Metal", "Bouclier", "GolfCoup"}))
        samples = Blow(noise, rate, pitch, 0.5);
    else if (Has(name, {"Obstacle_Bois", "Obstacle_Plastique"}))
        samples = Blow(noise, rate, 1.6 * pitch, 0.0);
    else if (Has(name, {"Coup", "Encaisse", "Attaque", "Combo", "Impact", "Choppe"}))
        samples = Blow(noise, rate, pitch, 0.0);
    if (samples.empty())
        return {};
    return ToPcm(std::move(samples), loop, rate);
}
} // namespace effect
