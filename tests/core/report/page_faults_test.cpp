// A page that meets a fault: in the print image the page keeps what it drew, the user is told
// once, the offsets go back to 0 and nothing ends; a print run is abandoned and told.
#include "report_fixture.h"

namespace didu::testing {
namespace {

class PageFaultTest : public ReportTest {
protected:
    // A concrete strength beyond single precision: the derivation of the design
    // conditions (HENSUU) meets a fault.
    void breakConditions() {
        Desktop::EventScope scope(app.desktop());
        f3().Text2.setText("1e39");
    }
    // The message of the derivation's fault, as the design-conditions window words it.
    std::string conditionsFault() {
        Desktop::EventScope scope(app.desktop());
        auto f = f3().HENSUU();
        EXPECT_TRUE(f.has_value());
        return f ? f->message : "";
    }
};

TEST_F(PageFaultTest, APrintImageStepThatFaultsIsToldOnce) {
    wall();
    fileImage(2);
    ASSERT_EQ(shownPages(), "Form2");
    app.vars().PrintOffsetY1 = 120;
    app.vars().PrintOffsetY2 = 240;
    breakConditions();
    const std::string message = conditionsFault();
    ASSERT_FALSE(message.empty());
    script().expectMsgBox({message, MsgButtons::OK, MsgIcon::None, 1, "エラーメッセージ"}, MsgAnswer::OK);
    calls.clear();
    ui.chooseMenu(*shown().Men_Pre);
    EXPECT_EQ(calls, (std::vector<std::string>{"Form3.HENSUU"}));
    // The first page is shown with what it drew before the fault (nothing), the offsets are
    // back at 0, and the program goes on: the next step works again once the input is fixed.
    EXPECT_EQ(shownPages(), "Form1");
    EXPECT_TRUE(shown().Picture2.surface().ops().empty());
    EXPECT_EQ(app.vars().PrintOffsetY1, 0);
    EXPECT_EQ(app.vars().PrintOffsetY2, 0);
    EXPECT_FALSE(app.desktop().ended());
}

}  // namespace
}  // namespace didu::testing

namespace didu::testing {
namespace {

// A print run that meets a fault is abandoned (no end of the document, nothing left behind)
// and the user is told once; the printer's size and colour are as before the run.
TEST_F(PageFaultTest, APrintRunThatFaultsIsAbandoned) {
    wall();
    breakConditions();
    const std::string message = conditionsFault();
    script().expectModal("Form15", [&](Form&) {
        Form15& f = app.form<Form15>();
        ui.click(f.opt1);
        ui.click(f.cmd1);
    });
    script().expectPrintDialog(PrintSettings{});
    script().expectMsgBox({message, MsgButtons::OK, MsgIcon::None, 1, "エラーメッセージ"}, MsgAnswer::OK);
    ui.chooseMenu(app.MDIForm1().Men_FPrn);
    const auto& printed = script().printed();
    ASSERT_FALSE(printed.empty());
    EXPECT_EQ(printed.back(), "abort");
    EXPECT_EQ(std::count(printed.begin(), printed.end(), "end"), 0);
    EXPECT_FALSE(app.desktop().ended());
}

}  // namespace
}  // namespace didu::testing

namespace didu::testing {
namespace {

// How a page's fault is worded: its own message; the inputs it names, without an empty first
// line; or, naming nothing, that the page could not be completed.
TEST_F(PageFaultTest, APageFaultIsWordedWithoutAnEmptyLine) {
    const struct {
        Fault fault;
        std::string told;
    } cases[] = {
        {makeFault(FaultCause::OutOfRange, "X", {"", "値が大きすぎます。"}), "値が大きすぎます。"},
        {makeFault(FaultCause::OutOfRange, "X", {"Form4.Text12"}), "かかと長さを見直してください。"},
        {makeFault(FaultCause::OutOfRange, "X"), "計算できない値があるため、このページを最後まで表示できません。"},
    };
    for (const auto& c : cases) {
        script().expectMsgBox({c.told, MsgButtons::OK, MsgIcon::None, 1, "エラーメッセージ"}, MsgAnswer::OK);
        tellPageFault(app, c.fault);
    }
}

}  // namespace
}  // namespace didu::testing
