/*
 * Queues messages between game assets and delivers them from Update once their delay has run out.
 * m_Messages owns the messages, while m_Waiting points at those still to be delivered, so a
 * delivered message lives on until it is deleted. Managers register themselves in a shared list,
 * which lets an asset be forgotten in all of them.
 */
#include "NoxMessageManager.h"

#include "NoxGameAsset.h"
#include "NoxMessage.h"

#include <algorithm>
#include <cassert>
#include <vector>

namespace
{
// Every manager alive, so a game object can be forgotten without knowing which manager holds messages
// about it. Only the main thread sends messages.
std::vector<NoxMessageManager*>& LiveManagers()
{
    // Built on first use, so a manager created during static initialisation finds it ready.
    static std::vector<NoxMessageManager*> managers;
    return managers;
}
} // namespace

NoxMessageManager::NoxMessageManager()
{
    LiveManagers().push_back(this);
}

NoxMessageManager::~NoxMessageManager()
{
    DeleteAllMessages();
    auto& managers = LiveManagers();
    managers.erase(std::remove(managers.begin(), managers.end(), this), managers.end());
}

void NoxMessageManager::ForgetGameAssetEverywhere(NoxGameAsset* asset)
{
    for (NoxMessageManager* manager : LiveManagers())
        manager->ForgetGameAsset(asset);
}

void NoxMessageManager::SendMessage(NoxGameAsset* sender, NoxGameAsset* receiver, NoxUnicode const& message,
                                    void* data, int delay)
{
    assert(receiver != nullptr && "a message needs a receiver");
    if (receiver == nullptr)
        return;
    NoxMessage* created = new NoxMessage(sender, receiver, message, data, static_cast<float>(delay));
    created->m_pManager = this;
    m_Messages.Add(created, false);
    m_Waiting.Add(created);
}

void NoxMessageManager::Update(float dt)
{
    unsigned int i = 0;
    while (i < m_Waiting.GetSize())
    {
        NoxMessage* message = m_Waiting[i];
        // Checked before the delay is reduced, so a delay that runs out in this pass is delivered
        // in the next one.
        if (message->GetDelay() > 0.0f)
        {
            message->ReduceDelay(dt);
            ++i;
            continue;
        }
        message->GetReceiver()->ReceiveMessage(message);
        m_Waiting.RemoveIndex(i);
    }
}

void NoxMessageManager::DeleteMessage(NoxMessage* message)
{
    if (message == nullptr)
        return;
    // A message this manager does not hold is ignored and not deleted.
    if (m_Messages.Remove(message) == nullptr)
        return;
    // It may still be waiting; that pointer must go before the message does.
    unsigned int index = 0;
    if (m_Waiting.Find(message, index))
        m_Waiting.RemoveIndex(index);
    delete message;
}

void NoxMessageManager::DeleteAllMessages()
{
    m_Waiting.Clear();
    m_Messages.DeleteAll();
}

void NoxMessageManager::ForgetGameAsset(NoxGameAsset* asset)
{
    if (asset == nullptr)
        return;
    unsigned long i = 0;
    while (i < m_Messages.GetSize())
    {
        NoxMessage* message = m_Messages[i];
        // The message itself is kept, so a receiver can meet a null sender.
        if (message->m_pSender == asset)
            message->m_pSender = nullptr;
        // DeleteMessage takes the entry out of m_Messages, so i must stay to look at what now
        // stands there.
        if (message->m_pReceiver == asset)
            DeleteMessage(message);
        else
            ++i;
    }
}

unsigned int NoxMessageManager::GetMessageCount() const
{
    return static_cast<unsigned int>(m_Messages.GetSize());
}

unsigned int NoxMessageManager::GetWaitingCount() const
{
    return m_Waiting.GetSize();
}
