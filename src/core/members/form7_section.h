#pragma once
// Form7: the section-calculation window (断 面 計 算), the third input window, a child of the
// main window. Per design location A to G a row: the bar list, the cover, the computed and the
// design spacing, the stresses σc, σs, τc and the judgement; above the rows the members'
// earth-pressure coefficient (typed or computed) and the surcharge-inertia option, below them
// the heel-moment cap, "応力度計算", "略配筋図" and the buttons back to the other windows.
//
// Files: form7_section.cpp (controls, layout, sketch, window events, options, buttons,
// Tyuui, Hihyouji_3), form7_section_boxes.cpp (the nine text boxes), form7_section_calc.cpp
// (TEKKIN, Doatu, the location calculations cmd_r1 .. cmd_r7, "応力度計算" and the stress
// checks Ouryoku_1 .. Ouryoku_7, window and quiet forms), form22_cover.{h,cpp} (the cover
// dialog). The drawing button ("略配筋図") and the section report pages (HAIKIN*) are
// defined with the report windows; the drawing is pages/form7_haikinzu*.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/window.h"
#include "calc/fault.h"
#include "calc/members/section_input.h"
#include "ui/control.h"
#include "ui/control_block.h"
#include "ui/form.h"

namespace didu {

// What a quiet step came to (the opening of a project file shows no message box).
struct SectionOutcome {
    // Set: the step did not run through. `message` holds the text the window form would have
    // shown; the controls are left as the window form leaves them after its message.
    std::optional<Fault> fault;
    // The stress check only: the judgement is "NG" (shown in light magenta, one beep).
    bool ng = false;
    bool ok() const { return !fault; }
};

class Form7 : public Window {
public:
    explicit Form7(App& app);

    // --- the static sketch and the ruling of the table (line controls: an erase of the
    // window's drawing leaves them). Declared first so that every other control lies above.
    ControlBlock<LineControl> sketch_ = makeSketch();

    // --- top area
    Label Label72{*this, "Label72", "断 面 計 算"};  // dark green, 11.25 pt
    CheckBox chk_1{*this, "chk_1", "上載荷重の慣性力を算入する"};  // surcharge inertia at A and B
    Label lbl_1{*this, "lbl_1", "作用位置：底盤下端より"};  // caption of txt_1
    TextBox txt_1{*this, "txt_1"};  // height of the surcharge inertia above the base bottom, m
    Label lbl_2{*this, "lbl_2", "m"};
    Frame Frame1{*this, "Frame1"};  // the members' earth-pressure coefficient
    Label Label10{*this, "Label10", "主働土圧係数", &Frame1};
    Label Label81{*this, "Label81", "KA=", &Frame1};
    TextBox Text7{*this, "Text7", &Frame1};  // members' KA, typed or computed (no border)
    OptionButton opt1{*this, "opt1", "", &Frame1};  // indicator: KA typed
    CommandButton cmd4{*this, "cmd4", "直接入力", &Frame1};
    OptionButton opt2{*this, "opt2", "", &Frame1};  // indicator: KA computed
    CommandButton cmd5{*this, "cmd5", "計算する", &Frame1};

    // --- column headings
    Label Label59{*this, "Label59", "部　分"};
    Label Label60{*this, "Label60", "計算箇所"};
    Label Label15{*this, "Label15", "鉄筋の種類"};
    Label Label37{*this, "Label37", "鉄筋かぶり厚"};
    Label Label39{*this, "Label39", "(mm)"};
    CommandButton cmd6{*this, "cmd6", "変更"};  // the cover dialog Form22
    Label Label9{*this, "Label9", "鉄筋の間隔"};
    Label Label11{*this, "Label11", "計算"};
    Label Label52{*this, "Label52", "(mm)"};
    Label Label12{*this, "Label12", "設計"};
    Label Label23{*this, "Label23", "(mm)"};
    Label Label35{*this, "Label35", "圧  縮応力度"};
    Label Label24{*this, "Label24", "σc(N/mm2)"};
    Label Label36{*this, "Label36", "引  張応力度"};
    Label Label25{*this, "Label25", "σs(N/mm2)"};
    Label Label44{*this, "Label44", "せん断応力度"};
    Label Label27{*this, "Label27", "τc(N/mm2)"};
    Label Label38{*this, "Label38", "判定"};

