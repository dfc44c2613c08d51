/*
 * Copying an attribute takes over its name and value; nothing else is set, and construction and
 * destruction are defaulted.
 */
#include "NoxXMLAttribute.h"

NoxXMLAttribute::NoxXMLAttribute() = default;

NoxXMLAttribute::NoxXMLAttribute(NoxXMLAttribute const& other) : m_Name(other.m_Name), m_Value(other.m_Value) {}

NoxXMLAttribute& NoxXMLAttribute::operator=(NoxXMLAttribute const& other)
{
    m_Name = other.m_Name;
    m_Value = other.m_Value;
    return *this;
}

NoxXMLAttribute::~NoxXMLAttribute() = default;
