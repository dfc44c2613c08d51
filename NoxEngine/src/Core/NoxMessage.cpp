/*
 * Stores one message as given: sender, receiver, text, data pointer and remaining delay.
 */
#include "NoxMessage.h"

NoxMessage::NoxMessage(NoxGameAsset* sender, NoxGameAsset* receiver, NoxUnicode const& message, void* data,
                       float delay)
    : m_pSender(sender), m_pReceiver(receiver), m_Message(message), m_pData(data), m_Delay(delay)
{
}

NoxMessage::~NoxMessage() = default;
