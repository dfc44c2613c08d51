#include "BrFxGenerator.h"

BrFxGenerator::BrFxGenerator(BrApplication* application) : m_Application(application) {}

BrFxGenerator::~BrFxGenerator() = default;

void BrFxGenerator::GenerateFx(NoxUnicode const& name, NoxVector3D const& position, float groundOffset)
{
    ++m_GeneratedFxCount;
    m_LastFxName = name;
    m_LastFxPosition = position;
    m_LastFxGroundOffset = groundOffset;
}

void BrFxGenerator::GenerateFxParticle(NoxUnicode const& name, NoxVector3D const&, NoxVector3D const&, float, float,
                                       float)
{
    ++m_GeneratedParticleCount;
    m_LastParticleName = name;
}
