#include "forms/Form.h"

#include "forms/FocusMark.h"
#include "forms/FrameAssumed.h"
#include "forms/KeyButtons.h"
#include "forms/LeastSizesKept.h"
#include "forms/ModalReturn.h"
#include "forms/ScrolledPanel.h"
#include "forms/SubWindowButtons.h"
#include "forms/TextPlaces.h"
#include "forms/WindowPlace.h"
#include "platform/Fonts.h"
#include "platform/SystemColors.h"
#include "platform/Twips.h"
#include "platform/WindowSystemTaskbar.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QMenu>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPixmapCache>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <functional>
#include <cmath>
#include <utility>

namespace tess {

namespace {

// The widget that takes the focus for a control: the control, or the widget it hosts.
QWidget* focusTaker(QWidget* control)
{
    QWidget* taker = control;
    while (taker->focusProxy())
        taker = taker->focusProxy();
    return taker;
}

// Whether Tab stops at the widget now: it takes the focus by Tab, is enabled and shown,
// and some of it lies inside its containers and the window (a control placed outside the
// window, to work unseen, is no stop).
bool takesTab(const QWidget* taker, const QWidget* window)
{
    if (!(taker->focusPolicy() & Qt::TabFocus) || !taker->isEnabled() || !taker->isVisibleTo(window))
        return false;
    if (const ScrolledPanel scrolled = ScrolledPanelOf(taker, window); scrolled.panel)
        return !ShownPart(taker, scrolled.panel).isEmpty()
               && !ShownPart(scrolled.panel->parentWidget(), window).isEmpty();
    return !ShownPart(taker, window).isEmpty();
}

// Gives the focus to a control that Tab (or a key that moves the focus) stops at, and
// scrolls the panel that holds it to show it.
void focusGive(QWidget* taker, Qt::FocusReason reason, const QWidget* window)
{
    taker->setFocus(reason);
    ScrolledPanelShow(taker, window);
}

// The option buttons of the control's group that can take the focus now, in design order:
// the option buttons of its container.
QList<OptionButton*> optionGroup(const QList<Control*>& order, const Control* option, const Form* form)
{
    QList<OptionButton*> group;
    for (Control* c : order)
        if (auto* o = qobject_cast<OptionButton*>(c);
            o && o->parentWidget() == option->parentWidget() && takesTab(focusTaker(o), form))
            group.append(o);
    return group;
}

// Whether Tab stops at the control now: it takes the focus by Tab and keys act on it. A
// group of option buttons is one stop: its chosen button, or its first when none is
// chosen; the arrow keys move within it.
bool tabStopAt(const QList<Control*>& order, Control* control, const Form* form)
{
    if (!control->keysAct() || !takesTab(focusTaker(control), form))
        return false;
    auto* option = qobject_cast<OptionButton*>(control);
    if (!option || option->Value())
        return true;
    const QList<OptionButton*> group = optionGroup(order, option, form);
    return std::none_of(group.begin(), group.end(), [](const OptionButton* o) { return o->Value(); })
           && group.first() == option;
}

// Moves the focus to the next (or previous) control of the window in design order that
// Tab stops at, going round at the ends; false when there is none.
bool tabStep(Form* form, bool next)
{
    const QList<Control*> order = form->tabOrder();
    if (order.isEmpty())
        return false;
    qsizetype at = -1;
    for (QWidget* w = QApplication::focusWidget(); w && at < 0; w = w->parentWidget())
        if (auto* c = qobject_cast<Control*>(w))
            at = order.indexOf(c);
    const qsizetype count = order.size();
    if (at < 0)
        at = next ? count - 1 : 0;
    for (qsizetype step = 1; step <= count; ++step) {
        Control* control = order[(at + (next ? step : count - step)) % count];
        QWidget* taker = focusTaker(control);
        if (tabStopAt(order, control, form)) {
            focusGive(taker, next ? Qt::TabFocusReason : Qt::BacktabFocusReason, form);
            return true;
        }
    }
    return false;
}

// Gives the focus to the window's first stop in design order that is no caption or
// picture acting as a button; false when it has none.
bool openingFocusGive(Form* form)
{
    const QList<Control*> order = form->tabOrder();
    for (Control* c : order)
        if (!qobject_cast<Label*>(c) && !qobject_cast<Image*>(c) && tabStopAt(order, c, form)) {
            focusGive(focusTaker(c), Qt::TabFocusReason, form);
            return true;
        }
    return false;
}

// Whether the window is the modal window or shown over it: while a modal window is up, only
// those take input.
bool shownOver(QWidget* window, QWidget* modal)
{
    window->winId();
    modal->winId();
    return window == modal || modal->windowHandle()->isAncestorOf(window->windowHandle(), QWindow::IncludeTransients);
}

}  // namespace

// The client area of a window: it holds the controls, paints the window's back colour
// and reports the window's own mouse and key events.
class FormClient : public QWidget {
public:
    explicit FormClient(Form* form) : QWidget(form), m_form(form) { setMouseTracking(true); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter(this).fillRect(rect(), SystemColors::toQColor(m_form->BackColor()));
    }
    void mousePressEvent(QMouseEvent* e) override
    {
        m_pressed = true;
        m_form->Form_MouseDown(mouseButtonCode(e->button()), shiftCode(e->modifiers()), tx(e), ty(e));
    }
    void mouseMoveEvent(QMouseEvent* e) override
    {
        m_form->Form_MouseMove(mouseButtonsCode(e->buttons()), shiftCode(e->modifiers()), tx(e), ty(e));
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        const bool click = m_pressed && rect().contains(e->position().toPoint());
        m_pressed = false;
        m_form->Form_MouseUp(mouseButtonCode(e->button()), shiftCode(e->modifiers()), tx(e), ty(e));
        if (click && m_form->isLoaded())
            m_form->Form_Click();
    }
    void mouseDoubleClickEvent(QMouseEvent*) override
    {
        m_pressed = false;
        m_form->Form_DblClick();
    }
    void keyPressEvent(QKeyEvent* e) override
    {
        int code = keyCode(e);
        if (code && m_form->dialogKeyTake(code, shiftCode(e->modifiers())))
            return;
        if (code)
            m_form->Form_KeyDown(code, shiftCode(e->modifiers()));
        const QString text = e->text();
        if (text.size() == 1) {
            int ascii = text[0].unicode();
            m_form->Form_KeyPress(ascii);
        }
    }

