#pragma once

// The window runtime: every window of the program is a Form.
//
// A window is a class named after the window, with a static design table and handlers:
//
//   // msys_ABT.h
//   class msys_ABT : public tess::Form {
//       Q_OBJECT
//   public:
//       msys_ABT();
//       Q_INVOKABLE void ThemeElementsUpdate();   // public operation, callable by name
//   protected:
//       void connectEvents() override;
//       void Form_Load() override;
//   private:
//       void btnCLOSE_Click();
//       void lbhLINK_Click(int index);
//   };
//
//   // msys_ABT.cpp
//   using namespace tess;
//   static const DesignTable kDesign{
//       .window = {.caption = "About", .clientWidth = 6495, .clientHeight = 5655, .captionless = true},
//       .controls = {
//           {.kind = Kind::CommandButton, .name = "btnCLOSE", .left = 4800, .top = 5040,
//            .width = 1335, .height = 375, .caption = "&Close"},
//           {.kind = Kind::Label, .name = "lbhLINK", .index = 0, .left = 240, .top = 3000,
//            .width = 3000, .height = 255, .foreColor = 13855252},
//       }};
//   TESS_REGISTER_FORM(msys_ABT)
//   msys_ABT::msys_ABT() : Form("msys_ABT", kDesign) {}
//   void msys_ABT::connectEvents()
//   {
//       on("btnCLOSE", &CommandButton::Click, &msys_ABT::btnCLOSE_Click);
//       onArray("lbhLINK", &Label::Click, &msys_ABT::lbhLINK_Click);
//   }
//   void msys_ABT::btnCLOSE_Click() { Unload(); }
//
// Elsewhere: form<msys_ABT>()->Show(Modal, form<mdb_IDX>()); or, across layers,
// Form::byName("msys_ABT")->Show() and callByName(Form::byName("fclc_IDX"), "ThemeElementsUpdate").
//
// Life of a window: the object is created on first reference and kept for the whole run,
// so member values survive unloading. Loaded means its controls exist: Load() builds them
// from the design table, connects the handlers and runs Form_Load(); referring to a
// control of an unloaded window loads it. Unload() asks Form_QueryUnload() and
// Form_Unload(); unless one cancels, it hides the window and destroys its controls. Once
// the program has started (setProgramStarted), it ends when no window is loaded.

#include "forms/CallByName.h"
#include "forms/Control.h"
#include "forms/DesignTable.h"
#include "forms/FormRegistry.h"
#include "forms/Graphics.h"
#include "forms/Inputs.h"
#include "forms/Menu.h"
#include "forms/Timer.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

#include <optional>
#include <vector>

class QMenuBar;

namespace tess {

class FormClient;

class Form : public QWidget {
    Q_OBJECT

public:
    // Why a window is unloading, as Form_QueryUnload receives it.
    // ByTaskManager: the program ends whatever the windows answer (the X server has gone),
    // so they must not ask the user then.
    enum UnloadMode { ByUser = 0, ByCode = 1, BySession = 2, ByTaskManager = 3, ByOwner = 5 };
    enum Modality { Modeless = 0, Modal = 1 };
    // A caption a label takes: the label's name (and index in its array) and the caption.
    struct CaptionTaken {
        QString label;
        QString caption;
        int index = -1;
    };
    // The captions a window's labels take together in one state it shows (a paused timer's
    // " Resume " and " Reset ", one month's name and days).
    using CaptionState = std::vector<CaptionTaken>;

    Form(const QString& name, const DesignTable& design);
    ~Form() override;

    QString Name() const { return objectName(); }

    // The window of that name, created on first reference; nullptr for an unknown name.
    static Form* byName(const QString& name);
    // Every window whose controls exist.
    static QList<Form*> loadedForms();
    // Whether a window is running its Form_Load (which may let events run) just now.
    static bool loadingAny();

