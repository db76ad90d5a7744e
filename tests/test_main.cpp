// Every test executable runs with one QApplication on the offscreen platform.
#include "platform/errors.h"
#include <gtest/gtest.h>
#include "support/test_env.h"

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    vlt::Application app(argc, argv);
    vlttest::installTestEnvironment();
    return RUN_ALL_TESTS();
}