    // --- member labels of the first column
    Label Label62{*this, "Label62", "た て 壁"};  // A and B
    Label Label63{*this, "Label63", "かかと版"};  // C and D
    Label Label76{*this, "Label76", "つま先版"};  // E and F
    Label Label14{*this, "Label14", "突　起"};    // G

    // --- the rows: caption, bar list (pick only), cover, computed spacing, design spacing,
    // σc, σs, τc, judgement
    // A stem centre
    Label Label2{*this, "Label2", "Ａ 中央部"};
    ComboBox Combo1{*this, "Combo1", nullptr, ComboStyle::DropDownList};
    Label lbl_r1{*this, "lbl_r1", "60"};
    Label Label28{*this, "Label28"};
    TextBox Text1{*this, "Text1"};
    Label lbl1{*this, "lbl1"};
    Label lbl7{*this, "lbl7"};
    Label lbl13{*this, "lbl13"};
    Label lbl19{*this, "lbl19"};
    // B stem fixed end
    Label Label3{*this, "Label3", "Ｂ 固定部"};
    ComboBox Combo2{*this, "Combo2", nullptr, ComboStyle::DropDownList};
    Label lbl_r2{*this, "lbl_r2", "60"};
    Label Label29{*this, "Label29"};
    TextBox Text2{*this, "Text2"};
    Label lbl2{*this, "lbl2"};
    Label lbl8{*this, "lbl8"};
    Label lbl14{*this, "lbl14"};
    Label lbl20{*this, "lbl20"};
    // C heel fixed end
    Label Label4{*this, "Label4", "Ｃ 固定部"};
    ComboBox Combo3{*this, "Combo3", nullptr, ComboStyle::DropDownList};
    Label lbl_r3{*this, "lbl_r3", "60"};
    Label Label30{*this, "Label30"};
    TextBox Text3{*this, "Text3"};
    Label lbl3{*this, "lbl3"};
    Label lbl9{*this, "lbl9"};
    Label lbl15{*this, "lbl15"};
    Label lbl21{*this, "lbl21"};
    // D heel centre
    Label Label5{*this, "Label5", "Ｄ 中央部"};
    ComboBox Combo4{*this, "Combo4", nullptr, ComboStyle::DropDownList};
    Label lbl_r4{*this, "lbl_r4", "60"};
    Label Label31{*this, "Label31"};
    TextBox Text4{*this, "Text4"};
    Label lbl4{*this, "lbl4"};
    Label lbl10{*this, "lbl10"};
    Label lbl16{*this, "lbl16"};
    Label lbl22{*this, "lbl22"};
    // E toe fixed end
    Label Label6{*this, "Label6", "Ｅ 固定部"};
    ComboBox Combo5{*this, "Combo5", nullptr, ComboStyle::DropDownList};
    Label lbl_r5{*this, "lbl_r5", "60"};
    Label Label32{*this, "Label32"};
    TextBox Text5{*this, "Text5"};
    Label lbl5{*this, "lbl5"};
    Label lbl11{*this, "lbl11"};
    Label lbl17{*this, "lbl17"};
    Label lbl23{*this, "lbl23"};
    // F toe centre
    Label Label7{*this, "Label7", "Ｆ 中央部"};
    ComboBox Combo6{*this, "Combo6", nullptr, ComboStyle::DropDownList};
    Label lbl_r6{*this, "lbl_r6", "60"};
    Label Label33{*this, "Label33"};
    TextBox Text6{*this, "Text6"};
    Label lbl6{*this, "lbl6"};
    Label lbl12{*this, "lbl12"};
    Label lbl18{*this, "lbl18"};
    Label lbl24{*this, "lbl24"};
    // G shear key
    Label Label8{*this, "Label8", "Ｇ 固定部"};
    ComboBox Combo7{*this, "Combo7", nullptr, ComboStyle::DropDownList};
    Label lbl_r7{*this, "lbl_r7", "60"};
    Label Label34{*this, "Label34"};
    TextBox Text_t1{*this, "Text_t1"};
    Label lbl_t1{*this, "lbl_t1"};
    Label lbl_t2{*this, "lbl_t2"};
    Label lbl_t3{*this, "lbl_t3"};
    Label lbl_t4{*this, "lbl_t4"};

