/*
 * Turns control kinds and message-box choices into fixed English words. Each overload is a switch
 * without a default branch, so a compiler that warns about unhandled enumerators can point here
 * when one is added. The results are string literals: they stay valid for the whole run and must
 * not be freed.
 */
#include "ui/ui_types.h"

namespace didu {

const char* toString(ControlKind k) {
    switch (k) {
        case ControlKind::Label: return "Label";
        case ControlKind::TextBox: return "TextBox";
        case ControlKind::CommandButton: return "CommandButton";
        case ControlKind::OptionButton: return "OptionButton";
        case ControlKind::CheckBox: return "CheckBox";
        case ControlKind::ComboBox: return "ComboBox";
        case ControlKind::Frame: return "Frame";
        case ControlKind::Line: return "Line";
        case ControlKind::PictureBox: return "PictureBox";
        case ControlKind::HScrollBar: return "HScrollBar";
        case ControlKind::VScrollBar: return "VScrollBar";
        case ControlKind::Toolbar: return "Toolbar";
    }
    // Reached only by a value that matches no case, such as an out-of-range integer cast to the
    // enum; callers therefore never get a null pointer.
    return "?";
}

const char* toString(MsgButtons b) {
    switch (b) {
        case MsgButtons::OK: return "OK";
        case MsgButtons::OKCancel: return "OKCancel";
        case MsgButtons::YesNo: return "YesNo";
    }
    return "?";
}

// Unlike the other overloads, this one gives lower-case words, which matters to anything that
// compares the text.
const char* toString(MsgIcon i) {
    switch (i) {
        case MsgIcon::None: return "none";
        case MsgIcon::Question: return "question";
        case MsgIcon::Stop: return "stop";
        case MsgIcon::Exclamation: return "exclamation";
        case MsgIcon::Information: return "information";
    }
    return "?";
}

const char* toString(MsgAnswer a) {
    switch (a) {
        case MsgAnswer::OK: return "OK";
        case MsgAnswer::Cancel: return "Cancel";
        case MsgAnswer::Yes: return "Yes";
        case MsgAnswer::No: return "No";
    }
    return "?";
}

}  // namespace didu
