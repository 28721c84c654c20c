#include "SampleForms.h"
#include "support/TestEnvironment.h"

#include "forms/BusyPointer.h"
#include "forms/CallByName.h"
#include "forms/EventLoop.h"
#include "forms/Gallery.h"
#include "forms/Inputs.h"
#include "forms/LeastSizesKept.h"
#include "forms/TextPlaces.h"
#include "platform/Fonts.h"
#include "platform/SystemColors.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <map>
#include <vector>

using namespace tess;

namespace {

class Forms : public ::testing::Test {
protected:
    void TearDown() override
    {
        Form::setProgramStarted(false);
        FormRegistry::destroyAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

// Sends a mouse event the way the window system does, with the held buttons.
void sendMouse(QWidget* target, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held,
               Qt::KeyboardModifiers modifiers, QPoint pos)
{
    QMouseEvent event(type, pos, target->mapToGlobal(pos), button, held, modifiers);
    QApplication::sendEvent(target, &event);
}

}  // namespace

TEST_F(Forms, CreatedOnFirstReferenceAndLoadedByAControlReference)
{
    EXPECT_EQ(FormRegistry::existing("frm_SAMPLE"), nullptr);
    frm_SAMPLE* f = form<frm_SAMPLE>();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(Form::byName("frm_SAMPLE"), f);
    EXPECT_EQ(form<frm_SAMPLE>(), f);
    EXPECT_FALSE(f->isLoaded());
    EXPECT_EQ(f->loads, 0);

    Label* title = f->control<Label>("lblTITLE");
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(f->isLoaded());
    EXPECT_EQ(f->loads, 1);
    EXPECT_EQ(title->Caption(), "&Title");
    EXPECT_FALSE(f->isVisible());
    EXPECT_TRUE(Form::loadedForms().contains(f));

    EXPECT_EQ(Form::byName("no_SUCH"), nullptr);
    EXPECT_TRUE(FormRegistry::names().contains("frm_DIALOG"));
}

TEST_F(Forms, MemberValuesSurviveUnloadWhileControlsAreRebuilt)
{
    frm_SAMPLE* f = form<frm_SAMPLE>();
    f->memo = 42;
    QPointer<Label> before = f->control<Label>("lblTITLE");
    before->setCaption("changed");

    ASSERT_TRUE(f->Unload());
    EXPECT_FALSE(f->isLoaded());
    EXPECT_EQ(f->unloads, 1);
    EXPECT_FALSE(Form::loadedForms().contains(f));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(before.isNull());

    Label* after = f->control<Label>("lblTITLE");
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->Caption(), "&Title");  // the design's value again
    EXPECT_EQ(f->memo, 42);
    EXPECT_EQ(f->loads, 2);
    EXPECT_EQ(form<frm_SAMPLE>(), f);
}

TEST_F(Forms, QueryUnloadOrUnloadCanCancel)
{
    struct Case { bool inQuery; bool inUnload; };
    for (const Case c : {Case{true, false}, Case{false, true}}) {
        frm_SAMPLE* f = form<frm_SAMPLE>();
        f->Show();
        f->cancelInQuery = c.inQuery;
        f->cancelInUnload = c.inUnload;
        EXPECT_FALSE(f->Unload());
        EXPECT_EQ(f->lastUnloadMode, Form::ByCode);
        EXPECT_TRUE(f->isLoaded());
        EXPECT_TRUE(f->isVisible());
        EXPECT_NE(f->findControl<Label>("lblTITLE"), nullptr);

        // Closing from the window system asks with the user's mode and may be refused too.
        EXPECT_FALSE(f->close());
        EXPECT_EQ(f->lastUnloadMode, Form::ByUser);
        EXPECT_TRUE(f->isVisible());

        f->cancelInQuery = f->cancelInUnload = false;
        EXPECT_TRUE(f->close());
        EXPECT_FALSE(f->isLoaded());
        FormRegistry::destroyAll();
    }
}

TEST_F(Forms, ModalShowReturnsWhenTheWindowIsHiddenOrUnloaded)
{
    for (const bool unload : {false, true}) {
        frm_SAMPLE* owner = form<frm_SAMPLE>();
        owner->Show();
        frm_DIALOG* dialog = form<frm_DIALOG>();
        bool wasModal = false;
        QTimer::singleShot(0, dialog, [&] {
            wasModal = QApplication::activeModalWidget() == dialog && dialog->isVisible();
            if (unload)
                dialog->Unload();
            else
                dialog->Hide();
        });
        QTimer watchdog;
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, [&] { ADD_FAILURE() << "modal show did not return"; dialog->hide(); });
        watchdog.start(5000);

        dialog->Show(Form::Modal, owner);
        EXPECT_TRUE(watchdog.isActive());
        EXPECT_TRUE(wasModal);
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(dialog->isLoaded(), !unload);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_EQ(dialog->windowModality(), Qt::NonModal);
        FormRegistry::destroyAll();
    }
}

