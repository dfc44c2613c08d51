/*
 * Checks that a list's read and its write each refuse a bad index with their own message. The
 * caller passes two callables that already hold the list and the index; both run, the read first.
 */
#pragma once

#include "NoxArrayException.h"

#include <gtest/gtest.h>

#include <string>

// A list read, then written, past its end: each throws the array's own out-of-bounds error.
template <class Get, class Set> void BrExpectOutOfBounds(Get const& get, Set const& set)
{
    struct Bad
    {
        bool set;
        char const* text;
    };
    for (Bad const& bad :
         {Bad{false, "The index at which you are trying to access an element is out of bounds"},
          Bad{true, "The index at which you are trying to set an element is out of bounds"}})
    {
        try
        {
            if (bad.set)
                set();
            else
                get();
            // Reached only if the call returned without throwing.
            ADD_FAILURE() << bad.text;
        }
        catch (NoxArrayException const& error)
        {
            EXPECT_EQ(std::string(error.GetMessage()), bad.text);
        }
    }
}
