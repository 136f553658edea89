// The print-range dialog and the print run: the dialog's couplings and messages in order,
// the page groups with their new pages and numbered footers, the drawing's number kept
// between runs, and a run that is refused, cancelled or meets a fault.

#include "report_fixture.h"

namespace didu::testing {
namespace {

class PrintingTest : public ReportTest {
protected:
    // The dialog opened from the File menu; `act` acts inside it.
    // then: the steps of the script that follow the dialog's own (the print dialog, ...).
    void printRange(std::function<void(Form15&)> act, std::function<void()> then = {}) {
        script().expectModal("Form15", [this, act](Form&) { act(app.form<Form15>()); });
        if (then) then();
        ui.chooseMenu(app.MDIForm1().Men_FPrn);
    }
    // Chooses the range and the numbering, then ＯＫ, with the print dialog answered.
    void print(OptionButton Form15::*opt, CheckBox Form15::*drawing, const char* firstNumber,
               std::function<void()> after = {}) {
        printRange([&](Form15& f) {
            // The dialog keeps its choices from the last OK.
            ui.click(f.*opt);
            for (CheckBox* c : {&f.chk1, &f.chk2, &f.chk3})
                if (c->Enabled() && (c->Value() == 1) != (drawing && c == &(f.*drawing))) ui.click(*c);
            if (firstNumber) {
                if (f.chk_P.Value() != 1) ui.click(f.chk_P);
                ui.type(f.txt_P, firstNumber);
            } else if (f.chk_P.Value() == 1) {
                ui.click(f.chk_P);
            }
            ui.click(f.cmd1);
        }, [&] {
            script().expectPrintDialog(PrintSettings{});
            if (after) after();
        });
    }
    // The last run as its footers' page numbers (with "@15700" for that height), "/" for
    // each new page and "end" for the end of the document ("abort" when abandoned);
    // "no document" when none began.
    std::string pages() {
        std::string out;
        bool begun = false;
        // The footer's number is the item after "－ " (one em and half an em from 5500).
        const std::string footer = "text 5830 ";
        for (const std::string& l : script().printed()) {
            std::string token;
            if (l.rfind("begin", 0) == 0) {
                out.clear();
                begun = true;
            } else if (l.rfind(footer, 0) == 0 && l.size() > footer.size() + 6) {
                const std::string y = l.substr(footer.size(), 5);
                const std::string n = l.substr(footer.size() + 6);
                if ((y == "15600" || y == "15700") && !n.empty() &&
                    n.find_first_not_of("0123456789") == std::string::npos)
                    token = n + (y == "15700" ? "@15700" : "");
            } else if (l == "new page") {
                token = "/";
            } else if (l == "end" || l == "abort") {
                token = l;
            }
            if (!token.empty()) out += (out.empty() ? "" : " ") + token;
        }
        return begun ? out : "no document";
    }
};

TEST_F(PrintingTest, CouplingsOfTheDrawingBoxes) {
    wall();
    printRange([&](Form15& f) {
        EXPECT_EQ(f.Caption(), "didu");
        EXPECT_FALSE(f.txt_P.Enabled());
        EXPECT_FALSE(f.lbl1.Enabled());
        struct Row {
            OptionButton Form15::*opt;
            bool chk1, chk2, chk3;
        };
        for (const Row& r : std::vector<Row>{{&Form15::opt1, false, false, false},
                                             {&Form15::opt3, true, false, false},
                                             {&Form15::opt4, false, true, false},
                                             {&Form15::opt5, false, false, true},
                                             {&Form15::opt2, false, false, false},
                                             {&Form15::opt6, false, false, false}}) {
            ui.click(f.*r.opt);
            EXPECT_EQ(f.chk1.Enabled(), r.chk1);
            EXPECT_EQ(f.chk2.Enabled(), r.chk2);
            EXPECT_EQ(f.chk3.Enabled(), r.chk3);
        }
        // opt3 after opt5 with chk3 ticked: chk3 unticked and disabled, chk1 enabled, unticked.
        ui.click(f.opt5);
        ui.click(f.chk3);
        ui.click(f.opt3);
        EXPECT_EQ(f.chk3.Value(), 0);
        EXPECT_FALSE(f.chk3.Enabled());
        EXPECT_TRUE(f.chk1.Enabled());
        EXPECT_EQ(f.chk1.Value(), 0);
        // The tick of the enabled box is kept when its option is chosen again.
        ui.click(f.chk1);
        ui.click(f.opt3);
        EXPECT_EQ(f.chk1.Value(), 1);
        // Page numbers: the box comes and goes; unticking empties it.
        ui.click(f.chk_P);
        EXPECT_TRUE(f.txt_P.Enabled());
        EXPECT_TRUE(f.lbl1.Enabled());
        EXPECT_TRUE(f.lbl2.Enabled());
        ui.type(f.txt_P, "7");
        ui.click(f.chk_P);
        EXPECT_EQ(f.txt_P.Text(), "");
        EXPECT_FALSE(f.txt_P.Enabled());
        EXPECT_FALSE(f.lbl2.Enabled());
        ui.click(f.chk_P);
        EXPECT_EQ(f.txt_P.Text(), "");
        ui.click(f.cmd2);
    });
    // キャンセル discarded the dialog: the next opening starts afresh.
    EXPECT_FALSE(app.desktop().isLoaded<Form15>());
}

TEST_F(PrintingTest, OkChecksInOrder) {
    wall();
    section("250");
    printRange([&](Form15& f) {
        // No option, even with a drawing box ticked.
        ui.click(f.chk1);
        script().expectMsgBox({"印刷範囲を指定してください。", MsgButtons::OK, MsgIcon::None, 1, "エラーメッセージ"},
                              MsgAnswer::OK);
        ui.click(f.cmd1);
        EXPECT_TRUE(f.Visible());
        ui.click(f.opt1);
        ui.click(f.chk_P);
        script().expectMsgBox({"最初のページ番号を入力してください。", MsgButtons::OK, MsgIcon::None, 1, "エラーメッセージ"},
                              MsgAnswer::OK);
        ui.click(f.cmd1);
        EXPECT_TRUE(f.Visible());
        EXPECT_EQ(app.desktop().focusedControl(), &f.txt_P);
        ui.keys("3");
        // Enter goes to OK; OK prints: the print dialog is cancelled, silently.
        ui.keys("\r");
        EXPECT_EQ(app.desktop().focusedControl(), &f.cmd1);
        script().expectPrintDialog(std::nullopt);
        ui.click(f.cmd1);
    });
    // OK hid the dialog and kept it with its choices.
    ASSERT_TRUE(app.desktop().isLoaded<Form15>());
    EXPECT_FALSE(app.form<Form15>().Visible());
    EXPECT_TRUE(app.form<Form15>().opt1.Value());
    EXPECT_EQ(app.form<Form15>().txt_P.Text(), "3");
    EXPECT_EQ(static_cast<double>(app.vars().FirstPageNumber), 3.0);
    EXPECT_EQ(pages(), "no document");
}

// Printing section pages or the drawing needs a stress check that judged every row that
// exists; the dialog stays open.
TEST_F(PrintingTest, NothingComputedIsRefused) {
    wall();
    {
        Desktop::EventScope scope(app.desktop());
        app.desktop().unload<Form7>();
    }
    struct Refusal {
        const char* name;
        std::function<void()> setUp;
        OptionButton Form15::*opt;
        CheckBox Form15::*drawing;
    };
    const std::vector<Refusal> cases = {
        {"no section window", [] {}, &Form15::opt3, nullptr},
        {"no spacing at B", [&] { section(""); }, &Form15::opt4, nullptr},
        {"a row cleared since the stress check", [&] { section("250", false); }, &Form15::opt5, nullptr},
        {"the drawing alone", [&] { section("250", false); }, &Form15::opt6, nullptr},
        {"the design conditions with the drawing box: no, opt1 has none; opt3 with chk1", [&] { section("250", false); },
         &Form15::opt3, &Form15::chk1},
    };
    for (const Refusal& r : cases) {
        SCOPED_TRACE(r.name);
        r.setUp();
        printRange([&](Form15& f) {
            ui.click(f.*r.opt);
            if (r.drawing) ui.click(f.*r.drawing);
            script().expectMsgBox({"断面の計算をしてください。", MsgButtons::OK, MsgIcon::None, 1, "エラーメッセージ"},
                                  MsgAnswer::OK);
            ui.click(f.cmd1);
            EXPECT_TRUE(f.Visible());
            ui.click(f.cmd2);
        });
        EXPECT_EQ(pages(), "no document");
    }
    // The design conditions alone need no section results.
    print(&Form15::opt1, nullptr, nullptr);
    EXPECT_EQ(pages(), "/ end");
}

struct NumberingCase {
    const char* name;
    const char* heel;
    const char* toe;
    bool key;
    OptionButton Form15::*opt;
    CheckBox Form15::*drawing;
    const char* first;
    std::string pages;
};

TEST_F(PrintingTest, PageNumbers) {
    const std::vector<NumberingCase> cases = {
        {"range 5 from 1, heel, toe and key, drawing: 1 to 9, the drawing 10", "1.6", "0.5", true, &Form15::opt5,
         &Form15::chk3, "1", "1@15700 / 2 / 3 / 4 / 5 / 6 / 7 / 8 / 9 / 10 end"},
        {"range 5 from 1, heel and key, no toe: the key 8, the drawing 9", "1.6", "0", true, &Form15::opt5, &Form15::chk3,
         "1", "1@15700 / 2 / 3 / 4 / 5 / 6 / 7 / 8 / 9 end"},
        {"range 3 from 5, toe only: 5 to 7", "0", "0.5", false, &Form15::opt3, nullptr, "5", "5 / 6 / 7 end"},
        {"range 1: the footer at 15700, then a new page and the end", "1.6", "0.5", false, &Form15::opt1, nullptr, "1",
         "1@15700 / end"},
        {"range 2 from 10: each page ends with a new page", "1.6", "0.5", false, &Form15::opt2, nullptr, "10",
         "10 / 11 / 12 / end"},
        {"range 4 without numbers: no footers", "1.6", "0.5", false, &Form15::opt4, &Form15::chk2, nullptr,
         "/ / / / / / / end"},
    };
    for (const NumberingCase& k : cases) {
        SCOPED_TRACE(k.name);
        wall(k.heel, k.toe, k.key);
        section("250");
        print(k.opt, k.drawing, k.first);
        EXPECT_EQ(pages(), k.pages);
    }
}

// The drawing alone takes its number from the last section print with numbers: n itself
// before any, after a numbered range-3 run that ended on the stem page 3.
TEST_F(PrintingTest, TheDrawingsNumberIsKeptBetweenRuns) {
    wall("0", "0", false);
    section("250");
    print(&Form15::opt6, nullptr, "1");
    EXPECT_EQ(pages(), "1 end");
    print(&Form15::opt3, nullptr, "1");
    EXPECT_EQ(pages(), "1 / 2 end");
    print(&Form15::opt6, nullptr, "1");
    EXPECT_EQ(pages(), "3 end");
    // A run without numbers leaves the kept offset alone.
    wall("1.6", "0.5", true);
    section("250");
    print(&Form15::opt3, nullptr, nullptr);
    print(&Form15::opt6, nullptr, "1");
    EXPECT_EQ(pages(), "3 end");
}

// The print-image window's 印刷 opens the same dialog; the window stays as it was, and the
// next page step points the output at a picture again.
TEST_F(PrintingTest, PrintFromAPrintImage) {
    wall();
    fileImage(1);
    PrintImageWindow& w = shown();
    script().expectModal("Form15", [&](Form&) {
        Form15& f = app.form<Form15>();
        ui.click(f.opt1);
        ui.click(f.cmd1);
    });
    script().expectPrintDialog(PrintSettings{});
    ui.chooseMenu(*w.Men_Prn);
    EXPECT_EQ(shownPages(), "Form1");
    EXPECT_NE(app.reportOutput().current, &w.cursor());
    ui.chooseMenu(*shown().Men_Nex);
    EXPECT_EQ(app.reportOutput().current, &shown().cursor());
}

// A printer that cannot start a document: nothing printed, the user is told.
TEST_F(PrintingTest, APrinterFailureIsTold) {
    wall();
    script().setPrinterFails(true);
    print(&Form15::opt1, nullptr, nullptr, [&] {
        script().expectMsgBox({"印刷できませんでした。", MsgButtons::OK, MsgIcon::None, 1, "エラーメッセージ"},
                              MsgAnswer::OK);
    });
    script().setPrinterFails(false);
    EXPECT_EQ(pages(), "");
}

}  // namespace
}  // namespace didu::testing

