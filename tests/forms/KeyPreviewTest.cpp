// A window that sees its controls' keys first acts on each key once: a key the focused
// control does not use, passed up to the window, is not reported to it again.

#include "forms/Form.h"

#include <QApplication>
#include <QtTest/QTest>
#include <gtest/gtest.h>

using namespace tess;

namespace {

const DesignTable kPreview = [] {
    DesignTable d{.window = {.caption = "Preview", .clientWidth = 4800, .clientHeight = 3600}};
    d.window.keyPreview = true;
    d.controls = {
        {.kind = Kind::ListBox, .name = "lstITEMS", .left = 120, .top = 120, .width = 2400, .height = 1500,
         .items = {"One", "Two"}},
        {.kind = Kind::CommandButton, .name = "btnOK", .left = 120, .top = 2000, .width = 1200, .height = 375,
         .caption = "OK"},
    };
    return d;
}();

class PreviewForm : public Form {
public:
    PreviewForm() : Form(QStringLiteral("frm_PREVIEW"), kPreview) {}
    int ctrlN = 0;

protected:
    void Form_KeyDown(int& keyCode, int shift) override
    {
        if (keyCode == 'N' && shift == 2)
            ++ctrlN;
    }
};

}  // namespace

TEST(KeyPreview, AKeyTheFocusedControlLeavesReachesTheWindowOnce)
{
    PreviewForm form;
    form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    for (const char* name : {"lstITEMS", "btnOK"}) {
        form.ctrlN = 0;
        form.control<Control>(QString::fromLatin1(name))->setFocus();
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        QTest::keyClick(focused, Qt::Key_N, Qt::ControlModifier);
        EXPECT_EQ(form.ctrlN, 1) << name;
    }
    form.Unload();
}
