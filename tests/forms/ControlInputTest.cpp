// Keys and clicks as the user gives them, sent to the real Qt widgets inside the controls:
// access keys of labels, Alt with a letter that nothing takes, the editable combo box's
// text and completion, and clicks in a rich-text box.

#include "ShownForm.h"
#include "support/TestEnvironment.h"

#include "forms/Form.h"
#include "forms/RichTextBox.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTextEdit>
#include <QtTest/QTest>
#include <gtest/gtest.h>

using namespace tess;

namespace {

const DesignTable kInput{
    .window = {.caption = "Input", .clientWidth = 6000, .clientHeight = 4500},
    .controls =
        {
            {.kind = Kind::Label, .name = "lblNAME", .left = 120, .top = 120, .width = 1500, .height = 255,
             .caption = "&Name:"},
            {.kind = Kind::TextBox, .name = "txtNAME", .left = 1800, .top = 120, .width = 2400, .height = 315},
            {.kind = Kind::Label, .name = "lblCOUNTRY", .left = 120, .top = 600, .width = 1500, .height = 255,
             .caption = "Select a &country:"},
            {.kind = Kind::ComboBox, .name = "cboCOUNTRY", .left = 1800, .top = 600, .width = 2400, .height = 315,
             .items = {"Japan", "Kenya", "Oman"}, .style = 2},
            // The control right after this label is hidden, the next one disabled: the key
            // goes on to the one after them.
            {.kind = Kind::Label, .name = "lblPLACE", .left = 120, .top = 1080, .width = 1500, .height = 255,
             .caption = "&Place && area:"},
            {.kind = Kind::TextBox, .name = "txtHIDDEN", .left = 1800, .top = 1080, .width = 2400, .height = 315,
             .visible = false},
            {.kind = Kind::TextBox, .name = "txtOFF", .left = 1800, .top = 1080, .width = 2400, .height = 315,
             .enabled = false},
            {.kind = Kind::Label, .name = "lblNOTE", .left = 120, .top = 1440, .width = 1500, .height = 255,
             .caption = "A note between"},
            {.kind = Kind::TextBox, .name = "txtPLACE", .left = 1800, .top = 1440, .width = 2400, .height = 315},
            {.kind = Kind::Label, .name = "lblFIND", .left = 120, .top = 1920, .width = 1500, .height = 255,
             .caption = "Fi&nd what:", .visible = false},
            {.kind = Kind::ComboBox, .name = "cboFIND", .left = 1800, .top = 1920, .width = 2400, .height = 315,
             .items = {"a.b", "other"}},
            {.kind = Kind::Custom, .name = "rtbWORD", .left = 120, .top = 2400, .width = 4080, .height = 1200,
             .create = RichTextBox::create},
        },
};

class ControlInput : public test::ShownForm {
protected:
    ControlInput() : ShownForm("frm_INPUT", kInput) {}

    // The Qt widget that takes the keys of a control.
    QWidget* inner(const char* name) { return control(name)->focusProxy(); }
    static void type(const QString& text) { QTest::keyClicks(QApplication::focusWidget(), text); }
};

}  // namespace

TEST_F(ControlInput, LabelAccessKeyFocusesTheNextControlThatCanTakeIt)
{
    struct Case {
        Qt::Key key;
        const char* focused;
    };
    const Case cases[] = {
        {Qt::Key_C, "cboCOUNTRY"},
        {Qt::Key_N, "txtNAME"},
        {Qt::Key_P, "txtPLACE"},  // past the hidden box, the disabled box and the label
        {Qt::Key_C, "cboCOUNTRY"},
    };
    control("txtPLACE")->setFocus();
    for (const Case& c : cases) {
        key(c.key, Qt::AltModifier);
        EXPECT_EQ(QApplication::focusWidget(), inner(c.focused)) << "Alt+" << char(c.key);
    }

    // Typing after the access key reaches the control it chose.
    control<ComboBox>("cboCOUNTRY")->setListIndex(0);
    type(QStringLiteral("Kenya"));
    EXPECT_EQ(control<ComboBox>("cboCOUNTRY")->Text(), "Kenya");

    // A hidden label's key does nothing; a caption changed by code brings its new key.
    key(Qt::Key_N, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), inner("txtNAME"));
    control<Label>("lblNAME")->setCaption(QStringLiteral("&Your name:"));
    key(Qt::Key_C, Qt::AltModifier);
    key(Qt::Key_Y, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), inner("txtNAME"));
    key(Qt::Key_C, Qt::AltModifier);
    key(Qt::Key_N, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), inner("cboCOUNTRY"));
}

