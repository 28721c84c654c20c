/*
 * Two plain counters sit behind the static calls, and one instance that is never destroyed carries
 * the changed() signal.
 */
#include "platform/SettingsChanges.h"

namespace tess {

namespace {
quint64 g_count = 1;
quint64 g_reads = 0;
}  // namespace

SettingsChanges& SettingsChanges::instance()
{
    static SettingsChanges* changes = new SettingsChanges;  // lives for the whole run
    return *changes;
}

quint64 SettingsChanges::count() { return g_count; }

void SettingsChanges::note()
{
    // The count goes up before the signal, so a slot that reads count() already sees the new
    // value.
    ++g_count;
    emit instance().changed();
}

quint64 SettingsChanges::reads() { return g_reads; }

void SettingsChanges::noteRead() { ++g_reads; }

}  // namespace tess
