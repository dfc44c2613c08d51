#include "BrEnemy.h"

BrEnemy::BrEnemy() : m_IsAIActive(true) {}

BrEnemy::~BrEnemy() = default;
