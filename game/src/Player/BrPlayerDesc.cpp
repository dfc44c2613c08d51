/*
 * Starts a player's description at index 0, with default destruction.
 */
#include "BrPlayerDesc.h"

BrPlayerDesc::BrPlayerDesc() : m_PlayerIndex(0) {}

BrPlayerDesc::~BrPlayerDesc() = default;
