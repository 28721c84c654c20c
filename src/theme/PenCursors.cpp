#include "theme/PenCursors.h"

#include "platform/PictureRead.h"

#include <QHash>
#include <QPixmap>

namespace tess {
namespace {

struct CursorSpot {
    const char* name;
    QPoint hotSpot;
};

// Every pointer and its hot spot: the pen tip or the eraser's centre, the text mark's point.
constexpr CursorSpot kCursors[] = {
    {"BLACK", {16, 16}}, {"RED", {16, 16}},    {"ORANGE", {16, 16}}, {"YELLOW", {16, 16}},
    {"GREEN", {16, 16}}, {"BLUE", {16, 16}},   {"PURPLE", {16, 16}}, {"WHITE", {16, 16}},
    {"ERASE", {16, 16}}, {"TEXT", {9, 2}},     {"CALENDARPEN", {16, 16}}, {"BOARDPEN", {16, 16}},
};

const CursorSpot* find(const QString& name)
{
    for (const CursorSpot& c : kCursors)
        if (name.compare(QLatin1String(c.name), Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

}  // namespace

std::optional<QPoint> PenCursorHotSpot(const QString& name)
{
    if (const CursorSpot* c = find(name))
        return c->hotSpot;
    return std::nullopt;
}

std::optional<QCursor> PenCursor(const QString& name)
{
    const CursorSpot* c = find(name);
    if (!c)
        return std::nullopt;
    // Loaded once per name; strokes set the pointer on every move.
    static QHash<const CursorSpot*, QCursor> loaded;
    if (auto it = loaded.constFind(c); it != loaded.constEnd())
        return *it;
    const QPixmap picture = QPixmap::fromImage(PictureRead(QStringLiteral(":/cursors/%1.png").arg(QLatin1String(c->name))));
    if (picture.isNull())
        return std::nullopt;
    const QCursor cursor(picture, c->hotSpot.x(), c->hotSpot.y());
    loaded.insert(c, cursor);
    return cursor;
}

}  // namespace tess