    // Tab and Shift+Tab from any control of the window arrive here: they go through the
    // controls in design order.
    bool focusNextPrevChild(bool next) override { return tabStep(m_form, next) || QWidget::focusNextPrevChild(next); }

private:
    static double tx(QMouseEvent* e) { return e->position().x() * Twips::perPixelX(); }
    static double ty(QMouseEvent* e) { return e->position().y() * Twips::perPixelY(); }

    Form* m_form;
    bool m_pressed = false;
};

namespace {

QList<Form*> g_loaded;
QPointer<Form> g_active;
bool g_programStarted = false;
int g_showsWithoutActivating = 0;

int px(double twips) { return Twips::toPixelsX(twips); }
int py(double twips) { return Twips::toPixelsY(twips); }

std::optional<QMargins> g_assumedFrame;
LeastSizesKept g_leastSizesKept;

// The window with its frame, as Left, Top, Width and Height measure it.
QRect outerGeometry(const QWidget* window)
{
    if (g_assumedFrame && window->isWindow() && !(window->windowFlags() & Qt::FramelessWindowHint))
        return window->geometry().marginsAdded(*g_assumedFrame);
    return window->frameGeometry();
}

Control* createControl(const ControlDesign& d, QWidget* parent)
{
    switch (d.kind) {
    case Kind::Label: return new Label(parent);
    case Kind::PictureBox: return new PictureBox(parent);
    case Kind::Image: return new Image(parent);
    case Kind::Line: return new Line(parent);
    case Kind::Shape: return new Shape(parent);
    case Kind::Timer: return new Timer(parent);
    case Kind::TextBox: return new TextBox(parent, d.multiLine);
    case Kind::ComboBox: return new ComboBox(parent, d.style);
    case Kind::ListBox: return new ListBox(parent);
    case Kind::CheckBox: return new CheckBox(parent);
    case Kind::OptionButton: return new OptionButton(parent);
    case Kind::ScrollBar: return new ScrollBar(parent, d.horizontal);
    case Kind::CommandButton: return new CommandButton(parent);
    case Kind::Custom: return d.create ? d.create(parent) : nullptr;
    }
    return nullptr;
}

}  // namespace

Form::Form(const QString& name, const DesignTable& design) : QWidget(nullptr), m_design(design)
{
    setObjectName(name);
    // The window's role names it to the window system (WM_WINDOW_ROLE on X11): window
    // managers keep per-window rules by it, and desktop tests find the window by it.
    setWindowRole(name);
    ModalReturnWatch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
}

Form::~Form()
{
    g_loaded.removeOne(this);
    FormRegistry::forget(this);
    // The base window's destruction closes the window's own parts, which then signal
    // (a note activated, a state changed) and send events; by then the window is no more
    // than a base window, and its slots and filters must hear none of it.
    for (QObject* part : findChildren<QObject*>()) {
        part->disconnect(this);
        part->removeEventFilter(this);
    }
}

Form* Form::byName(const QString& name) { return FormRegistry::instance(name); }

QList<Form*> Form::loadedForms() { return g_loaded; }

bool Form::loadingAny()
{
    return std::any_of(g_loaded.cbegin(), g_loaded.cend(), [](const Form* f) { return f->m_loading; });
}

// ---------------------------------------------------------------- lifecycle

void Form::Load()
{
    if (m_loaded || m_loading)
        return;
    m_loading = true;
    build();
    m_loaded = true;
    m_laidOut = false;
    g_loaded.append(this);
    connectEvents();
    ClickablesMakeStops(tabOrder());
    Form_Load();
    m_loading = false;
    if (m_loaded)
        emit loaded();
}

void Form::build()
{
    const WindowDesign& w = m_design.window;
    if (!w.mdiChild) {
        setWindowFlags(w.captionless ? Qt::Window | Qt::FramelessWindowHint : Qt::Window);
        if (!w.showInTaskbar)
            WindowSystemTaskbarSkip(this);
    }
    setWindowTitle(w.caption);
    QFont font = QApplication::font();
    if (!w.font.name.isEmpty())
        font.setFamily(Fonts::installedFamily(w.font.name));
    font.setPointSizeF(w.font.size);
    font.setBold(w.font.bold);
    font.setItalic(w.font.italic);
    setFont(font);
    m_backColor = w.backColor;
    m_foreColor = w.foreColor;

    // Tab goes through the controls only (FormClient::focusNextPrevChild); a click on the
    // client area, or on a glyph, label or picture that takes no focus of its own, leaves
    // the focus with the control that has it. The client area has the focus in a window
    // without a control that takes it (see showEvent).
    m_client = new FormClient(this);
    m_client->setFocusPolicy(Qt::TabFocus);
    static_cast<QVBoxLayout*>(layout())->addWidget(m_client);

    bool menuBarShown = false;
    QList<Menu*> topMenus;
    for (const MenuDesign& md : m_design.menus) {
        topMenus.append(new Menu(md, m_client));
        menuBarShown = menuBarShown || md.visible;
    }
    if (menuBarShown) {
        m_menuBar = new QMenuBar(this);
        for (Menu* m : topMenus)
            m_menuBar->addAction(m->action());
        layout()->setMenuBar(m_menuBar);
    }

    for (const ControlDesign& d : m_design.controls) {
        QWidget* parent = m_client;
        if (!d.container.isEmpty()) {
            if (auto* box = m_client->findChild<PictureBox*>(d.container))
                parent = box;
        }
        if (Control* c = createControl(d, parent))
            c->applyDesign(d);
    }
    indexControls();

    // A child window of a frame's area is placed by the area; its design size is its size
    // there whenever it is not maximised or minimised.
    if (w.mdiChild) {
        resize(px(w.clientWidth), py(w.clientHeight));
        if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget())) {
            frame->resize(size().grownBy(frame->contentsMargins()));
            SubWindowButtonsClickable(frame);
        }
        return;
    }
    resizeToClient(w.clientWidth, w.clientHeight);
    if (w.left && w.top) {
        move(px(*w.left), py(*w.top));
    } else if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.x() + (area.width() - frameGeometry().width()) / 2,
             area.y() + (area.height() - frameGeometry().height()) / 2);
        // A place no one chose: a window that belongs to another shows centred over that
        // one, unless its load places it (see showIn).
        setAttribute(Qt::WA_Moved, false);
    }
    setWindowState(w.windowState);
}