    // Lifecycle
    bool isLoaded() const { return m_loaded; }
    void Load();
    // False when a handler cancelled (the window stays loaded).
    bool Unload(int mode = ByCode);
    // Asks Form_QueryUnload alone, for an end that first asks every window (the desktop
    // session ending): true when the window agrees to close. The next Unload does not ask
    // again; clearQuery() forgets the answer when another window refused.
    bool QueryUnload(int mode);
    void clearQuery()
    {
        m_queried = false;
        Form_QueryForget();
    }
    // Loads, then shows. A modal show returns when the window is hidden or unloaded;
    // meanwhile the program's other windows take no input.
    void Show(Modality modality = Modeless, Form* owner = nullptr);
    // Shows a window the program brings up on its own (an alarm going off), above `owner`:
    // a window of ours that is active keeps the activation and the keys the user types
    // there, and this one is only mapped and raised; the user clicks it to answer it. With
    // no window of ours active it is activated as any window shown. While a modal window is
    // up it belongs to that one when `owner` does not, as it would take no input otherwise.
    // It stays on top until it closes, so that a click on another window leaves it in sight.
    void ShowUnasked(Form* owner = nullptr);
    // Runs the program's events until the window is hidden or unloaded: what a modal show
    // does after it has shown, for a window shown otherwise (a notice shown unasked whose
    // caller goes on once it has been answered).
    void WaitHidden();
    // Loads (when needed) and hides.
    void Hide();

    // While one lives, a modeless Show maps and raises its window without activating it:
    // windows reopened together at start then cost the window manager no focus change
    // each, and the window activated after them is the one that ends up active.
    class ShowsWithoutActivating {
    public:
        ShowsWithoutActivating();
        ~ShowsWithoutActivating();
        ShowsWithoutActivating(const ShowsWithoutActivating&) = delete;
        ShowsWithoutActivating& operator=(const ShowsWithoutActivating&) = delete;
    };

    // Once set, unloading the last loaded window quits the application's event loop.
    static void setProgramStarted(bool started);

    // Geometry of the whole window in twips; ScaleWidth/ScaleHeight of the client area
    // (without menu bar and frame).
    double Left() const;
    double Top() const;
    double Width() const;
    double Height() const;
    void setLeft(double twips);
    void setTop(double twips);
    void setWidth(double twips);
    void setHeight(double twips);
    void Move(double left, std::optional<double> top = {}, std::optional<double> width = {},
              std::optional<double> height = {});
    double ScaleWidth() const;
    double ScaleHeight() const;
    // Sizes the window by its client area (twips, without menu bar and frame), as its
    // design does: the one size that does not depend on the window manager's frame.
    void setClientSize(double width, double height);
    // 0 normal, 1 minimised, 2 maximised (the values of Qt's flags for these states).
    int WindowState() const;
    void setWindowState(int state);

    QString Caption() const { return windowTitle(); }
    void setCaption(const QString& caption) { setWindowTitle(caption); }
    qint32 BackColor() const { return m_backColor; }
    void setBackColor(qint32 colour);
    qint32 ForeColor() const { return m_foreColor; }
    void setForeColor(qint32 colour) { m_foreColor = colour; }
    bool keyPreview() const { return m_design.window.keyPreview; }
    // Whether the user sizes the window himself, down to the size at which its texts show
    // whole (WindowDesign::keepsTextsWhole).
    bool keepsTextsWhole() const { return m_design.window.keepsTextsWhole; }
    // Whether the search for that size is laying the window out at a size it tries (each
    // with Form_Resize): a handler then lays out what the texts' places follow and may leave
    // out what only shows (painting, letting events run), which every trial would repeat.
    bool sizeTrial() const { return m_sizeTrial; }

    // The client area: the parent of the window's controls.
    QWidget* client() const;

    // Controls by name, array elements by name and index (index -1: the control that is
    // no array element, or else the first element). control() loads the window and warns
    // when the control is missing; findControl() does not warn: for controls a window may
    // lack, as theming by name expects. Both return nullptr when there is none.
    template <class T = Control> T* control(const QString& name, int index = -1);
    template <class T = Control> T* findControl(const QString& name, int index = -1);
    // The elements of a control array in index order.
    template <class T = Control> QList<T*> controls(const QString& name);
    // Look-ups by name go through a table of the window's named controls and menus, filled
    // as they are built; a control made later joins it here (applyDesign does this).
    void noteControl(QObject* control);

    // The window's controls in design order, the order Tab goes through them: the order of
    // the design table, except that controls given a tabIndex take the places of those
    // controls in the order of their tabIndex. Controls made later follow at the end.
    QList<Control*> tabOrder() const;
    // Gives the focus to the first control after `control` in design order, going round
    // to the start, that can take it by Tab: shown, enabled (a label's access key).
    void focusAfter(const Control* control);
    // Gives the focus to the first control inside `container` in design order that can take
    // it by Tab (a text box's text selected, as a shortcut selects it); false when none can.
    bool focusFirstIn(const QWidget* container);
    // The arrow keys on an option button: the next (or previous) button of its group in
    // design order, going round, takes the focus and is chosen.
    void optionStep(OptionButton* option, bool next);

