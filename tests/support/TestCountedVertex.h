#pragma once

#include "NoxVertex.h"

// A vertex that counts its deletions in a counter the test holds, to see what a mesh deletes.
class TestCountedVertex : public NoxVertex
{
public:
    explicit TestCountedVertex(int* deleted) : m_Deleted(deleted) {}
    ~TestCountedVertex() override { ++*m_Deleted; }

private:
    int* m_Deleted;
};
