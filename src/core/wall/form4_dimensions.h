#pragma once
// Form4: the dimensions and stability window (擁壁各部の寸法 及 上載荷重の入力), the second
// input window, a child of the main window. The user types the wall's dimensions, the
// surcharges and the fence on a fixed sketch of the cross-section, chooses three calculation
// options, runs "安定性の検討" and reads the judgements in the panel on the right.
//
// Files: form4_dimensions.cpp (controls, layout, sketch, window events, options, invalidation,
// the reading of the controls for the wall calculation), form4_dimension_boxes.cpp (the
// eighteen input boxes), form4_stability_check.cpp ("安定性の検討" and its checks, "安定性の
// 検討方法"), form4_gamen_hyouji.cpp (the judgements on screen), form4_hand_over.cpp ("断面計算
// >", the hand-over to the section window).
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "calc/wall/danmem1_input.h"
#include "calc/wall/danmem1_wall_calculation.h"
#include "calc/wall/stability_judgements.h"
#include "ui/control.h"
#include "ui/control_block.h"
#include "app/window.h"
#include "ui/form.h"

namespace didu {

// What the judgements on screen came to (the quiet form, used when a project file opens).
enum class GamenOutcome {
    Shown,           // the calculation ran and the panel shows its judgements
    KeyNotComputed,  // a shear key is chosen but its dimensions have not been computed
    Fault,           // the calculation met a fault; the panel stays hidden
};

// The bearing row's first label (Label30, "σmax="), twips; beyond the base it carries the
// reason instead and reaches to the panel's right edge (that of the judgements, 10860).
inline constexpr int kBearingNameLeft = 8040, kBearingNameTop = 2400, kBearingNameWidth = 660,
                     kBearingNameHeight = 240, kBearingReasonWidth = 2820;

class Form4 : public Window {
public:
    explicit Form4(App& app);

    // --- the static sketch (line controls: an erase of the window's drawing leaves them)
    // Declared first so that every other control lies above them.
    ControlBlock<LineControl> sketch_ = makeSketch();
    // The back-fill surface band, set from Beta each time the window is activated: the
    // surface line, the band's upper edge, its left end and thirteen hatch lines.
    ControlBlock<LineControl> band_ = makeBand();

    // --- heading
    Label Label1{*this, "Label1", "§"};  // green
    TextBox Text1{*this, "Text1"};       // 章番号: chapter number of the report
    Label Label2{*this, "Label2", "ＲＣ擁壁の設計"};  // green
    Label Label3{*this, "Label3", "擁壁各部の寸法 及 上載荷重の入力"};
    Label Label4{*this, "Label4", "擁壁の記号： "};
    TextBox Text2{*this, "Text2"};  // 擁壁の記号: wall symbol
    Label Label18{*this, "Label18", "擁壁の形状は、印刷イメージで確認して下さい。"};  // navy