bool Form::Unload(int mode)
{
    if (!m_loaded)
        return true;
    if (m_unloading)
        return false;
    m_unloading = true;
    bool cancel = false;
    if (!std::exchange(m_queried, false))
        Form_QueryUnload(cancel, mode);
    if (!cancel)
        Form_Unload(cancel);
    if (cancel) {
        m_unloading = false;
        return false;
    }
    hide();
    setWindowModality(Qt::NonModal);

    // The controls go. A handler of one of them may be running (a Close button's click),
    // so they are detached, silenced and deleted once control returns to the event loop.
    // The window's watch on them ends first: its filter would see them half destroyed.
    FormClient* client = std::exchange(m_client, nullptr);
    client->removeEventFilter(this);
    for (QObject* o : client->findChildren<QObject*>()) {
        o->blockSignals(true);
        o->removeEventFilter(this);
    }
    for (Timer* t : client->findChildren<Timer*>())
        t->setInterval(0);
    client->hide();
    client->setParent(nullptr);
    client->deleteLater();
    if (m_menuBar) {
        layout()->setMenuBar(nullptr);
        std::exchange(m_menuBar, nullptr)->deleteLater();
    }

    // The style keeps pictures of the controls it drew (frames, arrows, buttons) in Qt's
    // picture cache: they go with the controls, and the windows still shown draw theirs
    // again (StylePalettesShare keeps the names they are kept under the same from one
    // window opened to the next).
    QPixmapCache::clear();

    m_named.clear();
    m_loaded = false;
    m_unloading = false;
    g_loaded.removeOne(this);
    if (g_active == this)
        g_active = nullptr;
    emit unloaded();
    checkProgramEnd();
    return true;
}

bool Form::QueryUnload(int mode)
{
    if (!m_loaded || m_unloading)
        return true;
    bool cancel = false;
    Form_QueryUnload(cancel, mode);
    m_queried = !cancel;
    return !cancel;
}

void Form::Show(Modality modality, Form* owner) { showIn(modality, owner, false); }

void Form::ShowUnasked(Form* owner)
{
    const QWidget* active = QApplication::activeWindow();
    showIn(Modeless, owner, active && active != this, true);
}

void Form::showIn(Modality modality, Form* owner, bool unasked, bool notice)
{
    Load();
    if (!m_loaded)
        return;
    if (owner == this)
        owner = nullptr;
    if (owner)
        owner->Load();
    if (modality == Modal && isVisible())
        hide();
    // A window belongs to the window it is transient for: the window manager keeps it above
    // that window and, when it closes, gives the activation back to it. A modal window with
    // no owner named belongs to the window the user was at; any window shown while a modal
    // window is up belongs to that one, as it would take no input otherwise (a window shown
    // unasked also when its owner is not over that one).
    QWidget* belongsTo = owner;
    if (!belongsTo && modality == Modal)
        belongsTo = ModalOpener();
    if (QWidget* modal = QApplication::activeModalWidget();
        modal && modal != this && (!belongsTo || (unasked && !shownOver(belongsTo, modal))))
        belongsTo = modal;
    if (belongsTo == this)
        belongsTo = nullptr;
    // A modal window, and a window off the taskbar that belongs to another, is a dialog to
    // the window system: of the dialog type and transient for the window it belongs to (the
    // toolkit marks only dialogs and tool windows transient), so that every window manager
    // keeps it above that window and gives that window the activation back when it closes,
    // by its own rules. Any other window is a plain one: a window on the taskbar shown
    // modeless (the theme editor, the alarm pop-up) is listed by taskbars and window
    // switchers as a window of its own, and a window off the taskbar that belongs to none is
    // kept off it by its states (a tool or dialog window of no window is marked transient
    // for the program's whole group, which a window manager may keep above every other
    // window of the program, the active one too: xfwm4 kept the widgets over the dashboard).
    if (isWindow() && !isVisible() && !m_design.window.mdiChild) {
        const bool dialog = belongsTo && (modality == Modal || WindowSystemTaskbarSkipped(this));
        const Qt::WindowType type = dialog ? Qt::Dialog : Qt::Window;
        if (windowType() != type)
            setWindowFlags((windowFlags() & ~Qt::WindowType_Mask) | type);
    }
    // A dialog stays above the program's widgets kept on top, as above its opener: it is
    // on top itself while one of them is. A notice the program shows on its own is on top
    // until answered: a click on another window of the program leaves it in sight. Flags
    // first: changing them makes a new platform window.
    if (belongsTo || modality == Modal || notice) {
        const bool onTop = notice || std::any_of(g_loaded.cbegin(), g_loaded.cend(), [this](const Form* f) {
            return f != this && f->isVisible() && f->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        });
        if (windowFlags().testFlag(Qt::WindowStaysOnTopHint) != onTop)
            setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    }
    // A window that belongs to another shows centred over it, unless it was placed since
    // its load (its design, its stored place, its code); any other keeps the place its load
    // left, given as chosen: a place not chosen is the window manager's to choose.
    if (isWindow() && !testAttribute(Qt::WA_Moved)) {
        if (belongsTo && belongsTo->isVisible() && !belongsTo->isMinimized())
            WindowPlaceOver(this, belongsTo);
        else
            move(pos());
    }
    winId();
    if (belongsTo)
        belongsTo->winId();
    windowHandle()->setTransientParent(belongsTo ? belongsTo->windowHandle() : nullptr);
    if (modality == Modal)
        setWindowModality(Qt::ApplicationModal);
    if (modality != Modal && (g_showsWithoutActivating > 0 || unasked)) {
        // The platform window reads the wish when it maps (on X11 it sets a user time of
        // 0, which the window manager takes as "do not focus"); cleared again at once, so
        // a later show activates as usual.
        const char* const quietShow = "_q_showWithoutActivating";
        windowHandle()->setProperty(quietShow, true);
        showWithRole();
        raise();
        windowHandle()->setProperty(quietShow, QVariant());
        // Shown on its own without the keys, it asks for the user's attention until it is
        // activated.
        if (unasked)
            WindowSystemAttentionSet(this, true);
        // Windows reopened together: the program's own bookkeeping runs as if it had been
        // activated (the widget used last, each window's Activate and Deactivate stay as
        // with a focus change). A window shown unasked is not the one the user is at.
        if (!unasked && g_active != this)
            becameActive();
        return;
    }
    // Shown minimised (the dashboard started so), it stays on the taskbar: not raised, not
    // activated.
    const bool minimised = WindowState() == 1;
    showWithRole();
    if (!minimised) {
        raise();
        ActivateWhenMapped(this);
    }
    if (modality != Modal)
        return;
    WaitHidden();
    setWindowModality(Qt::NonModal);
}

