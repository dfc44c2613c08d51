/*
 * All methods have empty bodies, so using this timer measures nothing.
 */
#include "NoxDbgTimer.h"

NoxDbgTimer::NoxDbgTimer(char const*, CREATE_OPTION) {}

void NoxDbgTimer::SetName(char const*) {}

void NoxDbgTimer::Start(char const*) {}

void NoxDbgTimer::Stop() {}
