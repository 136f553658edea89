#pragma once
// Form3: the design-conditions window (設計条件), the first input window, a child of the main
// window. Two columns: on the left the site, the calculation route, the load case, the
// materials and a static explanatory figure; on the right the backfill, the wall friction
// angles, the foundation ground, the cohesion, the base friction, KA and "寸法の入力 >".
#include <optional>
#include <string>
#include <utility>

#include "app/window.h"
#include "calc/conditions/form3_hensuu_design_variables.h"
#include "calc/conditions/form3_keisan_earth_pressure.h"
#include "model/options.h"
#include "ui/control.h"
#include "ui/form.h"

namespace didu {

// An option that only shows a state set by the buttons beside it: it takes no mouse or
// keyboard input (a click would change the load case or the KA mode without the buttons'
// steps) and is not greyed.
class IndicatorOption : public OptionButton {
public:
    using OptionButton::OptionButton;
    bool canFocus() const override { return false; }
    void userClick() override {}
    void userDblClick() override {}
};

class Form3 : public Window {
public:
    explicit Form3(App& app);

    // --- left column
    Label Label28{*this, "Label28", "§１. 設 計 条 件"};  // window heading, green
    Label lblSite{*this, "Label1", "・築 造 地"};
    TextBox Text1{*this, "Text1"};  // 築造地: the site, free text
    Label lblRoute{*this, "Label2", "・計算方法"};
    Label Label42{*this, "Label42", "建築基準法、建築基礎構造設計指針"};  // names the calculation route
    OptionButton opt_T{*this, "opt_T", "建築基準法、建築基礎構造設計指針"};  // building-standard route
    OptionButton opt_D{*this, "opt_D", "道路土工(擁壁工指針)"};             // road-earthwork route
    Frame Frame2{*this, "Frame2"};  // load-case row
    Label lblCase{*this, "Label3", "・計 算 時", &Frame2};
    IndicatorOption opt3{*this, "opt3", "", &Frame2};  // indicator: normal case 常時
    CommandButton cmd1{*this, "cmd1", "常時", &Frame2};  // chooses the normal case
    IndicatorOption opt4{*this, "opt4", "", &Frame2};  // indicator: seismic case 地震時
    CommandButton cmd2{*this, "cmd2", "地震時", &Frame2};  // chooses the seismic case
    CommandButton cmd4{*this, "cmd4", "水平荷重の計算方法震度の入力"};  // opens the seismic dialog Form25
    Label lblMaterials{*this, "Label4", "・材料の許容応力度"};
    Label Label56{*this, "Label56", "コンクリートの設計基準強度：Fc="};
    TextBox Text2{*this, "Text2"};  // Fc (σck): concrete design strength, N/mm2
    Label lblFcUnit{*this, "Label5", "N/mm2"};
    Label lblFt{*this, "Label6", "鉄筋の許容引張応力度（長期）：ft="};
    TextBox Text3{*this, "Text3"};  // ft 長期: allowable steel tension, long-term, N/mm2
    Label lblFtUnit{*this, "Label7", "N/mm2"};
    Label Label12{*this, "Label12", "（短期）：ft="};  // label of Text13
    TextBox Text13{*this, "Text13"};  // ft 短期: allowable steel tension, short-term, N/mm2
    Label Label11{*this, "Label11", "N/mm2"};  // unit of Text13
    Label Label54{*this, "Label54", "許容地耐力度（長期）：fe="};
    TextBox Text4{*this, "Text4"};  // fe 長期 (qa): allowable bearing capacity, long-term, kN/m2
    Label lblFeUnit{*this, "Label8", "kN/m2"};
    Label lblWeights{*this, "Label9", "・材料の単位重量"};
    Label lblGs{*this, "Label10", "土の単位体積重量：γ="};
    TextBox Text5{*this, "Text5"};  // γ: unit weight of the soil, kN/m3
    Label lblGsUnit{*this, "Label13", "kN/m3"};
    Label lblGc{*this, "Label14", "鉄筋コンクリートの単位体積重量：ｒ="};
    TextBox Text6{*this, "Text6"};  // γc: unit weight of reinforced concrete, kN/m3
    Label lblGcUnit{*this, "Label15", "kN/m3"};