    // --- bottom area
    CheckBox chk_2{*this, "chk_2",
                   "かかと版(固定部)のモーメントがたて壁(固定部)のモーメントを超えないようにする"};
    Label Label45{*this, "Label45", "(道路土工－擁壁工指針より)"};
    Label Label22{*this, "Label22", "①主働土圧係数を入力又は計算"};
    Label Label26{*this, "Label26", "②鉄筋の種類を選択"};
    Label Label40{*this, "Label40", "（鉄筋の間隔が計算されます）"};
    Label Label41{*this, "Label41", "③設計上の鉄筋の間隔を入力（３０cm以下）"};
    Label Label43{*this, "Label43", "④応力度計算をクリック（結果が判定されます）"};
    Label Label42{*this, "Label42", "⑤略配筋図の表示"};
    CommandButton cmd1{*this, "cmd1", "応力度計算"};
    CommandButton cmd7{*this, "cmd7", "略配筋図"};  // the reinforcement drawing
    CheckBox chk1{*this, "chk1", "シングル配筋"};   // single reinforcement in the drawing
    CommandButton cmd3{*this, "cmd3", "< 寸法の変更"};
    CommandButton cmd2{*this, "cmd2", "<< 設計条件"};

    // --- the sketch's labels (H, H/2, H/3, ΔPA, PA, δ, β and the location letters)
    ControlBlock<Label> sketchLabels_ = makeSketchLabels();

    // While set (the opening of a project file), a bar chosen in a list runs the quiet
    // location calculation: no message box. A location calculation that fails then keeps the
    // row's bar chosen (its spacing and results go as always): it may have run on a design
    // the file has only partly given, and the opening computes every row again at its end.
    bool QuietCalculations = false;

    // --- one row's controls, by location
    struct Row {
        Label* caption;        // Label2 .. Label8
        ComboBox* bar;         // Combo1 .. Combo7
        Label* cover;          // lbl_r1 .. lbl_r7
        Label* computed;       // Label28 .. Label34
        TextBox* design;       // Text1 .. Text6, Text_t1
        Label* sigmaC;         // lbl1 .. lbl6, lbl_t1
        Label* sigmaS;         // lbl7 .. lbl12, lbl_t2
        Label* tauC;           // lbl13 .. lbl18, lbl_t3
        Label* judgement;      // lbl19 .. lbl24, lbl_t4
    };
    Row row(Location loc);

    // Whether the location exists for the wall of the last calculation (B_Kakato, B0, H0 as
    // stored): A and B always, C when the heel is not 0, D when it is at least 1 m, E and F the
    // same with the toe, G when the key height is not 0.
    bool rowExists(Location loc) const { return rowExists(app().vars(), loc); }
    static bool rowExists(const DesignVariables& v, Location loc);
    // Whether the row's controls are on show (its caption is visible).
    bool rowShown(Location loc);

    // The controls as the member calculation reads them (with the options of Form3, Form4
    // and Form25; a window that does not exist is read in its creation state).
    SectionInput sectionInput();

