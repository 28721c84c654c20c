// Finding controls by name and index on a large window, and setters that leave a control
// as it was painting nothing.
#include "SampleForms.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QPointer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <functional>

using namespace tess;

namespace {

// The fixture runs FormRegistry::destroyAll after each test and then delivers pending
// DeferredDelete events, so no window or control of one test is still alive when the next begins.
class ControlLookup : public ::testing::Test {
protected:
    void TearDown() override
    {
        FormRegistry::destroyAll();
        // Deferred deletes run only when the event loop gets to them. Without this call, objects
        // queued with deleteLater during teardown would outlive the test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

// 500 controls: 200 single labels, an array of 250 labels built in reverse index order
// (with gaps), 49 shapes and one timer, as the program's busiest windows have.
DesignTable manyControls()
{
    // The client area is large enough for every control placed below. The farthest left edge is 15
    // × 199 = 2985, and the farthest top is 15 × 249 = 3735, each plus 300 of size, well inside
    // 9000.
    DesignTable d{.window = {.clientWidth = 9000, .clientHeight = 9000}};
    for (int i = 0; i < 200; ++i)
        d.controls.push_back({.kind = Kind::Label, .name = QStringLiteral("lblSINGLE%1").arg(i), .left = 15.0 * i,
                              .width = 300, .height = 300});
    // The array is built from its highest index down, and only odd indexes are used, 1 to 499. No
    // even index exists. Each caption is its index as text: i = 38 gives index 77 and caption
    // "77".
    for (int i = 249; i >= 0; --i)
        d.controls.push_back({.kind = Kind::Label, .name = "lblROW", .index = i * 2 + 1, .top = 15.0 * i,
                              .width = 300, .height = 300, .caption = QString::number(i * 2 + 1)});
    for (int i = 0; i < 49; ++i)
        d.controls.push_back({.kind = Kind::Shape, .name = QStringLiteral("shpBOX%1").arg(i)});
    d.controls.push_back({.kind = Kind::Timer, .name = "tmrSLOW", .interval = 1000});
    return d;
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    // The counter filters the target's events from construction on. It only counts and does not
    // change what the target receives.
    explicit PaintCounter(QWidget* target) { target->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        // Returning false passes the paint on to the widget, so counting does not stop it from
        // being drawn.
        return false;
    }
};

}  // namespace

TEST_F(ControlLookup, NamesAndIndexesOnAWindowWith500Controls)
{
    static const DesignTable design = manyControls();
    auto window = std::make_unique<Form>("frm_MANY", design);
    window->Load();
    // 200 single labels plus 250 in the array plus 49 shapes plus 1 timer make 500.
    EXPECT_EQ(window->client()->findChildren<Control*>().size(), 500);

    EXPECT_EQ(window->findControl("lblSINGLE137")->Left(), 15.0 * 137);
    EXPECT_EQ(window->findControl<Label>("lblROW", 77)->Caption(), "77");
    // Although index 499 was added first, a lookup without an index returns the array's lowest
    // index.
    EXPECT_EQ(window->findControl<Label>("lblROW")->Index(), 1);          // the lowest index
    EXPECT_EQ(window->findControl("lblROW", 78), nullptr);               // a gap of the array
    EXPECT_EQ(window->findControl("lblMISSING"), nullptr);
    EXPECT_EQ(window->findControl<Label>("tmrSLOW"), nullptr);           // the wrong kind
    EXPECT_NE(window->findControl<Timer>("tmrSLOW"), nullptr);
    EXPECT_EQ(window->findControl("lblrow", 1), nullptr);                // names match exactly
    // The array comes back ordered by index, from 1 to 499, not in the reverse order it was built.
    const QList<Label*> rows = window->controls<Label>("lblROW");
    ASSERT_EQ(rows.size(), 250);
    EXPECT_EQ(rows.front()->Index(), 1);
    EXPECT_EQ(rows.back()->Index(), 499);

    // Unloading and loading again builds a fresh table: no control of the old run is found.
    QPointer<Control> before = window->findControl("lblSINGLE0");
    window->Unload();
    // Unloading queues the old controls for deletion. Only after the deferred deletes run does the
    // QPointer read null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(before.isNull());
    Control* after = window->findControl("lblSINGLE0");
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(window->controls("lblROW").size(), 250);

    // A control made after the window was built is found once it has its design.
    auto* late = new Label(window->client());
    late->applyDesign({.kind = Kind::Label, .name = "lblLATE", .index = 3});
    EXPECT_EQ(window->findControl("lblLATE", 3), late);
    // Applying the same design a second time must not register the control twice.
    late->applyDesign({.kind = Kind::Label, .name = "lblLATE", .index = 3});
    EXPECT_EQ(window->controls("lblLATE").size(), 1);
}

TEST_F(ControlLookup, SettingAPropertyToItsValuePaintsNothing)
{
    frm_SAMPLE* f = form<frm_SAMPLE>();
    f->Show();
    // The form must be exposed before counting, or no paint events would arrive at all.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
    auto* title = f->control<Label>("lblTITLE");
    auto* side = f->control<Shape>("shpSIDE");
    auto* line = f->control<Line>("lneLIGHT");
    struct Case {
        const char* what;
        QWidget* target;
        std::function<void()> same;
        std::function<void()> other;
    };
    const Case cases[] = {
        {"label caption", title, [&] { title->setCaption(title->Caption()); }, [&] { title->setCaption("New"); }},
        {"label back style", title, [&] { title->setBackStyle(title->BackStyle()); }, [&] { title->setBackStyle(1); }},
        {"label border", title, [&] { title->setBorderStyle(title->BorderStyle()); }, [&] { title->setBorderStyle(1); }},
        {"back colour", title, [&] { title->setBackColor(title->BackColor()); }, [&] { title->setBackColor(0x123456); }},
        {"fore colour", title, [&] { title->setForeColor(title->ForeColor()); }, [&] { title->setForeColor(0x654321); }},
        {"font bold", title, [&] { title->setFontBold(title->FontBold()); }, [&] { title->setFontBold(!title->FontBold()); }},
        {"font size", title, [&] { title->setFontSize(title->FontSize()); }, [&] { title->setFontSize(14); }},
        {"shape back style", side, [&] { side->setBackStyle(side->BackStyle()); }, [&] { side->setBackStyle(0); }},
        {"shape border", side, [&] { side->setBorderStyle(side->BorderStyle()); }, [&] { side->setBorderStyle(2); }},
        {"line border", line, [&] { line->setBorderStyle(line->BorderStyle()); }, [&] { line->setBorderStyle(3); }},
        {"window back colour", f->client(), [&] { f->setBackColor(f->BackColor()); }, [&] { f->setBackColor(0x00FFFF); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Paints still queued from the previous case's differing value are drained here, so they
        // are not counted against this case.
        QApplication::processEvents();
        PaintCounter counter(c.target);
        c.same();
        QApplication::processEvents();
        // A setter given the value the control already has must schedule no repaint.
        EXPECT_EQ(counter.paints, 0);
        c.other();
        // A differing value must produce a paint within 10 seconds. This shows the counter does
        // see paints for this target, so the zero above is meaningful.
        ASSERT_TRUE(QTest::qWaitFor([&] { return counter.paints > 0; }, 10000));
    }
}
