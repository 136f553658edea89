/*
 * Builds the Qt widgets of one form and keeps them in step with the core objects behind them. The
 * constructor makes the window, then the controls, the menus and the tab order, and registers as
 * observer last; later changes arrive through the observer methods and end in the apply functions.
 * User input runs the other way, from widget signals to calls on the core, and handlers that test
 * fe_.syncing() ignore signals raised while a FrontEnd::Sync is held. Maps from core objects to
 * QPointers join the two sides, and release() cuts these links before the widgets are deleted.
 */
#include "gui/form_view.h"

#include <QApplication>
#include <QInputMethod>
#include <QMdiArea>
#include <QMenuBar>
#include <QPalette>
#include <QScreen>

#include "ui/desktop.h"
#include "gui/front_end.h"
#include "gui/surface_painter.h"

namespace didu::gui {
namespace {

// The outer frame of a fixed dialog that its Width and Height include: borders and caption.
constexpr int kDialogFrameWidth = 6;
constexpr int kDialogFrameHeight = 26;

// Starts from the widget's present palette, so roles set earlier survive. A colour that toQColor
// turns into an invalid QColor takes the platform's colour for that role, which also undoes a
// colour set before.
void setColor(QWidget* w, QPalette::ColorRole role, Color c) {
    QPalette pal = w->palette();
    const QPalette platform = QApplication::palette(w);
    const QColor q = toQColor(c);
    const bool text = role == QPalette::WindowText || role == QPalette::Text || role == QPalette::ButtonText;
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        // A disabled control's text is greyed whatever its own colour.
        const bool own = q.isValid() && !(text && g == QPalette::Disabled);
        pal.setColor(g, role, own ? q : platform.color(g, role));
    }
    w->setPalette(pal);
}

// Left leaves the switch and shares the final return with values outside the enum. The vertical
// part is always centred; a label replaces it with the top in apply().
Qt::Alignment toQtAlign(TextAlign a) {
    switch (a) {
        case TextAlign::Right: return Qt::AlignRight | Qt::AlignVCenter;
        case TextAlign::Center: return Qt::AlignHCenter | Qt::AlignVCenter;
        case TextAlign::Left: break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

}  // namespace

// The Sync spans the whole build, so signals raised by setting first values are not taken for user
// input. The tab order needs the finished widgets, and observing starts last so that no change is
// reported to a half-built view.
FormView::FormView(FrontEnd& fe, Form& form) : fe_(fe), form_(&form) {
    FrontEnd::Sync sync(fe_);
    buildWindow();
    buildControls();
    buildMenus();
    applyTabOrder();
    form.addObserver(this);
}

// After formDestroying() form_ is null, so the dying form is not called again, and release() then
// finds its lists already emptied.
FormView::~FormView() {
    if (form_) form_->removeObserver(this);
    release();
}

// Gives null both for a control without a widget and for a widget Qt has deleted since, because
// the map holds QPointers. Callers must test the result.
QWidget* FormView::widgetFor(const Control& c) const {
    auto it = widgets_.find(&c);
    return it == widgets_.end() ? nullptr : it->second.data();
}

QAction* FormView::actionFor(const MenuItem& m) const {
    auto it = actions_.find(&m);
    return it == actions_.end() ? nullptr : it->second.data();
}

QMenu* FormView::menuFor(const MenuItem& m) const {
    auto it = menus_.find(&m);
    return it == menus_.end() ? nullptr : it->second.data();
}

// The index counts from 1 like Toolbar::Buttons, and separators take up a place too: index 3 is
// toolbarActions_[2]. Zero, negative and too large numbers give null.
QAction* FormView::toolbarAction(int index) const {
    if (index < 1 || index > static_cast<int>(toolbarActions_.size())) return nullptr;
    return toolbarActions_[static_cast<std::size_t>(index - 1)];
}

// ------------------------------------------------------------------------------ building
void FormView::buildWindow() {
    Form& f = *form_;
    switch (f.kind()) {
        case FormKind::MainWindow: {
            MainWindow* mw = fe_.mainWindow();
            // The main window belongs to the FrontEnd; this view only attaches its form to it, and
            // release() detaches the form again without deleting the window.
            mw->form = &f;
            window_ = mw;
            // The main window's own controls (other than its toolbar) sit on a hidden holder.
            client_ = new SurfaceWidget(&f.surface(), mw);
            client_->hide();
            break;
        }
        case FormKind::MdiChild: {
            auto* sub = new ChildWindow(fe_, f);
            client_ = new SurfaceWidget(&f.surface(), nullptr);
            sub->setWidget(client_);
            // The client area the user sizes (or maximises) is the window's inner area.
            client_->onResize = [this](QSize size) {
                // The core takes twips: at 15 twips to a pixel, an area 200 pixels wide is
                // reported as 3000. The form_ test matters because the widget can outlive the form
                // until its deferred deletion runs.
                if (form_ && !fe_.desktop().ended()) form_->userResize(size.width() * kTwipsPerPixel, size.height() * kTwipsPerPixel);
            };
            Qt::WindowFlags flags = Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
            if (f.ControlBox) flags |= Qt::WindowCloseButtonHint;
            if (f.MinButton) flags |= Qt::WindowMinimizeButtonHint;
            if (f.MaxButton) flags |= Qt::WindowMaximizeButtonHint;
            sub->setWindowFlags(flags);
            // A child window closes by Ctrl+F4 as on the legacy platform; Qt's Ctrl+W as well
            // would close it where the user typed a control key into a box.
            if (QMenu* system = sub->systemMenu())
                for (QAction* a : system->actions())
                    if (a->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_W))) a->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F4));
            fe_.mdiArea()->addSubWindow(sub);
            // The window stays hidden until showWindow(), which FrontEnd calls when the form is
            // visible.
            sub->hide();
            window_ = sub;
            break;
        }
        case FormKind::Dialog: {
            auto* dlg = new DialogWindow(fe_, f, fe_.mainWindow());
            // CustomizeWindowHint drops the default title bar buttons, so a form without
            // ControlBox has a caption but no system menu or close button.
            Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint;
            if (f.ControlBox) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
            dlg->setWindowFlags(flags);
            // Every dialog of the program is modal.
            dlg->setWindowModality(Qt::ApplicationModal);
            client_ = new SurfaceWidget(&f.surface(), dlg);
            window_ = dlg;
            break;
        }
    }
    client_->setAutoFillBackground(true);
    window_->setWindowTitle(qs(f.Caption()));
    // Needs window_ and client_ from the switch above; for a dialog it sizes both.
    applyGeometry();
    setColor(client_, QPalette::Window, f.BackColor());
    client_->setFont(toQFont(f.Font));
}

