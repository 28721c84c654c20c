#pragma once

// The print window on the print engine with a fake printer, opened through the engine's
// preview as the notes editor opens it.

#include "FakePrinter.h"
#include "controls/CommonDialog.h"
#include "core/ProgramValues.h"
#include "core/mlib_MSG.h"
#include "printing/cls_PRN.h"
#include "printing/fnte_PRN.h"
#include "support/RealInput.h"

#include <QTextDocument>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

class PrintWindowFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto fake = std::make_unique<FakePrinter>();
        printer = fake.get();
        engine = new tess::cls_PRN;
        engine->setPrinter(std::move(fake));
        tess::PrintEngine = engine;
        previousBox = tess::MessageBoxInstall(
            {.show =
                 [this](int n, const QString& detail, QWidget*) {
                     messages << n;
                     details << detail;
                 },
             .ask = [](int, QWidget*, const QString&, const QString&) { return 2; }});
        previousDialog = tess::CommonDialogInstall([this](const tess::CommonDialogRequest& r) {
            dialogs << r;
            return dialogAnswer;
        });
    }
    void TearDown() override
    {
        if (tess::form<fnte_PRN>()->isLoaded())
            tess::form<fnte_PRN>()->Unload();
        tess::MessageBoxInstall(previousBox);
        tess::CommonDialogInstall(previousDialog);
        delete engine;
    }

    // A note of n short lines in a fixed font.
    void noteFill(int lines)
    {
        note.setDefaultFont(QFont("DejaVu Sans Mono", 12));
        QStringList text;
        for (int i = 1; i <= lines; ++i)
            text << QString("line %1").arg(i);
        note.setPlainText(text.join('\n'));
    }

    // Opens the preview; `act` runs while it is shown, then the window is closed (unless
    // act closed it).
    void preview(const std::function<void(fnte_PRN*)>& act, QObject* source = nullptr)
    {
        bool ran = false;
        whenShown([&](fnte_PRN* w) {
            ran = true;
            act(w);
            if (w->isLoaded() && w->isVisible())
                press(w, "btnCANCEL");
        });
        engine->PrintPreview(source ? source : &note);
        EXPECT_TRUE(ran);
    }

    // Runs act once the print window is shown.
    static void whenShown(std::function<void(fnte_PRN*)> act)
    {
        auto* poll = new QTimer;
        QObject::connect(poll, &QTimer::timeout, [poll, act] {
            fnte_PRN* w = tess::form<fnte_PRN>();
            if (!w->isLoaded() || !w->isVisible())
                return;
            poll->stop();
            poll->deleteLater();
            act(w);
        });
        poll->start(5);
    }

    // Clicks the window's control on the screen, as the user does, once the window is the
    // active one: the page takes the focus when the window becomes active.
    static void press(fnte_PRN* w, const char* name, int index = -1)
    {
        EXPECT_TRUE(tess::test::activate(w));
        tess::test::clickOn(w->control<tess::Control>(name, index));
    }

    static tess::ComboBox* list(fnte_PRN* w, const char* name) { return w->control<tess::ComboBox>(name); }
    static bool enabled(fnte_PRN* w, const char* name) { return w->control<tess::Control>(name)->isEnabled(); }

    tess::cls_PRN* engine = nullptr;
    FakePrinter* printer = nullptr;
    QTextDocument note;
    QList<int> messages;
    QStringList details;  // each message's detail text
    QList<tess::CommonDialogRequest> dialogs;
    tess::CommonDialogAnswer dialogAnswer;
    tess::MessageBoxCalls previousBox;
    tess::CommonDialogRunner previousDialog;
};

