#pragma once
// Form25: the seismic load method and coefficients dialog (地震時の荷重), modal. Only the
// controls that the main window uses are here so far.
#include "ui/control.h"
#include "ui/form.h"

namespace didu {

class Form25 : public Form {
public:
    explicit Form25(App& app);

    // One option group: the seismic load method; none chosen means not chosen yet.
    OptionButton opt_K1{*this, "opt_K1", "地震時土圧による荷重"};  // ① seismic earth pressure
    OptionButton opt_K2{*this, "opt_K2", "擁壁の自重に起因する地震時慣性力＋常時の土圧の荷重"};  // ② inertia + normal earth pressure
    Label Label3{*this, "Label3", "Ｂ 道路土工　擁壁工指針"};  // heading of the road-earthwork method
    OptionButton opt_D1{*this, "opt_D1", "擁壁の自重に起因する地震時慣性力＋地震時の土圧の荷重"};  // road-earthwork method, hidden

protected:
    void Form_Load() override;
};

}  // namespace didu