TEST_F(ControlInput, AltWithALetterNothingTakesTypesNothing)
{
    auto* country = control<ComboBox>("cboCOUNTRY");
    auto* name = control<TextBox>("txtNAME");
    auto* find = control<ComboBox>("cboFIND");
    QList<int> keyDowns;
    QObject::connect(name, &Control::KeyDown, name, [&](int& code, int shift) { keyDowns.append(code * 10 + shift); });

    country->setListIndex(1);
    country->setFocus();
    key(Qt::Key_O, Qt::AltModifier);
    EXPECT_EQ(country->Text(), "Kenya");

    name->setText(QStringLiteral("ab"));
    name->setFocus();
    key(Qt::Key_End);
    key(Qt::Key_Q, Qt::AltModifier);
    key(Qt::Key_Z);
    EXPECT_EQ(name->Text(), "abz");
    EXPECT_TRUE(keyDowns.contains('Q' * 10 + 4));  // the handlers still see the key

    find->setFocus();
    key(Qt::Key_X, Qt::AltModifier);
    EXPECT_EQ(find->Text(), "");
}

TEST_F(ControlInput, EditableComboRaisesChangeForTextSetByCodeAndKeepsTheCaseTyped)
{
    auto* find = control<ComboBox>("cboFIND");
    QStringList changes;
    QObject::connect(find, &ComboBox::Change, find, [&] { changes.append(find->Text()); });

    find->setText(QStringLiteral("selection"));
    find->setText(QStringLiteral("selection"));  // the same text: no change
    find->setText(QStringLiteral("a.b"));        // an item of the list
    EXPECT_EQ(changes, QStringList({"selection", "a.b"}));
    EXPECT_EQ(find->ListIndex(), 0);

    find->setText(QString());
    changes.clear();
    find->setFocus();
    type(QStringLiteral("A.B"));
    EXPECT_EQ(find->Text(), "A.B");
    EXPECT_EQ(changes.last(), "A.B");
    key(Qt::Key_Return);
    EXPECT_EQ(find->Text(), "A.B");
    type(QStringLiteral("x"));
    EXPECT_EQ(find->Text(), "A.Bx");

    // A prefix of the same case still completes from the list.
    find->setText(QString());
    type(QStringLiteral("oth"));
    EXPECT_EQ(find->Text(), "other");
}

TEST_F(ControlInput, ClickInARichTextBoxRaisesClick)
{
    auto* box = control<RichTextBox>("rtbWORD");
    box->setText(QStringLiteral("a word in its context"));
    int clicks = 0, doubles = 0;
    QObject::connect(box, &Control::Click, box, [&] { ++clicks; });
    QObject::connect(box, &Control::DblClick, box, [&] { ++doubles; });
    QWidget* view = box->editor()->viewport();

    QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(20, 10));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(QApplication::focusWidget(), box->editor());  // the text box itself still takes the click
    QTest::mouseClick(view, Qt::RightButton, {}, QPoint(20, 10));
    EXPECT_EQ(clicks, 1);
    QTest::mouseDClick(view, Qt::LeftButton, {}, QPoint(20, 10));
    EXPECT_EQ(doubles, 1);
}