// A container's widget is found only if the container comes earlier in form_->controls().
// Otherwise the control is placed directly on the client area.
QWidget* FormView::parentFor(const Control& c) const {
    if (c.container()) {
        if (QWidget* w = widgetFor(*c.container())) return w;
    }
    return client_;
}

// Makes one widget for each control and keeps the address of the Binding inside it in bindings_.
// Through these release() can clear the control pointers of widgets that are still waiting to be
// deleted.
void FormView::buildControls() {
    for (Control* c : form_->controls()) {
        Binding b{&fe_, c};
        QWidget* parent = parentFor(*c);
        QWidget* w = nullptr;
        switch (c->kind()) {
            case ControlKind::Label: {
                auto* x = new BoundLabel(b, parent);
                x->setWordWrap(true);
                bindings_.push_back(&x->binding);
                w = x;
                break;
            }
            case ControlKind::TextBox: {
                auto* x = new BoundLineEdit(b, parent);
                bindings_.push_back(&x->binding);
                w = x;
                break;
            }
            case ControlKind::CommandButton: {
                auto* x = new BoundButton(b, parent);
                bindings_.push_back(&x->binding);
                w = x;
                break;
            }
            case ControlKind::OptionButton: {
                auto* x = new BoundRadio(b, parent);
                bindings_.push_back(&x->binding);
                w = x;
                break;
            }
            case ControlKind::CheckBox: {
                auto* x = new BoundCheck(b, parent);
                bindings_.push_back(&x->binding);
                w = x;
                break;
            }
            case ControlKind::ComboBox: {
                auto* x = new BoundCombo(b, parent);
                bindings_.push_back(&x->binding);
                // An editable combo box has a second Binding in its edit part, which must be cut
                // off from the control as well.
                if (x->edit()) bindings_.push_back(&x->edit()->binding);
                w = x;
                break;
            }
            // A frame gets a plain QGroupBox without a Binding, since nothing the user does to it
            // is passed to the core.
            case ControlKind::Frame: w = new QGroupBox(parent); break;
            case ControlKind::Line: {
                auto* x = new LineWidget(b, parent);
                bindings_.push_back(&x->binding);
                w = x;
                break;
            }
            case ControlKind::PictureBox: {
                auto* x = new BoundPicture(b, parent);
                x->setAutoFillBackground(true);
                bindings_.push_back(&x->binding);
                w = x;
                break;
            }
            case ControlKind::HScrollBar:
            case ControlKind::VScrollBar: {
                auto* x = new BoundScrollBar(b, c->kind() == ControlKind::HScrollBar ? Qt::Horizontal : Qt::Vertical, parent);
                bindings_.push_back(&x->binding);
                w = x;
                break;
            }
            case ControlKind::Toolbar:
                // The tool bar enters itself in widgets_ and applies its own state, so the common
                // steps after the switch are skipped.
                buildToolbar(static_cast<Toolbar&>(*c));
                continue;
        }
        if (!c->canFocus()) w->setFocusPolicy(Qt::NoFocus);
        // Must come before applyAll(), because apply() looks the widget up here and returns
        // without doing anything when it finds none.
        widgets_[c] = w;
        applyAll(*c);
    }
}

