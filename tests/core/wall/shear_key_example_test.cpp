// The cohesion-and-key example typed in through the windows, as a user goes: the design
// conditions (C 10, φB 30°), the wall, a key, "安定性の検討方法" (F ≥ 1.5 and A'), then
// "安定性の検討", which asks for the key first; the key dialog; "安定性の検討" again.
#include <algorithm>
#include <cmath>
#include <iterator>

#include "model/numbers.h"
#include "pages/form4_kentou_stability.h"
#include "pages/form7_haikin_head.h"
#include "record_page.h"
#include "report/output/page_input.h"
#include "shear_key_fixture.h"
#include "wall/form14_check_method_normal.h"
#include "wall/form21_check_method_seismic.h"

namespace didu::testing {
namespace {

class KeyExampleTest : public ShearKeyTest {
protected:
    // The wall with a key, its method chosen: F ≥ 1.5, the A' rule for the cohesion.
    void prepare(bool road, bool cohesion = true) {
        conditions(cohesion);
        if (road) roadRoute();
        wall();
        ui.click(f4().opt6);
        script().expectModal("Form14", [this, cohesion](Form&) {
            Form14& m = app.Form14();
            ui.click(m.opt1);
            if (cohesion) ui.click(m.opt4);
            ui.click(m.cmd1);
        });
        ui.click(f4().cmd4);
    }

    static std::string row(const Label& name, const Label& value, const Label& judgement) {
        if (!value.Visible()) return "hidden";
        auto colour = [](const Label& l) { return l.ForeColor() == kBlack ? "k" : l.ForeColor() == kLightMagenta ? "m" : "?"; };
        std::string c = colour(name);
        if (colour(value) != c || colour(judgement) != c) c = "mixed";
        return name.Caption() + "|" + value.Caption() + "|" + judgement.Caption() + "|" + c;
    }

    bool toolbarButton(int i) { return app.MDIForm1().Toolbar1.Buttons(i).Enabled; }

    // The seismic case (method ②, Kh 0.2, no cohesion, μ 0.4, fe 300, δ 15, KA 0.4) and the
    // wall with a key typed in the dimensions window.
    void seismicWall() {
        conditions(false, "0.4");
        Form3& f = f3();
        ui.activate(f);
        ui.click(f.cmd2);  // 地震時
        ui.type(f.Text13, "300");
        seismicDialog(&Form25::opt_K2, "0.2", "0");
        ui.click(f.cmd4);
        ui.type(f.Text10, "15");
        ui.click(f.Text15);
        ui.keys("0.4");
        ui.click(f.cmd3);
        if (f4().Visible()) wall();
    }
    // "滑動安全率 Ｆ≧1.0 による" chosen in the seismic check-method dialog, then "安定性の検討".
    void seismicMethod() {
        ui.click(f4().opt6);
        script().expectModal("Form21", [this](Form&) {
            Form21& m = app.Form21();
            ui.click(m.opt1);
            ui.click(m.opt5);
            ui.click(m.cmd1);
        });
        ui.click(f4().cmd4);
    }

