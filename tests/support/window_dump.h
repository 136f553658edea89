#pragma once
// A readable dump of a window for reviewed layout goldens: the window's own name, caption,
// bounds, visibility, enabled state and colour, then every control in creation order with
// its kind, name, container, position and size (twips), caption or text, value and border
// where it has them, visibility, enabled state and colours. Every field is written, so a changed default
// shows in the diff.
#include <cstdio>
#include <sstream>
#include <string>

#include "ui/control.h"
#include "ui/form.h"

namespace didu::testing {

namespace dump_detail {

inline std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else {
            out += c;
        }
    }
    return out + "\"";
}

inline std::string colour(Color c) {
    if (c == kDefaultColor) return "default";
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%06X", static_cast<unsigned>(c & 0xFFFFFFu));
    return buf;
}

inline std::string state(bool visible, bool enabled) {
    return std::string(visible ? "visible" : "hidden") + (enabled ? " enabled" : " disabled");
}

// The control's caption or text (and value), as the dump line shows it.
inline std::string content(const Control& c) {
    if (auto* l = dynamic_cast<const Label*>(&c))
        return " caption " + quoted(l->Caption()) + " border " + std::to_string(l->BorderStyle());
    if (auto* f = dynamic_cast<const Frame*>(&c))
        return " caption " + quoted(f->Caption()) + " border " + std::to_string(f->BorderStyle());
    if (auto* b = dynamic_cast<const CommandButton*>(&c)) return " caption " + quoted(b->Caption());
    if (auto* o = dynamic_cast<const OptionButton*>(&c))
        return " caption " + quoted(o->Caption()) + " value " + (o->Value() ? "true" : "false");
    if (auto* k = dynamic_cast<const CheckBox*>(&c))
        return " caption " + quoted(k->Caption()) + " value " + std::to_string(k->Value());
    if (auto* t = dynamic_cast<const TextBox*>(&c))
        return " text " + quoted(t->Text()) + " border " + std::to_string(t->BorderStyle());
    if (auto* e = dynamic_cast<const EditControl*>(&c)) return " text " + quoted(e->Text());
    if (auto* p = dynamic_cast<const PictureBox*>(&c)) return " border " + std::to_string(p->BorderStyle());
    if (auto* s = dynamic_cast<const ScrollBar*>(&c)) return " value " + std::to_string(s->Value());
    if (auto* t = dynamic_cast<const Toolbar*>(&c)) {
        std::string out = " buttons";
        for (int i = 1; i <= t->ButtonCount(); ++i) {
            const ToolbarButton& b = t->Buttons(i);
            out += b.Separator ? std::string(" |") : " " + quoted(b.Caption);
            if (!b.Visible) out += "(hidden)";
            if (!b.Enabled) out += "(disabled)";
        }
        return out;
    }
    return "";
}

}  // namespace dump_detail

inline std::string dumpWindow(const Form& f) {
    using namespace dump_detail;
    std::ostringstream out;
    out << "form " << f.name() << " caption " << quoted(f.Caption()) << " at " << f.Left() << ',' << f.Top()
        << " size " << f.Width() << 'x' << f.Height() << ' ' << state(f.Visible(), f.Enabled()) << " back "
        << colour(f.BackColor()) << '\n';
    for (const Control* c : f.controls()) {
        out << toString(c->kind()) << ' ' << c->name();
        if (c->container()) out << " in " << c->container()->name();
        if (auto* line = dynamic_cast<const LineControl*>(c)) {
            out << " from " << line->X1() << ',' << line->Y1() << " to " << line->X2() << ',' << line->Y2() << ' '
                << state(c->Visible(), c->Enabled()) << " colour " << colour(line->BorderColor()) << '\n';
            continue;
        }
        out << " at " << c->Left() << ',' << c->Top() << " size " << c->Width() << 'x' << c->Height() << content(*c)
            << ' ' << state(c->Visible(), c->Enabled()) << " fore " << colour(c->ForeColor()) << " back "
            << colour(c->BackColor()) << '\n';
    }
    return out.str();
}

}  // namespace didu::testing
