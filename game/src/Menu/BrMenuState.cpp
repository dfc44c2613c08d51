#include "BrMenuState.h"

BrMenuState::BrMenuState(BrMenu* menu) : m_Menu(menu) {}

BrMenuState::~BrMenuState() = default;
