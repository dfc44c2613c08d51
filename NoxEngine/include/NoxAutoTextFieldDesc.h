#pragma once

#include "NoxTextFieldDesc.h"

// Creation parameters of a NoxAutoTextField: those of a text field.
struct NoxAutoTextFieldDesc : public NoxTextFieldDesc
{
    NoxAutoTextFieldDesc();
    NoxAutoTextFieldDesc(NoxAutoTextFieldDesc const& other) = default;
    NoxAutoTextFieldDesc& operator=(NoxAutoTextFieldDesc const& other) = default;
    ~NoxAutoTextFieldDesc();
};