TEST_F(Forms, ProgramEndsWhenNoWindowIsLoaded)
{
    frm_SAMPLE* a = form<frm_SAMPLE>();
    frm_DIALOG* b = form<frm_DIALOG>();
    a->Load();
    b->Show();
    Form::setProgramStarted(true);

    QObject scope;  // pending steps end with the test
    QStringList steps;
    QTimer::singleShot(0, &scope, [&] {
        a->Unload();
        steps << "a unloaded";
    });
    QTimer::singleShot(30, &scope, [&] {
        // Unloading the last window and loading another in the same handler goes on.
        b->Unload();
        a->Load();
        steps << "b unloaded, a loaded";
    });
    QTimer::singleShot(60, &scope, [&] {
        steps << "a still running";
        a->Unload();
    });
    QTimer::singleShot(5000, &scope, [] { QCoreApplication::exit(99); });
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_EQ(steps, QStringList({"a unloaded", "b unloaded, a loaded", "a still running"}));
}

TEST_F(Forms, ControlArraysByNameAndIndex)
{
    frm_SAMPLE* f = form<frm_SAMPLE>();
    const QList<Label*> elements = f->controls<Label>("imgSEL");
    ASSERT_EQ(elements.size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(elements[i]->Index(), i);
        EXPECT_EQ(f->control<Label>("imgSEL", i), elements[i]);
        EXPECT_EQ(elements[i]->Caption(), QString(QChar('A' + i)));
    }
    EXPECT_EQ(f->findControl<Label>("imgSEL", 7), nullptr);
    EXPECT_EQ(f->findControl<Label>("lblTITLE")->Index(), -1);
    EXPECT_EQ(f->findControl<PictureBox>("lblTITLE"), nullptr);  // another kind
    EXPECT_EQ(f->findControl<Menu>("mnuITEM", 1)->Caption(), "&Second");

    // Array handlers get the element's index.
    f->Show();
    for (const int i : {2, 0}) {
        QTest::mouseClick(f->control<Label>("imgSEL", i), Qt::LeftButton, {}, QPoint(3, 3));
    }
    EXPECT_EQ(f->clickedIndexes, QList<int>({2, 0}));
}

TEST_F(Forms, CallsByNameToMissingOperationsOrControlsAreIgnored)
{
    frm_SAMPLE* f = form<frm_SAMPLE>();
    EXPECT_TRUE(callByName(f, "ThemeElementsUpdate"));
    EXPECT_EQ(f->themeCalls, 1);
    QVariant sum;
    EXPECT_TRUE(callByName(f, "Sum", {2, QString("40")}, &sum));
    EXPECT_EQ(sum.toInt(), 42);

    EXPECT_FALSE(callByName(f, "NoSuchOperation"));
    EXPECT_FALSE(callByName(f, "Sum", {1}));              // wrong argument count
    EXPECT_FALSE(callByName(f, "Sum", {1, QString("x")}));  // argument that does not fit
    EXPECT_FALSE(callByName(Form::byName("no_SUCH"), "ThemeElementsUpdate"));
    EXPECT_FALSE(callByName(f->findControl("lblNONE"), "Refresh"));
    EXPECT_EQ(f->themeCalls, 1);
}

