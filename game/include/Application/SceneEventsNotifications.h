#pragma once

#include "CAutoUpdatedLink.h"
#include "CAutoUpdatedList.h"

#include <vector>

// Numbered events that concern the whole game, so that one part reacts to another without a pointer to it.
enum BrGlobalEvent : unsigned int
{
    GLOBAL_EVT_PLAYER_DIED = 0,    // a player's life count became 0 or less; data null
    GLOBAL_EVT_PLAYER_REVIVED = 1, // a player's life count rose from 0; data null
    GLOBAL_EVT_COUNT = 32          // events 2 to 31 are free
};

// A subscription to one event. Being a list link, it is in one slot at most (a part that wants two events
// owns two listeners) and leaves its slot by itself when destroyed. The callback receives the link's object.
class CGlobalEvtListener : public CAutoUpdatedLink
{
public:
    typedef void (*Callback)(void* object, unsigned int event, void* data);

    CGlobalEvtListener() : m_Callback(nullptr) {}
    ~CGlobalEvtListener() override;

    void SetCallback(Callback callback) { m_Callback = callback; }
    Callback GetCallback() const { return m_Callback; }

private:
    Callback m_Callback;
};

// The hub: one list of listeners per event, fired in the order the listeners were added. Refusals are
// reported by the results; nothing raises. Main thread only.
class CGlobalEvtListeners
{
public:
    CGlobalEvtListeners();
    CGlobalEvtListeners(CGlobalEvtListeners const&) = delete;
    CGlobalEvtListeners& operator=(CGlobalEvtListeners const&) = delete;
    ~CGlobalEvtListeners();

    // False for a null listener, an event above 31, or a listener that already listens to another event.
    bool AddListenerForEvent(CGlobalEvtListener* listener, unsigned int event);
    // True also when the listener was not subscribed to the event.
    bool RemoveListenerForEvent(CGlobalEvtListener* listener, unsigned int event);
    bool RemoveListenerForAllEvents(CGlobalEvtListener* listener);
    // Callbacks may remove or destroy any listener, their own included, while the event fires.
    void TriggerEvt(unsigned int event, void* data);
    // Unsubscribes everybody; false when a slot's chain was found broken.
    bool Destroy();

    unsigned int GetListenerCount(unsigned int event) const;

private:
    class WalkScope;

    static void OnBeforeRemove(CAutoUpdatedLink* link);

    // For each firing in progress, innermost last, the listener it calls next (firings nest when a
    // callback fires an event). Declared first: the slots' removal hook reads it until they are gone.
    std::vector<CAutoUpdatedLink*> m_WalkNext;
    CAutoUpdatedList m_Slots[GLOBAL_EVT_COUNT];
};
