// The editable combo box makes its edit field when first shown: before that it keeps its
// text itself, and must answer and act as the box with its field does.

#include "support/TestEnvironment.h"

#include "forms/DesignTable.h"
#include "forms/Inputs.h"

#include <QComboBox>
#include <QLineEdit>
#include <QWidget>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <functional>

using namespace tess;

namespace {

using Step = std::function<void(ComboBox&)>;

struct Script {
    const char* name;
    std::vector<Step> steps;
};

void add(ComboBox& box, const char* item) { box.AddItem(QString::fromLatin1(item)); }

const Script kScripts[] = {
    {"design caption, then items added", {[](ComboBox& b) { add(b, "pear"); }, [](ComboBox& b) { add(b, "fig"); }}},
    {"an item chosen, then nothing", {[](ComboBox& b) { add(b, "pear"); }, [](ComboBox& b) { add(b, "fig"); },
                                      [](ComboBox& b) { b.setListIndex(1); }, [](ComboBox& b) { b.setListIndex(-1); },
                                      [](ComboBox& b) { b.setListIndex(-1); }}},
    {"an item chosen again after typing", {[](ComboBox& b) { b.AddItems({"pear", "fig", "plum"}); },
                                           [](ComboBox& b) { b.setListIndex(2); },
                                           [](ComboBox& b) { b.setText("pl"); }, [](ComboBox& b) { b.setListIndex(2); },
                                           [](ComboBox& b) { b.setText("plum"); }, [](ComboBox& b) { b.setListIndex(2); }}},
    {"text set, then items added and removed", {[](ComboBox& b) { b.setText("typed"); },
                                                [](ComboBox& b) { add(b, "typed"); }, [](ComboBox& b) { add(b, "x"); },
                                                [](ComboBox& b) { b.setText("x"); }, [](ComboBox& b) { b.RemoveItem(1); },
                                                [](ComboBox& b) { b.AddItems({"a", "b"}); },
                                                [](ComboBox& b) { b.RemoveItem(0); }}},
    {"the chosen item removed", {[](ComboBox& b) { b.AddItems({"a", "b", "c"}); }, [](ComboBox& b) { b.setListIndex(1); },
                                 [](ComboBox& b) { b.RemoveItem(1); }, [](ComboBox& b) { b.setListIndex(0); },
                                 [](ComboBox& b) { b.AddItems({"d"}); }}},
    {"cleared", {[](ComboBox& b) { b.AddItems({"a", "b"}); }, [](ComboBox& b) { b.setListIndex(0); },
                 [](ComboBox& b) { b.Clear(); }, [](ComboBox& b) { add(b, "e"); }, [](ComboBox& b) { b.setText("e"); },
                 [](ComboBox& b) { b.Clear(); }}},
};

// What the box answers after each step, and the events it raised.
QStringList run(ComboBox& box, const Script& script)
{
    QStringList seen;
    QObject::connect(&box, &ComboBox::Change, &box, [&] { seen << "Change " + box.Text(); });
    QObject::connect(&box, &Control::Click, &box, [&] { seen << "Click " + box.Text(); });
    box.applyDesign({.kind = Kind::ComboBox, .name = "cbo", .caption = "Combo", .style = 0});
    seen << box.Text() + " @" + QString::number(box.ListIndex());
    for (const Step& step : script.steps) {
        step(box);
        seen << box.Text() + " @" + QString::number(box.ListIndex());
    }
    return seen;
}

}  // namespace

// An editable box of a window not shown has no edit field; shown, it has one, holding the
// text the box was given while hidden.
TEST(ComboBoxField, AnEditableBoxMakesItsEditFieldWhenFirstShown)
{
    QWidget window;
    window.resize(300, 100);
    auto* box = new ComboBox(&window);
    box->resize(200, 24);
    box->applyDesign({.kind = Kind::ComboBox, .name = "cbo", .caption = "Combo", .style = 0});
    box->AddItems({"pear", "fig"});
    box->setText("typed");
    EXPECT_EQ(box->findChild<QLineEdit*>(), nullptr);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto* field = box->findChild<QLineEdit*>();
    ASSERT_NE(field, nullptr);
    EXPECT_TRUE(field->isVisible());
    EXPECT_EQ(field->text(), "typed");
    EXPECT_EQ(box->Text(), "typed");
    // Typed into, the box raises Change as before.
    int changes = 0;
    QObject::connect(box, &ComboBox::Change, box, [&] { ++changes; });
    field->setFocus();
    QTest::keyClicks(field, "x");
    EXPECT_EQ(box->Text(), "typedx");
    EXPECT_EQ(changes, 1);
}

// Every step answers the same (text, list index, Change and Click with the text at the time)
// on a box whose field is not made yet as on one whose field is, and the field made later
// shows the text the hidden box held.
TEST(ComboBoxField, ABoxWithoutItsFieldYetActsAsOneWithIt)
{
    for (const Script& script : kScripts) {
        SCOPED_TRACE(script.name);
        QWidget shownWindow;
        auto* withField = new ComboBox(&shownWindow);
        shownWindow.show();
        ASSERT_NE(withField->findChild<QLineEdit*>(), nullptr);
        QWidget hiddenWindow;
        auto* without = new ComboBox(&hiddenWindow);
        ASSERT_EQ(without->findChild<QLineEdit*>(), nullptr);
        const QStringList expected = run(*withField, script);
        EXPECT_EQ(run(*without, script), expected);
        hiddenWindow.show();
        auto* field = without->findChild<QLineEdit*>();
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->text(), withField->Text());
        EXPECT_EQ(without->Text(), withField->Text());
        EXPECT_EQ(without->ListIndex(), withField->ListIndex());
    }
}