TEST_F(Forms, DesignTableInTwipsBuildsItsGeometryAt15TwipsPerPixel)
{
    frm_SAMPLE* f = form<frm_SAMPLE>();
    f->Load();
    EXPECT_EQ(f->client()->size(), QSize(300, 167));
    EXPECT_EQ(f->ScaleWidth(), 4500);
    EXPECT_EQ(f->ScaleHeight(), 2505);  // 2500 twips snap to whole pixels
    EXPECT_EQ(f->Width(), 4500);
    EXPECT_TRUE(f->windowFlags() & Qt::FramelessWindowHint);

    struct Case { const char* name; int index; QRect pixels; };
    const Case cases[] = {
        {"pfrBAR", -1, {0, 0, 300, 30}},
        {"imgSEL", 1, {35, 5, 20, 20}},  // relative to its container
        {"lblTITLE", -1, {8, 40, 160, 20}},
        {"shpSIDE", -1, {200, 40, 80, 40}},
        {"lneLIGHT", -1, {-1, 165, 303, 3}},  // the line's box, widened by its pen
    };
    for (const Case& c : cases) {
        Control* control = f->control(c.name, c.index);
        ASSERT_NE(control, nullptr) << c.name;
        EXPECT_EQ(control->geometry(), c.pixels) << c.name;
    }
    Label* title = f->control<Label>("lblTITLE");
    EXPECT_EQ(title->Left(), 120);
    EXPECT_EQ(title->Width(), 2400);
    EXPECT_EQ(title->FontSize(), 9.75);
    EXPECT_TRUE(title->FontBold());

    title->Move(1000, 300);
    EXPECT_EQ(title->geometry(), QRect(67, 20, 160, 20));
    EXPECT_EQ(title->Left(), 1005);  // 1000 twips lie nearest to 67 pixels

    f->Move(1500, 750, 6000, 3000);
    EXPECT_EQ(f->Left(), 1500);
    EXPECT_EQ(f->Top(), 750);
    EXPECT_EQ(f->Height(), 3000);
    EXPECT_GE(f->resizes, 1);  // a hidden window hears of its resize at once
}

