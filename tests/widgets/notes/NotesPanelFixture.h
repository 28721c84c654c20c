#pragma once

#include "../WidgetStandInChecks.h"

#include "controls/CommonDialog.h"
#include "core/mlib_MSG.h"
#include "forms/Inputs.h"
#include "support/QtPrinters.h"
#include "widgets/notes/fnte_DOC.h"
#include "widgets/notes/fnte_IDX.h"

#include <QScrollBar>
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
                                     .ask = [](int, QWidget*, const QString&, const QString&) { return 7; }});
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
    // Opens the tool panel that holds the widget, as its glyph on the editor's bar does.
    void openPanelHolding(QWidget* widget) const
    {
        // The panels in the order of the editor's tool numbers.
        const char* const panels[] = {"pfrFIND", "pfrSPELL", "pfrTEXT", "pfrPICTURE", "pfrFONTS", "pfrPGRAPH"};
        for (int tool = 0; tool < int(std::size(panels)); ++tool)
            if (Control* panel = control(panels[tool]); panel->isAncestorOf(widget) && !panel->isVisible())
                editor->NoteTool(tool);
        QCoreApplication::processEvents();
    }
    // Pages the tool tray down with its scroll bar until the widget's middle shows.
    void scrollIntoTray(QWidget* widget) const
    {
        QWidget* window = editor->window();
        const auto shows = [&] {
            QWidget* at = window->childAt(windowPoint(widget));
            return at && (at == widget || widget->isAncestorOf(at));
        };
        auto* bar = control("vsbPANELS")->findChild<QScrollBar*>();
        for (int page = 0; page < 10 && !shows() && bar && bar->isVisible(); ++page)
            clickOn(bar, Qt::LeftButton, QPoint(bar->width() / 2, bar->height() - bar->width() - 2));
        QCoreApplication::processEvents();
    }
    // Clicks the control on the screen, its panel open, as the user does.
    void click(const char* name, int index = -1) const
    {
        Control* target = control(name, index);
        openPanelHolding(target);
        scrollIntoTray(target);
        clickOn(target);
    }

    fnte_IDX* editor = nullptr;
    QList<QPair<int, QString>> shown;
    QList<CommonDialogRequest> requests;
    QList<QColor> colours;

private:
    MessageBoxCalls m_boxes;
    CommonDialogRunner m_dialogs;
};

}  // namespace tess::test
