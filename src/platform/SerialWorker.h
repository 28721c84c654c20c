#pragma once

#include <QFutureWatcher>
#include <QObject>
#include <QPromise>
#include <QThreadPool>

#include <functional>
#include <memory>

namespace tess {

// Work done off the window's thread, one piece after another in the order given, on one
// thread of its own: a file written whole and synced takes tens of milliseconds the window
// would otherwise stand still for, and two writes of one file must not cross. Each piece's
// result comes back on the receiver's thread through `done`, from the event loop, unless the
// receiver is gone by then. Destroying the worker waits for every piece given.
class SerialWorker {
public:
    SerialWorker() { m_pool.setMaxThreadCount(1); }

    template <typename T>
    void run(std::function<T()> work, QObject* receiver, std::function<void(const T&)> done)
    {
        auto promise = std::make_shared<QPromise<T>>();
        // A child of the receiver: gone with it, and its result with it.
        auto* watcher = new QFutureWatcher<T>(receiver);
        QObject::connect(watcher, &QFutureWatcherBase::finished, receiver, [watcher, done = std::move(done)] {
            watcher->deleteLater();
            done(watcher->future().resultCount() ? watcher->result() : T());
        });
        watcher->setFuture(promise->future());
        m_pool.start([promise, work = std::move(work)] {
            promise->start();
            promise->addResult(work());
            promise->finish();
        });
    }

    // Waits until every piece given has run; their results still come from the event loop.
    void wait() { m_pool.waitForDone(); }

private:
    QThreadPool m_pool;
};

}  // namespace tess
