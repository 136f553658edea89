#include "gui/bound_widgets.h"

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QStyle>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

#include "ui/desktop.h"
#include "gui/front_end.h"
#include "gui/surface_painter.h"

namespace didu::gui {

bool Binding::live() const { return frontEnd && control && !frontEnd->syncing() && !frontEnd->desktop().ended(); }

bool Binding::loaded() const {
    return control && frontEnd->desktop().isLoaded(control->form()) && !frontEnd->desktop().ended();
}

void Binding::userFocused(Qt::FocusReason reason) {
    if (!live()) return;
    frontEnd->widgetFocused(*control, reason);
}

namespace {
// Alt with a key (AltGr aside) is for the menus: an access key, or nothing. It types nothing
// and raises no KeyPress.
bool isMenuKey(const QKeyEvent& e) { return (e.modifiers() & Qt::AltModifier) && !(e.modifiers() & Qt::ControlModifier); }
}  // namespace

int keyAsciiOf(const QKeyEvent& e) {
    const auto mods = e.modifiers();
    const int key = e.key();
    if (isMenuKey(e)) return 0;
    if (key == Qt::Key_Return || key == Qt::Key_Enter) return 13;
    if (key == Qt::Key_Backspace) return 8;
    if ((mods & Qt::ControlModifier) && !(mods & Qt::AltModifier)) {
        if (key >= Qt::Key_A && key <= Qt::Key_Z) return key - Qt::Key_A + 1;
        return 0;
    }
    const QString t = e.text();
    if (t.isEmpty()) return 0;
    const char32_t cp = t.at(0).isHighSurrogate() && t.size() > 1 ? QChar::surrogateToUcs4(t.at(0), t.at(1)) : t.at(0).unicode();
    if (cp < 32 || cp == 127) return 0;
    return static_cast<int>(cp);
}

namespace {

// A key event that delivers KeyAscii k to QLineEdit (a handler may have changed the key).
QKeyEvent keyEventFor(int k) {
    if (k == 8) return QKeyEvent(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
    if (k >= 1 && k <= 26) return QKeyEvent(QEvent::KeyPress, Qt::Key_A + k - 1, Qt::ControlModifier);
    QString text;
    const char32_t cp = static_cast<char32_t>(k);
    text = QString::fromUcs4(&cp, 1);
    return QKeyEvent(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
}

struct Snapshot {
    QString text;
    int selStart;
    int selLength;
};

Snapshot snapshot(const QLineEdit& le) {
    const QString t = le.text();
    int start = le.hasSelectedText() ? le.selectionStart() : le.cursorPosition();
    int length = le.hasSelectedText() ? le.selectedText().size() : 0;
    return {t, toCodePoints(t, start), toCodePoints(t, start + length) - toCodePoints(t, start)};
}

}  // namespace

// ------------------------------------------------------------------------------ line edit
BoundLineEdit::BoundLineEdit(Binding b, QWidget* parent) : QLineEdit(parent), binding(b) {
    setAcceptDrops(true);
    // Edits that Qt makes later, outside the events handled here: the actions of the context
    // menu (paste, cut, delete, undo), which run after the menu has closed. They raise no
    // KeyPress: the control takes them as user edits without a key.
    connect(this, &QLineEdit::textEdited, this, [this] {
        if (inQtEdit_ || !binding.live()) return;
        Desktop::EventScope scope(binding.frontEnd->desktop());
        const Snapshot after = snapshot(*this);
        box()->userEdit(ss(after.text), after.selStart, after.selLength, false);
        if (binding.loaded()) syncFromCore();
    });
}

bool BoundLineEdit::isTextBox() const { return binding.control && binding.control->kind() == ControlKind::TextBox; }

void BoundLineEdit::syncFromCore() {
    if (!binding.control) return;
    EditControl& b = *box();
    FrontEnd::Sync sync(*binding.frontEnd);
    const QString t = qs(b.Text());
    if (text() != t) setText(t);
    const int s = toQtIndex(t, b.SelStart());
    const int e = toQtIndex(t, b.SelStart() + b.SelLength());
    if (e > s)
        setSelection(s, e - s);
    else
        setCursorPosition(s);
}

template <class Fn>
void BoundLineEdit::editByQt(bool fromKeyPress, Fn&& qtHandling) {
    if (!binding.live()) {
        qtHandling();
        return;
    }
    Desktop& desktop = binding.frontEnd->desktop();
    Desktop::EventScope scope(desktop);
    const Snapshot before = snapshot(*this);
    inQtEdit_ = true;
    qtHandling();
    inQtEdit_ = false;
    if (!binding.loaded()) return;
    const Snapshot after = snapshot(*this);
    if (after.text != before.text)
        box()->userEdit(ss(after.text), after.selStart, after.selLength, fromKeyPress);
    else if (after.selStart != before.selStart || after.selLength != before.selLength)
        box()->userSelect(after.selStart, after.selLength);
    // Whatever the handlers did, the widget shows the control.
    if (binding.loaded()) syncFromCore();
}

void BoundLineEdit::handleKey(QKeyEvent* e) {
    const int k = keyAsciiOf(*e);
    if (!binding.live()) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    if (isMenuKey(*e)) {
        e->ignore();
        return;
    }
    if (k == 0) {  // Delete, arrows, Home, End...: no KeyPress; an edit is a user edit
        editByQt(false, [&] { QLineEdit::keyPressEvent(e); });
        return;
    }
    Desktop& desktop = binding.frontEnd->desktop();
    Desktop::EventScope scope(desktop);
    const int applied = box()->userKeyPress(k);
    e->accept();
    if (!binding.loaded()) return;
    syncFromCore();  // a KeyPress handler may have changed the text
    // Swallowed, or Enter, which a single-line box does not take.
    if (applied == 0 || applied == 13) return;
    if (applied == k) {
        editByQt(true, [&] { QLineEdit::keyPressEvent(e); });
    } else {
        QKeyEvent changed = keyEventFor(applied);
        editByQt(true, [&] { QLineEdit::keyPressEvent(&changed); });
    }
}

void BoundLineEdit::keyPressEvent(QKeyEvent* e) { handleKey(e); }

void BoundLineEdit::inputMethodEvent(QInputMethodEvent* e) {
    editByQt(false, [&] { QLineEdit::inputMethodEvent(e); });
}

void BoundLineEdit::contextMenuEvent(QContextMenuEvent* e) {
    editByQt(false, [&] { QLineEdit::contextMenuEvent(e); });
}

void BoundLineEdit::dropEvent(QDropEvent* e) {
    editByQt(false, [&] { QLineEdit::dropEvent(e); });
}

void BoundLineEdit::mousePressEvent(QMouseEvent* e) {
    afterDoubleClick_ = false;
    editByQt(false, [&] { QLineEdit::mousePressEvent(e); });
}

void BoundLineEdit::mouseMoveEvent(QMouseEvent* e) {
    editByQt(false, [&] { QLineEdit::mouseMoveEvent(e); });
}

void BoundLineEdit::mouseReleaseEvent(QMouseEvent* e) {
    editByQt(false, [&] { QLineEdit::mouseReleaseEvent(e); });
    // The release that ends a double click is no click of its own.
    if (afterDoubleClick_) {
        afterDoubleClick_ = false;
        return;
    }
    if (e->button() != Qt::LeftButton || !isTextBox() || !binding.live() || !rect().contains(e->position().toPoint()))
        return;
    Desktop& desktop = binding.frontEnd->desktop();
    Desktop::EventScope scope(desktop);
    binding.control->userClick();
    if (binding.loaded()) syncFromCore();  // the core's selection after Qt's mouse handling
}

// Qt's own word selection is not wanted: the control selects as its window says. The first
// press of the pair has already been delivered as a click.
void BoundLineEdit::mouseDoubleClickEvent(QMouseEvent* e) {
    afterDoubleClick_ = true;
    if (e->button() != Qt::LeftButton || !isTextBox() || !binding.live()) return;
    Desktop& desktop = binding.frontEnd->desktop();
    Desktop::EventScope scope(desktop);
    binding.control->userSecondClick();
    if (binding.loaded()) syncFromCore();
}

void BoundLineEdit::focusInEvent(QFocusEvent* e) {
    QLineEdit::focusInEvent(e);
    // The edit part of a combo box reports through its combo box.
    if (isTextBox()) binding.userFocused(e->reason());
    if (binding.control) syncFromCore();
}

QVariant BoundLineEdit::inputMethodQuery(Qt::InputMethodQuery query) const {
    if (query == Qt::ImEnabled && binding.control && box()->IMEMode() == ImeMode::Off) return false;
    return QLineEdit::inputMethodQuery(query);
}

// ------------------------------------------------------------------------------ buttons
BoundButton::BoundButton(Binding b, QWidget* parent) : QPushButton(parent), binding(b) {
    setAutoDefault(false);
    setDefault(false);
    connect(this, &QPushButton::clicked, this, [this] {
        if (binding.live()) binding.control->userClick();
    });
}

void BoundButton::keyPressEvent(QKeyEvent* e) {
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        e->accept();
        if (binding.live()) binding.control->userClick();
        return;
    }
    QPushButton::keyPressEvent(e);
}

void BoundButton::focusInEvent(QFocusEvent* e) {
    QPushButton::focusInEvent(e);
    binding.userFocused(e->reason());
}

BoundRadio::BoundRadio(Binding b, QWidget* parent) : QRadioButton(parent), binding(b) {
    setAutoExclusive(false);  // the core keeps the groups; a group may have nothing chosen
    connect(this, &QRadioButton::clicked, this, [this] {
        if (binding.live()) binding.control->userClick();
    });
}

void BoundRadio::focusInEvent(QFocusEvent* e) {
    QRadioButton::focusInEvent(e);
    binding.userFocused(e->reason());
}

void BoundRadio::keyPressEvent(QKeyEvent* e) {
    const int key = e->key();
    const bool back = key == Qt::Key_Up || key == Qt::Key_Left;
    const bool ahead = key == Qt::Key_Down || key == Qt::Key_Right;
    if (!(back || ahead) || (e->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        QRadioButton::keyPressEvent(e);
        return;
    }
    e->accept();
    if (!binding.live()) return;
    auto& self = static_cast<OptionButton&>(*binding.control);
    // The group in tab order: the options of the same container that take the focus.
    std::vector<Control*> ring;
    for (Control* c : self.form().tabOrder())
        if (c == &self || (c->kind() == ControlKind::OptionButton && c->container() == self.container())) ring.push_back(c);
    const auto n = static_cast<std::ptrdiff_t>(ring.size());
    const std::ptrdiff_t at = std::find(ring.begin(), ring.end(), &self) - ring.begin();
    if (at == n) return;
    for (std::ptrdiff_t step = 1; step < n; ++step) {
        Control* next = ring[static_cast<std::size_t>(((at + (ahead ? step : -step)) % n + n) % n)];
        if (!next->isShown() || !next->isUsable()) continue;
        // The focus moves there and the option is chosen: its Click runs once, as a click's.
        Desktop::EventScope scope(binding.frontEnd->desktop());
        next->userClick();
        return;
    }
}

BoundCheck::BoundCheck(Binding b, QWidget* parent) : QCheckBox(parent), binding(b) {
    setTristate(true);  // grey (2) is a state the core may set
    connect(this, &QCheckBox::clicked, this, [this] {
        if (binding.live()) binding.control->userClick();
    });
}

void BoundCheck::focusInEvent(QFocusEvent* e) {
    QCheckBox::focusInEvent(e);
    binding.userFocused(e->reason());
}

void BoundCheck::setCaption(const QString& caption) {
    caption_ = caption;
    wrapCaption();
}

void BoundCheck::resizeEvent(QResizeEvent* e) {
    QCheckBox::resizeEvent(e);
    wrapCaption();
}

void BoundCheck::wrapCaption() {
    const QFontMetrics fm = fontMetrics();
    const int available = width() - style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, this) -
                          style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, this) - 2;
    if (fm.horizontalAdvance(caption_) <= available || height() < 2 * fm.lineSpacing()) {
        setText(caption_);
        return;
    }
    // Broken between characters (the captions are Japanese, without blanks to break at).
    QString wrapped, line;
    for (const QChar ch : caption_) {
        if (!line.isEmpty() && fm.horizontalAdvance(line + ch) > available) {
            wrapped += line + '\n';
            line.clear();
        }
        line += ch;
    }
    setText(wrapped + line);
}

// ------------------------------------------------------------------------------ combo box
BoundCombo::BoundCombo(Binding b, QWidget* parent) : QComboBox(parent), binding(b) {
    auto* list = static_cast<ComboBox*>(b.control);
    if (list->Style() == ComboStyle::DropDownCombo) {
        setEditable(true);
        edit_ = new BoundLineEdit(b, this);
        setLineEdit(edit_);
        setCompleter(nullptr);
        // Typed text never becomes an entry of the list.
        setInsertPolicy(QComboBox::NoInsert);
        // Nor a pick: Qt would choose the entry equal to the typed text, and report it as
        // activated, whenever the edit part's editing ends (the focus leaving the list
        // included). Only a pick from the list or by the list keys is one.
        disconnect(edit_, &QLineEdit::editingFinished, this, nullptr);
    }
    connect(this, &QComboBox::activated, this, [this](int index) {
        if (!binding.live()) return;
        Desktop::EventScope scope(binding.frontEnd->desktop());
        combo()->userPick(index);
        if (binding.loaded()) syncFromCore();
    });
}

void BoundCombo::syncFromCore() {
    if (!binding.control) return;
    ComboBox& c = *combo();
    FrontEnd::Sync sync(*binding.frontEnd);
    QStringList entries;
    for (const auto& s : c.List()) entries << qs(s);
    QStringList shown;
    for (int i = 0; i < count(); ++i) shown << itemText(i);
    if (shown != entries) {
        clear();
        addItems(entries);
    }
    if (currentIndex() != c.ListIndex()) setCurrentIndex(c.ListIndex());
    if (edit_)
        edit_->syncFromCore();
}

void BoundCombo::keyPressEvent(QKeyEvent* e) {
    const int key = e->key();
    const bool listKey = key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown ||
                         key == Qt::Key_F4 || key == Qt::Key_Home || key == Qt::Key_End;
    if (edit_ && !(listKey && (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_F4 || (e->modifiers() & Qt::AltModifier)))) {
        edit_->handleKey(e);
        return;
    }
    if (!edit_ && !listKey) {
        // A pick-only list: the key reaches KeyPress; the list itself does not search. Keys
        // without a KeyPress (Escape) go on to the window.
        const int k = keyAsciiOf(*e);
        if (k == 0) {
            e->ignore();
            return;
        }
        e->accept();
        if (binding.live()) {
            Desktop::EventScope scope(binding.frontEnd->desktop());
            combo()->userKeyPress(k);
        }
        return;
    }
    QComboBox::keyPressEvent(e);
}

void BoundCombo::focusInEvent(QFocusEvent* e) {
    QComboBox::focusInEvent(e);
    binding.userFocused(e->reason());
    if (binding.control && edit_) edit_->syncFromCore();
}

void BoundCombo::wheelEvent(QWheelEvent* e) {
    if (!hasFocus()) {
        e->ignore();
        return;
    }
    QComboBox::wheelEvent(e);
}

BoundScrollBar::BoundScrollBar(Binding b, Qt::Orientation o, QWidget* parent) : QScrollBar(o, parent), binding(b) {
    // The value changes when the thumb is let go, not while it is dragged.
    setTracking(false);
    connect(this, &QScrollBar::valueChanged, this, [this](int v) {
        if (binding.live()) static_cast<ScrollBar*>(binding.control)->userScroll(v);
    });
}

void BoundScrollBar::keyPressEvent(QKeyEvent* e) {
    if (orientation() == Qt::Horizontal && e->modifiers() == Qt::NoModifier &&
        (e->key() == Qt::Key_Left || e->key() == Qt::Key_Right)) {
        triggerAction(e->key() == Qt::Key_Right ? SliderSingleStepAdd : SliderSingleStepSub);
        e->accept();
        return;
    }
    QScrollBar::keyPressEvent(e);
}

void BoundScrollBar::focusInEvent(QFocusEvent* e) {
    QScrollBar::focusInEvent(e);
    binding.userFocused(e->reason());
}

// ------------------------------------------------------------------------------ label, line
BoundLabel::BoundLabel(Binding b, QWidget* parent) : QLabel(parent), binding(b) {}

void BoundLabel::mouseReleaseEvent(QMouseEvent* e) {
    QLabel::mouseReleaseEvent(e);
    if (afterDoubleClick_) {
        afterDoubleClick_ = false;
        return;
    }
    if (e->button() == Qt::LeftButton && binding.live() && rect().contains(e->position().toPoint()))
        binding.control->userClick();
}

void BoundLabel::mouseDoubleClickEvent(QMouseEvent* e) {
    QLabel::mouseDoubleClickEvent(e);
    afterDoubleClick_ = true;
    if (e->button() != Qt::LeftButton || !binding.live()) return;
    // The first click of the pair has already been delivered.
    binding.control->userSecondClick();
}

LineWidget::LineWidget(Binding b, QWidget* parent) : QWidget(parent), binding(b) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LineWidget::syncFromCore() {
    if (!binding.control) return;
    auto& l = static_cast<LineControl&>(*binding.control);
    const int pad = std::max(1, l.BorderWidth());
    const QPoint a(px(l.X1()), px(l.Y1())), b(px(l.X2()), px(l.Y2()));
    const QRect box = QRect(a, b).normalized().adjusted(-pad, -pad, pad + 1, pad + 1);
    setGeometry(box);
    from_ = a - box.topLeft();
    to_ = b - box.topLeft();
    update();
}

void LineWidget::paintEvent(QPaintEvent*) {
    if (!binding.control) return;
    auto& l = static_cast<LineControl&>(*binding.control);
    QPainter p(this);
    const QColor c = l.BorderColor() == kDefaultColor ? QColor(Qt::black) : toQColor(l.BorderColor());
    p.setPen(QPen(c, l.BorderWidth(), toPenStyle(l.BorderStyle())));
    p.drawLine(from_, to_);
}

// ------------------------------------------------------------------------------ surfaces
SurfaceWidget::SurfaceWidget(DrawingSurface* surface, QWidget* parent) : QWidget(parent), surface_(surface) {}

void SurfaceWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (border) {
        p.setPen(palette().color(QPalette::Dark));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    if (!surface_) return;
    p.setRenderHint(QPainter::TextAntialiasing);
    p.scale(1.0 / kTwipsPerPixel, 1.0 / kTwipsPerPixel);
    paintOps(p, surface_->ops());
}

void SurfaceWidget::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    if (onResize) onResize(e->size());
}

