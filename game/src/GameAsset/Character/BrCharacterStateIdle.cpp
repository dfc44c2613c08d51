#include "BrCharacterStateIdle.h"

BrCharacterStateIdle::BrCharacterStateIdle(BrCharacter* owner) : BrCharacterState(owner) {}

BrCharacterStateIdle::BrCharacterStateIdle(BrCharacter* owner, int priority) : BrCharacterState(owner, priority) {}

BrCharacterStateIdle::~BrCharacterStateIdle() = default;
