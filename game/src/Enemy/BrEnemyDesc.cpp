/*
 * Starts an enemy description with AI mode 0, before any real mode is given.
 */
#include "BrEnemyDesc.h"

BrEnemyDesc::BrEnemyDesc() : m_iAIMode(0) {}

BrEnemyDesc::~BrEnemyDesc() = default;