// A control set in a font the machine lacks draws in the installed face the name maps to,
// and still gives the name as set; once its font is set to another family, that family.
TEST_F(Forms, AFontNameTheMachineLacksShowsAsSetAndDrawsInTheFaceItMapsTo)
{
    const QString lacking = QStringLiteral("Tahoma");
    if (QFontDatabase::families().contains(lacking))
        GTEST_SKIP() << "Tahoma is installed";
    frm_SAMPLE* f = form<frm_SAMPLE>();
    f->Load();
    Label* title = f->control<Label>("lblTITLE");
    title->setFontName(lacking);
    EXPECT_EQ(title->FontName(), lacking);
    EXPECT_EQ(title->font().family(), Fonts::installedFamily(lacking));
    EXPECT_EQ(QFontInfo(title->font()).family(), QFontInfo(QFont(lacking)).family());

    title->setFontName(QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(title->FontName(), QStringLiteral("DejaVu Sans"));
    title->setFontName(lacking);
    QFont other = title->font();
    other.setFamily(QString::fromLatin1(Fonts::kIconFamily));
    title->setFont(other);
    EXPECT_EQ(title->FontName(), QString::fromLatin1(Fonts::kIconFamily));
}

// A window lays itself out before it shows: a text box resized then gives its text the
// room of its new size at once, the room it gives it once the window shows, not that of
// the size its line had before (Qt tells a hidden widget of its new size only as it shows).
TEST_F(Forms, ATextBoxResizedWhileItsWindowIsHiddenGivesItsTextTheRoomOfItsNewSize)
{
    frm_SAMPLE* f = form<frm_SAMPLE>();
    f->Load();
    ASSERT_FALSE(f->isVisible());
    TextBox* box = f->control<TextBox>("txtNAME");
    const auto* line = box->findChild<QLineEdit*>();
    ASSERT_NE(line, nullptr);
    struct Size {
        double width, height;
    };
    for (const Size size : {Size{3600, 600}, Size{900, 300}}) {
        SCOPED_TRACE(QStringLiteral("%1 x %2 twips").arg(size.width).arg(size.height).toStdString());
        box->Move(box->Left(), box->Top(), size.width, size.height);
        EXPECT_EQ(line->geometry(), box->rect());
        const QRect hidden = TextBoxTextRoom(box);
        f->Show();
        PendingEventsRun();
        EXPECT_EQ(TextBoxTextRoom(box), hidden);
        f->Hide();
        PendingEventsRun();
    }
}

TEST_F(Forms, LabelMouseEventsReportTwipsButtonsAndShift)
{
    frm_SAMPLE* f = form<frm_SAMPLE>();
    f->Show();
    Label* label = f->control<Label>("lblTITLE");
    QList<QList<double>> downs, moves, ups;
    int clicks = 0;
    QObject::connect(label, &Label::MouseDown, [&](int b, int s, double x, double y) { downs.append({double(b), double(s), x, y}); });
    QObject::connect(label, &Label::MouseMove, [&](int b, int s, double x, double y) { moves.append({double(b), double(s), x, y}); });
    QObject::connect(label, &Label::MouseUp, [&](int b, int s, double x, double y) { ups.append({double(b), double(s), x, y}); });
    QObject::connect(label, &Label::Click, [&] { ++clicks; });

    struct Case { Qt::MouseButton button; Qt::KeyboardModifiers modifiers; int code; int shift; bool click; };
    const Case cases[] = {
        {Qt::LeftButton, Qt::NoModifier, 1, 0, true},
        {Qt::RightButton, Qt::ShiftModifier, 2, 1, true},
        {Qt::MiddleButton, Qt::ControlModifier | Qt::AltModifier, 4, 6, false},
    };
    for (const Case& c : cases) {
        downs.clear(), moves.clear(), ups.clear(), clicks = 0;
        sendMouse(label, QEvent::MouseButtonPress, c.button, c.button, c.modifiers, QPoint(10, 5));
        sendMouse(label, QEvent::MouseMove, Qt::NoButton, c.button, c.modifiers, QPoint(12, 6));
        sendMouse(label, QEvent::MouseButtonRelease, c.button, Qt::NoButton, c.modifiers, QPoint(12, 6));
        ASSERT_EQ(downs.size(), 1);
        EXPECT_EQ(downs[0], QList<double>({double(c.code), double(c.shift), 150, 75}));
        ASSERT_EQ(moves.size(), 1);
        EXPECT_EQ(moves[0], QList<double>({double(c.code), double(c.shift), 180, 90}));
        ASSERT_EQ(ups.size(), 1);
        EXPECT_EQ(ups[0], QList<double>({double(c.code), double(c.shift), 180, 90}));
        EXPECT_EQ(clicks, c.click ? 1 : 0);
    }

    // A release outside the label is no click.
    clicks = 0;
    sendMouse(label, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, {}, QPoint(10, 5));
    sendMouse(label, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, {}, QPoint(500, 5));
    EXPECT_EQ(clicks, 0);
}

TEST_F(Forms, PictureBoxImagePersistsAcrossRepaintsAndGrowth)
{
    frm_SAMPLE* f = form<frm_SAMPLE>();
    f->Show();
    PictureBox* box = f->control<PictureBox>("pfrBAR");
    {
        QPainter p(&box->image());
        p.fillRect(QRect(100, 2, 10, 10), Qt::red);
    }
    box->update();
    auto pixel = [&](QPoint at) { return box->grab().toImage().pixelColor(at); };
    EXPECT_EQ(pixel({105, 7}), QColor(Qt::red));

    f->Hide();
    f->Show();
    box->repaint();
    EXPECT_EQ(pixel({105, 7}), QColor(Qt::red));

    box->setHeight(900);  // grows: old drawing kept, new area in the back colour
    EXPECT_EQ(pixel({105, 7}), QColor(Qt::red));
    EXPECT_EQ(pixel({105, 50}), QColor(Qt::white));

    box->setBackColor(0x0000FF);  // a new back colour clears the drawing
    EXPECT_EQ(pixel({105, 7}), QColor(Qt::red));  // red is 0x0000FF in the program's byte order
    box->setBackColor(0xFF0000);
    EXPECT_EQ(pixel({105, 7}), QColor(Qt::blue));
}

// A cover asked for again before the box's image is wanted is drawn once, at the size the
// box has then; the same cover on a box untouched since is not drawn again. A box shrunk
// and grown again after it was covered shows the cover where it kept its size and the back
// colour elsewhere, as if the cover had been drawn before the box was resized.
TEST_F(Forms, APictureBoxCoverIsDrawnWhenItsImageIsWanted)
{
    PictureBox box(nullptr);
    box.setBorderStyle(0);
    box.setBackColor(0xFFFFFF);
    box.resize(40, 30);
    box.show();
    std::vector<QSize> drawn;
    const auto cover = [&drawn](QColor colour) {
        return [&drawn, colour](QImage& image, const QSize& size) {
            drawn.push_back(size);
            QPainter(&image).fillRect(QRect(QPoint(0, 0), size), colour);
        };
    };

    box.coverWith({1}, cover(Qt::red));
    box.resize(60, 20);
    box.coverWith({1}, cover(Qt::red));
    EXPECT_TRUE(drawn.empty());
    EXPECT_EQ(box.image().pixelColor(59, 19), QColor(Qt::red));
    EXPECT_EQ(drawn, std::vector<QSize>{QSize(60, 20)});

    box.coverWith({1}, cover(Qt::red));
    EXPECT_EQ(box.image().pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(drawn.size(), 1U);
    box.image().setPixelColor(0, 0, Qt::blue);
    box.coverWith({1}, cover(Qt::red));
    EXPECT_EQ(box.image().pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(drawn.size(), 2U);

    box.coverWith({2}, cover(Qt::green));
    box.resize(30, 20);
    box.resize(60, 20);
    const QImage shown = box.image();
    EXPECT_EQ(drawn.back(), QSize(60, 20));
    EXPECT_EQ(shown.pixelColor(29, 19), QColor(Qt::green));
    EXPECT_EQ(shown.pixelColor(30, 0), QColor(Qt::white));

    // Cleared, the box shows its back colour: the cover waiting went with the drawing.
    box.coverWith({3}, cover(Qt::red));
    box.Cls();
    EXPECT_EQ(box.image().pixelColor(10, 10), QColor(Qt::white));
}

TEST_F(Forms, TimerTicksWhileEnabledAndStopsWithItsWindow)
{
    frm_SAMPLE* f = form<frm_SAMPLE>();
    Timer* timer = f->control<Timer>("tmrTICK");
    // Disabled at design: the timer does not run, so no tick can come.
    EXPECT_EQ(timer->nextTickIn(), -1);
    QApplication::processEvents();
    EXPECT_EQ(f->ticks, 0);
    timer->setEnabled(true);
    EXPECT_GE(timer->nextTickIn(), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return f->ticks >= 2; }, 10000));
    // Unloading stops the timer before its control goes.
    f->Unload();
    EXPECT_EQ(timer->nextTickIn(), -1);
    const int ticks = f->ticks;
    QApplication::processEvents();
    EXPECT_EQ(f->ticks, ticks);
    EXPECT_FALSE(f->isLoaded());  // no tick reloaded it
}

TEST_F(Forms, BusyPointerIsOneStateNotAStack)
{
    BusyPointer::setBusy();
    BusyPointer::setBusy();
    EXPECT_TRUE(BusyPointer::isBusy());
    BusyPointer::setDefault();
    EXPECT_FALSE(BusyPointer::isBusy());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(Forms, ReentryGuardLetsOnlyTheOuterCallRun)
{
    bool running = false;
    int runs = 0;
    std::function<void(int)> handler = [&](int depth) {
        ReentryGuard guard(running);
        if (!guard.entered())
            return;
        ++runs;
        if (depth < 3)
            handler(depth + 1);
    };
    handler(0);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(running);
}

TEST_F(Forms, GalleryRendersNamedWindowsToPngAndUnloadsThem)
{
    const QString folder = test::folders().scratch + "/gallery";
    const QStringList failed = renderWindows({"frm_SAMPLE", "no_SUCH"}, folder);
    EXPECT_EQ(failed, QStringList({"no_SUCH"}));
    const QImage picture(folder + "/frm_SAMPLE.png");
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), QSize(300, 167));
    EXPECT_EQ(picture.pixelColor(150, 100), QColor(20, 106, 211));  // the window's back colour
    EXPECT_FALSE(form<frm_SAMPLE>()->isLoaded());
}

