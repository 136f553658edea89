// The dimensions window itself: its controls as created, the sketch and the back-fill band,
// the fence group by load case, and the buttons back to the conditions and to the note.
#include <cmath>
#include <limits>
#include <set>

#include "conditions/form10_reference.h"
#include "dimensions_fixture.h"
#include "wall/form14_check_method_normal.h"
#include "wall/form19_shear_key.h"

namespace didu::testing {
namespace {

// Checks Form4 as the hand-over from the design conditions leaves it: places, colours, starting
// values and tab order. It then follows the window through trips back to Form3, changes of load
// case and the fence and key choices. Each test opens the window through handOver(), which ends
// with an empty trace, and resultsShown() fills the panel, F_Katsudou and the toolbar wherever a
// test must see them withdrawn or kept. Some tests bypass the user's path and call Hihyouji_1,
// Hihyouji_3 or drawBand directly, or set the shared variables themselves, to isolate one step.
class DimensionsWindowTest : public DimensionsTest {};

// The colours tie boxes to parts of the sketch: light yellow for the heel pair Text12 and Text7,
// cyan for the toe pair Text13 and Text9, the front surcharge Text19 and the front-soil frame.
constexpr Color kLightYellow = rgb(255, 255, 192);
constexpr Color kCyan = rgb(0, 255, 255);

TEST_F(DimensionsWindowTest, BoxesAtTheirPlacesWithColoursAndInputMethod) {
    handOver();
    Form4& d = f4();
    struct Box {
        TextBox* box;
        int left, top, width, height;
        Color back;
        Label* unit;
        Color unitBack;
        ImeMode ime;
    };
    // The rows follow the Enter chain, with the fence height Text15 last. Text1 and Text2 take
    // free text, so they have no unit label and open the full-width input method; the numeric
    // boxes keep it off. Text16 is the one box whose unit label has a different background from
    // its own.
    const Box boxes[] = {
        {&d.Text1, 540, 120, 375, 270, kDefaultColor, nullptr, kDefaultColor, ImeMode::FullAlpha},
        {&d.Text2, 1380, 1080, 675, 270, kDefaultColor, nullptr, kDefaultColor, ImeMode::FullAlpha},
        {&d.Text3, 360, 3120, 555, 270, kDefaultColor, &d.Label5, kDefaultColor, ImeMode::Off},
        {&d.Text4, 360, 4320, 555, 270, kDefaultColor, &d.Label6, kDefaultColor, ImeMode::Off},
        {&d.Text5, 360, 2340, 555, 270, kDefaultColor, &d.Label7, kDefaultColor, ImeMode::Off},
        {&d.Text10, 3900, 1560, 555, 270, kDefaultColor, &d.Label12, kDefaultColor, ImeMode::Off},
        {&d.Text14, 3000, 1560, 555, 270, kDefaultColor, &d.Label9, kDefaultColor, ImeMode::Off},
        {&d.Text11, 3750, 5160, 555, 270, kDefaultColor, &d.Label13, kDefaultColor, ImeMode::Off},
        {&d.Text12, 4740, 5160, 555, 270, kLightYellow, &d.Label14, kLightYellow, ImeMode::Off},
        {&d.Text6, 4080, 4560, 555, 270, kDefaultColor, &d.Label16, kDefaultColor, ImeMode::Off},
        {&d.Text7, 6240, 4620, 555, 270, kLightYellow, &d.Label8, kLightYellow, ImeMode::Off},
        {&d.Text13, 2640, 5160, 555, 270, kCyan, &d.Label15, kCyan, ImeMode::Off},
        {&d.Text9, 1200, 4620, 555, 270, kCyan, &d.Label11, kCyan, ImeMode::Off},
        {&d.Text16, 4320, 3360, 555, 270, kDefaultColor, &d.Label55, kWhite, ImeMode::Off},
        {&d.Text17, 5040, 4080, 555, 270, kWhite, &d.Label56, kWhite, ImeMode::Off},
        {&d.Text18, 5880, 2220, 555, 270, kDefaultColor, &d.Label21, kDefaultColor, ImeMode::Off},
        {&d.Text19, 2580, 3540, 555, 270, kCyan, &d.Label23, kCyan, ImeMode::Off},
        {&d.Text15, 360, 1980, 555, 315, kDefaultColor, &d.Label53, kDefaultColor, ImeMode::Off},
    };
    for (const Box& b : boxes) {
        SCOPED_TRACE(b.box->name());
        EXPECT_EQ(b.box->Left(), b.left);
        EXPECT_EQ(b.box->Top(), b.top);
        EXPECT_EQ(b.box->Width(), b.width);
        EXPECT_EQ(b.box->Height(), b.height);
        EXPECT_EQ(b.box->BackColor(), b.back);
        EXPECT_EQ(b.box->IMEMode(), b.ime);
        // The hand-over types only into the design conditions, so every box here must still be
        // empty.
        EXPECT_EQ(b.box->Text(), "");
        if (b.unit) {
            // For Text3 the label must start at 360 + 555 = 915 or further right, with its top
            // less than 100 away from 3120.
            EXPECT_EQ(b.unit->BackColor(), b.unitBack);
            // The unit stands right of its box, on the same line.
            EXPECT_GE(b.unit->Left(), b.box->Left() + b.box->Width());
            EXPECT_LT(std::abs(b.unit->Top() - b.box->Top()), 100);
        }
    }
    EXPECT_EQ(d.Caption(), "-");
    EXPECT_EQ(d.cmd2.Caption(), "< 設計条件");
    EXPECT_EQ(d.chk1.ForeColor(), rgb(0, 64, 0));
    EXPECT_EQ(d.Frame2.BackColor(), kCyan);
    EXPECT_EQ(d.Label10.BackColor(), kCyan);
}

// The boxes of the heights and of the base widths stand at the segments of their dimension
// lines.
TEST_F(DimensionsWindowTest, BoxesStandAtTheirDimensionSegments) {
    handOver();
    Form4& d = f4();
    struct Segment {
        TextBox* box;
        bool vertical;  // a height: the box's middle between from and to on y
        int from, to;
    };
    // The segments adjoin: the heights run 2400, 2580, 4080, 4920 and the widths 2340, 3720, 4320,
    // 5760. Moving one boundary therefore affects two rows as well as the lines looked up below.
    const Segment segments[] = {
        {&d.Text5, true, 2400, 2580}, {&d.Text3, true, 2580, 4080},  {&d.Text4, true, 4080, 4920},
        {&d.Text13, false, 2340, 3720}, {&d.Text11, false, 3720, 4320}, {&d.Text12, false, 4320, 5760},
    };
    for (const Segment& s : segments) {
        SCOPED_TRACE(s.box->name());
        // For Text3 this gives 3120 + 135 = 3255, between 2580 and 4080; for Text13 it gives 2640
        // + 277 = 2917, between 2340 and 3720.
        const int mid = s.vertical ? s.box->Top() + s.box->Height() / 2 : s.box->Left() + s.box->Width() / 2;
        EXPECT_GT(mid, s.from);
        EXPECT_LT(mid, s.to);
    }
    // The dimension lines themselves are there.
    auto hasLine = [&](int x1, int y1, int x2, int y2) {
        // The end points are compared in the order given, so a line stored from its other end does
        // not match, and neither does a hidden one.
        for (Control* c : d.controls())
            if (auto* l = dynamic_cast<LineControl*>(c))
                if (l->X1() == x1 && l->Y1() == y1 && l->X2() == x2 && l->Y2() == y2 && l->Visible()) return true;
        return false;
    };
    // These first two lines span the whole chain of heights and the whole chain of widths from the
    // table above.
    EXPECT_TRUE(hasLine(1080, 2400, 1080, 4920));
    EXPECT_TRUE(hasLine(2340, 5460, 5760, 5460));
    EXPECT_TRUE(hasLine(3840, 2400, 4200, 2400));  // stem top
    EXPECT_TRUE(hasLine(480, 4080, 3720, 4080));   // front ground
}

TEST_F(DimensionsWindowTest, InitialStateAndTabOrder) {
    handOver();
    Form4& d = f4();
    // Only the key choice has a default. The other options start unchosen, so each must be clicked
    // before it holds a value.
    EXPECT_TRUE(d.opt5.Value());
    for (OptionButton* o : {&d.opt1, &d.opt2, &d.opt3, &d.opt4, &d.opt6}) EXPECT_FALSE(o->Value()) << o->name();
    EXPECT_EQ(d.chk_F.Value(), 0);
    EXPECT_TRUE(d.chk_F.Visible());
    // These eight controls form the fence group: they are shown and hidden together, and the later
    // fence tests use the same list.
    for (Control* c : std::initializer_list<Control*>{&d.Text15, &d.Label53, &d.Line36, &d.Line42, &d.Line46, &d.Line51,
                                                      &d.Line52, &d.Label54})
        EXPECT_FALSE(c->Visible()) << c->name();
    for (Label* l : {&d.Label26, &d.Label27, &d.Label28, &d.Label30, &d.Label36, &d.Label38, &d.Label40, &d.Label46,
                     &d.Label48, &d.Label50, &d.Label51, &d.Label52})
        EXPECT_EQ(l->Caption(), "") << l->name();
    // This label carries a fixed text and is merely hidden, unlike the result labels above, which
    // start empty.
    EXPECT_EQ(d.Label49.Caption(), "突起の無い状態で");
    EXPECT_FALSE(d.Label49.Visible());
    std::string order;
    for (Control* c : d.tabOrder()) order += c->name() + " ";
    // The Tab order differs from the Enter chain: Text15 comes near the end, after chk_F, while
    // Enter reaches it between Text17 and Text18. Hidden controls are listed too, as Text15 is not
    // visible here.
    EXPECT_EQ(order,
              "Text1 Text2 Text3 Text4 Text5 Text10 Text14 Text11 Text12 Text6 Text7 Text13 Text9 Text16 Text17 Text18 "
              "Text19 cmd4 cmd3 cmd1 cmd2 opt3 opt4 cmd5 opt5 opt6 cmd6 chk1 chk_F Text15 opt1 opt2 ");
}

// The band of the back-fill surface for the current β: drawn when the window is activated,
// still there after the hand-over's erase, and following a new β on the next hand-over.
TEST_F(DimensionsWindowTest, BandAfterHandOver) {
    handOver();
    Form4& d = f4();
    EXPECT_TRUE(d.surface().ops().empty());  // the erase came after the activation
    struct Ends {
        int x1, y1, x2, y2;
    };
    auto band = [&](std::size_t i) {
        const LineControl& l = *d.band_[i];
        EXPECT_TRUE(l.Visible());
        return Ends{l.X1(), l.Y1(), l.X2(), l.Y2()};
    };
    auto expectBand = [&](std::initializer_list<std::pair<std::size_t, Ends>> rows) {
        for (const auto& [i, e] : rows) {
            SCOPED_TRACE(i);
            const Ends got = band(i);
            EXPECT_EQ(got.x1, e.x1);
            EXPECT_EQ(got.y1, e.y1);
            EXPECT_EQ(got.x2, e.x2);
            EXPECT_EQ(got.y2, e.y2);
        }
    };
    // β 0: level.
    expectBand({{0, {4210, 2470, 6200, 2470}},
                {1, {4210, 2230, 5790, 2230}},
                {2, {4210, 2470, 4210, 2230}},
                {3, {4330, 2470, 4330, 2230}},
                {15, {5770, 2470, 5770, 2230}}});
    // The lower edge, which is the ground surface, is drawn thicker than the upper one.
    EXPECT_EQ(d.band_[0]->BorderWidth(), 2);
    EXPECT_EQ(d.band_[1]->BorderWidth(), 1);
    // β 10: rising away from the wall.
    Form3& f = f3();
    // These are the steps of kaTypedHandOver() done by hand, with the new β, KA 0.4 and δ left as
    // it was.
    ui.activate(f);
    ui.type(f.Text7, "10");
    ui.click(f.cmd5);
    ui.click(f.Text15);
    ui.keys("0.4");
    ui.click(f.cmd3);
    // A refused hand-over would leave the band at the old β, so the test stops here instead of
    // reporting wrong coordinates.
    ASSERT_TRUE(d.Visible());
    expectBand({{0, {4210, 2470, 6200, 2117}},
                {1, {4210, 2230, 5790, 1955}},
                {3, {4330, 2449, 4330, 2209}},
                {15, {5770, 2195, 5770, 1955}}});
}

// Seismic case: the fence box and its companions go, the height is emptied, the tick stays.
// Back in the normal case the box is shown again, and its companions with it when ticked.
TEST_F(DimensionsWindowTest, FenceHiddenInTheSeismicCaseAndShownAgain) {
    handOver();
    Form4& d = f4();
    ui.click(d.chk_F);
    ui.type(d.Text15, "1.2");
    seismicHandOver();
    EXPECT_FALSE(d.chk_F.Visible());
    // The hidden box must keep its tick, since that is what brings the group back in the normal
    // case.
    EXPECT_EQ(d.chk_F.Value(), 1);
    // The height typed above must not survive, because the seismic case offers no box in which the
    // user could see or change it.
    EXPECT_EQ(d.Text15.Text(), "");
    for (Control* c : std::initializer_list<Control*>{&d.Text15, &d.Label53, &d.Line36, &d.Line42, &d.Line46, &d.Line51,
                                                      &d.Line52, &d.Label54})
        EXPECT_FALSE(c->Visible()) << c->name();
    EXPECT_EQ(trace, "");  // hiding the fence invalidates nothing

    normalHandOver();
    EXPECT_TRUE(d.chk_F.Visible());
    for (Control* c : std::initializer_list<Control*>{&d.Text15, &d.Label53, &d.Line36, &d.Line42, &d.Line46, &d.Line51,
                                                      &d.Line52, &d.Label54})
        EXPECT_TRUE(c->Visible()) << c->name();
    // The tick can be changed again by the user.
    ui.click(d.chk_F);
    EXPECT_FALSE(d.Text15.Visible());
}

// The counterpart of the test above: a trip through the seismic case must bring back chk_F alone
// when it was never ticked.
TEST_F(DimensionsWindowTest, UntickedFenceStaysHiddenInTheNormalCase) {
    handOver();
    Form4& d = f4();
    seismicHandOver();
    normalHandOver();
    EXPECT_TRUE(d.chk_F.Visible());
    EXPECT_FALSE(d.Text15.Visible());
    EXPECT_FALSE(d.Line46.Visible());
}

TEST_F(DimensionsWindowTest, FenceTickShowsGroupAndUntickEmptiesAndInvalidates) {
    handOver();
    Form4& d = f4();
    // The results are put up before the tick, so that their staying visible proves that ticking
    // withdraws nothing.
    resultsShown();
    ui.click(d.chk_F);
    EXPECT_TRUE(d.Text15.Visible());
    EXPECT_TRUE(d.Line46.Visible());
    EXPECT_EQ(d.Label54.Caption(), "1kN/m");
    EXPECT_EQ(trace, "");
    EXPECT_TRUE(anyResultShown());
    ui.type(d.Text15, "1.5");
    // Typing the height has just withdrawn the results, so they are restored to show that the
    // untick withdraws them by itself.
    resultsShown();
    ui.click(d.chk_F);
    EXPECT_EQ(d.Text15.Text(), "");
    EXPECT_FALSE(d.Text15.Visible());
    EXPECT_FALSE(d.Label54.Visible());
    EXPECT_EQ(trace, kTrio);
    EXPECT_FALSE(anyResultShown());
    EXPECT_EQ(app.vars().F_Katsudou, 0.0);
}

TEST_F(DimensionsWindowTest, BackToTheConditionsKeepsTheInputs) {
    handOver();
    Form4& d = f4();
    ui.type(d.Text3, "2.5");
    ui.type(d.Text1, "3");
    // The key in Text3 raised the trio; clearing the trace leaves only what the way back does.
    trace.clear();
    ui.click(d.cmd2);
    EXPECT_FALSE(d.Visible());
    EXPECT_TRUE(f3().Visible());
    EXPECT_EQ(f3().Left(), 0);
    EXPECT_EQ(f3().Top(), 0);
    EXPECT_EQ(focused(), "Form3.Text1");
    EXPECT_EQ(d.Text3.Text(), "2.5");
    EXPECT_EQ(d.Text1.Text(), "3");
    EXPECT_EQ(trace, "");
}

TEST_F(DimensionsWindowTest, NoteOnSurchargeEarthPressureIsModal) {
    handOver();
    // The expectation must stand before the click, because the click opens Form23 modally and
    // returns only once the handler has hidden it.
    script().expectModal("Form23", [this](Form& f) { f.Hide(); });
    ui.click(f4().cmd6);
}

TEST_F(DimensionsWindowTest, ActiveInputWindowOnLoadAndEveryActivation) {
    handOver();
    EXPECT_EQ(app.vars().ActiveInputWindow, 2);
    // A different value is planted so that the last check can tell a fresh write from the one made
    // on loading. The window is only hidden in between, so the 2 must come from showing it again.
    app.vars().ActiveInputWindow = 1;
    ui.activate(f3());
    EXPECT_FALSE(f4().Visible());
    ui.click(f3().cmd3);
    EXPECT_EQ(app.vars().ActiveInputWindow, 2);
}

// The key options keep F_Katsudou; "無し" discards the key dialog and its height.
TEST_F(DimensionsWindowTest, KeyOptions) {
    handOver();
    Form4& d = f4();
    resultsShown();
    ui.click(d.opt6);
    EXPECT_TRUE(d.cmd5.Visible());
    // H1 is missing and K3 takes its place. That keeps F_Katsudou, which Hihyouji_1 would set to
    // 0, while the panel is still emptied.
    EXPECT_EQ(trace, "K3 H2 H3");
    EXPECT_EQ(app.vars().F_Katsudou, 2.0);
    EXPECT_FALSE(anyResultShown());
    EXPECT_EQ(toolbar(), "---");
    (void)app.Form19();
    // The access above has created Form19, and H0 gets a value, so that "無し" has both a dialog and
    // a height to discard.
    app.vars().H0 = 0.4;
    resultsShown();
    ui.click(d.opt5);
    EXPECT_FALSE(d.cmd5.Visible());
    EXPECT_EQ(app.vars().H0, 0.0);
    EXPECT_FALSE(app.isLoaded<Form19>());
    EXPECT_EQ(trace, "K3 H2 H3");
    EXPECT_EQ(app.vars().F_Katsudou, 2.0);
}

TEST_F(DimensionsWindowTest, HihyoujiStepsKeepCaptionsButEmptyTheSecondRow) {
    handOver();
    Form4& d = f4();
    resultsShown();
    // The steps are called directly and not through a ui action, so the test opens the event scope
    // itself.
    App::EventScope scope(app);
    d.Hihyouji_1();
    EXPECT_FALSE(anyResultShown());
    // Most captions survive behind the hidden labels, which is why visibility, not text, tells
    // whether a result is shown. Label50 and Label52 are emptied as well.
    EXPECT_EQ(d.Label27.Caption(), "x");
    EXPECT_EQ(d.Label49.Caption(), "x");
    EXPECT_EQ(d.Label50.Caption(), "");
    EXPECT_EQ(d.Label52.Caption(), "");
    EXPECT_EQ(app.vars().F_Katsudou, 0.0);
    // The step must bear being repeated on a panel that is already hidden, since several inputs in
    // a row each run it.
    d.Hihyouji_1();
    EXPECT_FALSE(anyResultShown());
    // The captions, F_Katsudou and the toolbar are restored, so that what follows is the effect of
    // Hihyouji_3 alone.
    resultsShown();
    d.Hihyouji_3();
    EXPECT_FALSE(anyResultShown());
    EXPECT_EQ(d.Label51.Caption(), "");
    EXPECT_EQ(app.vars().F_Katsudou, 2.0);
    // This step leaves the toolbar alone; when a key option disables the buttons, that comes from
    // the other steps of its handler.
    EXPECT_EQ(toolbar(), "356");
}

}  // namespace
}  // namespace didu::testing