    // "安定性の検討" with the key not computed yet: the prompt without a title, then the key
    // dialog with the guide values of B 2.85, the panel hidden, buttons 5 and 6 enabled; the
    // key typed along the Enter chain and "計算".
    void firstCheck(const char* dialog) {
        script().expectMsgBox({"突起の計算をしてください。", MsgButtons::OK, MsgIcon::None, 2, "didu"}, MsgAnswer::OK);
        script().expectModal(dialog, [this](Form& f) {
            auto& d = static_cast<ShearKeyDialog&>(f);
            EXPECT_EQ(d.lbl1.Caption(), "2.850");
            EXPECT_EQ(d.lbl2.Caption(), "0.285");
            EXPECT_EQ(d.lbl4.Caption(), "0.950");
            EXPECT_EQ(d.lbl5.Caption(), "1.900");
            EXPECT_FALSE(d.surface().ops().empty());
            EXPECT_FALSE(anyResultShown());
            EXPECT_TRUE(toolbarButton(5) && toolbarButton(6));
            ui.type(d.txt1, "0.4\r0.3\r1.3\r");
            ui.keys("\r");  // "計算"
        });
        ui.click(f4().cmd3);
        EXPECT_FALSE(anyResultShown());
        EXPECT_EQ(focused(), "Form4.cmd1");
    }
};

TEST_F(KeyExampleTest, BuildingStandardRoute) {
    prepare(false);
    firstCheck("Form19");
    EXPECT_EQ(script().beeps(), 0);
    ui.click(f4().cmd3);
    Form4& d = f4();
    EXPECT_EQ(row(d.Label26, d.Label27, d.Label28), "F =|3.408|> 1.5∴O.K|k");
    EXPECT_EQ(row(d.Label38, d.Label39, d.Label40), "F =|2.841|> 1.5∴O.K|k");
    EXPECT_TRUE(d.Label49.Visible());
    EXPECT_EQ(d.Label49.Caption(), "突起の無い状態で");
    EXPECT_EQ(row(d.Label46, d.Label47, d.Label48), "F =|1.821|> 1.0∴O.K|k");
    EXPECT_EQ(script().beeps(), 0);
    EXPECT_EQ(focused(), "Form4.cmd1");
    EXPECT_EQ(d.cmd1.Caption(), "断面計算 >");
    const auto& v = app.vars();
    EXPECT_EQ(Format(v.L, "0.00000"), "0.69282");
    EXPECT_EQ(Format(v.W1_Tokki, "0.00"), "163.90");

    // A click into the height box afterwards takes the sliding rows away, no more.
    script().expectModal("Form19", [this](Form& f) {
        ui.click(static_cast<Form19&>(f).txt1);
        ui.click(static_cast<Form19&>(f).cmd2);
    });
    ui.click(d.cmd5);
    EXPECT_EQ(row(d.Label26, d.Label27, d.Label28), "F =|3.408|> 1.5∴O.K|k");
    EXPECT_EQ(row(d.Label38, d.Label39, d.Label40), "|||k");
    EXPECT_FALSE(d.Label49.Visible());
}

// Without the cohesion the wall slides without the key (F < 1.5) and holds with it: the sliding
// check without the key leaves its judgement to the key's row and does not beep; the key's
// rows then judge in black.
TEST_F(KeyExampleTest, KeyHoldsAWallThatWouldSlide) {
    prepare(false, false);
    firstCheck("Form19");
    ui.click(f4().cmd3);
    Form4& d = f4();
    EXPECT_EQ(Format(app.vars().F_Katsudou, "0.000"), "1.497");
    EXPECT_EQ(row(d.Label46, d.Label47, d.Label48), "F =|1.497|> 1.0∴O.K|k");
    EXPECT_EQ(row(d.Label38, d.Label39, d.Label40), "F =|" + Format(app.vars().F_Tokki, "0.000") + "|> 1.5∴O.K|k");
    EXPECT_GE(app.vars().F_Tokki, 1.5);
    EXPECT_EQ(script().beeps(), 0);

    // The same wall without the key fails with a beep.
    ui.click(d.opt5);
    ui.click(d.cmd3);
    EXPECT_EQ(row(d.Label38, d.Label39, d.Label40), "F =|1.497|< 1.5∴NG|m");
    EXPECT_FALSE(d.Label49.Visible());
    EXPECT_EQ(script().beeps(), 1);
}

// Bad key values that "計算" lets through: either the check shows finite judgements or the
// wall calculation's message names the key box; never NaN or infinity on the panel.
TEST_F(KeyExampleTest, BadKeyValues) {
    struct Row {
        const char* h0;
        const char* b1;
        const char* d;
        const char* fault;  // the message, or nullptr: judged
        const char* refusal = nullptr;  // the dialog's own refusal; the sound key is then typed again
        bool keyDialog = false;         // the refusal opens the key dialog on the key's position
    };
    constexpr const char* kOutside =
        "「突起の位置」は0以上で、底版幅Bから「突起の巾」を引いた値以下の値を入力してください。";
    const Row rows[] = {
        {"1e40", "1.3", "0.3", nullptr, "「突起の高さ」は1000000以下の値を入力してください。"},
        {"0.4", "1e40", "0.3", nullptr, "「突起の位置」は1000000以下の値を入力してください。"},
        {"0.4", "1.3", "1e40", nullptr, "「突起の巾」は1000000以下の値を入力してください。"},
        {"0.4", "abc", "0.3", nullptr, "突起の位置を入力してください。"},  // letters are no position
        {"0.4", "-5", "0.3", kOutside, nullptr, true},  // in front of the base
        {"0.4", "9", "0.3", kOutside, nullptr, true},   // behind the base
        {"100", "1.3", "0.3", nullptr},    // a key far deeper than the wall is high
    };
    prepare(false);
    firstCheck("Form19");
    Form4& d = f4();
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.h0) + "|" + r.b1 + "|" + r.d);
        {
            Desktop::EventScope scope(app.desktop());  // the sound key again, for "突起の計算" to open
            Form19& k = app.Form19();
            k.txt1.setText("0.4");
            k.txt2.setText("1.3");
            k.txt3.setText("0.3");
        }
        script().expectModal("Form19", [&](Form& f) {
            auto& k = static_cast<Form19&>(f);
            k.txt1.setText(r.h0);
            k.txt2.setText(r.b1);
            k.txt3.setText(r.d);
            if (r.refusal) {
                script().expectMsgBox({r.refusal, MsgButtons::OK, MsgIcon::None, 1, "エラーメッセージ"}, MsgAnswer::OK);
                ui.click(k.cmd1);
                EXPECT_TRUE(k.Visible());
                k.txt1.setText("0.4");
                k.txt2.setText("1.3");
                k.txt3.setText("0.3");
            }
            ui.click(k.cmd1);
        });
        ui.click(d.cmd5);
        if (r.fault) {
            script().expectMsgBox({r.fault, MsgButtons::OK, MsgIcon::None, 2, "エラーメッセージ"}, MsgAnswer::OK);
        }
        if (r.keyDialog) {
            script().expectModal("Form19", [this](Form& f) {
                EXPECT_EQ(focused(), "Form19.txt2");
                ui.click(static_cast<Form19&>(f).cmd2);
            });
        }
        ui.click(d.cmd3);
        EXPECT_EQ(anyResultShown(), r.fault == nullptr);
        for (const Control* c : d.controls()) {
            if (const auto* l = dynamic_cast<const Label*>(c)) {
                const std::string t = l->Caption();
                EXPECT_EQ(t.find("nan"), std::string::npos) << l->name() << " " << t;
                EXPECT_EQ(t.find("inf"), std::string::npos) << l->name() << " " << t;
            }
        }
    }
}