void FormView::buildToolbar(Toolbar& bar) {
    MainWindow* mw = fe_.mainWindow();
    auto* tb = new QToolBar(mw);
    tb->setObjectName(qs(bar.name()));
    tb->setMovable(false);
    tb->setFloatable(false);
    tb->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    tb->setIconSize(QSize(32, 30));
    tb->setContextMenuPolicy(Qt::PreventContextMenu);
    // Only the main window has a docking area for tool bars; on other forms the bar is an ordinary
    // child of the client area.
    if (form_->kind() == FormKind::MainWindow)
        mw->addToolBar(Qt::TopToolBarArea, tb);
    else
        tb->setParent(client_);
    toolbar_ = tb;
    toolbarControl_ = &bar;
    widgets_[&bar] = tb;
    // Each button, separators included, adds one action, so button i stays at toolbarActions_[i -
    // 1] for applyToolbar() and toolbarAction().
    for (int i = 1; i <= bar.ButtonCount(); ++i) {
        const ToolbarButton& b = bar.Buttons(i);
        QAction* a = b.Separator ? tb->addSeparator() : tb->addAction(qs(b.Caption));
        if (!b.Separator) {
            QObject::connect(a, &QAction::triggered, tb, [this, &bar, i] {
                // The form_ test comes before bar is used: release() leaves the tool bar alive
                // until the event loop deletes it, and by then the control may be gone.
                if (fe_.syncing() || fe_.desktop().ended() || !form_) return;
                bar.userButtonClick(i);
            });
        }
        toolbarActions_.push_back(a);
    }
    applyToolbar();
    tb->setVisible(bar.Visible());
}

void FormView::buildMenus() {
    for (MenuItem* m : form_->menuItems()) {
        QWidget* owner = window_;
        // A parent item must come before its children in menuItems(), or its QMenu is not in
        // menus_ yet and the child is added to no menu.
        QMenu* parentMenu = m->parent() ? menuFor(*m->parent()) : nullptr;
        if (!m->items().empty()) {
            auto* menu = new QMenu(qs(m->Caption()), parentMenu ? static_cast<QWidget*>(parentMenu) : owner);
            // Opening the drop-down menu runs the item's Click first (it may set the
            // states of the items before they are shown).
            QObject::connect(menu, &QMenu::aboutToShow, menu, [this, m] {
                if (fe_.syncing() || fe_.desktop().ended() || !form_) return;
                m->userClick();
            });
            menus_[m] = menu;
            // A drop-down menu is also entered by its menuAction(), so applyMenu() sets the text
            // and state of both kinds of item through actions_.
            actions_[m] = menu->menuAction();
            if (parentMenu) parentMenu->addAction(menu->menuAction());
        } else {
            QAction* a = m->isSeparator() ? new QAction(owner) : new QAction(qs(m->Caption()), owner);
            if (m->isSeparator()) a->setSeparator(true);
            QObject::connect(a, &QAction::triggered, a, [this, m] {
                if (fe_.syncing() || fe_.desktop().ended() || !form_) return;
                m->userClick();
            });
            actions_[m] = a;
            if (parentMenu) parentMenu->addAction(a);
        }
        // Entries of the top level are only collected here. FrontEnd::menuBarChanged() puts them
        // in the menu bar.
        if (!m->parent()) topActions_.push_back(actions_[m]);
        applyMenu(*m);
    }
}

