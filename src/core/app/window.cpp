/*
 * Shows input errors and puts the caret into a box.
 */
#include "app/window.h"

#include "ui/desktop.h"

namespace didu {

void Window::errorBox(const std::string& message) {
    desktop().MsgBox(message, MsgButtons::OK, MsgIcon::None, 2, "エラーメッセージ");
}

bool Window::caretAtStart(TextBox& box) {
    // Without the focus, the selection is left alone here.
    if (!box.SetFocus()) return false;
    box.setSelStart(0);  // SelLength becomes 0 with it
    return true;
}

}  // namespace didu