// The seismic case with a key on a short heel (0.5 m, B 1.3 m): the resultant lies beyond the
// base's edge. No part of the base bears (σmax, the contact length and every key pressure 0),
// and the bearing row states that reason in place of a σmax comparison: NG in light magenta
// with one beep, on the panel and on the page.
TEST_F(KeyExampleTest, BearingFailsWithTheResultantOutsideTheBase) {
    seismicWall();
    ASSERT_TRUE(f4().Visible());
    Form4& d = f4();
    for (auto [box, text] : {std::pair<TextBox*, const char*>{&d.Text12, "0.5"}, {&d.Text13, "0.35"}}) {
        box->setText("");
        ui.type(*box, text);
    }
    seismicMethod();
    script().expectMsgBox({"突起の計算をしてください。", MsgButtons::OK, MsgIcon::None, 2, "didu"}, MsgAnswer::OK);
    script().expectModal("Form19", [this](Form& dialog) {
        auto& k = static_cast<ShearKeyDialog&>(dialog);
        ui.type(k.txt1, "0.4\r0.3\r0.3\r");
        ui.keys("\r");  // "計算"
    });
    ui.click(d.cmd3);
    ui.click(d.cmd3);
    const auto& v = app.vars();
    ASSERT_GT(std::fabs(static_cast<double>(v.e)), static_cast<double>(v.B) / 2) << "e " << v.e << " B " << v.B;
    EXPECT_EQ(v.Sigma_max, 0.0f);
    EXPECT_EQ(v.Xn, 0.0f);
    EXPECT_EQ(v.Sigma_1, 0.0f);
    EXPECT_EQ(v.Sigma_2, 0.0f);
    EXPECT_EQ(v.P, 0.0f);
    EXPECT_EQ(d.Label30.Caption(), "合力の作用位置が底版の外");
    EXPECT_EQ(d.Label30.Width(), 2820);  // across the σmax line to the panel's right edge
    for (const Label* l : {&d.Label31, &d.Label32, &d.Label33, &d.Label34, &d.Label35})
        EXPECT_EQ(l->Caption(), "") << l->name();
    EXPECT_EQ(d.Label36.Caption(), "∴NG");
    for (const Label* l : {&d.Label30, &d.Label36}) EXPECT_EQ(l->ForeColor(), kLightMagenta) << l->name();

    // The stability page: the reason in place of the comparison, light magenta, one beep; no
    // negative value multiplied or added anywhere on it.
    const std::vector<std::string> page = recordPage(pages::KENTOU, readPageInput(app));
    const auto verdict = std::find_if(page.begin(), page.end(), [](const std::string& l) {
        return l.find("\"                               \" \"合力の作用位置が底版の外\" \"  ∴ NG\"") != std::string::npos;
    });
    ASSERT_NE(verdict, page.end());
    ASSERT_NE(verdict, page.begin());
    EXPECT_EQ(*std::prev(verdict), "ForeColor magenta");
    EXPECT_EQ(*std::next(verdict), "Beep");
    // The pressures the calculation took, without a triangle's formula whose terms give less.
    const std::vector<std::string> printed = printedLines(page);
    for (const char* l : {"                最 大 接 地 圧 σmax=0kN/m2", "                最 小 接 地 圧 σmin=0kN/m2"})
        EXPECT_NE(std::find(printed.begin(), printed.end(), l), printed.end()) << l;
    // The section chapter's zero point likewise: the base's edge, no formula.
    const std::vector<std::string> head = printedLines(recordPage(pages::HAIKIN, readPageInput(app)));
    EXPECT_NE(std::find(head.begin(), head.end(), "            Xn=0.000m"), head.end());
    for (const std::string& l : printed) {
        EXPECT_EQ(l.find("[2/{3×"), std::string::npos) << l;
        EXPECT_EQ(l.find("σmax >"), std::string::npos) << l;
        EXPECT_EQ(l.find("×-"), std::string::npos) << l;
        EXPECT_EQ(l.find("＋-"), std::string::npos) << l;
    }

    // Back on the base (a longer heel): the row shows σmax and its comparison again, with
    // the label in its own width.
    d.Text12.setText("");
    ui.type(d.Text12, "2.0");
    ui.click(d.cmd3);
    ui.click(d.cmd3);
    ASSERT_LE(std::fabs(static_cast<double>(v.e)), static_cast<double>(v.B) / 2);
    EXPECT_EQ(d.Label30.Caption(), "σmax=");
    EXPECT_EQ(d.Label30.Width(), 660);
    EXPECT_EQ(d.Label31.Caption(), Format(v.Sigma_max, "0.000"));
    EXPECT_EQ(d.Label32.Caption(), "kN/m2");
}

