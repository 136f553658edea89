#pragma once
// Form7: the section-calculation window (断面計算), the third input window, a child of the
// main window. Only what the main window uses is here so far.
#include "ui/control.h"
#include "ui/form.h"

namespace didu {

class Form7 : public Form {
public:
    explicit Form7(App& app);

protected:
    void Form_Load() override;
    void Form_Activate() override;
};

}  // namespace didu
