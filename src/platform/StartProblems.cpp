/*
 * Start and save problems both go through report(), which prints each one, appends it to its own
 * list and calls the one listener; taking a list swaps an empty one in.
 */
#include "platform/StartProblems.h"

#include <cstdio>
#include <utility>

namespace tess {
namespace {

QStringList& pending(bool saving)
{
    static QStringList problems[2];
    return problems[saving ? 1 : 0];
}

std::function<void()>& listener()
{
    static std::function<void()> told;
    return told;
}

void report(const QString& text, bool saving)
{
    std::fprintf(stderr, "Tessarine: %s\n", qPrintable(text));
    pending(saving).append(text);
    // The listener runs after the append, so a listener that takes the problems already finds the
    // new one.
    if (listener())
        listener()();
}

}  // namespace

void StartProblemReport(const QString& text) { report(text, false); }
void SaveProblemReport(const QString& text) { report(text, true); }

QStringList StartProblemsTake() { return std::exchange(pending(false), {}); }
QStringList SaveProblemsTake() { return std::exchange(pending(true), {}); }

void StartProblemsListen(std::function<void()> told) { listener() = std::move(told); }

}  // namespace tess
