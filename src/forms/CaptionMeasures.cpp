#include "forms/CaptionMeasures.h"

#include <QDataStream>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QHash>
#include <QIODevice>
#include <QSet>
#include <QTimer>

namespace tess {
namespace {

// Measures made later than this after the first are kept for the run only: a clock's
// captions change every second and would otherwise be written out every second.
constexpr qint64 kStartMs = 60'000;
// The start's measures are written out once none came for this long; those that come
// after that first write, once more when the start's time is over.
constexpr int kWriteQuietMs = 250;
// More measures than this are dropped and made afresh.
constexpr qsizetype kMostKept = 8192;

struct Kept {
    QHash<QString, QString> values;
    // The keys this run's start took: only those are written, so that what a run wrote
    // is what the next start needs, not every caption a clock ever showed.
    QSet<QString> taken;
    CaptionMeasuresStore store;
    bool read = false;
    bool watched = false;
    bool unwritten = false;
    bool written = false;
    QElapsedTimer sinceFirst;
    QTimer* writer = nullptr;
};

Kept& kept()
{
    static Kept k;
    return k;
}

void write()
{
    Kept& k = kept();
    if (!k.unwritten || !k.store.write)
        return;
    k.unwritten = false;
    k.written = true;
    QHash<QString, QString> start;
    for (const QString& key : std::as_const(k.taken))
        if (const auto it = k.values.constFind(key); it != k.values.cend())
            start.insert(key, *it);
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << start;
    k.store.write(bytes);
}

void firstUse()
{
    Kept& k = kept();
    if (!k.watched) {
        if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
            k.watched = true;
            // Measures made in other fonts are of no use now, nor in later runs.
            QObject::connect(app, &QGuiApplication::fontDatabaseChanged, app, [] {
                kept().values.clear();
                kept().store = {};
            });
            k.writer = new QTimer(app);
            k.writer->setSingleShot(true);
            QObject::connect(k.writer, &QTimer::timeout, app, &write);
            // A run that ends before its start's time is over writes then what its start
            // took since the last write: the next start finds it.
            QObject::connect(app, &QCoreApplication::aboutToQuit, app, &write);
        }
    }
    if (k.read)
        return;
    k.read = true;
    k.sinceFirst.start();
    if (!k.store.read)
        return;
    QDataStream in(k.store.read());
    QHash<QString, QString> values;
    in >> values;
    if (in.status() == QDataStream::Ok && values.size() <= kMostKept)
        k.values = std::move(values);
}

}  // namespace

void CaptionMeasuresKeep(CaptionMeasuresStore store)
{
    Kept& k = kept();
    k.store = std::move(store);
    k.values.clear();
    k.taken.clear();
    k.read = false;
    k.unwritten = false;
    k.written = false;
}

int CaptionMeasuresWriteDue()
{
    const Kept& k = kept();
    return k.unwritten && k.writer && k.writer->isActive() ? k.writer->remainingTime() : -1;
}

QString CaptionMeasureTake(const QString& key, const std::function<QString()>& work)
{
    Kept& k = kept();
    firstUse();
    const qint64 sinceFirst = k.sinceFirst.elapsed();
    const bool starting = k.store.write && k.writer && sinceFirst < kStartMs;
    bool firstTaken = false;
    if (starting && !k.taken.contains(key)) {
        k.taken.insert(key);
        firstTaken = true;
    }
    // After the first write, what the start takes for the first time is written once
    // more at the start's end.
    const auto writeAtTheStartsEnd = [&] {
        k.unwritten = true;
        if (!k.writer->isActive())
            k.writer->start(int(kStartMs - sinceFirst));
    };
    if (const auto it = k.values.constFind(key); it != k.values.cend()) {
        if (firstTaken && k.written)
            writeAtTheStartsEnd();
        return *it;
    }
    if (k.values.size() >= kMostKept)
        k.values.clear();
    const QString value = work();
    k.values.insert(key, value);
    if (starting && k.written) {
        writeAtTheStartsEnd();
    } else if (starting) {
        k.unwritten = true;
        k.writer->start(kWriteQuietMs);
    }
    return value;
}

}  // namespace tess
