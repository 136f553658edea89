#pragma once
// A window of this program: a Form of the control layer that also knows the program
// object, through which it reaches the other windows and the design variables.
//
//   class Form13 : public Window {
//   public:
//       explicit Form13(App& app) : Window(app, FormKind::Dialog, "Form13") {}
//   };
//   ... app().Form4().Hihyouji_1();  app().vars().ActiveInputWindow = 1;
//   ... desktop().MsgBox("...");     // the control layer: message boxes, End, unload
#include <string>

#include "app/app.h"
#include "ui/form.h"

namespace didu {

class Window : public Form {
public:
    Window(App& app, FormKind kind, std::string name) : Form(app.desktop(), kind, std::move(name)), app_(app) {}

    App& app() const { return app_; }

protected:
    // An input-error message: OK only with the second button named the default (style 256),
    // title "エラーメッセージ". A window whose boxes name the first button keeps its own.
    void errorBox(const std::string& message);
    // Focus into the box with the caret at the start of its text, nothing selected; false
    // when the box cannot take the focus.
    bool caretAtStart(TextBox& box);

private:
    App& app_;
};

}  // namespace didu
