#pragma once

#include "NoxUnicode.h"

class NoxGameAsset;
class NoxMessageManager;

// A named notice from one game object to another, owned by the message manager from SendMessage
// until its receiver has handled it.
class NoxMessage
{
public:
    NoxMessage() = default;
    NoxMessage(NoxGameAsset* sender, NoxGameAsset* receiver, NoxUnicode const& message, void* data,
               float delay);
    NoxMessage(NoxMessage const& other) = default;
    NoxMessage& operator=(NoxMessage const& other) = default;
    virtual ~NoxMessage();

    // Null when there was no sender or when the sender has been deleted since.
    NoxGameAsset* GetSender() const { return m_pSender; }
    NoxGameAsset* GetReceiver() const { return m_pReceiver; }
    NoxUnicode const& GetMessage() const { return m_Message; }
    void* GetData() const { return m_pData; }
    float GetDelay() const { return m_Delay; }
    // The manager that owns the message; null for one that no manager sent.
    NoxMessageManager* GetMessageManager() const { return m_pManager; }

    void ReduceDelay(float dt) { m_Delay -= dt; }

private:
    friend class NoxMessageManager;

    NoxGameAsset* m_pSender = nullptr;
    NoxGameAsset* m_pReceiver = nullptr;
    NoxUnicode m_Message;
    void* m_pData = nullptr; // belongs to the sender; never read or freed here
    float m_Delay = 0.0f;    // seconds left before delivery
    NoxMessageManager* m_pManager = nullptr;
};