// The seismic case (method ②, Kh 0.2, no cohesion, μ 0.4) with "滑動安全率 Ｆ≧1.0 による": the
// wall slides without the key, so the sliding check beeps and the row without the key fails
// and beeps again; the key's row then judges F_Tokki against 1.0.
TEST_F(KeyExampleTest, SeismicCaseKeyRows) {
    seismicWall();
    ASSERT_TRUE(f4().Visible());
    Form4& d = f4();
    seismicMethod();
    firstCheck("Form19");
    const int before = script().beeps();
    ui.click(d.cmd3);
    EXPECT_EQ(row(d.Label26, d.Label27, d.Label28), "F =|2.151|> 1.0∴O.K|k");
    EXPECT_EQ(row(d.Label46, d.Label47, d.Label48), "F =|0.806|< 1.0∴NG|m");
    EXPECT_TRUE(d.Label49.Visible());
    EXPECT_EQ(row(d.Label38, d.Label39, d.Label40), "F =|1.683|> 1.0∴O.K|k");
    EXPECT_EQ(script().beeps() - before, 2);
}

// The road-earthwork route: Form26 and its sketch; the key judged by the Hk method, and no
// row without the key.
TEST_F(KeyExampleTest, RoadEarthworkRoute) {
    prepare(true);
    firstCheck("Form26");
    EXPECT_FALSE(app.desktop().isLoaded<Form19>());
    ui.click(f4().cmd3);
    Form4& d = f4();
    const auto& v = app.vars();
    EXPECT_EQ(row(d.Label26, d.Label27, d.Label28), "F =|3.408|> 1.5∴O.K|k");
    EXPECT_EQ(Format(v.F_Tokki, "0.000"), Format(double(v.Hk) / v.SumH, "0.000"));
    EXPECT_NE(Format(v.F_Tokki, "0.000"), "2.841");  // not the W1/P method
    EXPECT_EQ(row(d.Label38, d.Label39, d.Label40),
              "F =|" + Format(v.F_Tokki, "0.000") + "|" + (v.F_Tokki >= 1.5 ? "> 1.5∴O.K|k" : "< 1.5∴NG|m"));
    EXPECT_FALSE(d.Label49.Visible());
    EXPECT_FALSE(d.Label47.Visible());
    EXPECT_EQ(focused(), "Form4.cmd1");
}