    // --- dimension boxes, each with its unit label (tab order: Text1, Text2, then as listed)
    TextBox Text3{*this, "Text3"};    // H_Mie: back fill above the front ground, m
    Label Label5{*this, "Label5", " m"};
    TextBox Text4{*this, "Text4"};    // H_Neire: embedment, m
    Label Label6{*this, "Label6", " m"};
    TextBox Text5{*this, "Text5"};    // Tachiagari_H: stem above the back fill, m
    Label Label7{*this, "Label7", " m"};
    TextBox Text10{*this, "Text10"};  // Tatekabe_TopT: stem thickness at the top, m
    Label Label12{*this, "Label12", " m"};
    TextBox Text14{*this, "Text14"};  // Tatekabe_FrontBatter: front batter offset, m
    Label Label9{*this, "Label9", " m"};
    TextBox Text11{*this, "Text11"};  // Tatekabe_BottomT: stem thickness at the base, m
    Label Label13{*this, "Label13", " m"};
    TextBox Text12{*this, "Text12"};  // B_Kakato: heel length, m (light yellow)
    Label Label14{*this, "Label14", " m"};
    TextBox Text6{*this, "Text6"};    // Teiban_T: base slab thickness at the stem, m
    Label Label16{*this, "Label16", " m"};
    TextBox Text7{*this, "Text7"};    // Kakato_EndT: slab thickness at the heel end, m (light yellow)
    Label Label8{*this, "Label8", " m"};
    TextBox Text13{*this, "Text13"};  // B0: toe length, m (cyan)
    Label Label15{*this, "Label15", " m"};
    TextBox Text9{*this, "Text9"};    // Tsumasaki_EndT: slab thickness at the toe end, m (cyan)
    Label Label11{*this, "Label11", " m"};
    TextBox Text16{*this, "Text16"};  // Hanchi_W: haunch width, m
    Label Label55{*this, "Label55", " m"};
    TextBox Text17{*this, "Text17"};  // Hanchi_H: haunch height, m (white)
    Label Label56{*this, "Label56", " m"};
    Label Label20{*this, "Label20", "上載荷重"};
    TextBox Text18{*this, "Text18"};  // q_Haimen: surcharge on the back fill, kN/m2
    Label Label21{*this, "Label21", "kN/m2"};
    Label Label22{*this, "Label22", "上載荷重"};  // cyan
    TextBox Text19{*this, "Text19"};  // q_Zenmen: surcharge over the toe, kN/m2 (cyan)
    Label Label23{*this, "Label23", "kN/m2"};

    // --- fixed texts of the sketch
    Label Label45{*this, "Label45", "背面土"};
    Label Label10{*this, "Label10", "前面土"};  // cyan background
    Label Label41{*this, "Label41", "合力の作用線"};
    Label Label44{*this, "Label44", "B/2"};
    Label Label43{*this, "Label43", "ｅ"};
    Label Label42{*this, "Label42", "d"};
    Label Label17{*this, "Label17", "B"};

    // --- the fence group: shown only while chk_F is ticked
    CheckBox chk_F{*this, "chk_F", "フェンス有り"};
    TextBox Text15{*this, "Text15"};  // Fence_H: fence height above the stem top, m
    Label Label53{*this, "Label53", " m"};
    LineControl Line46{*this, "Line46", 4020, 2400, 4020, 1980};  // the fence post (thick)
    LineControl Line51{*this, "Line51", 4020, 1980, 4560, 1980};  // the load arrow
    LineControl Line52{*this, "Line52", 4020, 1980, 4200, 1920};  // its barb
    Label Label54{*this, "Label54", "1kN/m"};
    LineControl Line36{*this, "Line36", 1080, 2400, 1080, 1980};  // dimension line of the fence
    LineControl Line42{*this, "Line42", 2580, 1980, 1080, 1980};  // extension line at the fence top

    // --- options
    CheckBox chk1{*this, "chk1", "上載荷重から５kN/m2を差し引いて算定する。"};  // dark green
    Frame Frame1{*this, "Frame1", "土圧の鉛直成分"};
    Label Label19{*this, "Label19", "安定モーメントに", &Frame1};
    OptionButton opt1{*this, "opt1", "算入する", &Frame1};    // vertical components counted
    OptionButton opt2{*this, "opt2", "算入しない", &Frame1};  // not counted
    Frame Frame2{*this, "Frame2", "前面土の荷重"};  // cyan; shown only while a toe exists
    OptionButton opt3{*this, "opt3", "計算に含む", &Frame2};      // soil over the toe counted
    OptionButton opt4{*this, "opt4", "計算に含まない", &Frame2};  // left out
    Frame Frame3{*this, "Frame3", "突起"};
    OptionButton opt5{*this, "opt5", "無し", &Frame3};  // no shear key (chosen initially)
    OptionButton opt6{*this, "opt6", "有り", &Frame3};  // a shear key

