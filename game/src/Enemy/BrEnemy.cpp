#include "BrEnemy.h"

#include "NoxGameAsset.h"
#include "NoxTStateMachine.h"

BrEnemy::BrEnemy() : m_IsAIActive(true), m_AIStateMachine(new NoxTStateMachine<NoxGameAsset>(this)) {}

BrEnemy::~BrEnemy() = default;
