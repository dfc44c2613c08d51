/*
 * Raised for a matrix entry outside its bounds, or for sums and products of mismatched sizes.
 */
#pragma once

#include "NoxException.h"

class NoxInvalidMatrixException : public NoxException
{
public:
    NoxInvalidMatrixException();
    NoxInvalidMatrixException(char const* message, char const* file, int line);
    NoxInvalidMatrixException(std::string const& message, char const* file, int line);
    ~NoxInvalidMatrixException() override;
};
