#pragma once

// A window of a test's own design, shown and active during each test, and keys as the
// keyboard gives them, to whatever holds the focus.

#include "forms/Form.h"

#include <QApplication>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <memory>

namespace tess::test {

class ShownForm : public ::testing::Test {
protected:
    ShownForm(const char* name, const DesignTable& design) : m_name(QString::fromLatin1(name)), m_design(design) {}

    void SetUp() override
    {
        m_form = std::make_unique<Form>(m_name, m_design);
        m_form->Show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_form.get()));
    }
    void TearDown() override
    {
        m_form->Unload();
        m_form.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    template <class T = Control> T* control(const char* name) { return m_form->control<T>(QString::fromLatin1(name)); }
    static void key(Qt::Key k, Qt::KeyboardModifiers modifiers = {})
    {
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        QTest::keyClick(focused, k, modifiers);
    }

    std::unique_ptr<Form> m_form;

private:
    QString m_name;
    const DesignTable& m_design;
};

}  // namespace tess::test
