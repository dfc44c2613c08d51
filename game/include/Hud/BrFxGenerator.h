#pragma once

#include "NoxUnicode.h"
#include "NoxVector3D.h"

class BrApplication;

// The effect generator and its pools.
// Minimal stand-in until the effects are built: no effect ever runs; the requests are counted and the
// last one is kept.
class BrFxGenerator
{
public:
    explicit BrFxGenerator(BrApplication* application);
    BrFxGenerator(BrFxGenerator const&) = delete;
    BrFxGenerator& operator=(BrFxGenerator const&) = delete;
    virtual ~BrFxGenerator();

    // Returns finished effects to their pools.
    void ClearFinishedFx() {}
    // Removes every running effect.
    void ClearAllFx() {}

    // Shows the pooled effect sprite playing "Fx_" followed by the name, at the position (world units)
    // with the given ground offset.
    void GenerateFx(NoxUnicode const& name, NoxVector3D const& position, float groundOffset);
    unsigned int GetGeneratedFxCount() const { return m_GeneratedFxCount; }
    NoxUnicode const& GetLastFxName() const { return m_LastFxName; }
    NoxVector3D GetLastFxPosition() const { return m_LastFxPosition; }
    float GetLastFxGroundOffset() const { return m_LastFxGroundOffset; }

    // A flying particle playing "Fx_" followed by the name, from the position at the velocity (world units
    // per second), living lifeTime seconds, scaled uniformly.
    void GenerateFxParticle(NoxUnicode const& name, NoxVector3D const& position, NoxVector3D const& velocity,
                            float lifeTime, float groundOffset, float scale);
    unsigned int GetGeneratedParticleCount() const { return m_GeneratedParticleCount; }
    NoxUnicode const& GetLastParticleName() const { return m_LastParticleName; }

    BrApplication* GetApplication() const { return m_Application; }

private:
    BrApplication* m_Application;
    unsigned int m_GeneratedFxCount = 0;
    NoxUnicode m_LastFxName;
    NoxVector3D m_LastFxPosition;
    float m_LastFxGroundOffset = 0.0f; // world units
    unsigned int m_GeneratedParticleCount = 0;
    NoxUnicode m_LastParticleName;
};
