/*
 * Builds the shear-key dialog once, in the constructor: the base class holds the boxes and
 * buttons, and the labels are set around the figure here. The lines already have their end points
 * from the class declaration, so only the pen width is left to set. Moving a part of the figure
 * therefore means changing the header and the label bounds together.
 */
#include "wall/form19_shear_key.h"

#include <initializer_list>

namespace didu {

namespace {
constexpr Color kDarkGreen = rgb(0, 128, 0);
}  // namespace

// The typed accessor of the program object (declared in app/app.h).
didu::Form19& App::Form19() { return form<didu::Form19>(); }

Form19::Form19(App& app) : ShearKeyDialog(app, "Form19") {
    setBounds(0, 0, 4890, 6030);  // client area 4800 × 5640
    CenterScreen = true;
    placeShared(2400, 3180);
    Label1.setBounds(180, 60, 1200, 180);
    Label1.setForeColor(kDarkGreen);
    Label2.setBounds(360, 360, 4380, 180);
    Label3.setBounds(600, 600, 360, 180);
    Label4.setBounds(1680, 600, 180, 180);
    Label5.setBounds(2580, 600, 180, 180);
    Label6.setBounds(360, 900, 2700, 180);
    Label7.setBounds(360, 1200, 4320, 180);
    Label8.setBounds(600, 1440, 360, 180);
    Label9.setBounds(1680, 1440, 180, 180);
    Label10.setBounds(2580, 1440, 180, 180);
    // Centred over dimension L: 2280 + 180 / 2 = 2370, midway between the ends of Line11 at 2160
    // and 2580.
    Label11.setBounds(2280, 1830, 180, 180);
    Label12.setBounds(1020, 2520, 1080, 180);
    Label13.setBounds(3420, 2445, 360, 180);
    Label14.setBounds(4380, 2445, 180, 180);
    Label15.setBounds(1260, 2925, 270, 180);
    Label16.setBounds(2220, 2925, 180, 180);
    Label17.setBounds(2880, 2925, 270, 180);
    Label18.setBounds(3780, 2925, 180, 180);
    Label19.setBounds(2280, 4290, 180, 180);
    Label20.setBounds(1980, 4620, 270, 180);
    Label21.setBounds(2880, 4620, 180, 180);
    chk1.setBounds(360, 5100, 3000, 255);
    chk1.setVisible(false);
    for (LineControl* l : {&Line1, &Line2, &Line3, &Line4, &Line5, &Line6, &Line7}) l->setBorderWidth(2);

    // Tab order: キャンセル, 計算, then the boxes from the width back to the height.
    int tab = 0;
    // The element type is spelled out because the pointers differ in type; cmd2 gets index 0, chk1
    // gets 5.
    for (Control* c : std::initializer_list<Control*>{&cmd2, &cmd1, &txt3, &txt2, &txt1, &chk1}) c->setTabIndex(tab++);
}

}  // namespace didu
