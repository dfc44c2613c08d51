#pragma once

#include <string>

// Base of every error the engine and the game raise. The message and file are owned copies, so a raising
// place may build its message (for example with a file name) without worrying about its lifetime.
class NoxException
{
public:
    NoxException();
    NoxException(char const* message, char const* file, int line);
    NoxException(std::string const& message, char const* file, int line);
    NoxException(NoxException const& other) = default;
    NoxException& operator=(NoxException const& other) = default;
    virtual ~NoxException();

    // Writes type, message, source file and line to standard error, so a failure is never silent.
    virtual void Report() const;

    char const* GetMessage() const { return m_Message.c_str(); }
    char const* GetFile() const { return m_File.c_str(); }
    char const* GetType() const { return m_Type; }
    int GetLine() const { return m_Line; }

    // "type: message (file:line)"
    std::string GetDescription() const;

protected:
    void SetType(char const* type) { m_Type = type; }

private:
    std::string m_Message;
    std::string m_File;
    char const* m_Type;
    int m_Line;
};

// Raises an exception of the given class at the place where the error is detected.
#define NOX_THROW(ExceptionClass, message) throw ExceptionClass((message), __FILE__, __LINE__)
