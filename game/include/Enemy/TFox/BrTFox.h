#pragma once

#include "BrEnemy.h"

// The dodging TFox.
// Minimal stand-in until the first enemy roster is built: it counts the warnings to dodge it is given.
class BrTFox : public BrEnemy
{
public:
    BrTFox();
    ~BrTFox() override;

    void Dodge() { ++m_Dodges; }
    unsigned int GetDodgeCount() const { return m_Dodges; }

private:
    unsigned int m_Dodges = 0;
};
