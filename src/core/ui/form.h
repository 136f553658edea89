#pragma once
// A window: a class that owns its controls (members, in creation order), its menu bar, a
// form-level drawing surface and its event procedures. Windows are created by the desktop's
// registry on first reference (see ui/desktop.h), never by hand. The program's own windows
// derive from Window (app/window.h), a Form that also knows the program object.
//
//   class Form13 : public Window {
//   public:
//       explicit Form13(App& app);           // builds the controls, wires the handlers
//       Label Label1{*this, "Label1", "didu"};
//       CommandButton cmd1{*this, "cmd1", "閉じる"};
//   protected:
//       void Form_Load() override;           // runs once, right after registration
//   };
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ui/control.h"
#include "ui/drawing_surface.h"
#include "ui/menu.h"
#include "ui/observer_list.h"
#include "ui/observers.h"
#include "ui/ui_types.h"

namespace didu {

class Desktop;

class Form {
public:
    Form(Desktop& desktop, FormKind kind, std::string name);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    Desktop& desktop() const { return desktop_; }
    FormKind kind() const { return kind_; }
    const std::string& name() const { return name_; }

    // Title bar text.
    const std::string& Caption() const { return caption_; }
    void setCaption(std::string c);
    // Outer position (relative to the main window's client area for a child) and size, twips.
    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void setBounds(int left, int top, int width, int height);
    void Move(int left, int top);
    // The inner area as the window is shown (a child window's client area, resized by the
    // user), twips; 0 until the front end has reported it.
    int ScaleWidth() const { return scaleWidth_; }
    int ScaleHeight() const { return scaleHeight_; }
    Color BackColor() const { return backColor_; }
    void setBackColor(Color c);
    bool Enabled() const { return enabled_; }
    void setEnabled(bool e);
    // Window frame: a dialog has a fixed single border without minimise or maximise box.
    bool ControlBox = true;
    bool MinButton = true;
    bool MaxButton = true;
    bool FixedBorder = false;
    // Where a dialog first appears: centred on the screen, or (false) the system's own place
    // for it, over the main window.
    bool CenterScreen = false;
    // The font of the window's own drawing (the controls have their own).
    FontInfo Font;

    bool Visible() const { return visible_; }
    // Shows the window modeless; a child window also becomes the active child.
    void Show();
    // Shows a dialog modally: returns when it is hidden or unloaded.
    void ShowModal();
    // Hides the window; hiding the active child activates the most recently active
    // visible one.
    void Hide();
    // Unloads the window (QueryUnload, Unload); the next reference creates it afresh.
    // Returns false when a handler cancelled. Never touch the object afterwards.
    bool Unload();
    // Activates a visible child window and gives it the focus; false (and nothing happens)
    // when it is hidden, disabled or behind a modal dialog.
    [[nodiscard]] bool SetFocus();

    // The control that has, or last had, the focus in this window.
    Control* ActiveControl() const { return activeControl_; }
    // The control that takes the focus when the hidden window is next shown, as if it had
    // had it last; nothing moves now.
    void setFocusOnShow(Control& c) { activeControl_ = &c; }

    // The controls in creation order, and by name (the first made of that name; nullptr when
    // there is none).
    const std::vector<Control*>& controls() const { return controls_; }
    Control* control(std::string_view name) const;
    // Controls that take the focus, by TabIndex.
    std::vector<Control*> tabOrder() const;

    // The menu bar: top-level items in creation order (empty: the window has none).
    const std::vector<MenuItem*>& menuBar() const { return menuBar_; }
    bool hasMenuBar() const { return !menuBar_.empty(); }
    // Every menu item in creation order.
    const std::vector<MenuItem*>& menuItems() const { return menuItems_; }

    // The window's own drawing surface (static figures, sketches).
    DrawingSurface& surface() { return surface_; }

    // The button the window's close box presses (a dialog's キャンセル); nullptr: the close
    // box unloads the window.
    CommandButton* CloseBoxButton = nullptr;

    // --- user entry points ---
    // The window's close box (or the system's close command).
    void userClose();
    // The user clicked into this child window (activates it).
    void userActivate();
    // The window's inner area is now width x height twips (shown, resized, maximised or
    // restored); Form_Resize runs when it changed.
    void userResize(int width, int height);

    void addObserver(FormObserver* o) { observers_.add(o); }
    void removeObserver(FormObserver* o) { observers_.remove(o); }

protected:
    // Event procedures of the window.
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    // The inner area changed (ScaleWidth, ScaleHeight).
    virtual void Form_Resize() {}
    // Set Cancel to a non-zero value to keep the window.
    virtual void Form_QueryUnload(int& Cancel, UnloadMode mode) {}
    virtual void Form_Unload(int& Cancel) {}

private:
    friend class Desktop;
    friend class Control;
    friend class MenuItem;
    class SurfaceForward;
    void addControl(Control* c) {  // inline: every control of every window made calls it
        controls_.push_back(c);
        indexed_ = false;
    }
    void removeControl(Control* c);
    void addMenuItem(MenuItem* m);
    void removeMenuItem(MenuItem* m);
    void notifyForm(Prop p);
    void notifyControl(Control& c, Prop p);
    void notifyMenu(MenuItem& m, Prop p);
    void notifySurface();
    void setVisibleFlag(bool v);

    Desktop& desktop_;
    FormKind kind_;
    std::string name_;
    std::string caption_;
    int left_ = 0, top_ = 0, width_ = 6000, height_ = 4500;
    int scaleWidth_ = 0, scaleHeight_ = 0;
    Color backColor_ = kDefaultColor;
    bool enabled_ = true;
    bool visible_ = false;
    Control* activeControl_ = nullptr;
    std::vector<Control*> controls_;
    // The controls by the hash of their name, in open addressing (an empty slot holds no
    // control), made at the first search by name after a control came or went.
    mutable std::vector<std::pair<std::size_t, Control*>> byName_;
    mutable bool indexed_ = false;
    std::vector<MenuItem*> menuBar_;
    std::vector<MenuItem*> menuItems_;
    DrawingSurface surface_;
    std::unique_ptr<SurfaceForward> surfaceForward_;
    ObserverList<FormObserver> observers_;
};

}  // namespace didu