    // --- command buttons
    CommandButton cmd1{*this, "cmd1", "断面計算 >"};        // hand-over to the section window
    CommandButton cmd2{*this, "cmd2", "< 設計条件"};        // back to the design conditions
    CommandButton cmd3{*this, "cmd3", "安定性の検討"};      // the stability check
    CommandButton cmd4{*this, "cmd4", "安定性の検討方法"};  // the check-method dialog of the case
    CommandButton cmd5{*this, "cmd5", "突起の計算"};        // the shear-key dialog
    CommandButton cmd6{*this, "cmd6", "背面上載荷重の土圧について"};  // note window Form23

    // --- result panel 安定性の検討 (filled by GamenHyouji, hidden by Hihyouji_1/3)
    Label Label24{*this, "Label24", "安 定 性 の 検 討"};  // green
    Label Label25{*this, "Label25", "転倒に対して"};
    Label Label26{*this, "Label26"};  // overturning: name
    Label Label27{*this, "Label27"};  // value
    Label Label28{*this, "Label28"};  // judgement
    Label Label50{*this, "Label50"};  // second overturning row: name
    Label Label51{*this, "Label51"};  // value
    Label Label52{*this, "Label52"};  // judgement
    Label Label29{*this, "Label29", "支持力に対して"};
    Label Label30{*this, "Label30"};  // "σmax="
    Label Label31{*this, "Label31"};  // σmax
    Label Label32{*this, "Label32"};  // "kN/m2"
    Label Label33{*this, "Label33"};  // comparison sign
    Label Label34{*this, "Label34"};  // allowable
    Label Label35{*this, "Label35"};  // "kN/m2"
    Label Label36{*this, "Label36"};  // judgement
    Label Label37{*this, "Label37", "滑動に対して"};
    Label Label38{*this, "Label38"};  // sliding: name
    Label Label39{*this, "Label39"};  // value
    Label Label40{*this, "Label40"};  // judgement
    Label Label49{*this, "Label49", "突起の無い状態で"};
    Label Label46{*this, "Label46"};  // sliding without the key: name
    Label Label47{*this, "Label47"};  // value
    Label Label48{*this, "Label48"};  // judgement

    // The eighteen input boxes in the Enter chain's order (Text1 .. Text19 without Text8).
    std::vector<TextBox*> dimensionBoxes();

    // --- public procedures
    // 非表示1: hides the panel's result labels (50 to 52 also emptied); F_Katsudou becomes 0.
    void Hihyouji_1();
    // 非表示2: disables toolbar buttons 3, 5 and 6 of the main window, nothing else.
    void Hihyouji_2();
    // 非表示3: the label steps of Hihyouji_1; F_Katsudou stays.
    void Hihyouji_3();

    // The wall calculation over the controls of this window and of the windows and dialogs it
    // reads (Form3, Form14, Form21, Form19, Form26, Form25). A window that does not exist is
    // read in its creation state and is not created for this.
    // A chapter number or wall symbol too long for the report's headings is refused first, by
    // its box (headingRefusal).
    std::optional<Fault> DANMEM_1();
    // The controls as the wall calculation reads them (without running it).
    DanmemInput danmemInput();

    // The chapter number and the wall symbol as long as every heading that prints them stays
    // within the report's right edge at its 11 points, each character counted as full-width:
    // "          § 1．ＲＣ擁壁（W1）の設計" takes both, "            1－２ 安定性の検討（地震時）"
    // the longest line with the number alone.
    static constexpr int kSectionNoChars = 10;
    static constexpr int kSymbolChars = 24;
    // A chapter number or wall symbol longer than that: its box and message.
    std::optional<InputRefusal> headingRefusal();
    // The checks of "安定性の検討" in their order, before the calculation: the first refusal.
    // The scope File leaves out the choices (options and check methods), the empty chapter
    // number and wall symbol, and the heel and toe couplings the boxes make as the focus leaves.
    std::optional<InputRefusal> inputRefusal(CheckScope scope);
    // Whether the toe box holds a toe (not empty, not "0").
    bool toePresent() const;
    // The six values "安定性の検討" stores from its boxes before its checks (the height, the
    // heel's and the toe's length and end thickness, the back surcharge); the toe length is
    // what "寸法の入力 >" reads to show the front-soil choice. A number beyond single precision
    // is kept as the largest single of its sign.
    void storeCheckedBoxes();

