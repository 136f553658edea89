#pragma once
// Form3: the design-conditions window (設計条件), the first input window, a child of the main
// window. Only the controls and steps that the main window uses are here so far.
#include "ui/control.h"
#include "ui/form.h"

namespace didu {

class Form3 : public Form {
public:
    explicit Form3(App& app);

    TextBox Text1{*this, "Text1"};  // 築造地: the site, free text
    CommandButton cmd4{*this, "cmd4", "水平荷重の計算方法震度の入力"};  // opens the seismic dialog Form25
    TextBox Text13{*this, "Text13"};  // 鉄筋の許容引張応力度（短期）: short-term ft, N/mm2
    Label Label12{*this, "Label12", "（短期）：ft="};  // label of Text13
    Label Label11{*this, "Label11", "N/mm2"};         // unit of Text13

protected:
    void Form_Load() override;
    void Form_Activate() override;
};

}  // namespace didu