TEST_F(Forms, UnloadFromTheHandlerOfItsOwnControlIsSafe)
{
    frm_DIALOG* dialog = form<frm_DIALOG>();
    dialog->Show();
    QPointer<CommandButton> ok = dialog->control<CommandButton>("btnOK");
    QObject::connect(ok, &CommandButton::Click, dialog, [dialog] { dialog->Unload(); });
    QTest::mouseClick(ok->focusProxy(), Qt::LeftButton);
    EXPECT_FALSE(dialog->isLoaded());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(ok.isNull());
    EXPECT_NE(dialog->control<CommandButton>("btnOK"), nullptr);  // built again on reference
}

TEST_F(Forms, MenusAreFoundByNameAndChoosingAnItemLeavesItsMark)
{
    frm_SAMPLE* f = form<frm_SAMPLE>();
    Menu* second = f->control<Menu>("mnuITEM", 1);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->action()->shortcut(), QKeySequence("Ctrl+S"));
    EXPECT_TRUE(f->control<Menu>("mnuSEP")->action()->isSeparator());
    EXPECT_EQ(f->findChild<QMenuBar*>(), nullptr);  // the only top menu is hidden: no menu bar

    int clicks = 0;
    QObject::connect(second, &Menu::Click, [&] { ++clicks; });
    second->action()->trigger();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(second->Checked());
    second->setChecked(true);
    second->action()->trigger();
    EXPECT_TRUE(second->Checked());
    EXPECT_TRUE(second->action()->isChecked());
}