// Links neighbours in pairs: for A, B, C it calls setTabOrder(A, B), then (B, C). A control
// without a widget is passed over and the chain joins the ones on either side of it.
void FormView::applyTabOrder() {
    QWidget* prev = nullptr;
    for (Control* c : form_->tabOrder()) {
        QWidget* w = widgetFor(*c);
        if (!w) continue;
        // With TabStop off the control still takes the focus by a click but is skipped by the Tab
        // key.
        w->setFocusPolicy(c->TabStop() ? Qt::StrongFocus : Qt::ClickFocus);
        if (prev) QWidget::setTabOrder(prev, w);
        prev = w;
    }
}

// ------------------------------------------------------------------------------ applying
void FormView::applyGeometry() {
    // The main window takes only its size from the form, a child window its position too. A dialog
    // also takes only its size here, as showWindow() places it once and the user may move it
    // afterwards.
    Form& f = *form_;
    const QSize outer(px(f.Width()), px(f.Height()));
    switch (f.kind()) {
        case FormKind::MainWindow:
            window_->resize(outer);
            break;
        case FormKind::MdiChild:
            window_->setGeometry(px(f.Left()), px(f.Top()), outer.width(), outer.height());
            break;
        case FormKind::Dialog: {
            // The form's size includes the frame, Qt's fixed size does not: an outer size of 406
            // by 326 pixels gives a client area of 400 by 300. The lower limit of 1 keeps a very
            // small form from a zero or negative size.
            const QSize inner(std::max(1, outer.width() - kDialogFrameWidth), std::max(1, outer.height() - kDialogFrameHeight));
            client_->setGeometry(0, 0, inner.width(), inner.height());
            window_->setFixedSize(inner);
            break;
        }
    }
}

// Brings a new widget to the control's present state by the same route as later changes. Enabled
// and Visible come last, so the widget has its place, text and colours before it can appear.
void FormView::applyAll(Control& c) {
    for (Prop p : {Prop::Bounds, Prop::Caption, Prop::Text, Prop::Font, Prop::ForeColor, Prop::BackColor, Prop::BorderStyle,
                   Prop::Alignment, Prop::Locked, Prop::ImeMode, Prop::ToolTip, Prop::Value, Prop::List, Prop::Range,
                   Prop::LineEnds, Prop::Enabled, Prop::Visible})
        apply(c, p);
}

