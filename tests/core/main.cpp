// Test main of the core: floating-point traps for division by zero, invalid operations
// and overflow are on, so an unguarded division or square root fails the test run.
#include <cfenv>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    feenableexcept(FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
