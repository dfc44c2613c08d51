#pragma once

#include "NoxInputCodes.h"
#include "NoxInputDevice.h"

// The state of a keyboard: which keys are held.
class NoxKeyboard : public NoxInputDevice
{
public:
    NoxKeyboard();
    ~NoxKeyboard() override;

    // Code 105 (every key without a code of its own) has a state too: it reads as down while the last
    // such key event was a press. Codes outside 0 to 105 are ignored and read as up.
    void SetKeyState(NoxKey key, bool down);
    bool IsKeyDown(NoxKey key) const;

    // The display text of a key for the controls screen; see the table in the source.
    static NoxUnicode GetKeyText(NoxKey key);

private:
    bool m_Keys[NOX_KEY_COUNT] = {};
};
