// The earth-pressure page in the print image: back from the stability page the design
// conditions and the wall are calculated again before the page is drawn, so that the
// coefficient and the earth pressures on the page come from the same calculation.
#include <algorithm>

#include "../report/report_fixture.h"

namespace didu::testing {
namespace {

class EarthPressurePageChainTest : public ReportTest {
protected:
    // The texts of the picture's print items, in the order drawn.
    std::vector<std::string> shownTexts() {
        std::vector<std::string> texts;
        for (const DrawOp& op : shown().Picture2.surface().ops())
            if (!op.text.empty()) texts.push_back(op.text);
        return texts;
    }
};

TEST_F(EarthPressurePageChainTest, BackFromTheStabilityPageTheValuesAreFormedAgain) {
    wall();
    fileImage(2);
    ui.chooseMenu(*shown().Men_Nex);
    ui.chooseMenu(*shown().Men_Nex);
    ASSERT_EQ(shownPages(), "Form18");
    // Values that no calculation of this design gives, as if left from another design.
    app.vars().KA = 0.9;
    app.vars().PA = 999.0;
    calls.clear();
    ui.chooseMenu(*shown().Men_Pre);
    ASSERT_EQ(shownPages(), "Form5");
    EXPECT_EQ(calls, (std::vector<std::string>{"Form3.HENSUU", "Form4.DANMEM_1", "Form4.Doatu"}));
    const std::vector<std::string> texts = shownTexts();
    // The coefficient typed on the design-conditions window and the earth pressure formed
    // from it: 1/2 × 0.35 × 18.0 × 3.100² = 30.2715.
    const auto ka = std::find(texts.begin(), texts.end(), "                主働土圧係数 KA=");
    ASSERT_NE(ka, texts.end());
    EXPECT_EQ(ka[1], "0.35");
    const auto pa = std::find(texts.begin(), texts.end(), "                PA=1/2･KA･γ･H^2=1/2×");
    ASSERT_LT(pa + 8, texts.end());
    EXPECT_EQ((std::vector<std::string>(pa + 1, pa + 9)),
              (std::vector<std::string>{"0.35", "×", "18.0", "×", "3.100", "^2=", "30.2715", "kN/m"}));
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "999.0000"), 0);
    // The page ends with both offsets back at 0, at the picture's own size.
    EXPECT_EQ(app.vars().PrintOffsetY1, 0);
    EXPECT_EQ(app.vars().PrintOffsetY2, 0);
    EXPECT_EQ(shown().cursor().FontSize(), 11.25);
}

}  // namespace
}  // namespace didu::testing
