// The print window on the program's own printer, printing to a CUPS queue of the test's
// own that refuses jobs, is stopped, or is removed while chosen: the notice names the
// printer and the print system's reason; a job said not to be printed leaves nothing in
// the queue, and a job left in a stopped queue is told as waiting there. A removed printer
// gives way to the default one the next time the window opens.

#include "PdfQueue.h"
#include "PrintWindowFixture.h"
#include "core/MessageTable.h"
#include "printing/QtPrinterDevice.h"
#include "support/QtPrinters.h"

#include <QCoreApplication>
#include <QFile>
#include <QTcpServer>
#include <QTest>

#include <functional>

using namespace tess;

namespace {

// The jobs the print system holds for a queue, finished or not ("Queue-12 root ...").
QStringList jobsOf(const QString& queue)
{
    QProcess p;
    p.start(tool("lpstat"), {"-o"});
    p.waitForFinished(30000);
    QStringList jobs;
    for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split('\n'))
        if (line.startsWith(queue + "-"))
            jobs << line;
    return jobs;
}

class PrinterProblemsQueueTest : public PrintWindowFixture {
protected:
    void SetUp() override
    {
        PrintWindowFixture::SetUp();
        QString whyNot;
        if (!pdfQueueReady(whyNot))
            GTEST_FAIL() << whyNot.toStdString();
        const QString ppd = "/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd";
        if (tool("lpadmin").isEmpty() || tool("cupsreject").isEmpty() || tool("cupsdisable").isEmpty()
            || !QFile::exists(ppd))
            GTEST_FAIL() << "lpadmin, cupsreject, cupsdisable or the PDF printer driver is missing";
        queue = QString("Tessarine_Problems_%1").arg(QCoreApplication::applicationPid());
        if (!printerAdmin("lpadmin", {"-p", queue, "-E", "-v", "cups-pdf:/" + queue, "-P", ppd}))
            GTEST_FAIL() << "cannot add a queue of the test's own (neither root nor sudo without a password)";
        added = true;
        noteFill(3);
        dialogAnswer = {.accepted = true, .range = CommonDialogAnswer::AllPages};
    }
    void TearDown() override
    {
        if (added) {
            printerAdmin("cancel", {"-a", queue});
            printerAdmin("lpadmin", {"-x", queue});
        }
        PrintWindowFixture::TearDown();
    }

    // The program's printer on this test's queue.
    void printerOnTheQueue()
    {
        auto device = std::make_unique<QtPrinterDevice>();
        ASSERT_TRUE(device->selectPrinter(queue));
        engine->setPrinter(std::move(device));
    }

    QString queue;
    bool added = false;
};

}  // namespace

TEST_F(PrinterProblemsQueueTest, TheNoticeNamesThePrinterAndWhatTheSystemSays)
{
    // A port nothing listens on: a printer there cannot be reached.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const QString unreachable = QString("socket://127.0.0.1:%1").arg(closed.serverPort());
    closed.close();

    struct Case {
        const char* what;
        std::function<bool(const QString&)> make;  // puts the queue in its state
        int message;
        QString detail;  // "%1": the queue's name; "%2": any reason the print system gives
        bool jobLeft;
    };
    const Case cases[] = {
        {"refusing jobs", [](const QString& q) { return printerAdmin("cupsreject", {"-r", "Out of paper for the test", q}); },
         kInformationPrintNotTaken, "The printer \"%1\" is not accepting jobs (Out of paper for the test).", false},
        {"stopped", [](const QString& q) { return printerAdmin("cupsdisable", {"-r", "Stopped for the test", q}); },
         kInformationPrintWaiting, "The printer \"%1\" is stopped (Stopped for the test).", true},
        // The print system keeps the reason given last: here the stop's.
        {"refusing jobs and stopped",
         [](const QString& q) {
             return printerAdmin("cupsreject", {"-r", "Refused for the test", q})
                    && printerAdmin("cupsdisable", {"-r", "Stopped for the test", q});
         },
         kInformationPrintNotTaken, "The printer \"%1\" is stopped and not accepting jobs (Stopped for the test).",
         false},
        // The job is taken, and waits while the printer cannot be reached: told once the
        // printer has held it for a while, with what the print system says of it.
        {"unreachable", [&](const QString& q) { return printerAdmin("lpadmin", {"-p", q, "-v", unreachable}); },
         kInformationPrintWaiting, "The printer \"%1\" has not printed the job yet (%2).", true},
        {"removed", [](const QString& q) { return printerAdmin("lpadmin", {"-x", q}); }, kInformationPrintNotTaken,
         "The printer \"%1\" is no longer installed.", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (!jobsOf(queue).isEmpty())
            printerAdmin("cancel", {"-a", queue});
        ASSERT_TRUE(printerAdmin("lpadmin", {"-p", queue, "-v", "cups-pdf:/" + queue}) && printerAdmin("cupsaccept", {queue})
                    && printerAdmin("cupsenable", {queue}));
        printerOnTheQueue();
        messages.clear();
        details.clear();
        preview([&](fnte_PRN* w) {
            EXPECT_EQ(w->control<ComboBox>("cboPRINTER")->Text(), queue);
            ASSERT_TRUE(c.make(queue));
            press(w, "btnPRINT");
        });
        // A notice about a job taken comes later, while the program runs on.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !messages.isEmpty(); }, 120'000));
        ASSERT_EQ(messages, QList<int>{c.message});
        const QString detail = details.value(0);
        if (c.detail.contains("%2")) {
            const QString before = c.detail.section("%2", 0, 0).arg(queue), after = c.detail.section("%2", 1);
            EXPECT_TRUE(detail.startsWith(before) && detail.endsWith(after) && detail.size() > before.size() + after.size())
                << detail.toStdString();
        } else {
            EXPECT_EQ(detail, c.detail.arg(queue));
        }
        const MessageContent shown = MessageInformation(messages[0], details[0]);
        EXPECT_TRUE(shown.body.contains(queue)) << shown.body.toStdString();
        EXPECT_FALSE(shown.body.contains("Windows")) << shown.body.toStdString();
        // Not printed: nothing of it waits to print later. Waiting: it is there.
        EXPECT_EQ(jobsOf(queue).size(), c.jobLeft ? 1 : 0) << jobsOf(queue).join('\n').toStdString();
    }

    // The removed printer gives way to the system's default one, or to the first.
    const QList<PrinterQueueInfo> installed = engine->printer().printers();
    ASSERT_FALSE(installed.isEmpty());
    QString fallback = installed.first().name;
    for (const PrinterQueueInfo& p : installed)
        if (p.isDefault)
            fallback = p.name;
    ASSERT_FALSE(fallback.isEmpty());
    preview([&](fnte_PRN* w) {
        EXPECT_EQ(w->control<ComboBox>("cboPRINTER")->Text(), fallback);
        EXPECT_EQ(engine->printer().deviceName(), fallback);
    });
}
