#include <gtest/gtest.h>

#include <cstdlib>

#include "core/Settings.h"

int main(int argc, char** argv) {
    // A first start takes the desktop's language: the suites run as on a desktop without one.
    setenv("LC_ALL", "C", 1);
    // Every address the settings hold at loopback: no test looks up a host or leaves the machine.
    if (!UseSettingsOverlay(TOBREL_OFFLINE_SETTINGS)) return EXIT_FAILURE;
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
