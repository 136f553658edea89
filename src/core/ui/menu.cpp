/*
 * Keeps the state of one menu item and links it to its parent and form on construction. Setters
 * store a real change first and then report it through the form, while setting the same value
 * again reports nothing.
 */
#include "ui/menu.h"

#include "ui/desktop.h"
#include "ui/form.h"

namespace didu {

MenuItem::MenuItem(Form& form, std::string name, std::string caption, MenuItem* parent)
    : form_(form), name_(std::move(name)), caption_(std::move(caption)), parent_(parent) {
    if (parent_) parent_->items_.push_back(this);
    form_.addMenuItem(this);
}

MenuItem::~MenuItem() { form_.removeMenuItem(this); }

void MenuItem::setCaption(std::string c) {
    if (c == caption_) return;
    caption_ = std::move(c);
    notify(Prop::Caption);
}

void MenuItem::setEnabled(bool e) {
    if (e == enabled_) return;
    enabled_ = e;
    notify(Prop::Enabled);
}

void MenuItem::setVisible(bool v) {
    if (v == visible_) return;
    visible_ = v;
    notify(Prop::Visible);
}

void MenuItem::setChecked(bool c) {
    if (c == checked_) return;
    checked_ = c;
    notify(Prop::Checked);
}

// Climbs the parent chain and stops at the first hidden or disabled item, so an enabled item under
// a disabled menu gives false.
bool MenuItem::isReachable() const {
    if (!visible_ || !enabled_) return false;
    return parent_ ? parent_->isReachable() : true;
}

void MenuItem::userClick() {
    Desktop::EventScope scope(form_.desktop());
    if (isSeparator()) return;
    if (onClick) onClick();
}

void MenuItem::notify(Prop p) { form_.notifyMenu(*this, p); }

}  // namespace didu
