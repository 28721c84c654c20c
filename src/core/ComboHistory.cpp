/*
 * Loads and saves a combo box's item history in the current-user settings store, with the count in
 * one section and the numbered items in another. Loading accepts only item names whose number lies
 * within the stored count and is spelled exactly as saving writes it. It adds them from highest to
 * lowest, so the first stored item ends on top.
 */
#include "core/ComboHistory.h"

#include "core/ListFunctions.h"
#include "core/Numbers.h"
#include "core/SettingsStore.h"
#include "core/TextBlanks.h"
#include "forms/BusyPointer.h"
#include "forms/Inputs.h"

#include <algorithm>

namespace tess {
namespace {

const QString kItemPrefix = QStringLiteral("List ");

QString totalSection(const QString& historyName) { return RegistryBaseKey() + historyName + QStringLiteral("\\Items Total"); }
QString itemSection(const QString& historyName) { return RegistryBaseKey() + historyName + QStringLiteral("\\Details"); }

// The numbers k from 1 to count for which an item "List k" is stored, highest first.
// Only stored values are visited, so a damaged count (say "2000000000") costs nothing.
QList<int> storedItemNumbers(const QString& section, qint32 count)
{
    QList<int> numbers;
    for (const QString& name : RegistryStore::instance().valueNames(Hive::CurrentUser, section)) {
        if (!name.startsWith(kItemPrefix, Qt::CaseInsensitive))
            continue;
        bool ok = false;
        const QString digits = name.mid(kItemPrefix.size());
        // A count of 0 or less, as a "List Total" that is no number gives, lets no item through.
        // "List 012" yields 12, but QString::number(12) is "12", so that name is skipped.
        const int k = digits.toInt(&ok);
        // Only the spelling the history writes, "List 12", names item 12.
        if (ok && k >= 1 && k <= count && digits == QString::number(k))
            numbers.append(k);
    }
    // Descending order matters: ComboItemAddTop puts each item above the previous one, so adding
    // 3, 2, 1 leaves item 1 first.
    std::sort(numbers.begin(), numbers.end(), std::greater<int>());
    return numbers;
}

}  // namespace

void ComboHistoryLoad(ComboBox* combo, const QString& historyName)
{
    if (!combo)
        return;
    BusyPointer::setBusy();
    combo->Clear();
    const qint32 count = LongRead(RegistryValueGet(Hive::CurrentUser, totalSection(historyName),
                                                   QStringLiteral("List Total"), QStringLiteral("0")))
                             .value_or(0);
    const QString section = itemSection(historyName);
    for (const int k : storedItemNumbers(section, count)) {
        const QString item = RegistryValueGet(Hive::CurrentUser, section, kItemPrefix + QString::number(k), QString());
        if (!item.isEmpty())
            ComboItemAddTop(combo, item);
    }
    BusyPointer::setDefault();
}

void ComboHistorySave(ComboBox* combo, const QString& historyName)
{
    if (!combo)
        return;
    BusyPointer::setBusy();
    const int count = combo->ListCount();
    RegistryValueSet(Hive::CurrentUser, totalSection(historyName), QStringLiteral("List Total"), QString::number(count));
    const QString section = itemSection(historyName);
    // List indices start at 0, while the stored names start at "List 1".
    for (int i = 1; i <= count; ++i)
        RegistryValueSet(Hive::CurrentUser, section, kItemPrefix + QString::number(i), TrimBlanks(combo->List(i - 1)));
    BusyPointer::setDefault();
}

}  // namespace tess
