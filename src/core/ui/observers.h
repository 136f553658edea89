#pragma once
// Observer interfaces through which a front end follows the core: every property change
// of a control, a form, a menu item or a drawing surface, and the life of the windows on
// the desktop.
// All methods have empty defaults; override what you need. Observers are called
// synchronously, after the change has been stored.
#include <string>

#include "ui/ui_types.h"

namespace didu {

class Control;
class Form;
class MenuItem;
struct DrawOp;

class ControlObserver {
public:
    virtual ~ControlObserver() = default;
    virtual void controlChanged(Control& control, Prop prop) {}
};

class SurfaceObserver {
public:
    virtual ~SurfaceObserver() = default;
    // An operation was added to the surface (op is the surface's last operation).
    virtual void surfaceDrawn(const DrawOp& op) {}
    // The surface was cleared.
    virtual void surfaceCleared() {}
};

class FormObserver {
public:
    virtual ~FormObserver() = default;
    // Caption, Visible, Bounds, Enabled, BackColor of the form itself.
    virtual void formChanged(Form& form, Prop prop) {}
    // Any property of any of its controls (after the control's own observers).
    virtual void controlChanged(Form& form, Control& control, Prop prop) {}
    // A property of one of its menu items.
    virtual void menuChanged(Form& form, MenuItem& item, Prop prop) {}
    // Its form-level drawing surface changed (drawn or cleared).
    virtual void surfaceChanged(Form& form) {}
    // The form object is about to be freed: drop every pointer into it.
    virtual void formDestroying(Form& form) {}
};

class DesktopObserver {
public:
    virtual ~DesktopObserver() = default;
    // A window was created and registered; its Load runs right after this call.
    virtual void formCreated(Form& form) {}
    // Its Load has run (it may already be shown).
    virtual void formLoaded(Form& form) {}
    virtual void formShown(Form& form) {}
    virtual void formHidden(Form& form) {}
    // Unloaded: dropped from the registry; the object is freed when the outermost event
    // handler returns (formDestroying on its FormObservers tells the moment).
    virtual void formUnloaded(Form& form) {}
    // The active child window changed (nullptr: none).
    virtual void activeChildChanged(Form* child) {}
    // The window whose menu bar is on show changed (the main window or a child with its own).
    virtual void menuBarChanged(Form& owner) {}
    // The keyboard focus moved to this control (nullptr: none) by a program step.
    virtual void focusChanged(Control* control) {}
    // A modal dialog starts or ends.
    virtual void modalStarted(Form& dialog) {}
    virtual void modalEnded(Form& dialog) {}
    // The program ended (Exit, or closing the main window answered Yes).
    virtual void programEnded() {}
};

}  // namespace didu
