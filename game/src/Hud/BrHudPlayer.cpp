#include "BrHudPlayer.h"

BrHudPlayer::BrHudPlayer() : m_Player(nullptr) {}

BrHudPlayer::~BrHudPlayer() = default;