BoundPicture::BoundPicture(Binding b, QWidget* parent)
    : SurfaceWidget(&static_cast<PictureBox*>(b.control)->surface(), parent), binding(b) {}

void BoundPicture::mouseReleaseEvent(QMouseEvent* e) {
    SurfaceWidget::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton && binding.live() && rect().contains(e->position().toPoint()))
        binding.control->userClick();
}

void BoundPicture::wheelEvent(QWheelEvent* e) {
    if (binding.live()) {
        const QPoint d = e->angleDelta();
        const bool sideways = (e->modifiers() & Qt::ShiftModifier) || std::abs(d.x()) > std::abs(d.y());
        const ControlKind wanted = sideways ? ControlKind::HScrollBar : ControlKind::VScrollBar;
        for (Control* c : binding.control->form().controls()) {
            if (c->kind() != wanted || !c->Visible() || !c->Enabled()) continue;
            if (QWidget* bar = binding.frontEnd->widgetFor(*c)) {
                // The bar takes the wheel as a wheel over the bar itself.
                QWheelEvent turned(e->position(), e->globalPosition(), e->pixelDelta(), sideways && d.x() == 0 ? QPoint(d.y(), 0) : d,
                                   e->buttons(), e->modifiers() & ~Qt::ShiftModifier, e->phase(), e->inverted(), e->source());
                QCoreApplication::sendEvent(bar, &turned);
                e->accept();
                return;
            }
        }
    }
    SurfaceWidget::wheelEvent(e);
}

