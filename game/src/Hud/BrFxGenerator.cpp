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