// Copies one property from the control to its widget, and is used for the first values as well as
// for later changes. Properties that mean nothing to the kind of control fall through without
// effect, which lets applyAll() send the same list to all of them.
void FormView::apply(Control& c, Prop p) {
    if (c.kind() == ControlKind::Toolbar) {
        if (p == Prop::Visible && toolbar_) toolbar_->setVisible(c.Visible());
        if (p == Prop::Enabled && toolbar_) toolbar_->setEnabled(c.Enabled());
        if (p == Prop::Buttons) applyToolbar();
        return;
    }
    QWidget* w = widgetFor(c);
    if (!w) return;
    FrontEnd::Sync sync(fe_);
    switch (p) {
        case Prop::Bounds:
            // A line is described by its two ends, so LineWidget works out its own rectangle from
            // the control.
            if (c.kind() == ControlKind::Line)
                static_cast<LineWidget*>(w)->syncFromCore();
            else
                w->setGeometry(px(c.Left()), px(c.Top()), px(c.Width()), px(c.Height()));
            break;
        case Prop::LineEnds:
        case Prop::LineStyle:
            if (c.kind() == ControlKind::Line) static_cast<LineWidget*>(w)->syncFromCore();
            break;
        case Prop::Visible: {
            // The focus holder has to be read before the call, because Qt moves the focus on while
            // it hides the widget. The Enabled case does the same.
            QWidget* had = QApplication::focusWidget();
            w->setVisible(c.Visible());
            keepFocusOffOthers(w, had);
            break;
        }
        case Prop::Enabled: {
            QWidget* had = QApplication::focusWidget();
            w->setEnabled(c.Enabled());
            keepFocusOffOthers(w, had);
            break;
        }
        case Prop::Font: w->setFont(toQFont(c.Font())); break;
        case Prop::ToolTip: w->setToolTip(qs(c.ToolTipText())); break;
        // One changed index can shift the place of other controls, so the whole chain is linked
        // again.
        case Prop::TabIndex: applyTabOrder(); break;
        // Qt draws each kind of widget with different palette roles: boxes with Text on Base,
        // buttons with ButtonText on Button, the others with WindowText on Window. BackColor
        // follows the same split.
        case Prop::ForeColor:
            switch (c.kind()) {
                case ControlKind::TextBox:
                case ControlKind::ComboBox: setColor(w, QPalette::Text, c.ForeColor()); break;
                case ControlKind::CommandButton: setColor(w, QPalette::ButtonText, c.ForeColor()); break;
                default: setColor(w, QPalette::WindowText, c.ForeColor()); break;
            }
            break;
        case Prop::BackColor:
            switch (c.kind()) {
                case ControlKind::TextBox:
                case ControlKind::ComboBox: setColor(w, QPalette::Base, c.BackColor()); break;
                case ControlKind::CommandButton: setColor(w, QPalette::Button, c.BackColor()); break;
                case ControlKind::Label:
                    setColor(w, QPalette::Window, c.BackColor());
                    // A label fills its background only if it is not transparent and has a colour
                    // of its own; otherwise the parent shows through.
                    w->setAutoFillBackground(!static_cast<Label&>(c).Transparent() && c.BackColor() != kDefaultColor);
                    break;
                default:
                    setColor(w, QPalette::Window, c.BackColor());
                    // A picture box is filled even in the default colour, while the other kinds
                    // here then let the parent show through.
                    w->setAutoFillBackground(c.BackColor() != kDefaultColor || c.kind() == ControlKind::PictureBox);
                    break;
            }
            break;
        case Prop::Caption:
            switch (c.kind()) {
                case ControlKind::Label: static_cast<QLabel*>(w)->setText(qs(static_cast<Label&>(c).Caption())); break;
                case ControlKind::CommandButton:
                    static_cast<QPushButton*>(w)->setText(qs(static_cast<CommandButton&>(c).Caption()));
                    break;
                case ControlKind::OptionButton:
                    static_cast<QRadioButton*>(w)->setText(qs(static_cast<OptionButton&>(c).Caption()));
                    break;
                case ControlKind::CheckBox:
                    static_cast<BoundCheck*>(w)->setCaption(qs(static_cast<CheckBox&>(c).Caption()));
                    break;
                case ControlKind::Frame: {
                    auto& fr = static_cast<Frame&>(c);
                    // A frame without a border shows no title either. The BorderStyle case repeats
                    // this rule, so the result does not depend on which property changes last.
                    static_cast<QGroupBox*>(w)->setTitle(fr.BorderStyle() ? qs(fr.Caption()) : QString());
                    break;
                }
                default: break;
            }
            break;
        case Prop::Text:
        case Prop::Selection:
            if (c.kind() == ControlKind::TextBox) static_cast<BoundLineEdit*>(w)->syncFromCore();
            if (c.kind() == ControlKind::ComboBox) static_cast<BoundCombo*>(w)->syncFromCore();
            break;
        case Prop::List:
        case Prop::ListIndex:
            if (c.kind() == ControlKind::ComboBox) static_cast<BoundCombo*>(w)->syncFromCore();
            break;
        case Prop::Value:
            if (c.kind() == ControlKind::OptionButton) static_cast<QRadioButton*>(w)->setChecked(static_cast<OptionButton&>(c).Value());
            if (c.kind() == ControlKind::CheckBox) {
                const int v = static_cast<CheckBox&>(c).Value();
                // 1 is checked, 2 is the greyed third state, and 0 or any other number is
                // unchecked.
                static_cast<QCheckBox*>(w)->setCheckState(v == 1 ? Qt::Checked : v == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
            }
            if (c.kind() == ControlKind::HScrollBar || c.kind() == ControlKind::VScrollBar)
                static_cast<QScrollBar*>(w)->setValue(static_cast<ScrollBar&>(c).Value());
            break;
        case Prop::Range:
            if (c.kind() == ControlKind::HScrollBar || c.kind() == ControlKind::VScrollBar) {
                auto& s = static_cast<ScrollBar&>(c);
                auto* sb = static_cast<QScrollBar*>(w);
                sb->setRange(s.Min(), s.Max());
                sb->setSingleStep(s.SmallChange());
                sb->setPageStep(s.LargeChange());
                // The value is set again because setRange() does not bring back one that was
                // clamped earlier. In applyAll() Value comes before Range: a value of 150 is first
                // cut to 99 by Qt's default range of 0 to 99, then restored here once the range
                // is, say, 0 to 200.
                sb->setValue(s.Value());
            }
            break;
        case Prop::BorderStyle:
            switch (c.kind()) {
                case ControlKind::TextBox: static_cast<QLineEdit*>(w)->setFrame(static_cast<TextBox&>(c).BorderStyle() != 0); break;
                case ControlKind::Label:
                    static_cast<QLabel*>(w)->setFrameStyle(static_cast<Label&>(c).BorderStyle() ? (QFrame::Panel | QFrame::Sunken)
                                                                                             : QFrame::NoFrame);
                    break;
                case ControlKind::Frame: {
                    auto& fr = static_cast<Frame&>(c);
                    auto* g = static_cast<QGroupBox*>(w);
                    g->setFlat(fr.BorderStyle() == 0);
                    // A flat group box may still be drawn with a line along its top, so the style
                    // sheet removes the border as well. An empty sheet brings back the border of
                    // the style.
                    g->setStyleSheet(fr.BorderStyle() ? QString() : QStringLiteral("QGroupBox { border: none; }"));
                    g->setTitle(fr.BorderStyle() ? qs(fr.Caption()) : QString());
                    break;
                }
                case ControlKind::PictureBox:
                    // This is a plain member that triggers no repaint, hence the update() after
                    // it.
                    static_cast<SurfaceWidget*>(w)->border = static_cast<PictureBox&>(c).BorderStyle();
                    w->update();
                    break;
                case ControlKind::Line: static_cast<LineWidget*>(w)->syncFromCore(); break;
                default: break;
            }
            break;
        case Prop::Alignment:
            if (c.kind() == ControlKind::TextBox) static_cast<QLineEdit*>(w)->setAlignment(toQtAlign(static_cast<TextBox&>(c).Alignment()));
            // Keeps only the horizontal part and replaces the vertical one: Right becomes
            // AlignRight with AlignTop, so wrapped text starts at the upper edge.
            if (c.kind() == ControlKind::Label)
                static_cast<QLabel*>(w)->setAlignment((toQtAlign(static_cast<Label&>(c).Alignment()) & Qt::AlignHorizontal_Mask) |
                                                      Qt::AlignTop);
            break;
        case Prop::Locked:
            if (c.kind() == ControlKind::TextBox) static_cast<QLineEdit*>(w)->setReadOnly(static_cast<TextBox&>(c).Locked());
            if (c.kind() == ControlKind::ComboBox) {
                // A combo box without an edit part has no text to lock, and edit() is null.
                if (auto* e = static_cast<BoundCombo*>(w)->edit()) e->setReadOnly(static_cast<ComboBox&>(c).Locked());
            }
            break;
        case Prop::ImeMode: {
            // Only controls derived from EditControl have an input method mode; applyAll() sends
            // this property to the others too, and they stop here.
            auto* e = dynamic_cast<EditControl*>(&c);
            if (!e) break;
            // The box, and the edit part of a combo box, whose queries go to its edit part.
            QWidget* edit = c.kind() == ControlKind::ComboBox ? static_cast<BoundCombo*>(w)->edit() : w;
            if (!edit) break;
            const Qt::InputMethodHints hints = e->IMEMode() == ImeMode::FullAlpha ? Qt::ImhPreferLatin : Qt::ImhNone;
            // For a text box both entries are the same widget, and setting it twice changes
            // nothing. Off disables the input method, while FullAlpha leaves it on with a
            // preference for Latin letters.
            for (QWidget* target : {w, edit}) {
                target->setAttribute(Qt::WA_InputMethodEnabled, e->IMEMode() != ImeMode::Off);
                target->setInputMethodHints(hints);
            }
            // A box that has the focus switches its input method at once.
            if (w->hasFocus()) QGuiApplication::inputMethod()->update(Qt::ImEnabled | Qt::ImHints);
            break;
        }
        case Prop::Surface: w->update(); break;
        default: break;
    }
}

// Qt hands the focus of a widget that is hidden or disabled on to the next one; the core
// keeps it where it was until a program step or the user moves it, and no other control may
// take it without its GotFocus. The window itself holds it meanwhile.
void FormView::keepFocusOffOthers(QWidget* changed, QWidget* hadFocus) {
    // Acts only if the focus was on the changed widget or inside it. Hiding a frame that holds the
    // focused text box counts, which is why ancestors are tested.
    if (!hadFocus || !client_ || (hadFocus != changed && !changed->isAncestorOf(hadFocus))) return;
    QWidget* now = QApplication::focusWidget();
    // Nothing is to be undone if the focus did not move, if no widget has it, or if it went
    // outside this client area.
    if (now == hadFocus || !now || !client_->isAncestorOf(now)) return;
    client_->setFocus(Qt::OtherFocusReason);
}

void FormView::applyToolbar() {
    if (!toolbarControl_ || !toolbar_) return;
    Toolbar& bar = *toolbarControl_;
    const auto& images = bar.Images();
    // Bounded by both counts, because the actions are made once in buildToolbar() and a button
    // added to the control afterwards has none.
    for (int i = 1; i <= bar.ButtonCount() && i <= static_cast<int>(toolbarActions_.size()); ++i) {
        QAction* a = toolbarActions_[static_cast<std::size_t>(i - 1)];
        if (!a) continue;
        const ToolbarButton& b = bar.Buttons(i);
        a->setVisible(b.Visible);
        a->setEnabled(b.Enabled);
        if (b.Separator) continue;
        a->setText(qs(b.Caption));
        a->setToolTip(qs(b.ToolTipText));
        // Image counts from 1, so 3 takes images[2]. Zero, a number beyond the list or an empty
        // place leaves the icon as it is.
        if (b.Image >= 1 && b.Image <= static_cast<int>(images.size()) && images[static_cast<std::size_t>(b.Image - 1)])
            a->setIcon(QIcon(toPixmap(*images[static_cast<std::size_t>(b.Image - 1)]).scaled(32, 30, Qt::IgnoreAspectRatio, Qt::FastTransformation)));
    }
}

void FormView::applyMenu(MenuItem& m) {
    QAction* a = actionFor(m);
    if (!a) return;
    FrontEnd::Sync sync(fe_);
    // Qt may draw a separator that has text as a section heading, so its caption is not passed on.
    if (!m.isSeparator()) a->setText(qs(m.Caption()));
    a->setEnabled(m.Enabled());
    a->setVisible(m.Visible());
    // An action becomes checkable when it is first checked and stays so, which spares items that
    // are never checked the room for a mark. setCheckable() must come first, as a QAction that is
    // not checkable ignores setChecked(true).
    if (m.Checked() != a->isChecked()) {
        a->setCheckable(m.Checked() || a->isCheckable());
        a->setChecked(m.Checked());
    }
    if (QMenu* menu = menuFor(m)) menu->setTitle(qs(m.Caption()));
}

// ------------------------------------------------------------------------------ window
void FormView::showWindow() {
    if (!window_) return;
    FrontEnd::Sync sync(fe_);
    if (form_ && form_->kind() == FormKind::Dialog && !placed_) {
        // Placed once, when first shown: centred on the screen when the window asks for it,
        // else where the system puts a dialog, over the main window. A dialog shown again
        // stays where the user left it.
        QWidget* over = fe_.mainWindow();
        QRect area;
        if (form_->CenterScreen) {
            if (QScreen* screen = over ? over->screen() : QGuiApplication::primaryScreen()) area = screen->availableGeometry();
        } else if (over && over->isVisible()) {
            area = over->frameGeometry();
        }
        // Without a screen or a visible main window the area stays invalid and placed_ stays
        // false, so the next showing tries again.
        if (area.isValid()) {
            // On an area of 1920 by 1080 at the origin the centre is (959, 539), so a window of
            // 400 by 300 goes to (759, 389).
            window_->move(area.center() - QPoint(window_->width() / 2, window_->height() / 2));
            placed_ = true;
        }
    }
    window_->show();
    if (form_ && form_->kind() == FormKind::Dialog) {
        window_->raise();
        window_->activateWindow();
    }
}

void FormView::hideWindow() {
    if (!window_) return;
    FrontEnd::Sync sync(fe_);
    window_->hide();
}

// ------------------------------------------------------------------------------ observing
void FormView::formChanged(Form& f, Prop p) {
    // window_ is null once release() has run, and there is nothing left to update. Properties
    // without a case here have no effect on the window.
    if (!window_) return;
    FrontEnd::Sync sync(fe_);
    switch (p) {
        case Prop::Caption: window_->setWindowTitle(qs(f.Caption())); break;
        case Prop::Bounds: applyGeometry(); break;
        case Prop::Enabled: window_->setEnabled(f.Enabled()); break;
        case Prop::BackColor: setColor(client_, QPalette::Window, f.BackColor()); break;
        default: break;
    }
}

void FormView::controlChanged(Form&, Control& c, Prop p) { apply(c, p); }

void FormView::menuChanged(Form&, MenuItem& m, Prop) { applyMenu(m); }

void FormView::surfaceChanged(Form&) {
    if (client_) client_->update();
}

void FormView::formDestroying(Form&) {
    // Cleared first so that the destructor does not call back into the dying form. viewDestroyed()
    // deletes this object, so no member may be touched after it.
    form_ = nullptr;
    release();
    fe_.viewDestroyed(this);  // deletes this view
}

// Cuts the links to the core first and disposes of the widgets afterwards. They go by
// deleteLater(), since this can run inside a signal of one of them; until the event loop deletes
// them they still receive events and must find no control or form.
void FormView::release() {
    for (Binding* b : bindings_) b->control = nullptr;
    bindings_.clear();
    if (client_) {
        client_->detach();
        client_->onResize = nullptr;
    }
    // Picture boxes are SurfaceWidgets with a surface of their own, so each is detached like the
    // client area.
    for (auto& [c, w] : widgets_)
        if (auto* pic = dynamic_cast<SurfaceWidget*>(w.data())) pic->detach();
    widgets_.clear();
    toolbarControl_ = nullptr;
    if (window_) {
        if (auto* cw = dynamic_cast<ChildWindow*>(window_.data())) cw->form = nullptr;
        if (auto* dw = dynamic_cast<DialogWindow*>(window_.data())) dw->form = nullptr;
        // The main window outlives this view, so only what the view added to it is deleted. Other
        // windows are deleted whole and take their child widgets along.
        if (auto* mw = dynamic_cast<MainWindow*>(window_.data())) {
            mw->form = nullptr;
            if (toolbar_) toolbar_->deleteLater();
            if (client_) client_->deleteLater();
        } else {
            window_->hide();
            window_->deleteLater();
        }
    }
    for (QAction* a : topActions_)
        if (a && fe_.menuBar()) fe_.menuBar()->removeAction(a);
    for (auto& [m, menu] : menus_)
        if (menu && !menu->parent()) menu->deleteLater();
    // Actions parented to the main window would stay as long as it does, so they are deleted here.
    // Those of a child window or dialog go with their window.
    for (auto& [m, a] : actions_)
        if (a && a->parent() == window_.data() && dynamic_cast<MainWindow*>(window_.data())) a->deleteLater();
    topActions_.clear();
    actions_.clear();
    menus_.clear();
    window_ = nullptr;
}

}  // namespace didu::gui
