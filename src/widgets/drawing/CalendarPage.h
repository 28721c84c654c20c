#pragma once

#include <QImage>
#include <QString>

namespace tess {

// The page of one month: a 24-bit bitmap in the program's "calendar" folder, named
// "pic_" + year caption + month caption + "_" + page colour + ".bmp" (pic_2013April_WHITE.bmp),
// so pages are filed under the language in which the month was named.
QString CalendarPagePath(const QString& programFolder, const QString& yearCaption, const QString& monthCaption,
                         const QString& pageColor);

// Where an unreadable page is moved before its month is saved again: the page's name with
// ".unreadable" for the first, ".unreadable-2", "-3", ... for the later ones.
QString CalendarPageAsidePath(const QString& pagePath, int number = 1);

// Pages larger than this (either side in pixels, or the file in bytes) are not read.
constexpr int kCalendarPageMaxSide = 8192;
constexpr qint64 kCalendarPageMaxBytes = qint64(kCalendarPageMaxSide) * kCalendarPageMaxSide * 3 + 4096;

struct CalendarPageRead {
    enum Status { Missing, Loaded, Unreadable };
    Status status = Missing;
    QImage image;      // Loaded: the page at its stored size
    QString reason;    // Unreadable: why, for the message
};

// Reads a page: Missing when there is no file, Unreadable when it is damaged, not a
// picture or larger than the limits (nothing large is allocated first).
CalendarPageRead CalendarPageLoad(const QString& path);

struct CalendarPageWrite {
    bool ok = false;
    QString reason;    // why it failed, for the message
};

// Writes the image as a 24-bit bitmap, atomically: the old page stays whole until the new
// one is complete.
CalendarPageWrite CalendarPageSave(const QString& path, const QImage& image);

// Moves an unreadable page out of the way, to the first CalendarPageAsidePath not taken
// (earlier ones are kept), so that saving its month does not destroy what may still be
// recovered.
CalendarPageWrite CalendarPageMoveAside(const QString& path);

}  // namespace tess
