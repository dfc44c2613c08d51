/*
 * Base of the exception types: stores a message, source position and type text, and joins them
 * into one line for stderr.
 */
#include "NoxException.h"

#include <cstdio>

NoxException::NoxException() : m_Type("Nox Exception"), m_Line(-1) {}

// Null pointers become empty strings, since a std::string must not be built from null.
NoxException::NoxException(char const* message, char const* file, int line)
    : m_Message(message ? message : ""), m_File(file ? file : ""), m_Type("Nox Exception"), m_Line(line)
{
}

NoxException::NoxException(std::string const& message, char const* file, int line)
    : m_Message(message), m_File(file ? file : ""), m_Type("Nox Exception"), m_Line(line)
{
}

NoxException::~NoxException() = default;

void NoxException::Report() const
{
    std::fprintf(stderr, "%s\n", GetDescription().c_str());
    std::fflush(stderr);
}

std::string NoxException::GetDescription() const
{
    // Gives, for example, "Nox Exception: bad size (a.cpp:12)".
    return std::string(m_Type) + ": " + m_Message + " (" + m_File + ":" + std::to_string(m_Line) + ")";
}
