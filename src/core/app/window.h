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
#include <functional>
#include <string>
#include <utility>

#include "app/app.h"
#include "ui/form.h"

namespace didu {

// Where a window's input checks run: on what was typed (every check, the window's steps after
// its message), or on what a project file holds (the checks of values only: a choice left
// open or a text without a value of the wall is the file's to keep).
enum class CheckScope { Window, File };

// An input a window's checks refuse: its message and what follows it in the window.
struct InputRefusal {
    explicit InputRefusal(std::string message_, TextBox* box_ = nullptr, std::string caption_ = {},
                          std::function<void()> then_ = {})
        : message(std::move(message_)), box(box_), caption(std::move(caption_)), then(std::move(then_)) {}

    std::string message;
    TextBox* box = nullptr;      // takes the focus, caret at the start of its text; none: the focus stays
    std::string caption;         // the box's name when the message does not say it, else ""
    std::function<void()> then;  // the window's step after the message (a dialog shown, a choice made)

    // The message as a list of notes gives it: naming the box.
    std::string note() const { return caption.empty() ? message : "「" + caption + "」：" + message; }
};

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
