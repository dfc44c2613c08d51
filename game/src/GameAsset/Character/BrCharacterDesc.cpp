#include "BrCharacterDesc.h"

BrCharacterDesc::BrCharacterDesc() : m_HasBubble(false), m_HitPoints(20), m_Toughness(0), m_HitPower(5) {}

BrCharacterDesc::~BrCharacterDesc() = default;
