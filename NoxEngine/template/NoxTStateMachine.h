#pragma once

#include "NoxTArray.h"
#include "NoxTState.h"

#include <cstdint>

// Runs one state at a time for its owner. A requested state waits as the pending state until the owner's
// next Update; the state it replaces is kept as the previous state until the switch after that.
// The machine owns every state it is handed: a refused request is deleted at once, and a state is only
// deleted once nothing (current, previous, pending) refers to it any more.
template <class T> class NoxTStateMachine
{
public:
    explicit NoxTStateMachine(T* owner = nullptr) : m_pOwner(owner), m_States(4) {}
    NoxTStateMachine(NoxTStateMachine const&) = delete;
    NoxTStateMachine& operator=(NoxTStateMachine const&) = delete;

    // Exit is not called on the current state: the owner is going away with it.
    virtual ~NoxTStateMachine() { m_States.DeleteAll(); }

    // Takes ownership of the state. Accepted when nothing is pending or when it outranks the pending
    // state (which is then dropped); otherwise it is deleted, unless it is one the machine already holds.
    void ChangeState(NoxTState<T>* state)
    {
        if (state == nullptr)
            return;
        if (m_pPending == nullptr)
        {
            m_pPending = state;
            m_States.Add(state, true);
            return;
        }
        if (m_pPending->GetPriority() < state->GetPriority())
        {
            NoxTState<T>* displaced = m_pPending;
            m_pPending = state;
            m_States.Add(state, true);
            Release(displaced);
            return;
        }
        if (!IsReferenced(state))
            delete state;
    }

    // At most one switch per call; a request made from Exit, Enter or Update waits for the next call.
    void Update(float dt)
    {
        if (m_pPending != nullptr)
        {
            NoxTState<T>* next = m_pPending;
            m_pPending = nullptr;
            NoxTState<T>* old = m_pCurrent;
            if (old != nullptr)
                old->Exit();
            NoxTState<T>* dropped = m_pPrevious;
            m_pPrevious = old;
            m_pCurrent = next;
            ++m_SwitchCount;
            if (dropped != nullptr)
                Release(dropped);
            next->Enter();
        }
        if (m_pCurrent != nullptr)
            m_pCurrent->Update(dt);
    }

    NoxTState<T>* GetCurrentState() const { return m_pCurrent; }
    NoxTState<T>* GetPreviousState() const { return m_pPrevious; }
    NoxTState<T>* GetPendingState() const { return m_pPending; }
    T* GetOwner() const { return m_pOwner; }
    // Counts the switches, each state made current (again) by Update: an answer about the current state
    // holds while the count stays the same.
    uint64_t GetSwitchCount() const { return m_SwitchCount; }

private:
    bool IsReferenced(NoxTState<T> const* state) const
    {
        return state == m_pCurrent || state == m_pPrevious || state == m_pPending;
    }

    // Re-requesting the current or the previous state leaves one state in two roles; it must
    // survive until it has none.
    void Release(NoxTState<T>* state)
    {
        if (IsReferenced(state))
            return;
        m_States.Remove(state);
        delete state;
    }

    T* m_pOwner;
    NoxTState<T>* m_pCurrent = nullptr;
    NoxTState<T>* m_pPrevious = nullptr;
    NoxTState<T>* m_pPending = nullptr;
    uint64_t m_SwitchCount = 0;
    // Every state accepted and not yet deleted, each once: rarely more than current, previous, pending.
    NoxTArray<NoxTState<T>> m_States;
};
