#include "SceneEventsNotifications.h"

#include <cstddef>

CGlobalEvtListener::~CGlobalEvtListener()
{
    // The link's own destructor then takes the listener out of its slot.
    m_Callback = nullptr;
}

class CGlobalEvtListeners::WalkScope
{
public:
    WalkScope(CGlobalEvtListeners& hub, CAutoUpdatedLink* first) : m_Hub(hub), m_Depth(hub.m_WalkNext.size())
    {
        hub.m_WalkNext.push_back(first);
    }
    ~WalkScope() { m_Hub.m_WalkNext.resize(m_Depth); }
    WalkScope(WalkScope const&) = delete;
    WalkScope& operator=(WalkScope const&) = delete;

    // The listener to call now; the walk moves on before the call, so the call may remove it.
    CGlobalEvtListener* Take()
    {
        CAutoUpdatedLink* link = m_Hub.m_WalkNext[m_Depth];
        if (link)
            m_Hub.m_WalkNext[m_Depth] = link->GetNext();
        return static_cast<CGlobalEvtListener*>(link);
    }

private:
    CGlobalEvtListeners& m_Hub;
    std::size_t m_Depth;
};

CGlobalEvtListeners::CGlobalEvtListeners()
{
    for (CAutoUpdatedList& slot : m_Slots)
    {
        slot.SetObject(this);
        slot.SetBeforeRemoveHook(&CGlobalEvtListeners::OnBeforeRemove);
    }
}

CGlobalEvtListeners::~CGlobalEvtListeners()
{
    Destroy();
}

void CGlobalEvtListeners::OnBeforeRemove(CAutoUpdatedLink* link)
{
    // A firing that was about to call the leaving listener calls the one after it instead, so no walk
    // ever holds a listener that has left (or been destroyed).
    CGlobalEvtListeners* hub = static_cast<CGlobalEvtListeners*>(link->GetContainer());
    if (!hub)
        return;
    for (CAutoUpdatedLink*& next : hub->m_WalkNext)
        if (next == link)
            next = link->GetNext();
}

bool CGlobalEvtListeners::AddListenerForEvent(CGlobalEvtListener* listener, unsigned int event)
{
    if (!listener || event >= GLOBAL_EVT_COUNT)
        return false;
    // True when already in this slot; false when in another one, where it stays.
    return m_Slots[event].Add(listener);
}

bool CGlobalEvtListeners::RemoveListenerForEvent(CGlobalEvtListener* listener, unsigned int event)
{
    if (!listener || event >= GLOBAL_EVT_COUNT)
        return false;
    CAutoUpdatedList& slot = m_Slots[event];
    if (listener->GetList() != &slot)
        return true;
    return slot.Remove(listener);
}

bool CGlobalEvtListeners::RemoveListenerForAllEvents(CGlobalEvtListener* listener)
{
    if (!listener)
        return false;
    bool all = true;
    for (unsigned int event = 0; event < GLOBAL_EVT_COUNT; ++event)
        all = RemoveListenerForEvent(listener, event) && all;
    return all;
}

void CGlobalEvtListeners::TriggerEvt(unsigned int event, void* data)
{
    if (event >= GLOBAL_EVT_COUNT)
        return;
    WalkScope walk(*this, m_Slots[event].GetHead());
    while (CGlobalEvtListener* listener = walk.Take())
    {
        CGlobalEvtListener::Callback callback = listener->GetCallback();
        if (callback)
            callback(listener->GetObject(), event, data);
    }
}

bool CGlobalEvtListeners::Destroy()
{
    bool clean = true;
    for (CAutoUpdatedList& slot : m_Slots)
    {
        // The list reports an empty slot as a failure to empty it; an empty slot is clean.
        if (!slot.GetHead() && slot.GetCount() == 0)
            continue;
        clean = slot.RemoveAll(true) && clean;
    }
    return clean;
}

unsigned int CGlobalEvtListeners::GetListenerCount(unsigned int event) const
{
    return event < GLOBAL_EVT_COUNT ? m_Slots[event].GetCount() : 0;
}
