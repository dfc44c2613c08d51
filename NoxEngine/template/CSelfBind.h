#pragma once

#include "CBind.h"

// A binding whose carried object is the T it is part of, so holders bound to it read the T back and read
// null once the T is destroyed.
template <typename T> class CSelfBind : public CBind
{
public:
#if defined(__GNUC__) || defined(__clang__)
    // The enclosing T is still being built here; its address is all this takes.
    __attribute__((no_sanitize("vptr")))
#endif
    CSelfBind()
    {
        SetObject(static_cast<T*>(this));
    }

    // A copy carries its own enclosing object and starts unbound.
    CSelfBind(CSelfBind const&) : CSelfBind() {}
    CSelfBind& operator=(CSelfBind const&)
    {
        return *this;
    }
    ~CSelfBind()
    {
        Unbind();
    }
};
