#pragma once
// Form10: the reference-tables window (参考), a child of the main window opened by the
// reference menu. Only its close button is here so far.
#include "ui/control.h"
#include "ui/form.h"

namespace didu {

class Form10 : public Form {
public:
    explicit Form10(App& app);

    CommandButton cmd1{*this, "cmd1", "閉じる"};  // 閉じる: closes the window

    void cmd1_Click();

protected:
    // However the window goes (its button or its close box), the main window's File and
    // reference menus and its toolbar come back.
    void Form_Unload(int& Cancel) override;
};

}  // namespace didu
