/*
 * Stamps the object with the seconds NoxClock reports at the call.
 */
#include "NoxTime.h"

#include "NoxClock.h"

void NoxTime::SetAsTimeFromProgramStart()
{
    m_Seconds = NoxClock::GetSeconds();
}
