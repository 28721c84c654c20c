// Enter and Esc in every dialog, from every control Tab stops at, and the access keys of
// every window of the gallery.

#include "GallerySetUp.h"
#include "support/GalleryWindowsTest.h"
#include "support/FocusedControl.h"
#include "support/RealInput.h"
#include "support/TestEnvironment.h"

#include "controls/uctl_PAG.h"
#include "forms/EventLoop.h"
#include "forms/Form.h"
#include "forms/FormRegistry.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeySequence>
#include <QSignalSpy>

#include <map>
#include <gtest/gtest.h>

using namespace tess;
using test::controlOf;
using test::focusedControl;
using test::nameOf;

namespace {

// Each dialog's default button (Enter) and cancel button (Esc); a dialog without a Cancel
// names its close glyph, and one with neither (the wizard, with a caption of its own) is
// closed by Esc as by its close box.
struct DialogKeys {
    const char* window;
    const char* enter;   // empty: Enter is the focused control's
    const char* escape;  // empty: Esc closes the window
};

const DialogKeys kDialogs[] = {
    {"falc_ALM", "btnSAVE", "btnCANCEL"},   {"falc_POP", "btnEDIT", "btnDISMISS"},
    {"falc_SET", "btnSAVE", "btnCANCEL"},   {"fcln_INS", "btnSAVE", "btnCANCEL"},
    {"fcln_TXT", "btnSAVE", "btnCANCEL"},   {"fnte_PRN", "btnSELECT", "btnCANCEL"},
    {"fnte_SET", "btnOK", "btnCANCEL"},     {"fwbd_SET", "btnSAVE", "btnCANCEL"},
    {"fwbd_TXT", "btnSAVE", "btnCANCEL"},   {"fwth_SET", "btnCLOSE", "btnCANCEL"},
    {"mdb_PWD", "", "btnCLOSE"},            {"mdb_SET", "btnOK", "btnCANCEL"},
    {"mdb_THM", "btnCLOSEDLG", "btnCLOSEDLG"}, {"mdb_WCM", "", "picCLOSE"},
    {"msg_WIZ", "btnStart", ""},            {"msys_ABT", "btnCLOSE", "btnCLOSE"},
    {"msys_SHR", "btnCLOSE", "btnCLOSE"},
};

// The message box answers its keys itself, by the buttons it shows (its own tests).
const char* const kOwnKeys = "msg_INF";

void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    test::typeKey(key, modifiers);
    PendingEventsRun();
}

class DialogKeysTest : public test::GalleryWindowsTest {
protected:
    static Form* open(const QString& name)
    {
        Form* window = Form::byName(name);
        window->Show();
        PendingEventsRun();
        EXPECT_TRUE(test::activate(window)) << name.toStdString();
        PendingEventsRun();
        return window;
    }

    static void close(Form* window)
    {
        window->Unload();
        PendingEventsRun();
    }
};

// A control's clicks, counted, with the window's own handlers taken off it: the keys are
// pressed many times and the handlers would save, open windows or close the dialog.
struct Clicks {
    explicit Clicks(Control* control)
    {
        if (!control)
            return;
        QObject::disconnect(control, &Control::Click, nullptr, nullptr);
        spy = std::make_unique<QSignalSpy>(control, &Control::Click);
    }
    qsizetype take()
    {
        if (!spy)
            return 0;
        const qsizetype n = spy->count();
        spy->clear();
        return n;
    }
    std::unique_ptr<QSignalSpy> spy;
};

}  // namespace

