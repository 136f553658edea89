#pragma once
// A running program with the headless services for the tests of its windows: every test
// acts through UserActions and ends with the script fully used and no dialog shown.
#include <gtest/gtest.h>

#include "app/app.h"
#include "ui/user_actions.h"

namespace didu::testing {

class AppTest : public ::testing::Test {
public:
    App app;
    UserActions ui{app.desktop()};
    HeadlessServices& script() { return app.desktop().headless(); }
    void TearDown() override { EXPECT_EQ(script().verify(), ""); }
};

}  // namespace didu::testing