namespace didu::testing {
namespace {

// The trio reaches the section window's controls that this window's results feed: the stress
// of row B, row G and the drawing buttons are emptied or disabled.
TEST_F(DimensionsWindowTest, TrioEmptiesTheSectionWindowsResults) {
    handOver();
    Form7& s = app.Form7();
    // The controls are filled and enabled by code, without judging a wall, so that every emptied
    // or disabled one shows up as a change.
    s.lbl2.setCaption("3.21");
    s.Label34.setCaption("250");
    s.Text_t1.setText("200");
    for (Label* l : {&s.lbl_t1, &s.lbl_t2, &s.lbl_t3, &s.lbl_t4}) l->setCaption("1");
    s.cmd7.setEnabled(true);
    s.chk1.setEnabled(true);
    s.chk1.setValue(1);
    ui.activate(f4());
    // This is the deduction box of Form4, not the chk1 of Form7 ticked above; any input that runs
    // the trio would do.
    ui.click(f4().chk1);
    EXPECT_EQ(s.lbl2.Caption(), "");
    EXPECT_EQ(s.Label34.Caption(), "");
    EXPECT_EQ(s.Text_t1.Text(), "");
    for (Label* l : {&s.lbl_t1, &s.lbl_t2, &s.lbl_t3, &s.lbl_t4}) EXPECT_EQ(l->Caption(), "");
    EXPECT_FALSE(s.cmd7.Enabled());
    EXPECT_FALSE(s.chk1.Enabled());
    EXPECT_EQ(s.chk1.Value(), 1);  // the tick stays
}

}  // namespace
}  // namespace didu::testing

namespace didu::testing {
namespace {

// A β that only a project file can bring: the band runs off the window, with ends that are
// numbers.
TEST_F(DimensionsWindowTest, BandForAnExtremeBeta) {
    handOver();
    Form4& d = f4();
    // Near 90° the tangent is about 570000, so even the upright 120 from the start would move by
    // tens of millions. Infinity has no tangent at all and would give a NaN without a guard.
    for (float beta : {89.9999f, -89.9999f, 1.0e30f, std::numeric_limits<float>::infinity()}) {
        SCOPED_TRACE(beta);
        // β is written straight into the shared variables, past the design-conditions window and
        // its checks.
        app.vars().Beta = beta;
        App::EventScope scope(app);
        d.drawBand();
        for (const auto& l : d.band_) {
            // Only the heights are checked, because the x ends do not depend on β. A limit of
            // 1000000 keeps them far outside the window and still well within an int.
            EXPECT_LE(std::abs(l->Y1()), 1000000);
            EXPECT_LE(std::abs(l->Y2()), 1000000);
        }
    }
}

}  // namespace
}  // namespace didu::testing
