#pragma once

// The PDF printer queue Tessarine_PDF (set up by scripts/print-queue) and the poppler
// tools that read what it prints.

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

#include <gtest/gtest.h>

#include <unistd.h>

// Printer administration tools live in sbin, which a user's PATH often lacks.
inline QString tool(const char* name)
{
    const QString found = QStandardPaths::findExecutable(name);
    return found.isEmpty() ? QStandardPaths::findExecutable(name, {"/usr/sbin", "/sbin"}) : found;
}

// Runs a printer administration tool (lpadmin, cupsreject, ...): that is the superuser's,
// and any other user asks through sudo, as scripts/print-queue does. True when it did it.
inline bool printerAdmin(const char* program, const QStringList& args)
{
    QProcess p;
    if (::geteuid() == 0)
        p.start(tool(program), args);
    else
        p.start(QStringLiteral("sudo"), QStringList{QStringLiteral("-n"), tool(program)} + args);
    return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// One line of pdfinfo's report ("Pages", "Page size"); empty when there is none.
inline QString pdfInfo(const QString& pdf, const QString& key)
{
    QProcess p;
    p.start(tool("pdfinfo"), {pdf});
    p.waitForFinished(30000);
    for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split('\n'))
        if (line.startsWith(key + ':'))
            return line.section(':', 1).trimmed();
    return {};
}

inline int pdfPages(const QString& pdf)
{
    const QString pages = pdfInfo(pdf, "Pages");
    return pages.isEmpty() ? -1 : pages.toInt();
}

// The text of each page of a PDF (pdftotext ends each page with a form feed).
inline QStringList pdfPagesText(const QString& pdf)
{
    QProcess p;
    p.start(tool("pdftotext"), {pdf, "-"});
    p.waitForFinished(30000);
    QStringList pages = QString::fromUtf8(p.readAllStandardOutput()).split('\f');
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

// The first line of text of each page of a PDF.
inline QStringList pdfFirstLines(const QString& pdf)
{
    QStringList lines;
    for (const QString& page : pdfPagesText(pdf))
        lines << page.trimmed().section('\n', 0, 0).trimmed();
    return lines;
}

// Whether the PDF printer takes jobs (a scheduler runs and has it); the reason when not.
inline bool pdfQueueReady(QString& whyNot)
{
    if (tool("lpstat").isEmpty() || tool("pdfinfo").isEmpty()) {
        whyNot = "CUPS or poppler-utils are not installed";
        return false;
    }
    QProcess p;
    p.start(tool("lpstat"), {"-p", "Tessarine_PDF"});
    p.waitForFinished(10000);
    if (p.exitCode() != 0) {
        whyNot = "no printer Tessarine_PDF, or no CUPS scheduler runs (scripts/print-queue starts both)";
        return false;
    }
    return true;
}

// The queue's output folder; empty, with the reason, when the queue cannot be used.
inline QString pdfQueueFolder(QString& whyNot)
{
    if (!pdfQueueReady(whyNot))
        return {};
    // Tests run side by side and print to the one output folder: a test using the queue
    // holds it until its process ends.
    static QLockFile queueLock(QDir::temp().filePath("tessarine-pdf-queue-test.lock"));
    if (!queueLock.isLocked() && !queueLock.tryLock(120000)) {
        ADD_FAILURE() << "the PDF printer stayed in use by another test for two minutes";
        whyNot = "the PDF printer is in use";
        return {};
    }
    QString out;
    QFile conf("/etc/cups/cups-pdf-tessarine.conf");
    if (conf.open(QIODevice::ReadOnly))
        for (const QString& line : QString::fromUtf8(conf.readAll()).split('\n'))
            if (line.startsWith("Out "))
                out = line.mid(4).trimmed();
    if (out.isEmpty() || !QDir(out).exists()) {
        whyNot = "the PDF printer's output folder is not set up";
        return {};
    }
    return out;
}

// The first complete PDF in the queue's output folder whose name passes `wanted`, waited
// for up to 60 s; empty when none came.
template <class Wanted> QString pdfQueueWaitFor(const QString& out, Wanted wanted)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 60000) {
        for (const QString& name : QDir(out).entryList({"*.pdf"}, QDir::Files))
            if (wanted(name) && pdfPages(out + "/" + name) > 0)
                return out + "/" + name;
        QThread::msleep(100);
    }
    return {};
}

// The PDF of the job whose title holds `titlePart` (the queue names its files after the
// job's title).
inline QString pdfQueueJobFile(const QString& out, const QString& titlePart)
{
    return pdfQueueWaitFor(out, [&](const QString& name) { return name.contains(titlePart); });
}

class PdfQueue : public ::testing::Test {
protected:
    void SetUp() override
    {
        QString whyNot;
        out = pdfQueueFolder(whyNot);
        if (out.isEmpty())
            GTEST_FAIL() << whyNot.toStdString();
    }
    QString out;
};
