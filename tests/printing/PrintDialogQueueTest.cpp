// The print window on the program's own printer and Qt's real print dialog, printing to
// the PDF queue: the paper and orientation chosen in the window are the ones printed,
// with the preview's page breaks, when the dialog is answered with Enter; its Properties
// show that paper.

#include "PdfQueue.h"
#include "PrintWindowFixture.h"
#include "printing/PrintSettings.h"
#include "printing/QtPrinterDevice.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QComboBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace tess;

namespace {

class PrintDialogQueueTest : public PrintWindowFixture {
protected:
    void SetUp() override
    {
        PrintWindowFixture::SetUp();
        QString whyNot;
        out = pdfQueueFolder(whyNot);
        if (out.isEmpty())
            GTEST_FAIL() << whyNot.toStdString();
        auto own = std::make_unique<QtPrinterDevice>();
        ASSERT_TRUE(own->selectPrinter("Tessarine_PDF"));
        engine->setPrinter(std::move(own));
        CommonDialogInstall({});  // Qt's own print dialog
    }

    // Prints through the window and the real dialog, answered with Enter (after opening
    // its Properties and confirming them, when asked); returns the PDF of this job, found
    // by the job's title, a name no other job has. The preview's first line of each page
    // goes to `firstLines`, the paper the Properties showed to `shown`.
    QString printWithEnter(bool landscape, bool properties, QStringList& firstLines, QPageSize& shown)
    {
        static int jobs = 0;
        PrintDocumentName = QString("dialogqueue%1x%2x%3")
                                .arg(QCoreApplication::applicationPid())
                                .arg(QDateTime::currentMSecsSinceEpoch())
                                .arg(++jobs);
        bool answered = false;
        preview([&](fnte_PRN* w) {
            if (landscape)
                w->control<OptionButton>("optLANDSCAPE")->setValue(true);
            const QString text = engine->pages().laidOutCopy()->toPlainText();
            for (int page = 1; page <= engine->pages().pageCount(); ++page)
                firstLines << text.mid(engine->pages().pageStart(page)).section('\n', 0, 0);
            auto* poll = new QTimer;
            auto opened = std::make_shared<bool>(false);
            QObject::connect(poll, &QTimer::timeout, [poll, properties, opened, &answered, &shown] {
                QWidget* modal = QApplication::activeModalWidget();
                auto* dialog = qobject_cast<QPrintDialog*>(modal);
                if (!dialog && modal && qobject_cast<QPrintDialog*>(modal->parentWidget())) {
                    // The Properties: the paper they show, then OK.
                    if (auto* papers = modal->findChild<QComboBox*>("pageSizeCombo"))
                        shown = papers->currentData().value<QPageSize>();
                    QMetaObject::invokeMethod(modal, "accept");
                    return;
                }
                if (!dialog || !dialog->isVisible())
                    return;
                if (properties && !shown.isValid()) {
                    if (auto* button = dialog->findChild<QPushButton*>("properties"); button && !*opened) {
                        *opened = true;
                        QMetaObject::invokeMethod(button, "click", Qt::QueuedConnection);
                    }
                    return;
                }
                poll->stop();
                poll->deleteLater();
                answered = true;
                QTest::keyClick(dialog, Qt::Key_Return);
            });
            poll->start(20);
            press(w, "btnPRINT");
        });
        EXPECT_TRUE(answered);
        return pdfQueueJobFile(out, PrintDocumentName);
    }

    void TearDown() override
    {
        PrintDocumentName.clear();
        PrintWindowFixture::TearDown();
    }

    QString out;
};

}  // namespace

TEST_F(PrintDialogQueueTest, LetterAsPreviewedUprightAndAcross)
{
    noteFill(150);
    PrintSettingWrite("Print Page Paper", "1");
    // The queue prints across on upright paper: Letter either way round.
    struct Case { bool landscape; bool properties; };
    for (const Case& c : {Case{false, false}, Case{true, false}, Case{false, true}}) {
        const std::string what = c.properties ? "through the Properties" : c.landscape ? "across" : "upright";
        QStringList firstLines;
        QPageSize shown;
        const QString pdf = printWithEnter(c.landscape, c.properties, firstLines, shown);
        ASSERT_FALSE(pdf.isEmpty()) << "no PDF from the queue in " << out.toStdString();
        if (c.properties) {
            EXPECT_EQ(shown.sizePoints(), QSize(612, 792)) << shown.name().toStdString();
        }
        EXPECT_TRUE(pdfInfo(pdf, "Page size").startsWith("612 x 792 pts")) << what << " " << pdfInfo(pdf, "Page size").toStdString();
        const QStringList pages = pdfPagesText(pdf);
        ASSERT_EQ(pages.size(), firstLines.size()) << what;
        for (int i = 0; i < pages.size(); ++i)
            EXPECT_EQ(pages[i].trimmed().section('\n', 0, 0).trimmed(), firstLines[i]) << what << " page " << i + 1;
        EXPECT_TRUE(messages.isEmpty());
        QFile::remove(pdf);
    }
}