#include "pages/metrics.h"

namespace didu::testing {
namespace {

// The dialog's captions fit their controls in its 9 pt font, and no two controls of the same
// container overlap.
TEST_F(PrintingTest, DialogLayout) {
    Desktop::EventScope scope(app.desktop());
    Form15& f = app.form<Form15>();
    std::vector<const Control*> cs;
    for (const Control* c : f.controls()) cs.push_back(c);
    for (const Control* c : cs) {
        std::string caption;
        int room = c->Width();
        if (auto* o = dynamic_cast<const OptionButton*>(c)) caption = o->Caption(), room -= 300;
        if (auto* k = dynamic_cast<const CheckBox*>(c)) caption = k->Caption(), room -= 300;
        if (auto* l = dynamic_cast<const Label*>(c)) caption = l->Caption();
        if (auto* b = dynamic_cast<const CommandButton*>(c)) caption = b->Caption(), room -= 120;
        EXPECT_LE(pages::textWidth(caption, c->Font().size), room) << c->name();
        for (const Control* d : cs) {
            if (d == c || d->container() != c->container() || d == c->container() || c == d->container()) continue;
            const bool apart = c->Left() + c->Width() <= d->Left() || d->Left() + d->Width() <= c->Left() ||
                               c->Top() + c->Height() <= d->Top() || d->Top() + d->Height() <= c->Top();
            EXPECT_TRUE(apart) << c->name() << " overlaps " << d->name();
        }
    }
    EXPECT_EQ(f.Frame1.Left(), 180);
    EXPECT_EQ(f.Frame1.Top(), 120);
    EXPECT_EQ(f.opt5.Left(), 240);
    EXPECT_EQ(f.chk3.Left(), 3120);
    EXPECT_EQ(f.txt_P.Width(), 555);
}

}  // namespace
}  // namespace didu::testing
