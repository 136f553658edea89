#pragma once
// A desktop with the headless services for the control-layer tests: every
// test acts through UserActions and ends with the script fully used and no dialog shown.
#include <gtest/gtest.h>

#include "ui/desktop.h"
#include "ui/user_actions.h"

namespace didu::testing {

class UiTest : public ::testing::Test {
public:
    Desktop desktop;
    UserActions ui{desktop};
    HeadlessServices& script() { return desktop.headless(); }
    void TearDown() override { EXPECT_EQ(script().verify(), ""); }
};

}  // namespace didu::testing
