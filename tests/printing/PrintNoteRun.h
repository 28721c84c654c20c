#pragma once

// Runs the print-note tool and keeps what it said.

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

struct PrintNoteResult {
    int exit = -1;  // -1: it did not end within its time, or crashed
    QString out;
    QString err;
};

inline PrintNoteResult printNoteRun(const QStringList& args, const QStringList& extraEnv = {})
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString& kv : extraEnv)
        env.insert(kv.section('=', 0, 0), kv.section('=', 1));
    p.setProcessEnvironment(env);
    p.start(PRINT_NOTE_PROGRAM, args);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit)
        return {-1, QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}
