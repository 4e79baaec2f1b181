/*
 * Runs the tests while one offscreen application stays alive throughout.
 */
#include "drive/driver.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    const auto application = drive::Start_Offscreen_Application();
    return RUN_ALL_TESTS();
}
