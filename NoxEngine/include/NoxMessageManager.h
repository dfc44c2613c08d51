#pragma once

#include "NoxTArray.h"
#include "NoxTObjectArray.h"

class NoxGameAsset;
class NoxMessage;
class NoxUnicode;

// Keeps every message between game objects. A message waits here until its delay has run out, is then
// queued by its receiver, and is deleted when the receiver has handled it (DeleteMessage).
class NoxMessageManager
{
public:
    NoxMessageManager();
    NoxMessageManager(NoxMessageManager const&) = delete;
    NoxMessageManager& operator=(NoxMessageManager const&) = delete;
    // Deletes the messages still owned, delivered or not.
    virtual ~NoxMessageManager();

    // delay in whole seconds; 0 or less delivers at the end of the current frame.
    void SendMessage(NoxGameAsset* sender, NoxGameAsset* receiver, NoxUnicode const& message, void* data,
                     int delay);
    // Once a frame, after the game objects' updates: due messages go to their receivers in sending order.
    void Update(float dt);
    // A message that is not owned here any more is left alone.
    void DeleteMessage(NoxMessage* message);
    void DeleteAllMessages();

    // Messages addressed to the object are dropped, and those it sent forget their sender.
    void ForgetGameAsset(NoxGameAsset* asset);
    // The same in every live manager; a game object that is being destroyed calls it, so no message
    // keeps a pointer to it.
    static void ForgetGameAssetEverywhere(NoxGameAsset* asset);

    unsigned int GetMessageCount() const;
    unsigned int GetWaitingCount() const;

private:
    NoxTArray<NoxMessage> m_Messages;       // owned
    NoxTObjectArray<NoxMessage*> m_Waiting; // not yet delivered, in sending order
};