void Form::WaitHidden()
{
    if (!isVisible())
        return;
    QEventLoop loop;
    connect(this, &Form::hidden, &loop, &QEventLoop::quit);
    connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::DialogExec);
}

void Form::showWithRole()
{
    const bool shown = isVisible();
    show();
    // Measured once shown: the controls then take their sizes, and the layouts that follow
    // them run, at once.
    if (!shown && m_design.window.keepsTextsWhole)
        textsWholeMinimumSet();
    // A window whose stay-on-top hint changed while it was hidden is made anew by the window
    // system layer as it shows, without the role it had: it is named again.
    setWindowRole(objectName());
}

Form::ShowsWithoutActivating::ShowsWithoutActivating() { ++g_showsWithoutActivating; }
Form::ShowsWithoutActivating::~ShowsWithoutActivating() { --g_showsWithoutActivating; }

void Form::Hide()
{
    Load();
    hide();
}

void FormFrameAssume(std::optional<QMargins> margins) { g_assumedFrame = margins; }

void FormLeastSizesKeep(LeastSizesKept kept) { g_leastSizesKept = std::move(kept); }

std::optional<QString> FormMeasureKept(const QString& window, const QString& name, const QString& key)
{
    return g_leastSizesKept.measureRead ? g_leastSizesKept.measureRead(window, name, key) : std::nullopt;
}

void FormMeasureKeep(const QString& window, const QString& name, const QString& key, const QString& value)
{
    if (g_leastSizesKept.measureWrite)
        g_leastSizesKept.measureWrite(window, name, key, value);
}

void Form::setProgramStarted(bool started)
{
    g_programStarted = started;
    checkProgramEnd();
}

// The program ends when its last window unloads. The check runs again from the event
// loop, so a handler that unloads one window and loads the next keeps the program alive.
void Form::checkProgramEnd()
{
    if (!g_programStarted || !g_loaded.isEmpty())
        return;
    QTimer::singleShot(0, qApp, [] {
        if (g_programStarted && g_loaded.isEmpty())
            QCoreApplication::exit(0);
    });
}

// ---------------------------------------------------------------- window events

void Form::setVisible(bool visible)
{
    if (visible && isWindow() && !isVisible() && WindowState() == 1) {
        // The window system layer learns of the minimised state only now (setWindowState),
        // and its window takes the place first: a place or size changed after the state
        // would map the window in its normal state. Then the window manager maps it iconic.
        winId();
        if (windowHandle()->geometry() != geometry())
            windowHandle()->setGeometry(geometry());
        windowHandle()->setWindowStates(Qt::WindowMinimized);
    }
    QWidget::setVisible(visible);
}

void Form::closeEvent(QCloseEvent* event)
{
    if (m_loaded && !Unload(ByUser))
        event->ignore();
    else
        event->accept();
}

void Form::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_loaded)
        layoutRun();
    outerSizeSettle();
}

void Form::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    outerSizeSettle();
}

void Form::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A window loaded again at the size it had gets no resize event, yet its controls are
    // back at their design places: it is laid out once, as after a resize.
    if (m_loaded && !m_laidOut && !event->spontaneous())
        layoutRun();
    // A window opens with its first control in design order focused, unless its load
    // has chosen one, and its controls show the focus from the start: a box, list or
    // button before a caption or picture that acts as a button (a dialog's links). A
    // window without such a control has the focus on its client area, which takes the
    // window's keys.
    if (m_loaded && isWindow() && !event->spontaneous()) {
        setAttribute(Qt::WA_KeyboardFocusChange);
        if (!focusWidget() && !openingFocusGive(this) && !tabStep(this, true))
            m_client->setFocus(Qt::OtherFocusReason);
    }
    // A window inside another has its control back from wherever its hiding moved the
    // focus within it (the next stop, or its client area: keys typed then went nowhere).
    // Focus the user or the program took out of it meanwhile stays where it went.
    if (QWidget* kept = std::exchange(m_focusKept, nullptr); kept && !isWindow()) {
        QWidget* focus = QApplication::focusWidget();
        if (focus != kept && isAncestorOf(focus) && kept->isVisible() && kept->isEnabled())
            kept->setFocus(Qt::OtherFocusReason);
    }
    outerSizeSettle();
}

