#pragma once
// Form19: the shear-key dialog of the building-standard route (突起の計算), modal, centred on
// the screen. Its boxes are read by the wall calculation also while it is hidden; choosing
// "無し" for the key, New and Close discard it. The static figure (the base with the key, the
// passive wedge and the dimension lines) is made of line controls, so that clearing the
// drawing surface for a new pressure sketch leaves it standing.
#include "ui/control.h"
#include "wall/shear_key_dialog.h"

namespace didu {

class Form19 : public ShearKeyDialog {
public:
    explicit Form19(App& app);

    Label Label1{*this, "Label1", "突起の計算"};  // heading, dark green
    Label Label2{*this, "Label2", "・突起の高さ(Ｈ0)：基礎底版 巾(B) の１０～１５％"};
    Label Label3{*this, "Label3", "Ｈ0="};  // before lbl2 .. lbl3
    Label Label4{*this, "Label4", "～"};
    Label Label5{*this, "Label5", "ｍ"};
    Label Label6{*this, "Label6", "・突起の幅(Ｄ)：高さと同程度"};
    Label Label7{*this, "Label7", "・突起の位置(B1)：基礎底版の中央部１/３の範囲内"};
    Label Label8{*this, "Label8", "B1="};  // before lbl4 .. lbl5
    Label Label9{*this, "Label9", "～"};
    Label Label10{*this, "Label10", "ｍ"};
    Label Label11{*this, "Label11", "L"};  // the zone in front of the key
    Label Label12{*this, "Label12", "45 ゜＋φB/2"};  // angle of the passive wedge
    Label Label13{*this, "Label13", "Ｈ0="};  // before txt1
    Label Label14{*this, "Label14", "ｍ"};
    Label Label15{*this, "Label15", "B1="};  // before txt2
    Label Label16{*this, "Label16", "ｍ"};
    Label Label17{*this, "Label17", "Ｄ="};  // before txt3
    Label Label18{*this, "Label18", "ｍ"};
    Label Label19{*this, "Label19", "L"};  // the zone L under the pressure figure
    Label Label20{*this, "Label20", "B="};  // before lbl1
    Label Label21{*this, "Label21", "ｍ"};
    // 支持地盤の粘着力: never shown; only the project file saves and restores it.
    CheckBox chk1{*this, "chk1", "支持地盤の粘着力 Ｃ を考慮する"};

    // The base underside with the key, width 2.
    LineControl Line1{*this, "Line1", 1560, 2400, 2580, 2400};
    LineControl Line2{*this, "Line2", 2580, 2400, 2580, 2700};
    LineControl Line3{*this, "Line3", 2580, 2700, 2820, 2700};
    LineControl Line4{*this, "Line4", 2820, 2700, 2820, 2400};
    LineControl Line5{*this, "Line5", 2820, 2400, 3600, 2400};
    // The base ends, width 2.
    LineControl Line6{*this, "Line6", 1560, 2160, 1560, 2400};
    LineControl Line7{*this, "Line7", 3600, 2160, 3600, 2400};
    // The passive wedge from the key's lower toe-side corner.
    LineControl Line8{*this, "Line8", 2580, 2700, 2160, 2400};
    // Dimension L above the base.
    LineControl Line9{*this, "Line9", 2160, 2280, 2160, 2040};
    LineControl Line10{*this, "Line10", 2580, 2280, 2580, 2040};
    LineControl Line11{*this, "Line11", 2160, 2040, 2580, 2040};
    // Angle mark and leader to "45 ゜＋φB/2".
    LineControl Line12{*this, "Line12", 2550, 2460, 2400, 2580};
    LineControl Line13{*this, "Line13", 2490, 2520, 2460, 2460};
    LineControl Line14{*this, "Line14", 2460, 2460, 2100, 2580};
    // Dimension H0.
    LineControl Line15{*this, "Line15", 3360, 2400, 3360, 2700};
    LineControl Line16{*this, "Line16", 3360, 2700, 2940, 2700};
    // Dimensions B1 and D.
    LineControl Line17{*this, "Line17", 1560, 2820, 1560, 3180};
    LineControl Line18{*this, "Line18", 2580, 2820, 2580, 3180};
    LineControl Line19{*this, "Line19", 2820, 2820, 2820, 3180};
    LineControl Line20{*this, "Line20", 1560, 3180, 2820, 3180};
    // Zero line of the pressure figure.
    LineControl Line21{*this, "Line21", 1560, 3420, 3600, 3420};
    // Ticks of the zones under the pressure figure.
    LineControl Line22{*this, "Line22", 2160, 4140, 2160, 4500};
    LineControl Line23{*this, "Line23", 2580, 4140, 2580, 4500};
    // Dimension B.
    LineControl Line24{*this, "Line24", 1560, 4860, 1560, 4140};
    LineControl Line25{*this, "Line25", 3600, 4140, 3600, 4860};
    LineControl Line26{*this, "Line26", 1560, 4860, 3600, 4860};
};

}  // namespace didu
