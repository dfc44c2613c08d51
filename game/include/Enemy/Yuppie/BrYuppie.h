#pragma once

#include "BrEnemy.h"

// The dodging Yuppie.
// Minimal stand-in until the first enemy roster is built: it counts the chances to dodge it is given and
// never dodges.
class BrYuppie : public BrEnemy
{
public:
    BrYuppie();
    ~BrYuppie() override;

    bool TryDodge()
    {
        ++m_DodgeTries;
        return false;
    }
    unsigned int GetDodgeTryCount() const { return m_DodgeTries; }

private:
    unsigned int m_DodgeTries = 0;
};