void Form::outerSizeSettle()
{
    // A size asked of a minimised window would bring it back on the X window system, at
    // whatever place its frame had meanwhile: it waits until the window is restored.
    if ((!m_outerWidth && !m_outerHeight) || isMinimized())
        return;
    const QRect frame = outerGeometry(this);
    if (frame.size() == QWidget::size())
        return;
    const QSize inside(m_outerWidth ? std::max(0, *m_outerWidth - (frame.width() - QWidget::width())) : QWidget::width(),
                       m_outerHeight ? std::max(0, *m_outerHeight - (frame.height() - QWidget::height()))
                                     : QWidget::height());
    m_outerWidth.reset();
    m_outerHeight.reset();
    if (inside != size())
        resize(inside);
}

void Form::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (event->spontaneous())
        return;
    // Qt moves the focus out of a hidden child window right after this event.
    if (QWidget* focus = QApplication::focusWidget(); !isWindow() && isAncestorOf(focus))
        m_focusKept = focus;
    // A window taken away belongs to no window any more (Show names its owner again). Until
    // the window system's focus-out comes, Qt still counts the hidden window as the focus
    // window; while it is transient for its opener, Qt takes the opener for its ancestor and
    // activates it (a note maximised as the closed one was) by setting the input focus
    // itself, past the window manager, whose own choice after the close then comes later
    // and wins.
    if (isWindow() && windowHandle())
        windowHandle()->setTransientParent(nullptr);
    emit hidden();
}

void Form::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        outerSizeSettle();
    if (event->type() == QEvent::ActivationChange && isWindow() && isActiveWindow())
        WindowSystemAttentionSet(this, false);
    // A child window of a frame takes no part: its frame tells it when it becomes current.
    if (event->type() != QEvent::ActivationChange || !isWindow() || !isActiveWindow() || !m_loaded
        || g_active == this)
        return;
    becameActive();
}

// With no control holding the focus (the focused one was disabled or hidden), keys reach
// the window itself: they are the window's keys, as on its client area.
void Form::keyPressEvent(QKeyEvent* event)
{
    if (m_client && m_loaded)
        QCoreApplication::sendEvent(m_client, event);
    else
        QWidget::keyPressEvent(event);
}

bool Form::dialogKeyTake(int keyCode, int shift)
{
    constexpr int kKeyEnter = 13;
    constexpr int kKeyEscape = 27;
    constexpr int kCtrl = 2;
    const WindowDesign& w = m_design.window;
    QString name;
    if (keyCode == kKeyEnter && !(shift & kCtrl)) {
        // A button (or a caption acting as one) with the focus is pressed by Enter itself,
        // as by Space.
        for (QWidget* f = QApplication::focusWidget(); f && f != this; f = f->parentWidget())
            if (ClicksByKeys(f))
                return false;
        name = w.defaultControl;
    } else if (keyCode == kKeyEscape) {
        if (w.escapeCloses && w.cancelControl.isEmpty()) {
            close();
            return true;
        }
        name = w.cancelControl;
    }
    if (name.isEmpty())
        return false;
    // A disabled default button (nothing to save yet) takes the key and does nothing.
    if (auto* c = findControl<Control>(name); c && c->isEnabled())
        emit c->Click();
    return true;
}

// Activate runs when the program's active window changes to this one, not when the user
// comes back from another program.
void Form::becameActive()
{
    QPointer<Form> previous = std::exchange(g_active, this);
    if (previous && previous->m_loaded)
        previous->Form_Deactivate();
    Form_Activate();
}

// ---------------------------------------------------------------- geometry

void Form::runResize()
{
    // A hidden window gets Qt's resize event only when it is shown; the program's
    // layout code expects it at once.
    if (m_loaded && !isVisible())
        layoutRun();
}

void Form::layoutRun()
{
    m_laidOut = true;
    Form_Resize();
}

const std::vector<Form::CaptionState>& Form::captionStatesThisTurn()
{
    if (!m_captionStatesThisTurn) {
        m_captionStatesThisTurn = captionStates();
        QMetaObject::invokeMethod(this, [this] { m_captionStatesThisTurn.reset(); }, Qt::QueuedConnection);
    }
    return *m_captionStatesThisTurn;
}

bool Form::textsWholeIn(const QWidget* area)
{
    const std::vector<WindowText> texts = WindowTextsOf(this, BoxedTextPlacesOf, area, false);
    const std::vector<WindowText> pictures = WindowTextsOf(this, PicturePlacesOf, area, false);
    if (!(TextsCut(texts).isEmpty() && TextsTooSmall(texts).isEmpty() && TextsCut(pictures).isEmpty()
          && PicturesTooSmall(pictures).isEmpty() && TextsOverPictures(texts, pictures).isEmpty()))
        return false;
    const WindowDesign& w = m_design.window;
    if (w.workArea.isEmpty())
        return true;
    const QWidget* work = m_client->findChild<QWidget*>(w.workArea);
    const QRect shown = work ? ShownArea(work, area).boundingRect() : QRect();
    return shown.width() >= px(w.workLeastWidth) && shown.height() >= py(w.workLeastHeight);
}

