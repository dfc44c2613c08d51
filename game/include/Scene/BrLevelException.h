#pragma once

#include "NoxException.h"

#include <string>
#include <utility>

// Raised for malformed scene, level and arena files and for saving a scene without a usable name. The
// messages name the file and the element where the fault was met.
class BrLevelException : public NoxException
{
public:
    // Empty message and source file, line -1; the type text stays the base's.
    BrLevelException();
    BrLevelException(char const* message, char const* sourceFile, int line);
    BrLevelException(std::string const& message, char const* sourceFile, int line);
    BrLevelException(BrLevelException const& other) = default;
    BrLevelException& operator=(BrLevelException const& other) = default;
    ~BrLevelException() override;

    // The object of the scene the fault is in, named as the editor names it ("the 'Obstacle' Crate of level
    // ID 22"); empty when the fault is in none.
    std::string const& GetObjectName() const { return m_ObjectName; }
    void SetObjectName(std::string name) { m_ObjectName = std::move(name); }

private:
    std::string m_ObjectName;
};