// From each control Tab stops at, Enter clicks the dialog's default button (a focused
// command button, or caption or picture acting as one, takes Enter itself, a disabled
// default button takes it and does nothing)
// and Esc its cancel button; Ctrl+Enter in a box of several lines is the box's own.
TEST_F(DialogKeysTest, EnterAndEscClickTheDefaultAndCancelButtonsFromEveryStop)
{
    QStringList faults;
    for (const DialogKeys& d : kDialogs) {
        const QString name = QString::fromLatin1(d.window);
        // Esc for real first (the walk below takes the handlers off): the dialog closes.
        Form* window = open(name);
        press(Qt::Key_Escape);
        if (window->isVisible())
            faults << name + QStringLiteral(": Esc left it open");
        close(window);

        window = open(name);
        Control* enter = *d.enter ? window->findControl(QString::fromLatin1(d.enter)) : nullptr;
        Control* escape = *d.escape ? window->findControl(QString::fromLatin1(d.escape)) : nullptr;
        if ((*d.enter && !enter) || (*d.escape && !escape)) {
            faults << name + QStringLiteral(": has no ") + QString::fromLatin1(*d.enter && !enter ? d.enter : d.escape);
            close(window);
            continue;
        }
        Clicks enterClicks(enter);
        Clicks ownEscapeClicks(escape == enter ? nullptr : escape);
        Clicks& escapeClicks = escape == enter ? enterClicks : ownEscapeClicks;
        QList<Control*> visited;
        for (Control* at = focusedControl(); at && !visited.contains(at); at = focusedControl()) {
            visited << at;
            const QString where = name + QStringLiteral(" at ") + nameOf(at);
            if (!qobject_cast<CommandButton*>(at) && !qobject_cast<Label*>(at) && !qobject_cast<Image*>(at)) {
                press(Qt::Key_Return);
                const qsizetype expected = enter && enter->isEnabled() ? 1 : 0;
                if (const qsizetype n = enterClicks.take(); n != expected)
                    faults << where + QStringLiteral(": Enter clicked the default button %1 times").arg(n);
            }
            if (auto* box = qobject_cast<TextBox*>(at); box && box->MultiLine()) {
                press(Qt::Key_Return, Qt::ControlModifier);
                if (enterClicks.take() != 0)
                    faults << where + QStringLiteral(": Ctrl+Enter clicked the default button");
            }
            if (escape) {
                press(Qt::Key_Escape);
                if (const qsizetype n = escapeClicks.take(); n != 1)
                    faults << where + QStringLiteral(": Esc clicked the cancel button %1 times").arg(n);
            }
            if (!window->isVisible())
                break;
            press(Qt::Key_Tab);
        }
        if (visited.isEmpty())
            faults << name + QStringLiteral(": opens with nothing focused");
        close(window);
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

// Every window with a close glyph is a dialog Esc closes: it is in the table above.
TEST_F(DialogKeysTest, EveryWindowWithACloseGlyphHasItsKeys)
{
    QStringList missing;
    for (const QString& name : FormRegistry::names()) {
        if (name == QLatin1String(kOwnKeys))
            continue;
        Form* window = Form::byName(name);
        const bool glyph = window->findControl(QStringLiteral("picCLOSE")) != nullptr;
        const bool listed = std::any_of(std::begin(kDialogs), std::end(kDialogs),
                                        [&](const DialogKeys& d) { return name == QLatin1String(d.window); });
        if (glyph && !listed)
            missing << name;
        close(window);
    }
    EXPECT_TRUE(missing.isEmpty()) << missing.join(QLatin1Char(' ')).toStdString();
}

namespace {

// The access key of a control's caption, as the runtime and Qt read it; none for controls
// without one.
QKeySequence accessKey(Control* c)
{
    QString caption;
    if (auto* label = qobject_cast<Label*>(c))
        caption = label->Caption();
    else if (auto* button = c->findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly))
        caption = button->text();
    return QKeySequence::mnemonic(caption);
}

// The controls shown at once that share an access key.
QStringList sharedAccessKeys(Form* window)
{
    std::map<QString, QStringList> byKey;
    for (Control* c : window->client()->findChildren<Control*>())
        if (const QKeySequence key = accessKey(c); !key.isEmpty() && c->isVisibleTo(window))
            byKey[key.toString()] << nameOf(c);
    QStringList shared;
    for (const auto& [key, names] : byKey)
        if (names.size() > 1)
            shared << window->Name() + QStringLiteral(": ") + key + QStringLiteral(" on ") + names.join(QLatin1Char(' '));
    return shared;
}

}  // namespace

// No two controls shown together share an access key, on any tab of any window (the tab
// strips turned by their arrow key, as a keyboard user does).
TEST_F(DialogKeysTest, NoTwoControlsShownTogetherShareAnAccessKey)
{
    QStringList faults;
    for (const QString& name : FormRegistry::names()) {
        Form* window = open(name);
        faults << sharedAccessKeys(window);
        for (uctl_PAG* strip : window->client()->findChildren<uctl_PAG*>()) {
            if (!strip->isVisibleTo(window) || !strip->isEnabled())
                continue;
            strip->setFocus(Qt::TabFocusReason);
            for (int tab = 1; tab < strip->TabCount(); ++tab) {
                press(Qt::Key_Right);
                faults << sharedAccessKeys(window);
            }
        }
        close(window);
    }
    faults.removeDuplicates();
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}
