#pragma once
// Layout checks of a window by the metric model of pages/metrics.h.
#include <algorithm>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "ui/control.h"
#include "ui/form.h"
#include "pages/metrics.h"

namespace didu::testing {

// The width in twips of `text` in a font of `points`, by the report font's metric model,
// which the windows' captions share.
inline int textWidth(const std::string& text, double points) {
    return static_cast<int>(pages::textWidth(text, points) + 0.5);
}

// A rectangle in twips from the window's corner.
struct Rect { int l, t, r, b; };

inline Rect absolute(const Control& c) {
    Rect r{c.Left(), c.Top(), c.Left() + c.Width(), c.Top() + c.Height()};
    for (const Control* p = c.container(); p; p = p->container()) {
        r.l += p->Left(); r.r += p->Left();
        r.t += p->Top(); r.b += p->Top();
    }
    return r;
}

inline bool isAncestor(const Control* a, const Control* c) {
    for (const Control* p = c->container(); p; p = p->container()) {
        if (p == a) return true;
    }
    return false;
}

// Problems of the window's layout, one a line; empty when sound.
inline std::string layoutProblems(const Form& f) {
    std::ostringstream out;
    std::vector<const Control*> shown;
    for (const Control* c : f.controls()) {
        if (c->isShown() && c->kind() != ControlKind::Line) shown.push_back(c);
    }
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const Control* c = shown[i];
        const Rect a = absolute(*c);
        if (c->container()) {  // inside its container
            const Rect p = absolute(*c->container());
            if (a.l < p.l || a.t < p.t || a.r > p.r || a.b > p.b) out << c->name() << " outside its frame\n";
        }
        for (std::size_t j = i + 1; j < shown.size(); ++j) {
            const Control* d = shown[j];
            if (isAncestor(c, d) || isAncestor(d, c)) continue;
            const Rect b = absolute(*d);
            if (a.l < b.r && b.l < a.r && a.t < b.b && b.t < a.b) out << c->name() << " overlaps " << d->name() << "\n";
        }
        // The caption against the control's room.
        std::string caption;
        int room = 0;
        const double pt = c->Font().size;
        const int lineH = static_cast<int>(pt * 20) + 60;
        const int lines = std::max(1, c->Height() / lineH);
        if (auto* l = dynamic_cast<const Label*>(c)) {
            caption = l->Caption();
            room = c->Width() * lines;
        } else if (auto* b = dynamic_cast<const CommandButton*>(c)) {
            caption = b->Caption();
            room = (c->Width() - 120) * lines;
        } else if (auto* o = dynamic_cast<const OptionButton*>(c)) {
            caption = o->Caption();
            room = (c->Width() - 300) * lines;
        } else if (auto* k = dynamic_cast<const CheckBox*>(c)) {
            caption = k->Caption();
            room = (c->Width() - 300) * lines;
        }
        if (c->Height() < pt * 20) out << c->name() << " lower than its font\n";
        if (!caption.empty() && textWidth(caption, pt) > room) {
            out << c->name() << " caption \"" << caption << "\" " << textWidth(caption, pt) << " > " << room << "\n";
        }
    }
    return out.str();
}

}  // namespace didu::testing