    // Pops a menu of this window up at the mouse pointer and returns when it closes.
    void PopupMenu(const QString& menuName);

    // Enter and Esc on the window's default and cancel controls (its design names them):
    // true when the key clicked one, or closed the window, and goes no further.
    bool dialogKeyTake(int keyCode, int shift);

    // A control's font changed: a window that keeps its texts whole and shows measures its
    // least size again, once the events at hand are done, when what that size depends on
    // changed (a theme's or a font list's face, a tray opened or closed).
    void textsWholeRecheck();

    // Key preview: the window's handlers see keys of its controls first.
    void previewKeyDown(int& keyCode, int shift) { Form_KeyDown(keyCode, shift); }
    void previewKeyPress(int& keyAscii) { Form_KeyPress(keyAscii); }

    // The states, besides the one it shows, whose captions a window that keeps its texts
    // whole (WindowDesign::keepsTextsWhole) must hold whole at its least size: every
    // caption its code sets. A label given a caption in a state shows in it. (Its labels
    // also take one text colour over the room every caption it may take needs.)
    virtual std::vector<CaptionState> captionStates() { return {}; }
    // The same, listed once for everything drawn in one turn of the event loop (listing
    // them can mean measuring years of dates).
    const std::vector<CaptionState>& captionStatesThisTurn();

signals:
    void loaded();
    void unloaded();
    void hidden();

protected:
    // Connects the handlers to the controls' signals; runs on every load, after the
    // controls are built and before Form_Load.
    virtual void connectEvents() {}

    // Connects a handler to the signal of every control of that name.
    template <class C, class... A, class H>
    void on(const QString& name, void (C::*signal)(A...), H handler);
    // The same for a control array: the handler gets the element's index first.
    template <class C, class... A, class F>
    void onArray(const QString& name, void (C::*signal)(A...), void (F::*handler)(int, A...));

    // Window events. Mouse positions are client-area twips, codes as in Control.h.
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual void Form_Deactivate() {}
    virtual void Form_Resize() {}
    virtual void Form_QueryUnload(bool& cancel, int mode) { Q_UNUSED(cancel) Q_UNUSED(mode) }
    // The window's agreement to close is forgotten (another window refused): whatever it
    // set up for closing is undone, as the window stays open.
    virtual void Form_QueryForget() {}
    virtual void Form_Unload(bool& cancel) { Q_UNUSED(cancel) }
    virtual void Form_Click() {}
    virtual void Form_DblClick() {}
    virtual void Form_MouseDown(int button, int shift, double x, double y) { Q_UNUSED(button) Q_UNUSED(shift) Q_UNUSED(x) Q_UNUSED(y) }
    virtual void Form_MouseMove(int button, int shift, double x, double y) { Q_UNUSED(button) Q_UNUSED(shift) Q_UNUSED(x) Q_UNUSED(y) }
    virtual void Form_MouseUp(int button, int shift, double x, double y) { Q_UNUSED(button) Q_UNUSED(shift) Q_UNUSED(x) Q_UNUSED(y) }
    virtual void Form_KeyDown(int& keyCode, int shift) { Q_UNUSED(keyCode) Q_UNUSED(shift) }
    virtual void Form_KeyPress(int& keyAscii) { Q_UNUSED(keyAscii) }