    // --- public procedures (window forms: a fault or refusal shows its message)
    // TEKKIN: the coefficient as shown, the ground reactions and slab loads, the back-face
    // angle. False after a fault (its message shown, nothing written).
    bool TEKKIN();
    // Doatu: computes the members' coefficient into Text7 ("0.000") and removes its border.
    // False after a fault (its message shown, the box keeps its text).
    bool Doatu();
    // The location calculations (a bar picked, the covers confirmed, Open): Tyuui first; then
    // the row's computed spacing into Label28 .. Label34, the row's results emptied, cmd7,
    // chk1 and toolbar buttons 3 and 5 disabled. A refusal or a fault shows its message and
    // empties the row's bar list and computed spacing.
    void cmd_r(Location loc);
    void cmd_r1() { cmd_r(Location::A); }
    void cmd_r2() { cmd_r(Location::B); }
    void cmd_r3() { cmd_r(Location::C); }
    void cmd_r4() { cmd_r(Location::D); }
    void cmd_r5() { cmd_r(Location::E); }
    void cmd_r6() { cmd_r(Location::F); }
    void cmd_r7() { cmd_r(Location::G); }
    // The stress messages (OK only, no title).
    void Er_Syurui();    // "鉄筋の種類を選択してください。"
    void Er_Kankaku1();  // "設計上の鉄筋の間隔を入力してください。"
    void Er_Kankaku2(Location loc);  // "Ａの設計の鉄筋の間隔を計算値よりも小さくしてください。"
    // The first row whose design spacing, a number above 0, is smaller than its bar's nominal
    // diameter (the bars would overlap): "Ａの設計の鉄筋の間隔は鉄筋の径41mm以上の値を入力
    // してください。", the row's spacing box. The window looks at the rows on show, a project
    // file at the rows of its wall.
    std::optional<InputRefusal> spacingRefusal(CheckScope scope);
    // The stress check of one location: σc, σs, τc and the judgement with their colours,
    // one beep for an NG. A fault shows its message and leaves the row's results empty.
    void Ouryoku(Location loc);
    void Ouryoku_1() { Ouryoku(Location::A); }
    void Ouryoku_2() { Ouryoku(Location::B); }
    void Ouryoku_3() { Ouryoku(Location::C); }
    void Ouryoku_4() { Ouryoku(Location::D); }
    void Ouryoku_5() { Ouryoku(Location::E); }
    void Ouryoku_6() { Ouryoku(Location::F); }
    void Ouryoku_7() { Ouryoku(Location::G); }
    // The prompt for a missing coefficient: with Text7 exactly empty "主働土圧係数を入力して
    // ください。" and the focus to Text7 (caret at the start). True when Text7 holds text.
    bool Tyuui();
    // 非表示3: empties the section window (bar choices, spacings, the members' KA and its
    // choice, stresses, judgements), disables cmd7 and chk1 and sets ResultsValid to 0.
    void Hihyouji_3();
    // The coefficient box given another value by the hand-over: rows A to F worked out with the
    // old value are emptied, ResultsValid becomes 0.
    void coefficientReplaced();

    // --- quiet forms, for the opening of a project file: the same steps and the same effects
    // on the controls, no message box; each reports its outcome.
    SectionOutcome TEKKINQuiet();
    SectionOutcome DoatuQuiet();
    SectionOutcome cmd_rQuiet(Location loc);
    SectionOutcome OuryokuQuiet(Location loc);
    // The same, in a pass over the rows with no user action between them: `in` is
    // sectionInput() read once for the pass. A refused location calculation undoes its row's
    // pick, and `in` is read again from the controls.
    SectionOutcome cmd_rQuiet(Location loc, SectionInput& in);
    SectionOutcome OuryokuQuiet(Location loc, const SectionInput& in);

    // --- handlers
    void chk_1_Click();
    void chk_2_Click();
    void opt1_Click();
    void cmd1_Click();  // 応力度計算
    void cmd2_Click();  // << 設計条件
    void cmd3_Click();  // < 寸法の変更
    void cmd4_Click();  // 直接入力
    void cmd5_Click();  // 計算する
    void cmd6_Click();  // 変更: the cover dialog
    void cmd7_Click();  // 略配筋図 (defined with the drawing window)
    void Combo_Click(Location loc);
    // The design-spacing boxes (form7_section_boxes.cpp)
    void Spacing_Click(Location loc);
    void Spacing_KeyPress(Location loc, int& KeyAscii);
    void Text7_Click();
    void Text7_KeyPress(int& KeyAscii);
    void Text7_UserEdited();
    void txt_1_Change();

    // Clearing a row: its bar list, computed spacing, design spacing and four results.
    void clearRow(Location loc);
    // Clearing a row's results: its four result labels.
    void clearResults(Location loc);

    // Where Enter in a design-spacing box leads (the row-existence tests made now).
    Control* enterTarget(Location loc);

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    ControlBlock<LineControl> makeSketch();
    ControlBlock<Label> makeSketchLabels();
    void layout();
    void wireControls();
    void wireBoxes();
    // The message of a member fault, naming the input to change.
    std::string faultMessage(const Fault& f) const;
    // The location calculation; quiet: no message box.
    // `given`: the controls as read for the pass; none: read here.
    SectionOutcome locationCalculation(Location loc, bool quiet, const SectionInput* given);
    SectionOutcome stressCheck(Location loc, bool quiet, const SectionInput& in);
    SectionOutcome tekkin(bool quiet);
    SectionOutcome doatu(bool quiet);
    // The toolbar button of the main window (3, 5, 6), when the main window exists.
    void setToolbarButton(int index, bool enabled);
};

}  // namespace didu