// A bordered window's outer size set while loading, before it has a frame, is the outer
// size once the frame is known: the frame is not added on top.
TEST_F(Forms, AnOuterSizeSetBeforeTheFirstShowIncludesTheFrame)
{
    frm_DIALOG* f = form<frm_DIALOG>();
    f->Load();
    const int clientWidth = f->client()->width();
    f->setHeight(2400);
    f->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
    if (f->frameGeometry().size() == f->size())
        GTEST_SKIP() << "this platform gives windows no frame";
    EXPECT_TRUE(QTest::qWaitFor([&] { return f->Height() == 2400.0; }, 10000));
    EXPECT_EQ(f->Height(), 2400.0);
    EXPECT_EQ(f->client()->width(), clientWidth);  // only the height was set
    // Set again once framed, the size is right at once.
    f->setHeight(3000);
    EXPECT_EQ(f->Height(), 3000);
}

// A picture box's border stays visible over children laid against its edges, also over
// a child made later; without a border the children reach the edge.
TEST_F(Forms, APictureBoxBorderStaysAboveItsChildren)
{
    PictureBox box(nullptr);
    box.resize(40, 30);
    box.setBackColor(0xFFFFFF);
    const QColor edge = SystemColors::toQColor(SystemColors::constant(SystemColors::ButtonShadow));
    auto* row = new PictureBox(&box);
    row->setBorderStyle(0);
    row->setBackColor(0x0000FF);
    row->setGeometry(0, 0, 40, 10);
    auto* later = new PictureBox(&box);
    later->setBorderStyle(0);
    later->setBackColor(0x00FF00);
    later->setGeometry(0, 20, 40, 10);
    later->show();
    const auto pixel = [&](QPoint at) { return box.grab().toImage().pixelColor(at); };
    for (const QPoint at : {QPoint(0, 5), QPoint(39, 5), QPoint(20, 0), QPoint(0, 25), QPoint(20, 29)})
        EXPECT_EQ(pixel(at), edge) << at.x() << "," << at.y();
    EXPECT_EQ(pixel({20, 5}), QColor(Qt::red));
    EXPECT_EQ(pixel({20, 25}), QColor(Qt::green));

    box.setBorderStyle(0);
    EXPECT_EQ(pixel({0, 5}), QColor(Qt::red));
    EXPECT_EQ(pixel({20, 29}), QColor(Qt::green));
}

