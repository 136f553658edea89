#pragma once
// A running program with the headless services for control-layer and window tests: every
// test acts through UserActions and ends with the script fully used and no dialog shown.
#include <gtest/gtest.h>

#include "app/app.h"
#include "ui/user_actions.h"

namespace didu::testing {

class UiTest : public ::testing::Test {
public:
    App app;
    UserActions ui{app};
    HeadlessServices& script() { return app.headless(); }
    void TearDown() override { EXPECT_EQ(script().verify(), ""); }
};

}  // namespace didu::testing
