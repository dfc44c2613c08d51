#pragma once

// A debugging stopwatch kept for its interface; its operations do nothing.
class NoxDbgTimer
{
public:
    enum CREATE_OPTION
    {
        CREATE_STOPPED,
        CREATE_STARTED
    };

    NoxDbgTimer(char const* name, CREATE_OPTION option);
    virtual ~NoxDbgTimer() = default;

    void SetName(char const* name);
    void Start(char const* name);
    void Stop();
};
