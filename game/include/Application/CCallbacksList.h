#pragma once

#include <cstdint>

// A small fixed list of (function, data) callbacks, all called with the same owner: the application's
// pause and resume lists. Removing moves the last entry into the freed place.
class CCallbacksList
{
public:
    typedef void (*Callback)(void* owner, void* data);

    static constexpr unsigned int MAX_CALLBACKS = 4;

    CCallbacksList();
    // Entries left at destruction are a fault of whoever added them; it is reported on standard error.
    ~CCallbacksList();
    CCallbacksList(CCallbacksList const&) = delete;
    CCallbacksList& operator=(CCallbacksList const&) = delete;

    // Sets the owner only when there is none yet.
    void SetOwner(void* owner);
    void* GetOwner() const { return m_Owner; }

    // False for a null function or a full list; true when added or already there.
    bool Add(Callback function, void* data);
    // Data equal to ALL_DATA removes every entry of the function. True when something was removed.
    bool Remove(Callback function, void* data);
    // Calls every entry with (owner, data); the count is read again after each call, so a callback may
    // remove entries.
    void Call() const;

    unsigned int GetCount() const { return m_Count; }

    // The all-ones pointer value.
    static void* const ALL_DATA;

private:
    struct Entry
    {
        Callback function;
        void* data;
    };

    void* m_Owner;
    Entry m_Entries[MAX_CALLBACKS];
    uint32_t m_Count;
};
