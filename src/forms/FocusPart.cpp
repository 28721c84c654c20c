/*
 * Keeps one map for the whole process from each holder to the part it named. One FocusParts
 * object, made on first use and never deleted, filters each holder's focus changes and repaints
 * that holder's part. FocusPartSet registers a holder only once, and then repaints the replaced
 * part, the new part and the holder.
 */
#include "forms/FocusPart.h"

#include <QEvent>
#include <QHash>
#include <QPointer>
#include <QWidget>

namespace tess {

namespace {

// The parts named, by holder; the part is drawn again as its holder gains or loses the focus.
class FocusParts : public QObject {
public:
    // QPointer makes a destroyed part read as null.
    QHash<const QObject*, QPointer<QWidget>> parts;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
            if (QWidget* part = parts.value(watched))
                part->update();
        // Returning false lets the holder still get its focus events.
        return false;
    }
};

FocusParts& focusParts()
{
    static auto* parts = new FocusParts;
    return *parts;
}

}  // namespace

void FocusPartSet(QWidget* holder, QWidget* part)
{
    FocusParts& named = focusParts();
    // The check makes the filter and the removal-on-destroy connection happen only once per
    // holder.
    if (!named.parts.contains(holder)) {
        holder->installEventFilter(&named);
        QObject::connect(holder, &QObject::destroyed, &named, [&named, holder] { named.parts.remove(holder); });
    } else if (QWidget* before = named.parts.value(holder); before && before != part) {
        before->update();
    }
    // Naming null still stores an entry, so the holder stays registered and FocusPartOf returns
    // null.
    named.parts.insert(holder, part);
    if (part)
        part->update();
    holder->update();
}

QWidget* FocusPartOf(const QWidget* holder) { return focusParts().parts.value(holder); }

}  // namespace tess
