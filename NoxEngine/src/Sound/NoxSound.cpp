/*
 * Defines the sound's destructor out of line; OpenAL resources are released by NoxSoundManager.
 */
#include "NoxSound.h"

NoxSound::~NoxSound() = default;
