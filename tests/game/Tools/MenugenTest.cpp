#include "TestPaths.h"
#include "TestTGA.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The profile creation box has a light field where the name is typed: the field's letters are dark. The
// field runs 20 above the box's centre (rows 160 to 220 of the 820 x 420 picture), wide enough for the
// longest name.
TEST(Menugen, TheProfileBoxHasALightFieldUnderTheName)
{
    const std::string box = testpaths::DataDir() + "/Menu_BoxProfil_00.tga";
    const std::vector<unsigned char> field = testfiles::ReadTGARect(box, 60, 180, 700, 20);
    ASSERT_FALSE(field.empty()) << box;
    size_t light = 0;
    for (size_t i = 0; i + 3 < field.size(); i += 4)
        if (field[i] + field[i + 1] + field[i + 2] > 600 && field[i + 3] > 200)
            ++light;
    EXPECT_GT(float(light) / float(field.size() / 4), 0.95f);
}
