#pragma once

// One side of a two-way weak binding. Each side carries an object of its own and reads the object carried
// by its partner; destroying either side breaks the binding, so the other side reads null instead of a
// dangling pointer.
//
// A copy starts unbound and carries nothing, and assignment leaves the assigned side as it was: a binding
// pairs two particular sides, and a copy sharing the partner would leave one side pointing nowhere.
class CBind
{
public:
    CBind() : m_pObject(nullptr), m_pPartner(nullptr) {}
    CBind(CBind const&) : CBind() {}
    CBind& operator=(CBind const&) { return *this; }
    ~CBind() { Unbind(); }

    // Stores the carried object once; false when one is already set or the argument is null.
    bool SetObject(void* object);
    void* GetObject() const { return m_pObject; }

    // Pairs two unbound sides; true exactly when this side and other now point at each other.
    bool Bind(CBind* other);
    // Clears this side; false when the partner did not point back (the partner is then left alone).
    bool Unbind();

    bool Binded() const { return m_pPartner != nullptr; }
    // The partner's carried object, or null when unbound.
    void* GetBindedObject() const { return m_pPartner ? m_pPartner->m_pObject : nullptr; }

private:
    void* m_pObject;
    CBind* m_pPartner;
};