// Windows shown together without activation are mapped and raised without asking the
// window system to activate them; the program's Activate still runs for each, in order, so
// the window shown after them (activated as usual) ends up active with every earlier one
// deactivated once. Out of the scope, a show activates again.
TEST_F(Forms, ShowsWithoutActivatingMapWindowsAndKeepTheActivateOrder)
{
    frm_SAMPLE* sample = form<frm_SAMPLE>();
    frm_DIALOG* dialog = form<frm_DIALOG>();
    {
        const Form::ShowsWithoutActivating quiet;
        sample->Show();
        EXPECT_TRUE(sample->isVisible());
        EXPECT_FALSE(sample->windowHandle()->property("_q_showWithoutActivating").isValid());
        EXPECT_EQ(sample->activations, 1);
        // (This platform focuses every window it maps: the window system's part is seen
        // only under a window manager.) A focus change that follows runs no second Activate.
        QCoreApplication::processEvents();
        EXPECT_EQ(sample->activations, 1);
    }
    dialog->Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    EXPECT_EQ(sample->activations, 1);

    sample->Hide();
    sample->Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(sample));
    EXPECT_EQ(sample->activations, 2);
}

// Each show after a load lays the window out once, as a resize does: also when it is
// loaded again at the size it had, which brings no resize event.
TEST_F(Forms, EveryLoadIsLaidOutByItsFirstShow)
{
    frm_SAMPLE* f = form<frm_SAMPLE>();
    for (int opening = 1; opening <= 3; ++opening) {
        SCOPED_TRACE(opening);
        f->resizes = 0;
        f->Show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return f->resizes > 0; }, 10000));
        QApplication::processEvents();
        EXPECT_EQ(f->resizes, 1);
        f->Hide();
        f->Show();
        QApplication::processEvents();
        EXPECT_EQ(f->resizes, 1) << "a window shown again without a load keeps its layout";
        ASSERT_TRUE(f->Unload());
    }
}

// A least size found is handed to the store that keeps it between runs, under what it was
// found for; a window that finds a size kept under its key takes it as it stands, without
// laying itself out at trial sizes (a start after the first).
TEST_F(Forms, TheLeastSizeKeptUnderItsKeyIsTakenWithoutASearch)
{
    std::map<QString, QSize> kept;
    FormLeastSizesKeep({.read = [&](const QString& window, const QString& key) -> std::optional<QSize> {
                            const auto found = kept.find(window + QLatin1Char('|') + key);
                            return found == kept.end() ? std::nullopt : std::optional<QSize>(found->second);
                        },
                        .write = [&](const QString& window, const QString& key, QSize least) {
                            kept[window + QLatin1Char('|') + key] = least;
                        }});
    auto* window = form<frm_WHOLE>();
    Control* text = window->control("lblTEXT");
    const auto faceGive = [&](const char* family) {
        QFont face = text->font();
        face.setFamily(QString::fromLatin1(family));
        text->setFont(face);
        PendingEventsRun();
    };
    window->Show();
    faceGive("DejaVu Serif");
    ASSERT_FALSE(kept.empty());
    const QSize least = window->minimumSize();
    // The serif face's size as a later run would find it kept: taken as it stands.
    for (auto& [key, size] : kept)
        if (size == least)
            size = least + QSize(7, 0);
    faceGive("DejaVu Sans Mono");
    const int resizes = window->resizes;
    faceGive("DejaVu Serif");
    EXPECT_EQ(window->minimumSize(), least + QSize(7, 0));
    EXPECT_LE(window->resizes - resizes, 1) << "laid out at trial sizes";
    FormLeastSizesKeep({});
}

