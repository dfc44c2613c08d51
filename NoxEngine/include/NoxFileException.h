#pragma once

#include "NoxException.h"

class NoxFileException : public NoxException
{
public:
    NoxFileException();
    NoxFileException(char const* message, char const* file, int line);
    NoxFileException(std::string const& message, char const* file, int line);
    // For a failure the system gave a reason for (its errno).
    NoxFileException(std::string const& message, char const* file, int line, int systemError);
    ~NoxFileException() override;

    // The system's error number (errno) of the failure, 0 when the system gave none.
    int GetSystemError() const { return m_SystemError; }

private:
    int m_SystemError = 0;
};
