#pragma once

#include "NoxUnicode.h"

// A name and value pair. Documents of this system carry no attributes, so elements keep no list of
// them; the type exists for code that wants to hold such a pair.
class NoxXMLAttribute
{
public:
    NoxXMLAttribute();
    NoxXMLAttribute(NoxXMLAttribute const& other);
    NoxXMLAttribute& operator=(NoxXMLAttribute const& other);
    virtual ~NoxXMLAttribute();

    NoxUnicode m_Name;
    NoxUnicode m_Value;
};
