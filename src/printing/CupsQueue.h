#pragma once

#include <QString>

namespace tess {

// What the print system (CUPS, its library loaded when first asked) says of a printer
// queue and of this thread's last request to it. Without the library nothing is known
// against a queue: it counts as found, accepting and not stopped.

struct CupsQueueState {
    bool found = true;      // the queue is installed
    bool accepting = true;  // it takes new jobs
    bool stopped = false;   // it keeps its jobs instead of printing them
    QString message;        // the reason its administrator or driver gave; may be empty
};

CupsQueueState CupsQueueStateOf(const QString& queue);

// The newest job of `title` in the queue that is not finished yet (waiting, held, printing
// or stopped), and what the printer says while it is on it; id 0 when there is none (the
// job printed, ended, or was never there).
struct CupsJob {
    int id = 0;
    QString printerMessage;  // may be empty
};

CupsJob CupsUnfinishedJob(const QString& queue, const QString& title);

// The answer to this thread's last request (IPP statuses from 0x0400 are failures), with
// the print system's own words for it. Read it before asking anything else.
struct CupsStatus {
    int code = 0;
    QString text;
    bool failed() const { return code >= 0x0400; }
};

CupsStatus CupsLastStatus();

}  // namespace tess