    // --- right column
    Label lblBackfill{*this, "Label17", "・背 面 土"};
    Label lblSoil1{*this, "Label18", "土質： "};
    ComboBox cbo1{*this, "cbo1"};  // 背面土 土質: soil kind of the backfill (printed only)
    Label lblBeta{*this, "Label19", "地平面と水平面とのなす角度：β="};
    TextBox Text7{*this, "Text7"};  // β: backfill surface to the horizontal, deg
    Label lblBetaUnit{*this, "Label20", "゜"};
    Label lblCh{*this, "Label21", "土の粘着力：Ｃ="};
    Label Label16{*this, "Label16", "0"};  // cohesion of the backfill, always 0
    Label lblChUnit{*this, "Label22", "kN/m2"};
    Label Label50{*this, "Label50", "内部摩擦角：φ="};
    TextBox Text8{*this, "Text8"};  // φ: internal friction angle of the backfill, deg
    Label lblPhiUnit{*this, "Label23", "゜"};
    Label lblDelta{*this, "Label24", "壁背面と土との間の壁面摩擦角(δ)："};
    Label lblDeltaA{*this, "Label25", "安定計算時：δ="};
    TextBox Text10{*this, "Text10"};  // δ 安定計算時: wall friction on the virtual back face, deg
    Label lblDeltaAUnit{*this, "Label26", "゜"};
    Label lblSeismic{*this, "Label27", "地震時："};
    CommandButton cmd7{*this, "cmd7", "計算する"};  // computes the seismic δ
    Label lblDeltaNote1{*this, "Label29", "常時：δ≦β(β>φの場合δ=φ)"};
    Label lblDeltaD{*this, "Label30", "断面計算時：δ="};
    TextBox Text12{*this, "Text12"};  // δ 断面計算時: wall friction on the stem back face, deg
    Label lblDeltaDUnit{*this, "Label31", "゜"};
    Label lblDeltaNote2{*this, "Label32", "常時：δ≦2φ/3"};
    Label lblDeltaNote3{*this, "Label33", "地震時又は透水マット使用時：δ≦φ/2"};
    Label lblGround{*this, "Label34", "・基礎地盤"};
    Label lblSoil2{*this, "Label35", "土質： "};
    ComboBox cbo2{*this, "cbo2"};  // 基礎地盤 土質: soil kind of the foundation (printed only)
    Label Label46{*this, "Label46", "内部摩擦角：φ="};
    TextBox Text11{*this, "Text11"};  // φB: internal friction angle of the foundation, deg
    Label lblPhiBUnit{*this, "Label36", "゜"};
    Frame Frame3{*this, "Frame3"};  // cohesion row
    Label lblC{*this, "Label37", "土の粘着力：", &Frame3};
    Label lblCEq{*this, "Label38", "Ｃ=", &Frame3};
    TextBox Text14{*this, "Text14", &Frame3};  // C: cohesion of the foundation, kN/m2
    Label lblCUnit{*this, "Label39", "kN/m2", &Frame3};
    OptionButton opt7{*this, "opt7", "考慮する", &Frame3};  // cohesion considered
    OptionButton opt8{*this, "opt8", "しない", &Frame3};    // cohesion not considered
    Frame Frame4{*this, "Frame4"};  // base friction row
    Label lblMu{*this, "Label40", "底面の摩擦係数：μ=", &Frame4};
    TextBox Text9{*this, "Text9", &Frame4};  // μ: friction coefficient base / ground
    OptionButton opt5{*this, "opt5", "直接入力", &Frame4};  // μ typed
    OptionButton opt6{*this, "opt6", "tanφ", &Frame4};     // μ = tan φB
    Frame Frame1{*this, "Frame1"};  // KA row
    Label lblKa{*this, "Label41", "主働土圧係数：", &Frame1};
    Label lblKaEq{*this, "Label43", "KA=", &Frame1};
    TextBox Text15{*this, "Text15", &Frame1};  // KA: active earth-pressure coefficient
    IndicatorOption opt1{*this, "opt1", "", &Frame1};  // indicator: KA typed
    CommandButton cmd5{*this, "cmd5", "直接入力", &Frame1};  // KA typed
    IndicatorOption opt2{*this, "opt2", "", &Frame1};  // indicator: KA computed
    CommandButton cmd6{*this, "cmd6", "計算する", &Frame1};  // computes KA
    CommandButton cmd3{*this, "cmd3", "寸法の入力 >"};  // validation and hand-over to Form4

    // --- public procedures
    // 変数: the window's inputs into the design variables (see HENSUU); reports a number
    // beyond single precision.
    std::optional<Fault> HENSUU();
    // 計算: KA into the design variables (see KEISAN); nothing changes on a fault.
    std::optional<Fault> KEISAN();
    // δ of the seismic case (see jDERUTA).
    void jDERUTA();
    // The δ that "計算する" (cmd7) would show for the inputs as they stand, with the format of
    // the box; none outside the seismic case, without a seismic method, or when the inputs do
    // not give one. Changes nothing.
    std::optional<std::string> computedDeltaText();
    // 摩擦: μ = tan φB (see Masatu).
    std::optional<Fault> Masatu();

    // The checks of "寸法の入力 >" in their order (after HENSUU, which they run): the first
    // refusal. The scope File checks the values only, for Open.
    std::optional<InputRefusal> inputRefusal(CheckScope scope);

    // The window's inputs as the calculations read them.
    ConditionsInput inputs() const;
    Route route() const;
    LoadCase loadCase() const;

    // --- handlers
    void opt_T_Click();
    void opt_D_Click();
    void cmd1_Click();
    void cmd2_Click();
    void cmd3_Click();
    void cmd4_Click();
    void cmd5_Click();
    void cmd6_Click();
    void cmd7_Click();
    void opt5_Click();
    void opt6_Click();
    void opt7_Click();
    void opt8_Click();
    void cbo1_Click();
    void cbo2_Click();
    void cbo1_KeyPress(int& KeyAscii);
    void cbo2_KeyPress(int& KeyAscii);
    void Text7_LostFocus();

    // A seismic δ computed by "計算する" is emptied when an input it came from changes.
    void deltaReset();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    // The close box is the main window's Close: the same question, then no design is left
    // (windows, menus and toolbar as after Close); Cancel changes nothing.
    void Form_QueryUnload(int& Cancel, UnloadMode mode) override;

private:
    void routeChange(bool building);
    void fullInvalidation();
    void sectionInvalidation();
    void kaReset();
    void muReset();
    void withdrawTanPhi();
    // An input-error message with the first button named the default (the base names the second).
    void errorBox(const std::string& message);
    // The first design condition without a physical meaning: its box and message.
    std::optional<std::pair<TextBox*, std::string>> limitRefusal();
    // Focus into the box with its whole text selected.
    void selectAllIn(TextBox& box);
    void boxClick(TextBox& box);
    // Key handling of a box; enter: the key was Enter (swallowed here).
    void boxKey(TextBox& box, int& KeyAscii);
    void drawFigure();
};

}  // namespace didu