// A window that keeps its texts whole finds its least size once: shown again from hidden
// it takes that size without laying itself out at trial sizes. A wider face given to its
// caption while it shows (a theme's font) raises the least size.
TEST_F(Forms, TheLeastSizeIsKeptUntilAFontFaceChanges)
{
    auto* window = form<frm_WHOLE>();
    window->Show();
    PendingEventsRun();
    const QSize least = window->minimumSize();
    EXPECT_GT(least.width(), 20);
    EXPECT_LT(least.width(), window->width());
    const int resizes = window->resizes;
    window->Hide();
    window->Show();
    PendingEventsRun();
    EXPECT_EQ(window->minimumSize(), least);
    EXPECT_LE(window->resizes - resizes, 1) << "laid out at trial sizes again";
    QFont wider = window->control("lblTEXT")->font();
    wider.setFamily(QStringLiteral("DejaVu Sans Mono"));
    window->control("lblTEXT")->setFont(wider);
    PendingEventsRun();
    EXPECT_GT(window->minimumWidth(), least.width());
}

// A window that belongs to another shows centred over it, modal or not, its owner named or
// the window the user is at; kept whole on the screen where that is off centre. A window
// its code placed since its load keeps that place.
TEST_F(Forms, AWindowOpenedOverAnotherShowsCentredOverIt)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    frm_SAMPLE* owner = form<frm_SAMPLE>();
    frm_DIALOG* dialog = form<frm_DIALOG>();
    // Where the dialog's frame shows when opened: modal (its show returns once it is
    // hidden) or not.
    const auto openedAt = [&](Form::Modality modality, Form* named) {
        QRect at;
        if (modality == Form::Modal) {
            QTimer::singleShot(0, dialog, [&] {
                at = dialog->frameGeometry();
                dialog->Hide();
            });
            dialog->Show(Form::Modal, named);
        } else {
            dialog->Show(Form::Modeless, named);
            at = dialog->frameGeometry();
        }
        dialog->Unload();
        return at;
    };
    struct Case {
        const char* what;
        QRect owner;
        Form::Modality modality;
        bool ownerNamed;
    };
    const Case cases[] = {
        {"modal, owner named", {area.right() - 400, area.bottom() - 300, 360, 240}, Form::Modal, true},
        {"modeless, owner named", {area.left() + 30, area.bottom() - 260, 420, 230}, Form::Modeless, true},
        {"modal, over the window the user is at", {area.right() - 330, area.top() + 20, 300, 250}, Form::Modal, false},
    };
    for (const Case& c : cases) {
        owner->Show();
        owner->setGeometry(c.owner);
        owner->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(owner)) << c.what;
        const QRect at = openedAt(c.modality, c.ownerNamed ? owner : nullptr);
        EXPECT_LE((at.center() - owner->frameGeometry().center()).manhattanLength(), 1)
            << c.what << ": at " << at.x() << "," << at.y() << " " << at.width() << "x" << at.height();
    }

    // Over a window in the screen's corner, the dialog stands whole in the corner.
    owner->setGeometry(QRect(area.topLeft(), QSize(60, 40)));
    EXPECT_EQ(openedAt(Form::Modal, owner).topLeft(), area.topLeft());

    // Placed by its code after its load, it stays there.
    dialog->Load();
    dialog->Move(1500, 1200);
    EXPECT_EQ(openedAt(Form::Modal, owner).topLeft(), QPoint(100, 80));
}
