#include "toolkit/application.h"

#include <gtest/gtest.h>
#include <optional>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // CTest lists the tests without their environment, and so without a platform to open.
    std::optional<toolkit::Application> application;
    if (!GTEST_FLAG_GET(list_tests)) {
        application.emplace("tests");
    }
    return RUN_ALL_TESTS();
}
