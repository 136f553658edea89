/*
 * Builds the road-route counterpart of Form19 on the same base class, with its own label
 * positions, shared-control offsets and tab order. Label and line numbers match Form19 and leave
 * gaps where that dialog shows the wedge and zone L. A layout change made in one constructor does
 * not reach the other.
 */
#include "wall/form26_shear_key_road.h"

#include <initializer_list>

namespace didu {

namespace {
constexpr Color kDarkGreen = rgb(0, 128, 0);
}  // namespace

// The typed accessor of the program object (declared in app/app.h).
didu::Form26& App::Form26() { return form<didu::Form26>(); }

Form26::Form26(App& app) : ShearKeyDialog(app, "Form26") {
    setBounds(0, 0, 4890, 6030);  // client area 4800 × 5640
    placeShared(2430, 3120);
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
    // This label and Label14 lie 45 below the first placeShared argument, 2475 - 2430, as on
    // Form19, so they must move with it.
    Label13.setBounds(3420, 2475, 360, 180);
    Label14.setBounds(4380, 2475, 180, 180);
    Label15.setBounds(1260, 2925, 270, 180);
    Label16.setBounds(2220, 2925, 180, 180);
    Label17.setBounds(2880, 2925, 180, 180);
    Label18.setBounds(3720, 2925, 180, 180);
    Label20.setBounds(1980, 4620, 270, 180);
    Label21.setBounds(2880, 4620, 180, 180);
    for (LineControl* l : {&Line1, &Line2, &Line3, &Line4, &Line5, &Line6, &Line7}) l->setBorderWidth(2);

    // Tab order: the boxes in the order of their Enter chain, 計算, キャンセル.
    int tab = 0;
    // Gives txt1 index 0 and cmd2 index 4, so the height comes first.
    for (Control* c : std::initializer_list<Control*>{&txt1, &txt3, &txt2, &cmd1, &cmd2}) c->setTabIndex(tab++);
}

}  // namespace didu