    // 画面表示: runs the calculation and shows the judgements on the panel, with colours,
    // beeps and the toolbar; on a fault an error message naming the input.
    void GamenHyouji();
    // The same without any message box or dialog, for the opening of a project file.
    GamenOutcome GamenHyoujiQuiet();

    // --- handlers
    void Text_Click(TextBox& box);
    void Text_KeyPress(TextBox& box, int& KeyAscii);
    void Text7_LostFocus();
    void Text9_LostFocus();
    void Text12_LostFocus();
    void Text13_LostFocus();
    void Text16_LostFocus();
    void Text17_LostFocus();
    void chk_F_Click();
    void chk1_Click();
    void opt1_Click();
    void opt2_Click();
    void opt3_Click();
    void opt4_Click();
    void opt5_Click();
    void opt6_Click();
    void cmd1_Click();  // 断面計算 >: the hand-over to the section window
    void cmd2_Click();
    void cmd3_Click();  // 安定性の検討
    void cmd4_Click();  // 安定性の検討方法: Form14 (normal case) or Form21 (seismic case)
    void cmd5_Click();  // 突起の計算
    void cmd6_Click();

    // The back-fill band for the current Beta (also after an erase of the window's drawing).
    void drawBand();

    // --- the shear key (form4_shear_key.cpp)
    // The base-pressure sketch from e and B onto Form19 (building-standard route) or Form26
    // (road-earthwork route); the caller clears the dialog first.
    void Ouryoku_T();
    void Ouryoku_D();
    // The key dialog of the route with its guide values from B, its surface cleared and the
    // sketch drawn, shown modally; after "計算" the focus goes to "< 設計条件". False (nothing
    // shown) with no route chosen.
    // focusBox: the dialog's box ("txt2") that takes the focus, caret at its start.
    bool showShearKeyDialog(const std::string& focusBox = {});
    // A wall calculation refused: its message, then the focus on the box it names (the key
    // dialog opened for a key box); the box named by no control leaves the focus as it was.
    void refuseCalculation(const Fault& fault);
    // A key box clicked or edited: Label49 hidden, the sliding rows emptied, the key row G of
    // the section window emptied and its drawing button and single-bar box disabled.
    void shearKeyBoxEdited();
    // Label49 hidden and the six sliding labels (38 to 40, 46 to 48) emptied.
    void hideSlidingRows();

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    ControlBlock<LineControl> makeSketch();
    ControlBlock<LineControl> makeBand();
    void layout();
    void wireBoxes();
    // The calls Hihyouji_1, Hihyouji_2, Form7.Hihyouji_3 in this order.
    void invalidationTrio();
    // The box Enter leads to from box.
    Control* enterTarget(TextBox& box);
    // The eight controls of the fence group.
    void showFence(bool shown);
    // The judgement steps of GamenHyouji; quiet: no message, no dialog.
    GamenOutcome gamenHyouji(bool quiet);
    // The check-method dialogs' choices as the wall calculation reads them, and the height of
    // the surcharge inertia (Form21.txt1) into y_JyousaiHaimen.
    void readCheckMethods(DanmemInput& in);
    // The shear-key dialogs' boxes as the wall calculation reads them.
    void readShearKeyDialogs(DanmemInput& in);
};

// The overturning and sliding options of the check-method dialogs Form14 and Form21 as the
// stability panel judges by them; a dialog that does not exist is read in its creation state
// (nothing chosen) and is not created for this.
CheckMethodOptions checkMethodOptions(App& app);

}  // namespace didu
