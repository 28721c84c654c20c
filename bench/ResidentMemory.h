#pragma once

// The process's memory as the benchmarks read it from /proc.
#include <QFile>
#include <QList>

#include <malloc.h>
#include <unistd.h>

namespace tess::bench {

// Resident memory of the process in kilobytes.
inline double residentKb()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * double(getpagesize()) / 1024 : 0;
}

// The peak resident memory in kilobytes since the last peakReset.
inline double peakKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble();
    return 0;
}

// Sets the peak back to what the process holds now.
inline void peakReset()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

// The memory a step of the program adds: what the process holds at its start (the
// allocator's freed pages given back first, so that they are not taken for the step's),
// what it holds afterwards and the most it held in between, in megabytes.
class MemoryStep {
public:
    MemoryStep() { restart(); }
    void restart()
    {
        malloc_trim(0);
        m_start = residentKb();
        peakReset();
    }
    double startMb() const { return m_start / 1024; }
    // Held now over the start; with `trimmed`, freed pages are given back first.
    double heldMb(bool trimmed = true) const
    {
        if (trimmed)
            malloc_trim(0);
        return (residentKb() - m_start) / 1024;
    }
    double peakMb() const { return (peakKb() - m_start) / 1024; }

private:
    double m_start = 0;
};

}  // namespace tess::bench
