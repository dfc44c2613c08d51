#pragma once

// Base of every state run by a NoxTStateMachine over the same owner type. States are created with new
// and handed to the machine, which owns them from then on.
template <class T> class NoxTState
{
public:
    explicit NoxTState(T* owner = nullptr, int priority = 0) : m_pOwner(owner), m_Priority(priority) {}
    NoxTState(NoxTState const& other) = default;
    NoxTState& operator=(NoxTState const& other) = default;
    virtual ~NoxTState() = default;

    virtual void Enter() = 0;
    virtual void Update(float dt) = 0; // dt in seconds
    virtual void Exit() = 0;

    T* GetOwner() const { return m_pOwner; }
    int GetPriority() const { return m_Priority; }

protected:
    T* m_pOwner;
    int m_Priority; // a pending request is only displaced by a strictly higher one
};