std::optional<QSize> Form::textsWholeClientSize()
{
    const QRect kept = m_client->geometry();
    const QSize design(px(m_design.window.clientWidth), py(m_design.window.clientHeight));
    // Layouts that start from the places and fonts the one before left (a bar no higher
    // than the window it had) start each trial, and the window's own layout after them,
    // from those the window has now.
    struct Kept {
        QPointer<QWidget> control;
        QRect geometry;
        QFont font;
    };
    // The controls only: a Qt widget a control hosts follows the control's font, and one
    // given a font of its own here would keep it from then on.
    std::vector<Kept> controls;
    for (Control* c : m_client->findChildren<Control*>())
        controls.push_back({c, c->geometry(), c->font()});
    const auto restore = [&controls] {
        for (const Kept& k : controls)
            if (k.control) {
                if (k.control->font() != k.font)
                    k.control->setFont(k.font);
                k.control->setGeometry(k.geometry);
            }
        // A window whose layout follows its labels' sizes may set a label's font again as
        // the label takes its old font: a label sized to its caption takes the size of its
        // caption in the font it ends with, not the one it had before.
        for (const Kept& k : controls)
            if (auto* label = qobject_cast<Label*>(k.control.data()); label && label->AutoSize())
                if (const QSize fits = label->captionSize(label->font()); label->size() != fits)
                    label->resize(fits);
    };
    // The labels the caption states name, with the captions they show now and whether
    // they show.
    const std::vector<CaptionState> states = captionStatesThisTurn();
    struct Shown {
        QPointer<Label> label;
        QString caption;
        bool visible;
    };
    std::vector<Shown> shown;
    for (const CaptionState& state : states)
        for (const CaptionTaken& taken : state)
            if (auto* label = findControl<Label>(taken.label, taken.index);
                label && std::ranges::none_of(shown, [label](const Shown& s) { return s.label == label; }))
                shown.push_back({label, label->Caption(), label->Visible()});
    const auto captionsRestore = [&shown] {
        for (const Shown& s : shown)
            if (s.label) {
                s.label->setCaption(s.caption);
                s.label->setVisible(s.visible);
            }
    };
    // The containers of the panels that show in turn, each with its panel's number and
    // whether it shows now.
    struct Panel {
        QPointer<QWidget> container;
        size_t panel;
        bool shown;
    };
    std::vector<Panel> panels;
    const std::vector<QStringList>& inTurn = m_design.window.panelsInTurn;
    for (size_t n = 0; n < inTurn.size(); ++n)
        for (const QString& name : inTurn[n])
            if (auto* container = m_client->findChild<QWidget*>(name))
                panels.push_back({container, n, !container->isHidden()});
    const auto panelsRestore = [&panels] {
        for (const Panel& p : panels)
            if (p.container)
                p.container->setVisible(p.shown);
    };
    const auto textsWhole = [this] { return textsWholeIn(m_client); };
    // Whole as laid out: in the state shown, then in each caption state laid out in turn.
    // A state whose labels all lie in containers not shown (a panel other than the one
    // measured) shows nothing and is passed over.
    const auto wholeInEveryState = [&] {
        if (!textsWhole())
            return false;
        for (const CaptionState& state : states) {
            if (std::ranges::none_of(state, [this](const CaptionTaken& taken) {
                    const Label* label = findControl<Label>(taken.label, taken.index);
                    return label && label->parentWidget()->isVisibleTo(this);
                }))
                continue;
            for (const CaptionTaken& taken : state)
                if (auto* label = findControl<Label>(taken.label, taken.index)) {
                    label->setCaption(taken.caption);
                    label->setVisible(true);
                }
            Form_Resize();
            if (!textsWhole())
                return false;
        }
        return true;
    };
    // Whole at a size: as the panels show now or, where some show in turn, with each of
    // them, in every state (a caption state may name the labels of a panel not shown now).
    const auto whole = [&](QSize client) {
        captionsRestore();
        restore();
        // Laid out first at the design's size, so that a layout that keeps to what it laid
        // out last (redone only when an input changed) starts each trial from the same
        // places, whatever size the window has.
        m_client->setGeometry(QRect(kept.topLeft(), design));
        Form_Resize();
        m_client->setGeometry(QRect(kept.topLeft(), client));
        Form_Resize();
        if (inTurn.empty())
            return wholeInEveryState();
        for (size_t n = 0; n < inTurn.size(); ++n) {
            if (n > 0 && !states.empty()) {
                captionsRestore();
                Form_Resize();
            }
            for (const Panel& p : panels)
                if (p.container)
                    p.container->setVisible(p.panel == n);
            const bool panelWhole = wholeInEveryState();
            panelsRestore();
            if (!panelWhole)
                return false;
        }
        return true;
    };
    // Searched from a size at which the texts fit: the width at that height, then the
    // height at the least width. The search starts from the design's size, whatever size
    // the window has, so that the least found is the same for a window dragged smaller and
    // one opened afresh (a window whose fonts step with its size fits at sizes apart). A
    // window whose texts do not all fit at that size grows an eighth at a time until they
    // do (a month's name longer than its bar); where they fit at no size, the design's size
    // is the least.
    m_sizeTrial = true;
    QSize upper = design;
    constexpr int kGrowSteps = 16;
    bool fits = whole(upper);
    for (int step = 0; !fits && step < kGrowSteps; ++step) {
        upper += upper / 8 + QSize(1, 1);
        fits = whole(upper);
    }
    std::optional<QSize> least;
    if (fits) {
        least = design;
        const auto leastFitting = [&whole](int high, const std::function<QSize(int)>& trial) {
            int low = 1;
            while (low < high) {
                const int middle = (low + high) / 2;
                if (whole(trial(middle)))
                    high = middle;
                else
                    low = middle + 1;
            }
            return high;
        };
        least->setWidth(leastFitting(upper.width(), [&](int w) { return QSize(w, upper.height()); }));
        least->setHeight(leastFitting(upper.height(), [&](int h) { return QSize(least->width(), h); }));
    }
    m_sizeTrial = false;
    captionsRestore();
    restore();
    m_client->setGeometry(kept);
    Form_Resize();
    return least;
}

