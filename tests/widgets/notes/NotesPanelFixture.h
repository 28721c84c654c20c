#pragma once

#include "../WidgetStandInChecks.h"

#include "controls/CommonDialog.h"
#include "core/mlib_MSG.h"
#include "forms/Inputs.h"
#include "support/QtPrinters.h"
#include "widgets/notes/fnte_DOC.h"
#include "widgets/notes/fnte_IDX.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace tess::test {

// The editor loaded with one rich-text note; notices are recorded, not shown, and the
// colour dialog answers from a queue (a cancel when it is empty).
class NotesPanelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_boxes = MessageBoxInstall({.show = [this](int n, const QString& detail, QWidget*) { shown << qMakePair(n, detail); },
                                     .ask = [](int, QWidget*) { return 7; }});
        m_dialogs = CommonDialogInstall([this](const CommonDialogRequest& r) {
            requests << r;
            return colours.isEmpty() ? CommonDialogAnswer{} : CommonDialogAnswer{.accepted = true, .colour = colours.takeFirst()};
        });
        editor = form<fnte_IDX>();
        editor->Show();
        editor->Move(editor->Left(), editor->Top(), 9585, 6555);
        note()->setDocumentType(QStringLiteral("RTF"));
    }
    void TearDown() override
    {
        if (fnte_DOC* n = note())
            n->setDocumentEdited(false);
        unloadEverything();
        MessageBoxInstall(m_boxes);
        CommonDialogInstall(m_dialogs);
    }

    fnte_DOC* note() const { return editor->currentNote(); }
    RichTextBox* box() const { return note()->rtbPAGEBOX(); }
    template <class T = Control> T* control(const char* name, int index = -1) const
    {
        return editor->control<T>(QString::fromLatin1(name), index);
    }
    QString listText(const char* name) const { return control<ComboBox>(name)->Text(); }
    // Chooses a list's item as the user does.
    void choose(const char* name, const QString& item) const
    {
        ComboBox* list = control<ComboBox>(name);
        for (int i = 0; i < list->ListCount(); ++i)
            if (list->List(i) == item) {
                list->setListIndex(i);
                return;
            }
        ADD_FAILURE() << name << " has no item " << item.toStdString();
    }
    void click(const char* name, int index = -1) const { emit control(name, index)->Click(); }

    fnte_IDX* editor = nullptr;
    QList<QPair<int, QString>> shown;
    QList<CommonDialogRequest> requests;
    QList<QColor> colours;

private:
    MessageBoxCalls m_boxes;
    CommonDialogRunner m_dialogs;
};

}  // namespace tess::test
