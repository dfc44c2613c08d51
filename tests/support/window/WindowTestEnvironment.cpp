// Linked into the window tests only. Before any test runs, opens one OpenGL window so the system's GL
// driver loads, and pins the driver in memory: SDL unloads it whenever a test shuts SDL down, and what
// the driver leaves allocated would then show in leak reports without a module name to suppress it by.
#include "TestGLWindow.h"

#include <gtest/gtest.h>

namespace
{
class WindowTestEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        TestGLWindow window;
    }
};

const auto* const s_Environment = ::testing::AddGlobalTestEnvironment(new WindowTestEnvironment);
} // namespace
