#pragma once

#include <QString>

#include <functional>
#include <memory>

namespace tess {

// One program per profile (its settings folder and its program folder together). The
// first start takes a lock named after the profile (QLockFile, in the user's runtime
// folder) and holds it while it runs; it listens on a local socket of the same name. A
// later start on the same profile finds the lock held, asks the running program to show
// itself and ends, before it has read or written any file of the profile. A lock left by a
// program that was killed is stale (its process is gone) and the next start takes it over.
// Another profile has another lock and runs side by side.
//
//   ProgramInstance instance(settingsFolder, programFolder);
//   if (!instance.first())
//       return instance.handOver() ? 0 : 1;
//   QApplication app(...);
//   instance.listen();                  // later starts wait until the start is over
//   ... start ...
//   instance.serve([] { /* show the dashboard */ });
class ProgramInstance {
public:
    ProgramInstance(const QString& settingsFolder, const QString& programFolder);
    ~ProgramInstance();
    ProgramInstance(const ProgramInstance&) = delete;
    ProgramInstance& operator=(const ProgramInstance&) = delete;

    // Whether this start runs the program: it holds the lock, or no lock could be made at
    // all (a runtime folder that cannot be written: then nothing is guarded).
    bool first() const;

    // A later start: asks the running program to show itself and waits for its answer.
    // While the lock is held but nobody answers yet (the running program is just starting)
    // it tries again; when the lock comes free meanwhile, this start takes it and is the
    // first after all (first() turns true, the result is false). False when the running
    // program did not answer within `timeoutMs`.
    bool handOver(int timeoutMs = 10000);

    // The first start, once the application object exists: listens for later starts.
    // Their requests wait until serve().
    void listen();
    // From now on each later start runs `show`, then hears that it was done.
    void serve(std::function<void()> show);

    // Where the lock and the socket of a profile are: the runtime folder and a name made
    // from the two folders (for tests).
    static QString lockPath(const QString& settingsFolder, const QString& programFolder);
    static QString socketPath(const QString& settingsFolder, const QString& programFolder);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

}  // namespace tess