QString Form::textsWholeFaces()
{
    QStringList key{QString::number(logicalDpiX()), QString::number(logicalDpiY())};
    for (Control* c : m_client->findChildren<Control*>()) {
        QFont face = c->font();
        face.setPointSizeF(1);
        key.append(c->objectName() + QLatin1Char('=') + face.toString());
    }
    // Which of the window's own strips show: a tray opened beside the work area takes its
    // room.
    for (Control* c : m_client->findChildren<Control*>(Qt::FindDirectChildrenOnly))
        key.append(c->objectName() + (c->isHidden() ? QStringLiteral(" hidden") : QStringLiteral(" shown")));
    return key.join(QLatin1Char('\n'));
}

QString Form::textsWholeKey(const QString& faces)
{
    QStringList key{faces};
    for (const CaptionState& state : captionStatesThisTurn())
        for (const CaptionTaken& taken : state)
            key.append(QStringLiteral("%1(%2)=%3").arg(taken.label).arg(taken.index).arg(taken.caption));
    return key.join(QLatin1Char('\n'));
}

void Form::textsWholeRecheck()
{
    if (!m_design.window.keepsTextsWhole || m_textsWholeSearching || m_textsWholeRecheckQueued || !isVisible())
        return;
    m_textsWholeRecheckQueued = true;
    QTimer::singleShot(0, this, [this] {
        m_textsWholeRecheckQueued = false;
        if (isVisible() && m_loaded && !m_textsWholeSearching && textsWholeFaces() != m_textsWholeFaces)
            textsWholeMinimumSet();
    });
}

void Form::textsWholeMinimumSet()
{
    const auto minimumTake = [this](QSize minimum) {
        const QSize before = size();
        setMinimumSize(minimum);
        if (size() != before) {
            layoutNow();
            runResize();
        }
    };
    // The caption states listed afresh, for the fonts the window has now, and then taken by
    // the key, the search and the colours judged in this turn alike.
    m_captionStatesThisTurn.reset();
    const QString faces = textsWholeFaces();
    const QString key = textsWholeKey(faces);
    if (key == m_textsWholeKey) {
        minimumTake(m_textsWholeLeast);
        return;
    }
    if (const std::optional<QSize> kept = g_leastSizesKept.read ? g_leastSizesKept.read(objectName(), key) : std::nullopt) {
        minimumTake(*kept);
        m_textsWholeLeast = minimumSize();
        m_textsWholeKey = key;
        m_textsWholeFaces = faces;
        return;
    }
    m_textsWholeSearching = true;
    const std::optional<QSize> found = textsWholeClientSize();
    // Where the texts fit at no size, the design's size is the least.
    const QSize client = found.value_or(QSize(px(m_design.window.clientWidth), py(m_design.window.clientHeight)));
    const QSize least(client.width(), client.height() + (m_menuBar ? std::max(0, m_menuBar->heightForWidth(client.width())) : 0));
    minimumTake(least);
    // A layout that keeps something of the one before (labels sized to their font) may
    // come out a little apart from the trial's: a window at its least size grows a pixel at
    // a time, a few times at most, until its texts fit as laid out. A larger window is left
    // as it is: it was not laid out at the least size; so is one whose texts fit at no
    // size, which no growing mends.
    constexpr int kSettleSteps = 8;
    for (int step = 0; found && step < kSettleSteps && size() == minimumSize() && !textsWholeIn(m_client); ++step)
        minimumTake(minimumSize() + QSize(1, 1));
    m_textsWholeSearching = false;
    m_textsWholeLeast = minimumSize();
    m_textsWholeKey = key;
    m_textsWholeFaces = faces;
    if (g_leastSizesKept.write)
        g_leastSizesKept.write(objectName(), key, m_textsWholeLeast);
}

void Form::resizeToClient(double clientWidth, double clientHeight)
{
    const int bar = m_menuBar ? m_menuBar->heightForWidth(px(clientWidth)) : 0;
    sizeTake(QSize(px(clientWidth), py(clientHeight) + std::max(0, bar)));
    layoutNow();
}

void Form::sizeTake(QSize size)
{
    const WindowDesign& w = m_design.window;
    if (w.captionless && !w.userSized && !w.mdiChild)
        setFixedSize(size);
    else
        resize(size);
}

// Qt lays out a hidden window only when it is shown; the client area must have its
// size at once, for ScaleWidth and for layout code that runs before the first show.
void Form::layoutNow()
{
    if (isVisible())
        return;
    // Qt's layout gives a menu bar not shown yet no height; the client area lies below
    // the bar as it will once the window shows.
    const int bar = m_menuBar && m_client ? m_menuBar->heightForWidth(width()) : 0;
    if (bar <= 0) {
        layout()->setGeometry(rect());
        return;
    }
    m_menuBar->setGeometry(0, 0, width(), bar);
    m_client->setGeometry(0, bar, width(), std::max(0, height() - bar));
}

double Form::Left() const { return outerGeometry(this).x() * Twips::perPixelX(); }
double Form::Top() const { return outerGeometry(this).y() * Twips::perPixelY(); }
double Form::Width() const { return outerGeometry(this).width() * Twips::perPixelX(); }
double Form::Height() const { return outerGeometry(this).height() * Twips::perPixelY(); }
void Form::setLeft(double twips) { Move(twips); }
void Form::setTop(double twips) { Move(Left(), twips); }
void Form::setWidth(double twips) { Move(Left(), Top(), twips); }
void Form::setHeight(double twips) { Move(Left(), Top(), std::nullopt, twips); }

