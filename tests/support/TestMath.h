/*
 * Checks a vector's three components in one call with gtest's non-fatal EXPECT_FLOAT_EQ, so one
 * mismatch does not hide the others.
 */
#pragma once

#include "NoxVector3D.h"

#include <gtest/gtest.h>

// Vectors compared component by component, to float precision.
inline void ExpectVector(NoxVector3D const& actual, float x, float y, float z)
{
    EXPECT_FLOAT_EQ(actual.GetX(), x);
    EXPECT_FLOAT_EQ(actual.GetY(), y);
    EXPECT_FLOAT_EQ(actual.GetZ(), z);
}

inline void ExpectVector(NoxVector3D const& actual, NoxVector3D const& expected)
{
    ExpectVector(actual, expected.GetX(), expected.GetY(), expected.GetZ());
}
