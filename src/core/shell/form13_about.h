#pragma once
// Form13: the About box (バージョン情報), a modal dialog with the program name, its version
// and a close button.
#include "app/window.h"
#include "ui/control.h"
#include "ui/form.h"

namespace didu {

// The program's version as the About box shows it: the project version of CMakeLists.txt.
#ifndef DIDU_VERSION
#error "DIDU_VERSION comes from the project version in CMakeLists.txt"
#endif
inline constexpr const char* kDiduVersion = DIDU_VERSION;

class Form13 : public Window {
public:
    explicit Form13(App& app);

    Label Label1{*this, "Label1", "didu"};    // the program name
    Label Label2{*this, "Label2"};            // バージョン: the version
    CommandButton cmd1{*this, "cmd1", "閉じる"};  // 閉じる: closes the box

    void cmd1_Click();
};

}  // namespace didu