// ------------------------------------------------------------------------------ windows
ChildWindow::ChildWindow(FrontEnd& fe, Form& f) : form(&f), fe_(fe) {
    setAttribute(Qt::WA_DeleteOnClose, false);
}

void ChildWindow::closeEvent(QCloseEvent* e) {
    e->ignore();
    if (form && !fe_.syncing() && !fe_.desktop().ended()) form->userClose();
}

DialogWindow::DialogWindow(FrontEnd& fe, Form& f, QWidget* parent) : QDialog(parent), form(&f), fe_(fe) {}

void DialogWindow::closeEvent(QCloseEvent* e) {
    e->ignore();
    if (form && !fe_.syncing() && !fe_.desktop().ended()) form->userClose();
}

void DialogWindow::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    showFocusCues(*this);
}

void DialogWindow::keyPressEvent(QKeyEvent* e) {
    if (e->key() != Qt::Key_Escape || e->modifiers() != Qt::NoModifier) {
        QDialog::keyPressEvent(e);
        return;
    }
    e->accept();
    if (!form || fe_.syncing() || fe_.desktop().ended()) return;
    CommandButton* cancel = form->CloseBoxButton;
    if (!cancel || !cancel->isShown() || !cancel->isUsable()) return;
    // Pressed where the focus is, as the platform presses a dialog's cancel button: its
    // Click runs, the focus stays.
    Desktop::EventScope scope(fe_.desktop());
    if (cancel->onClick) cancel->onClick();
}

MainWindow::MainWindow(FrontEnd& fe) : fe_(fe) {}

void MainWindow::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    showFocusCues(*this);
}

void MainWindow::closeEvent(QCloseEvent* e) {
    e->ignore();
    if (form && !fe_.syncing() && !fe_.desktop().ended()) form->userClose();
}

}  // namespace didu::gui
