/*
 * Starts without a player; a panel created so stays hidden.
 */
#include "BrHudPlayerDesc.h"

BrHudPlayerDesc::BrHudPlayerDesc() : m_pPlayer(nullptr) {}
