#include "ui/form.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <typeindex>
#include <typeinfo>

#include "ui/desktop.h"

namespace didu {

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

bool Form::SetFocus() {
    if (!visible_ || !enabled_ || !desktop_.isLoaded(*this)) return false;
    if (Form* modal = desktop_.modalDialog(); modal && modal != this) return false;
    if (kind_ == FormKind::MdiChild) desktop_.activate(*this, false);
    desktop_.focusFirstOf(*this);
    return true;
}

struct Form::NameIndex {
    std::type_index type;
    std::vector<std::string> names;  // by position
    // Open addressing, at least twice as many slots as names: the hash of a name and its
    // position + 1 (0: an empty slot). Of two controls with one name the first made is found.
    std::vector<std::pair<std::size_t, std::size_t>> slots;

    NameIndex(std::type_index t, const std::vector<Control*>& controls) : type(t) {
        std::size_t size = 16;
        while (size < 2 * controls.size()) size *= 2;
        slots.assign(size, {0, 0});
        names.reserve(controls.size());
        for (Control* c : controls) {
            names.push_back(c->name());
            const std::size_t h = std::hash<std::string_view>{}(c->name());
            for (std::size_t i = h & (size - 1);; i = (i + 1) & (size - 1)) {
                auto& [slotHash, position] = slots[i];
                if (position == 0) {
                    slotHash = h;
                    position = names.size();
                    break;
                }
                if (slotHash == h && names[position - 1] == c->name()) break;
            }
        }
    }

    bool sameNames(const std::vector<Control*>& controls) const {
        if (controls.size() != names.size()) return false;
        for (std::size_t i = 0; i < names.size(); ++i)
            if (controls[i]->name() != names[i]) return false;
        return true;
    }
};

const Form::NameIndex& Form::nameIndex() const {
    if (indexed_) return *byName_;
    // The newest index of each window class, for the life of the program (the windows are
    // made and used on one thread). Comparing the names one by one costs far less than
    // hashing them again.
    static std::vector<std::shared_ptr<const NameIndex>> classes;
    const std::type_index type(typeid(*this));
    auto it = std::find_if(classes.begin(), classes.end(), [&](const auto& c) { return c->type == type; });
    if (it != classes.end() && (*it)->sameNames(controls_)) {
        byName_ = *it;
    } else {
        byName_ = std::make_shared<const NameIndex>(type, controls_);
        if (it != classes.end()) *it = byName_;
        else classes.push_back(byName_);
    }
    indexed_ = true;
    return *byName_;
}

Control* Form::control(std::string_view name) const {
    const NameIndex& index = nameIndex();
    const std::size_t h = std::hash<std::string_view>{}(name), mask = index.slots.size() - 1;
    for (std::size_t i = h & mask;; i = (i + 1) & mask) {
        const auto& [slotHash, position] = index.slots[i];
        if (position == 0) return nullptr;
        if (slotHash == h && index.names[position - 1] == name) return controls_[position - 1];
    }
}

std::vector<Control*> Form::tabOrder() const {
    std::vector<Control*> out;
    for (Control* c : controls_)
        if (c->canFocus()) out.push_back(c);
    std::stable_sort(out.begin(), out.end(), [](Control* a, Control* b) { return a->TabIndex() < b->TabIndex(); });
    return out;
}

void Form::userClose() {
    Desktop::EventScope scope(desktop_);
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

void Form::addControl(Control* c) {
    controls_.push_back(c);
    indexed_ = false;
}

void Form::removeControl(Control* c) {
    // A window's member controls are destroyed in the reverse order of their creation, so
    // each is the last; the controls a window holds in a list (made first, its sketch) go
    // from the front of that list, so each is then the first.
    if (!controls_.empty() && controls_.back() == c) {
        controls_.pop_back();
    } else if (!controls_.empty() && controls_.front() == c) {
        controls_.erase(controls_.begin());
    } else {
        const auto it = std::find(controls_.rbegin(), controls_.rend(), c);
        if (it != controls_.rend()) controls_.erase(std::next(it).base());
    }
    indexed_ = false;
    if (activeControl_ == c) activeControl_ = nullptr;
}

void Form::addMenuItem(MenuItem* m) {
    menuItems_.push_back(m);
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

void Form::setVisibleFlag(bool v) {
    if (v == visible_) return;
    visible_ = v;
    notifyForm(Prop::Visible);
}

}  // namespace didu
