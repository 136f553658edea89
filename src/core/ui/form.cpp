/*
 * Keeps a window's own state and its lists of controls and menu items, and reports changes to the
 * form's observers. Property setters return early when nothing changes, so observers hear of real
 * changes only. Showing, hiding, unloading and activation go to the desktop, which calls back
 * through setVisibleFlag(). The user entry points open an EventScope first, so the window outlives
 * its handlers even if they unload it.
 */
#include "ui/form.h"

#include <algorithm>
#include <functional>
#include <iterator>

#include "ui/desktop.h"

namespace didu {

// Turns both surface events into the form's single surfaceChanged notification, dropping which
// operation was drawn.
class Form::SurfaceForward : public SurfaceObserver {
public:
    explicit SurfaceForward(Form& f) : f_(f) {}
    void surfaceDrawn(const DrawOp&) override { f_.notifySurface(); }
    void surfaceCleared() override { f_.notifySurface(); }

private:
    Form& f_;
};

Form::Form(Desktop& desktop, FormKind kind, std::string name)
    : desktop_(desktop), kind_(kind), name_(std::move(name)), surfaceForward_(std::make_unique<SurfaceForward>(*this)) {
    surface_.addObserver(surfaceForward_.get());
    if (kind_ == FormKind::Dialog) {
        MinButton = false;
        MaxButton = false;
        FixedBorder = true;
        // Set directly, not through setCaption(), as there is no form observer to tell during
        // construction.
        caption_ = "didu";
    }
}

Form::~Form() { surface_.removeObserver(surfaceForward_.get()); }

void Form::setCaption(std::string c) {
    if (c == caption_) return;
    caption_ = std::move(c);
    notifyForm(Prop::Caption);
}

void Form::setBounds(int left, int top, int width, int height) {
    if (left == left_ && top == top_ && width == width_ && height == height_) return;
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    notifyForm(Prop::Bounds);
}

void Form::Move(int left, int top) { setBounds(left, top, width_, height_); }

void Form::setBackColor(Color c) {
    if (c == backColor_) return;
    backColor_ = c;
    notifyForm(Prop::BackColor);
}

void Form::setEnabled(bool e) {
    if (e == enabled_) return;
    enabled_ = e;
    notifyForm(Prop::Enabled);
}

void Form::Show() { desktop_.showForm(*this); }

void Form::ShowModal() { desktop_.showModal(*this); }

void Form::Hide() { desktop_.hideForm(*this); }

bool Form::Unload() { return desktop_.unload(*this); }

// False when the window is hidden, disabled, not loaded or behind a modal dialog; the dialog test
// comes before activation so that a blocked child isn't activated. True doesn't promise that a
// control took the focus, as focusFirstOf() may find none.
bool Form::SetFocus() {
    if (!visible_ || !enabled_ || !desktop_.isLoaded(*this)) return false;
    if (Form* modal = desktop_.modalDialog(); modal && modal != this) return false;
    if (kind_ == FormKind::MdiChild) desktop_.activate(*this, false);
    desktop_.focusFirstOf(*this);
    return true;
}

// Looks a control up by name in a hash table that is built on the first call and again after
// indexed_ is cleared. Returns nullptr for an unknown name.
Control* Form::control(std::string_view name) const {
    const std::hash<std::string_view> hash;
    if (!indexed_) {
        // Open addressing in at least twice as many slots as controls, made without sorting.
        std::size_t size = 16;
        while (size < 2 * controls_.size()) size *= 2;
        // With 20 controls the size goes from 16 to 32 to 64, the first power of two that is at
        // least 40. At least half of the slots stay empty, so each probe below is sure to end.
        byName_.assign(size, {0, nullptr});
        for (Control* c : controls_) {
            const std::size_t h = hash(c->name());
            // The size is a power of two, so the mask wraps the index: in 16 slots, slot 0 follows
            // slot 15.
            for (std::size_t i = h & (size - 1);; i = (i + 1) & (size - 1)) {
                auto& [slotHash, slotControl] = byName_[i];
                if (!slotControl) {
                    slotHash = h;
                    slotControl = c;
                    break;
                }
                if (slotHash == h && slotControl->name() == c->name()) break;  // the first made keeps its name
            }
        }
        indexed_ = true;
    }
    const std::size_t h = hash(name), mask = byName_.size() - 1;
    for (std::size_t i = h & mask;; i = (i + 1) & mask) {
        const auto& [slotHash, slotControl] = byName_[i];
        // An empty slot ends the chain; a control of this name would have been placed here at the
        // latest.
        if (!slotControl) return nullptr;
        if (slotHash == h && slotControl->name() == name) return slotControl;
    }
}

std::vector<Control*> Form::tabOrder() const {
    std::vector<Control*> out;
    for (Control* c : controls_)
        if (c->canFocus()) out.push_back(c);
    // The stable sort keeps controls with equal TabIndex in the order of controls_.
    std::stable_sort(out.begin(), out.end(), [](Control* a, Control* b) { return a->TabIndex() < b->TabIndex(); });
    return out;
}

void Form::userClose() {
    Desktop::EventScope scope(desktop_);
    // The button's click handler replaces the unload and decides itself whether the window closes;
    // with no handler set, nothing happens.
    if (CloseBoxButton) {
        if (CloseBoxButton->onClick) CloseBoxButton->onClick();
        return;
    }
    desktop_.unload(*this, UnloadMode::CloseBox);
}

void Form::userActivate() {
    Desktop::EventScope scope(desktop_);
    if (kind_ != FormKind::MdiChild || !visible_) return;
    desktop_.activate(*this, true);
}

void Form::userResize(int width, int height) {
    Desktop::EventScope scope(desktop_);
    // Negative sizes become 0 before the comparison, so a repeated negative size doesn't run
    // Form_Resize again.
    width = std::max(0, width);
    height = std::max(0, height);
    if (!desktop_.isLoaded(*this) || (width == scaleWidth_ && height == scaleHeight_)) return;
    // Stored before the handler runs, so Form_Resize works with the new size.
    scaleWidth_ = width;
    scaleHeight_ = height;
    Form_Resize();
}

void Form::removeControl(Control* c) {
    // A window's member controls are destroyed in the reverse order of their creation, so
    // each is the last; controls held in a list of pointers, made in a loop, go from the
    // front of that list, so each is then often the first.
    if (!controls_.empty() && controls_.back() == c) {
        controls_.pop_back();
    } else if (!controls_.empty() && controls_.front() == c) {
        controls_.erase(controls_.begin());
    } else {
        const auto it = std::find(controls_.rbegin(), controls_.rend(), c);
        // base() of a reverse iterator points one past its element, so next() is needed to erase
        // the one found: in a, c, b, a match on c erases c and not b.
        if (it != controls_.rend()) controls_.erase(std::next(it).base());
    }
    // The table holds plain pointers, so it must be rebuilt before the next lookup or it could
    // return the removed control.
    indexed_ = false;
    if (activeControl_ == c) activeControl_ = nullptr;
}

void Form::addMenuItem(MenuItem* m) {
    menuItems_.push_back(m);
    // An item without a parent is a top-level entry and goes into both lists.
    if (!m->parent()) menuBar_.push_back(m);
}

void Form::removeMenuItem(MenuItem* m) {
    menuItems_.erase(std::remove(menuItems_.begin(), menuItems_.end(), m), menuItems_.end());
    menuBar_.erase(std::remove(menuBar_.begin(), menuBar_.end(), m), menuBar_.end());
}

void Form::notifyForm(Prop p) { observers_.notify(&FormObserver::formChanged, *this, p); }

void Form::notifyControl(Control& c, Prop p) { observers_.notify(&FormObserver::controlChanged, *this, c, p); }

void Form::notifyMenu(MenuItem& m, Prop p) { observers_.notify(&FormObserver::menuChanged, *this, m, p); }

void Form::notifySurface() { observers_.notify(&FormObserver::surfaceChanged, *this); }

// Changes only the flag and tells the form's observers; the focus, the activation order and the
// desktop's observers are the caller's part.
void Form::setVisibleFlag(bool v) {
    if (v == visible_) return;
    visible_ = v;
    notifyForm(Prop::Visible);
}

}  // namespace didu
