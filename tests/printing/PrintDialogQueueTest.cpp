// The print window on the program's own printer and Qt's real print dialog, printing to
// the PDF queue: the paper and orientation chosen in the window are the ones printed,
// with the preview's page breaks, when the dialog is answered with Enter.

#include "PdfQueue.h"
#include "PrintWindowFixture.h"
#include "printing/PrintSettings.h"
#include "printing/QtPrinterDevice.h"

#include <QApplication>
#include <QPrintDialog>
#include <QTest>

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
            GTEST_SKIP() << whyNot.toStdString();
        auto own = std::make_unique<QtPrinterDevice>();
        ASSERT_TRUE(own->selectPrinter("Tessarine_PDF"));
        engine->setPrinter(std::move(own));
        CommonDialogInstall({});  // Qt's own print dialog
    }

    // Prints through the window and the real dialog, answered with Enter; returns the PDF.
    // The preview's first line of each page goes to `firstLines`.
    QString printWithEnter(bool landscape, QStringList& firstLines)
    {
        const QStringList before = QDir(out).entryList({"*.pdf"}, QDir::Files);
        bool answered = false;
        preview([&](fnte_PRN* w) {
            if (landscape)
                w->control<OptionButton>("optLANDSCAPE")->setValue(true);
            const QString text = engine->printCopy().toPlainText();
            for (int page = 1; page <= engine->pages().pageCount(); ++page)
                firstLines << text.mid(engine->pages().pageStart(page)).section('\n', 0, 0);
            auto* poll = new QTimer;
            QObject::connect(poll, &QTimer::timeout, [poll, &answered] {
                auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
                if (!dialog || !dialog->isVisible())
                    return;
                poll->stop();
                poll->deleteLater();
                answered = true;
                QTest::keyClick(dialog, Qt::Key_Return);
            });
            poll->start(20);
            w->control<CommandButton>("btnPRINT")->Click();
        });
        EXPECT_TRUE(answered);
        return newPdf(before);
    }

    // The text of each page of a PDF.
    static QStringList pdfPagesText(const QString& pdf)
    {
        QProcess p;
        p.start(tool("pdftotext"), {pdf, "-"});
        p.waitForFinished(30000);
        QStringList pages = QString::fromUtf8(p.readAllStandardOutput()).split('\f');
        if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
            pages.removeLast();
        return pages;
    }

    QString newPdf(const QStringList& before) const { return pdfQueueNewFile(out, before); }
    QString out;
};

}  // namespace

TEST_F(PrintDialogQueueTest, LetterAsPreviewedUprightAndAcross)
{
    noteFill(150);
    PrintSettingWrite("Print Page Paper", "1");
    // The queue prints across on upright paper: Letter either way round.
    struct Case { bool landscape; const char* size; };
    for (const Case& c : {Case{false, "612 x 792 pts"}, Case{true, "612 x 792 pts"}}) {
        QStringList firstLines;
        const QString pdf = printWithEnter(c.landscape, firstLines);
        ASSERT_FALSE(pdf.isEmpty()) << "no PDF from the queue in " << out.toStdString();
        EXPECT_TRUE(pdfInfo(pdf, "Page size").startsWith(c.size)) << pdfInfo(pdf, "Page size").toStdString();
        const QStringList pages = pdfPagesText(pdf);
        ASSERT_EQ(pages.size(), firstLines.size()) << c.size;
        for (int i = 0; i < pages.size(); ++i)
            EXPECT_EQ(pages[i].trimmed().section('\n', 0, 0).trimmed(), firstLines[i]) << c.size << " page " << i + 1;
        EXPECT_TRUE(messages.isEmpty());
        QFile::remove(pdf);
    }
}
