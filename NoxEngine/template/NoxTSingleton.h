/*
 * Keeps one heap-made T per class behind a static pointer; GetInstance throws until CreateInstance
 * has run.
 */
#pragma once

#include "NoxSingletonException.h"

// One instance per class, created once and never destroyed by the template.
template <typename T> class NoxTSingleton
{
public:
    static void CreateInstance()
    {
        if (m_pInstance)
            throw NoxSingletonException("You tried to create singleton that has already been created !",
                                        __FILE__, __LINE__);
        // The pointer is set only after T's constructor returns, so calling GetInstance inside
        // that constructor throws.
        m_pInstance = new T();
    }

    static T* GetInstance()
    {
        if (!m_pInstance)
            throw NoxSingletonException(
                "You tried to access the instance of a singleton that isn't created !", __FILE__, __LINE__);
        return m_pInstance;
    }

protected:
    static inline T* m_pInstance = nullptr;
};
