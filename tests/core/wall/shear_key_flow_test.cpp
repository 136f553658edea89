// "突起の計算" on the dimensions window: the wall calculation, the guide values, the sketch and
// the key dialog of the route; "計算" and キャンセル; the key options.
#include "model/numbers.h"
#include "shear_key_fixture.h"

namespace didu::testing {
namespace {

using KeyFlowTest = ShearKeyTest;

TEST_F(KeyFlowTest, GuideValuesAndSketchOfTheWall) {
    conditions();
    wall();
    ui.click(f4().opt6);
    ASSERT_TRUE(f4().cmd5.Visible());
    keyDialog("Form19", [&](ShearKeyDialog& d) {
        EXPECT_EQ(d.lbl1.Caption(), "2.850");
        EXPECT_EQ(d.lbl2.Caption(), "0.285");
        EXPECT_EQ(d.lbl4.Caption(), "0.950");
        EXPECT_EQ(d.lbl5.Caption(), "1.900");
        EXPECT_FALSE(d.surface().ops().empty());
        ui.click(d.cmd2);
    });
    EXPECT_EQ(Format(app.vars().B, "0.000"), "2.850");
}

}  // namespace
}  // namespace didu::testing
