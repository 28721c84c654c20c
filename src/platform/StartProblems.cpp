#include "platform/StartProblems.h"

#include <cstdio>
#include <utility>

namespace tess {
namespace {

QStringList& pending()
{
    static QStringList problems;
    return problems;
}

std::function<void()>& listener()
{
    static std::function<void()> told;
    return told;
}

}  // namespace

void StartProblemReport(const QString& text)
{
    std::fprintf(stderr, "Tessarine: %s\n", qPrintable(text));
    pending().append(text);
    if (listener())
        listener()();
}

QStringList StartProblemsTake() { return std::exchange(pending(), {}); }

void StartProblemsListen(std::function<void()> told) { listener() = std::move(told); }

}  // namespace tess