void Form::Move(double left, std::optional<double> top, std::optional<double> width, std::optional<double> height)
{
    const QRect frame = outerGeometry(this);
    const QPoint position(px(left), top ? py(*top) : frame.y());
    if (position != frame.topLeft())
        move(position);
    // Outer sizes include the frame; Qt sizes the inside. Before the window has a frame
    // (the window manager gives it one once it is shown) the outer size is kept, to be
    // set again from the real frame.
    const bool framed = isWindow() && !(windowFlags() & Qt::FramelessWindowHint);
    const bool frameUnknown = framed && frame.size() == QWidget::size();
    if (width)
        m_outerWidth = frameUnknown ? std::optional(px(*width)) : std::nullopt;
    if (height)
        m_outerHeight = frameUnknown ? std::optional(py(*height)) : std::nullopt;
    const QSize inside(width ? std::max(0, px(*width) - (frame.width() - QWidget::width())) : QWidget::width(),
                       height ? std::max(0, py(*height) - (frame.height() - QWidget::height())) : QWidget::height());
    if (inside != size()) {
        sizeTake(inside);
        layoutNow();
        runResize();
    }
}

void Form::setClientSize(double width, double height)
{
    // An outer size still waiting for the frame would undo this one.
    m_outerWidth.reset();
    m_outerHeight.reset();
    const QSize before = size();
    resizeToClient(width, height);
    if (size() != before)
        runResize();
}

double Form::ScaleWidth() const { return m_client ? m_client->width() * Twips::perPixelX() : 0; }
double Form::ScaleHeight() const { return m_client ? m_client->height() * Twips::perPixelY() : 0; }

int Form::WindowState() const
{
    const Qt::WindowStates s = QWidget::windowState();
    return s & Qt::WindowMinimized ? 1 : s & Qt::WindowMaximized ? 2 : 0;
}

void Form::setWindowState(int state)
{
    // A window minimised while hidden is minimised by the window manager as it maps it
    // (Show): the window system layer learns of it only then. Told before, it would map the
    // window, in its normal state, at the next change of its place or size.
    if (state == 1 && isWindow() && !isVisible()) {
        if (WindowState() != 1)
            overrideWindowState(Qt::WindowMinimized);
        return;
    }
    QWidget::setWindowState(state == 1 ? Qt::WindowMinimized : state == 2 ? Qt::WindowMaximized : Qt::WindowNoState);
}

void Form::setBackColor(qint32 colour)
{
    if (assignChanged(m_backColor, colour) && m_client)
        m_client->update();
}

QWidget* Form::client() const
{
    const_cast<Form*>(this)->Load();
    return m_client;
}

// ---------------------------------------------------------------- controls

void Form::indexControls()
{
    m_named.clear();
    for (QObject* o : m_client->findChildren<QObject*>())
        noteControl(o);
}

void Form::noteControl(QObject* control)
{
    if (!m_client || control->objectName().isEmpty() || !(qobject_cast<Control*>(control) || qobject_cast<Menu*>(control)))
        return;
    QList<QPointer<QObject>>& named = m_named[control->objectName()];
    if (!named.contains(control))
        named.append(control);
}

QList<QObject*> Form::findAll(const QString& name) const
{
    QList<QObject*> found;
    const auto it = m_named.constFind(name);
    if (it == m_named.cend())
        return found;
    for (const QPointer<QObject>& o : *it)
        if (o && o->objectName() == name)
            found.append(o);
    return found;
}

QObject* Form::find(const QString& name, int index) const
{
    const auto it = m_named.constFind(name);
    if (it == m_named.cend())
        return nullptr;
    QObject* best = nullptr;
    int bestIndex = 0;
    for (const QPointer<QObject>& o : *it) {
        if (!o || o->objectName() != name)
            continue;
        const auto* c = qobject_cast<const Control*>(o.data());
        const int i = c ? c->Index() : static_cast<const Menu*>(o.data())->Index();
        if (i == index)
            return o;
        if (index == -1 && (!best || i < bestIndex)) {
            best = o;
            bestIndex = i;
        }
    }
    return best;
}

QList<Control*> Form::tabOrder() const
{
    QList<Control*> order;
    if (!m_client)
        return order;
    // The table's controls in its order, then those given a tabIndex sorted into the
    // places they hold.
    std::vector<qsizetype> indexedPlaces;
    std::vector<std::pair<int, Control*>> indexed;
    for (const ControlDesign& d : m_design.controls) {
        auto* c = qobject_cast<Control*>(find(d.name, d.index));
        if (!c || order.contains(c))
            continue;
        if (d.tabIndex >= 0) {
            indexedPlaces.push_back(order.size());
            indexed.emplace_back(d.tabIndex, c);
        }
        order.append(c);
    }
    std::stable_sort(indexed.begin(), indexed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < indexed.size(); ++i)
        order[indexedPlaces[i]] = indexed[i].second;
    for (Control* c : m_client->findChildren<Control*>())
        if (!order.contains(c) && c->form() == this)
            order.append(c);
    return order;
}

void Form::focusAfter(const Control* control)
{
    const QList<Control*> order = tabOrder();
    const qsizetype start = order.indexOf(const_cast<Control*>(control));
    if (start < 0)
        return;
    for (qsizetype step = 1; step < order.size(); ++step) {
        Control* next = order[(start + step) % order.size()];
        if (tabStopAt(order, next, this)) {
            focusGive(focusTaker(next), Qt::ShortcutFocusReason, this);
            return;
        }
    }
}

bool Form::focusFirstIn(const QWidget* container)
{
    const QList<Control*> order = tabOrder();
    for (Control* c : order)
        if (container->isAncestorOf(c) && tabStopAt(order, c, this)) {
            focusGive(focusTaker(c), Qt::ShortcutFocusReason, this);
            return true;
        }
    return false;
}

void Form::optionStep(OptionButton* option, bool next)
{
    const QList<OptionButton*> group = optionGroup(tabOrder(), option, this);
    const qsizetype at = group.indexOf(option);
    if (at < 0 || group.size() < 2)
        return;
    OptionButton* to = group[(at + (next ? 1 : group.size() - 1)) % group.size()];
    focusTaker(to)->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    to->setValue(true);
}

void Form::PopupMenu(const QString& menuName)
{
    Menu* menu = findControl<Menu>(menuName);
    if (menu && menu->menu())
        menu->menu()->exec(QCursor::pos());
}

}  // namespace tess
