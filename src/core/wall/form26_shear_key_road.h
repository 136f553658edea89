#pragma once
// Form26: the shear-key dialog of the road-earthwork route (突起の計算), modal, at the
// system's default position. Its boxes are read by the wall calculation also while it is
// hidden; nothing discards it but the end of the program, and the project file does not
// hold it. The static figure is made of line controls, as on Form19, without the passive
// wedge and the zone L.
#include "ui/control.h"
#include "wall/shear_key_dialog.h"

namespace didu {

class Form26 : public ShearKeyDialog {
public:
    explicit Form26(App& app);

    Label Label1{*this, "Label1", "突起の計算"};  // heading, dark green
    Label Label2{*this, "Label2", "・突起の高さ(H0)：基礎底版巾(B)の１０～１５％"};
    Label Label3{*this, "Label3", "H0="};  // before lbl2 .. lbl3
    Label Label4{*this, "Label4", "～"};
    Label Label5{*this, "Label5", "m"};
    Label Label6{*this, "Label6", "・突起の幅(Ｄ)：高さと同程度"};
    Label Label7{*this, "Label7", "・突起の位置(B1)：基礎底版の中央部１/３の範囲内"};
    Label Label8{*this, "Label8", "L1="};  // before lbl4 .. lbl5
    Label Label9{*this, "Label9", "～"};
    Label Label10{*this, "Label10", "m"};
    Label Label13{*this, "Label13", "H0="};  // before txt1
    Label Label14{*this, "Label14", "m"};
    Label Label15{*this, "Label15", "L1="};  // before txt2
    Label Label16{*this, "Label16", "m"};
    Label Label17{*this, "Label17", "D="};  // before txt3
    Label Label18{*this, "Label18", "m"};
    Label Label20{*this, "Label20", "B="};  // before lbl1
    Label Label21{*this, "Label21", "m"};

    // The base underside with the key, width 2.
    LineControl Line1{*this, "Line1", 1560, 2400, 2580, 2400};
    LineControl Line2{*this, "Line2", 2580, 2400, 2580, 2700};
    LineControl Line3{*this, "Line3", 2580, 2700, 2820, 2700};
    LineControl Line4{*this, "Line4", 2820, 2700, 2820, 2400};
    LineControl Line5{*this, "Line5", 2820, 2400, 3600, 2400};
    // The base ends, width 2, sloping inward upward.
    LineControl Line6{*this, "Line6", 1740, 1740, 1560, 2400};
    LineControl Line7{*this, "Line7", 3420, 1740, 3600, 2400};
    // Dimension H0.
    LineControl Line15{*this, "Line15", 3360, 2400, 3360, 2700};
    LineControl Line16{*this, "Line16", 3360, 2700, 2940, 2700};
    // Dimensions L1 and D.
    LineControl Line17{*this, "Line17", 1560, 2820, 1560, 3180};
    LineControl Line18{*this, "Line18", 2580, 2820, 2580, 3180};
    LineControl Line19{*this, "Line19", 2820, 2820, 2820, 3180};
    LineControl Line20{*this, "Line20", 1560, 3180, 2820, 3180};
    // Zero line of the pressure figure.
    LineControl Line21{*this, "Line21", 1560, 3420, 3600, 3420};
    // Tick at the key under the pressure figure.
    LineControl Line23{*this, "Line23", 2580, 4140, 2580, 4500};
    // Dimension B.
    LineControl Line24{*this, "Line24", 1560, 4860, 1560, 4140};
    LineControl Line25{*this, "Line25", 3600, 4140, 3600, 4860};
    LineControl Line26{*this, "Line26", 1560, 4860, 3600, 4860};
};

}  // namespace didu