    // A window shown while minimised maps iconic: the window manager puts it straight on
    // the taskbar, at its place.
    void setVisible(bool visible) override;

    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    friend class FormClient;
    QList<QObject*> findAll(const QString& name) const;
    void indexControls();
    QObject* find(const QString& name, int index) const;
    void build();
    void resizeToClient(double clientWidth, double clientHeight);
    // Gives the window a size: a caption-less window the user does not size holds it as its
    // least and greatest size too (WindowDesign::userSized).
    void sizeTake(QSize size);
    void runResize();
    // Runs Form_Resize; the window's first show after a load runs it when nothing else
    // has since the load.
    void layoutRun();
    // An outer size set before the window had its frame (while loading, before the first
    // show) is set again, once, when the frame is known.
    void outerSizeSettle();
    void layoutNow();
    static void checkProgramEnd();
    void becameActive();
    // show(), and the window's role set again on the platform window it shows in.
    void showIn(Modality modality, Form* owner, bool unasked, bool notice = false);
    void showWithRole();
    // Whether every text the window shows is whole, large enough to read and clear of its
    // pictures, every picture (a glyph of the symbol fonts) whole, clear of the others and
    // large enough to make out, and its work area (WindowDesign::workArea) shows its least
    // room, its client area laid out in `area`. The contents of a scrolling tray are left
    // out: they show in part at any size.
    bool textsWholeIn(const QWidget* area);
    // The smallest client size (pixels) at which every text the window shows fits whole,
    // in the state it shows and in each of its caption states, found by laying the client
    // area out at trial sizes; none where they fit at no size.
    std::optional<QSize> textsWholeClientSize();
    // Makes that size, with the menu bar, the window's least size; a smaller window grows.
    // The size found is kept until what it depends on changes (textsWholeKey).
    void textsWholeMinimumSet();
    // What the least size depends on besides the design: the screen's dots per inch, the
    // faces of the controls' fonts (their sizes follow the window's size) and which of the
    // client area's own controls show (an opened tray); the key adds to those `faces` the
    // captions of the caption states.
    QString textsWholeFaces();
    QString textsWholeKey(const QString& faces);

    const DesignTable& m_design;
    FormClient* m_client = nullptr;
    QMenuBar* m_menuBar = nullptr;
    bool m_loaded = false;
    bool m_loading = false;
    bool m_unloading = false;
    bool m_queried = false;
    bool m_laidOut = false;  // Form_Resize has run since the last load
    // The least size that keeps the texts whole, and what it was found for.
    QSize m_textsWholeLeast;
    QString m_textsWholeKey;
    QString m_textsWholeFaces;
    bool m_textsWholeSearching = false;
    bool m_sizeTrial = false;
    bool m_textsWholeRecheckQueued = false;
    std::optional<int> m_outerWidth, m_outerHeight;  // pixels, waiting for the frame
    // A window inside another (a note in its frame's area): the control that had the
    // focus when its frame hid it, to have it again when shown.
    QPointer<QWidget> m_focusKept;
    qint32 m_backColor = 0;
    qint32 m_foreColor = 0;
    QHash<QString, QList<QPointer<QObject>>> m_named;
    std::optional<std::vector<CaptionState>> m_captionStatesThisTurn;
};

// The window of class T, created on first reference.
template <class T> T* form()
{
    QString name = QString::fromLatin1(T::staticMetaObject.className());
    name = name.mid(name.lastIndexOf(QLatin1Char(':')) + 1);
    return static_cast<T*>(FormRegistry::instance(name, [] { return new T; }));
}

// ---------------------------------------------------------------- templates

template <class T> T* Form::findControl(const QString& name, int index)
{
    Load();
    return qobject_cast<T*>(find(name, index));
}

template <class T> T* Form::control(const QString& name, int index)
{
    T* found = findControl<T>(name, index);
    if (!found)
        qWarning("%s has no control %s(%d) of the kind asked for", qPrintable(Name()), qPrintable(name), index);
    return found;
}

template <class T> QList<T*> Form::controls(const QString& name)
{
    Load();
    QList<T*> list;
    for (QObject* o : findAll(name))
        if (T* t = qobject_cast<T*>(o))
            list.append(t);
    std::sort(list.begin(), list.end(), [](T* a, T* b) { return a->Index() < b->Index(); });
    return list;
}

template <class C, class... A, class H>
void Form::on(const QString& name, void (C::*signal)(A...), H handler)
{
    for (C* c : controls<C>(name)) {
        if constexpr (std::is_member_function_pointer_v<H>) {
            using F = typename QtPrivate::FunctionPointer<H>::Object;
            connect(c, signal, static_cast<F*>(this), handler);
        } else {
            connect(c, signal, this, handler);
        }
    }
}

template <class C, class... A, class F>
void Form::onArray(const QString& name, void (C::*signal)(A...), void (F::*handler)(int, A...))
{
    F* self = static_cast<F*>(this);
    for (C* c : controls<C>(name)) {
        const int index = c->Index();
        connect(c, signal, self, [self, handler, index](A... args) { (self->*handler)(index, args...); });
    }
}

}  // namespace tess

// Registers a window class under its class name, so Form::byName() and the gallery find
// it. Put it in the window's .cpp file.
#define TESS_REGISTER_FORM(Class) \
    static const ::tess::FormRegistration tessFormRegistration_##Class(#Class, [] { return static_cast<::tess::Form*>(new Class); });
