#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace tess {

// One program per profile. Each folder the program writes (its settings folder and its
// program folder) is locked while it runs, by a lock file inside that folder (QLockFile),
// so the lock goes wherever the folder is reached from: another settings folder, another
// runtime folder or another name for the same folder finds it too. The running program
// listens on a local socket named after its process. A later start that finds either
// folder locked asks the program holding that lock to show itself and ends, before it has
// read or written any file of the profile. A lock left by a program that was killed is
// stale (its process is gone, or its number now belongs to a program holding other
// folders, which says so) and the next start takes it over. Another profile (other
// folders) has other locks and runs side by side.
//
//   ProgramInstance instance({settingsFolder, programFolder});
//   if (!instance.first())
//       return instance.handOver() ? 0 : 1;
//   QApplication app(...);
//   instance.listen();
//   instance.serve([] { /* show the dashboard, or the modal window open */ });
//   ... start ...
class ProgramInstance {
public:
    // A missing folder is made to hold its lock, unless another folder's lock is held.
    explicit ProgramInstance(const QStringList& folders);
    ~ProgramInstance();
    ProgramInstance(const ProgramInstance&) = delete;
    ProgramInstance& operator=(const ProgramInstance&) = delete;

    // Whether this start runs the program: it holds every lock that could be made (a folder
    // where none can be made at all, one that cannot be written, is not guarded).
    bool first() const;

    // A later start: asks the program holding a lock to show itself and waits for its
    // answer. While a lock is held but nobody answers yet (the running program is just
    // starting) it tries again; when the locks come free meanwhile, this start takes them
    // and is the first after all (first() turns true, the result is false). False when the
    // running program did not answer within `timeoutMs`.
    bool handOver(int timeoutMs = 10000);

    // The first start, once the application object exists: listens for later starts.
    // Their requests wait until serve().
    void listen();
    // From now on each later start runs `show`, then hears that it was done.
    void serve(std::function<void()> show);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

}  // namespace tess
