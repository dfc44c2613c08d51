/*
 * Gives a trigger's descriptor its defaults: no callback and one firing.
 */
#include "BrTriggerDesc.h"

BrTriggerDesc::BrTriggerDesc()
    : m_Callback(nullptr), m_UserData(nullptr), m_MaxTriggerCount(1), m_CustomValue(0.0f)
{
}
