#pragma once
// Menu items of a window's menu bar. A top-level item holds a drop-down menu of items, or
// none (a command in the bar itself). Caption "-" is a separator; "&" marks the access key.
#include <functional>
#include <string>
#include <vector>

#include "ui/ui_types.h"

namespace didu {

class Form;

class MenuItem {
public:
    // parent nullptr: a top-level item of the form's menu bar.
    MenuItem(Form& form, std::string name, std::string caption, MenuItem* parent = nullptr);
    ~MenuItem();
    MenuItem(const MenuItem&) = delete;
    MenuItem& operator=(const MenuItem&) = delete;

    const std::string& name() const { return name_; }
    Form& form() const { return form_; }
    MenuItem* parent() const { return parent_; }
    const std::vector<MenuItem*>& items() const { return items_; }
    bool isSeparator() const { return caption_ == "-"; }

    const std::string& Caption() const { return caption_; }
    void setCaption(std::string c);
    bool Enabled() const { return enabled_; }
    void setEnabled(bool e);
    bool Visible() const { return visible_; }
    void setVisible(bool v);
    bool Checked() const { return checked_; }
    void setChecked(bool c);

    // Runs when the item is chosen, or, for an item with a drop-down menu, each time the
    // menu is being opened (before its items are shown).
    std::function<void()> onClick;

    // Whether the user can reach it: visible and enabled, as every item above it.
    bool isReachable() const;

    // --- user entry points ---
    // The user opened this drop-down menu or chose this item: onClick runs (a separator
    // runs nothing).
    void userClick();

private:
    void notify(Prop p);
    Form& form_;
    std::string name_;
    std::string caption_;
    MenuItem* parent_;
    std::vector<MenuItem*> items_;
    bool enabled_ = true;
    bool visible_ = true;
    bool checked_ = false;
};

}  // namespace didu