// The key options after a judged wall: the results are hidden and the toolbar's buttons
// disabled, F_Katsudou stays (the section calculation may still go on), the section window is
// emptied. "無し" discards Form19 with its boxes and sets H0 to 0; Form26 stays with its boxes,
// so that on the road-earthwork route the next check takes the key without asking.
class KeyOptionsTest : public KeyExampleTest {
protected:
    void matrix(bool road) {
        prepare(road);
        Form4& d = f4();
        firstCheck(road ? "Form26" : "Form19");
        ui.click(d.cmd3);
        ASSERT_TRUE(d.Label39.Visible());
        const Single judged = app.vars().F_Katsudou;
        ASSERT_NE(judged, 0.0);
        trace.clear();

        ui.click(d.opt5);  // 無し
        EXPECT_EQ(trace, "K3 H2 H3");
        EXPECT_FALSE(anyResultShown());
        EXPECT_EQ(app.vars().F_Katsudou, judged);
        EXPECT_EQ(toolbar(), "---");
        EXPECT_EQ(app.vars().ResultsValid, 0);
        EXPECT_EQ(app.vars().H0, 0.0);
        EXPECT_FALSE(d.cmd5.Visible());
        EXPECT_FALSE(app.desktop().isLoaded<Form19>());
        EXPECT_EQ(app.desktop().isLoaded<Form26>(), road);

        // Judged without the key, then 有り: the same invalidation, the key button back.
        ui.click(d.cmd3);
        ASSERT_TRUE(d.Label39.Visible());
        EXPECT_FALSE(d.Label49.Visible());
        const Single withoutKey = app.vars().F_Katsudou;
        trace.clear();
        ui.click(d.opt6);  // 有り
        EXPECT_EQ(trace, "K3 H2 H3");
        EXPECT_FALSE(anyResultShown());
        EXPECT_EQ(app.vars().F_Katsudou, withoutKey);
        EXPECT_EQ(toolbar(), "---");
        EXPECT_TRUE(d.cmd5.Visible());
        EXPECT_EQ(app.vars().H0, 0.0);
        if (road) {
            ui.click(d.cmd3);  // Form26 kept its boxes
            EXPECT_TRUE(d.Label39.Visible());
            EXPECT_EQ(Format(app.vars().H0, "0.0"), "0.4");
        } else {
            script().expectMsgBox({"突起の計算をしてください。", MsgButtons::OK, MsgIcon::None, 2, "didu"},
                                  MsgAnswer::OK);
            script().expectModal("Form19", [this](Form& f) {
                auto& k = static_cast<Form19&>(f);
                EXPECT_EQ(k.txt1.Text() + k.txt2.Text() + k.txt3.Text(), "");  // the inputs went
                ui.click(k.cmd2);
            });
            ui.click(d.cmd3);
            EXPECT_FALSE(anyResultShown());
        }
    }
};

TEST_F(KeyOptionsTest, BuildingStandardRoute) { matrix(false); }
TEST_F(KeyOptionsTest, RoadEarthworkRoute) { matrix(true); }

}  // namespace
}  // namespace didu::testing
