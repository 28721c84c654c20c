/*
 * Fills and edits the list controls of dialogs. Templates serve combo boxes and list boxes alike
 * wherever both offer the same calls, and the font lists draw on FontNamesListed and FontSizes.
 */
#include "core/ListFunctions.h"

#include "core/TextBlanks.h"
#include "forms/BusyPointer.h"
#include "forms/CaptionMeasures.h"
#include "forms/Inputs.h"
#include "forms/ListView.h"
#include "platform/Fonts.h"

#include <QFontDatabase>
#include <QSignalBlocker>
#include <QSet>

#include <algorithm>

namespace tess {
namespace {

// The combo box and the list box offer the same list operations; one fill serves both.
template <class C> void fontNamesFill(C* control)
{
    // A null control returns before the busy pointer is set, so the pointer stays as it was.
    if (!control)
        return;
    BusyPointer::setBusy();
    control->Clear();
    for (const QString& name : FontNamesListed(QFontDatabase::families()))
        control->AddItem(name);
    BusyPointer::setDefault();
}

template <class C> void fontSizesFill(C* control)
{
    // No null check here: both callers check before calling.
    control->Clear();
    for (const QString& size : FontSizes())
        control->AddItem(size);
}

}  // namespace

void ComboItemAdd(ComboBox* combo, const QString& text)
{
    // The busy pointer is set before the checks, so even a null combo or an empty text ends with
    // the default pointer.
    BusyPointer::setBusy();
    if (combo && !text.isEmpty()) {
        for (int i = 0; i < combo->ListCount(); ++i) {
            if (combo->List(i) == text) {
                combo->RemoveItem(i);
                // Only the first match is removed; stopping here also avoids walking indices that
                // the removal shifted.
                break;
            }
        }
        combo->AddItem(text);
        combo->setText(text);
    }
    BusyPointer::setDefault();
}

void ComboItemAddTop(ComboBox* combo, const QString& text)
{
    if (!combo || text.isEmpty())
        return;
    // Walking backwards removes every match without skipping the entry that moves into a removed
    // index.
    for (int i = combo->ListCount() - 1; i >= 0; --i)
        if (combo->List(i) == text)
            combo->RemoveItem(i);
    combo->AddItem(text, 0);
    combo->setText(text);
}

int ComboItemFindExact(const ComboBox* combo, const QString& text)
{
    // The null check sits in the loop condition, so a null combo gives -1.
    for (int i = 0; combo && i < combo->ListCount(); ++i)
        if (combo->List(i).compare(text, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

namespace {

template <class List>
void itemShow(List* list, const QString& text)
{
    // Returning when the selection already shows the text avoids setting the same index again.
    if (!list || (list->ListIndex() >= 0 && list->Text() == text))
        return;
    for (int i = 0; i < list->ListCount(); ++i)
        if (list->List(i) == text) {
            // The blocker silences the list's signals while the index changes, and restores their
            // previous state when it goes out of scope.
            const QSignalBlocker readBack(list);
            list->setListIndex(i);
            return;
        }
}

}  // namespace

void ListItemShow(ComboBox* list, const QString& text) { itemShow(list, text); }
void ListItemShow(ListBox* list, const QString& text) { itemShow(list, text); }

namespace {

template <class List> QString fontNameShown(const List* list, const QString& name)
{
    const auto listed = [list](const QString& text) {
        for (int i = 0; list && i < list->ListCount(); ++i)
            if (list->List(i) == text)
                return true;
        return false;
    };
    if (listed(name))
        return name;
    // The face a name is drawn with follows from the fonts installed alone, while finding
    // it out loads the face: it is kept with the captions' measures.
    const QString used = CaptionMeasureTake(QStringLiteral("face used\x1f") + name, [&name] { return Fonts::familyUsed(name); });
    // A null list makes listed false for both names, so the result is empty.
    return listed(used) ? used : QString();
}

}  // namespace

QString FontNameShown(const ComboBox* list, const QString& name) { return fontNameShown(list, name); }
QString FontNameShown(const ListBox* list, const QString& name) { return fontNameShown(list, name); }

QStringList FontNamesListed(const QStringList& families)
{
    static const QStringList scriptSuffixes = {QStringLiteral(" TUR"), QStringLiteral(" Greek"),
                                               QStringLiteral(" Baltic"), QStringLiteral(" CE"),
                                               QStringLiteral(" CYR")};
    QStringList listed;
    QSet<QString> seen;
    for (const QString& family : families) {
        // A family that several makers ship is listed once: text set in it is drawn the
        // same whichever maker's copy the font database picks.
        const QString name = TrimBlanks(Fonts::familyWithoutFoundry(family));
        // Foundry removal comes before trimming and the checks, so "Nimbus Sans [urw]" and "Nimbus
        // Sans [UKWN]" both test as "Nimbus Sans".
        if (name.isEmpty() || name.startsWith(u'@') || name.startsWith(QStringLiteral("WST")))
            continue;
        // The suffixes include their blank, so "Sans CE" is dropped while "MACE" stays.
        const bool scriptVariant = std::any_of(scriptSuffixes.begin(), scriptSuffixes.end(),
                                               [&](const QString& suffix) { return name.endsWith(suffix); });
        if (scriptVariant || seen.contains(name))
            continue;
        // The set keeps the first occurrence's place in the list; later duplicates are dropped.
        seen.insert(name);
        listed.append(name);
    }
    return listed;
}

void FontNamesComboFill(ComboBox* combo) { fontNamesFill(combo); }
void FontNamesListFill(ListBox* list) { fontNamesFill(list); }

const QStringList& FontSizes()
{
    static const QStringList sizes = {"7",  "8",  "9",  "10", "11", "12", "13", "14", "16", "18", "20",
                                      "22", "24", "26", "28", "32", "36", "40", "48", "60", "72"};
    return sizes;
}

void FontSizesComboFill(ComboBox* combo)
{
    if (combo)
        fontSizesFill(combo);
}

void FontSizesListFill(ListBox* list)
{
    if (!list)
        return;
    fontSizesFill(list);
    // "10" sits at index 3, so the list selects its fourth entry.
    list->setListIndex(FontSizes().indexOf(QStringLiteral("10")));
}

void IconListFill(const ImageList& images, ListView* view)
{
    if (!view)
        return;
    QSet<QString> keys;
    // List view items are counted from 1 here, while pictures count from 0, hence the i + 1 below:
    // picture 0 gets key M1.
    for (int i = 1; i <= view->ListItemsCount(); ++i)
        keys.insert(view->ListItemKey(i));
    for (qsizetype i = 0; i < images.size(); ++i) {
        const QString key = QLatin1Char('M') + QString::number(i + 1);
        // A key already present is skipped, so filling twice adds nothing, and a view that holds
        // M2 only gets the other pictures.
        if (!keys.contains(key))
            view->ListItemAdd(key, images.at(i).key, images.at(i).picture);
    }
}

}  // namespace tess
