#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    // A first start takes the desktop's language: the suites run as on a desktop without one.
    setenv("LC_ALL", "C", 1);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
