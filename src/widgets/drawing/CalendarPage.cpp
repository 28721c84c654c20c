/*
 * Reads, writes and sets aside the calendar's month pages as bitmap files. CalendarPageLoad checks
 * the file's size and the picture's stated dimensions before decoding, and returns Missing,
 * Unreadable or Loaded. CalendarPageSave writes through SaveFileWrite. CalendarPageMoveAside
 * renames a page that could not be read to the first free name from CalendarPageAsidePath.
 */
#include "widgets/drawing/CalendarPage.h"

#include "core/mlib_FIL.h"
#include "platform/PictureRead.h"
#include "platform/SaveFile.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>

namespace tess {

QString CalendarPagePath(const QString& programFolder, const QString& yearCaption, const QString& monthCaption,
                         const QString& pageColor)
{
    return PathSlashAdd(programFolder) + QStringLiteral("calendar/pic_") + yearCaption + monthCaption
           + QLatin1Char('_') + pageColor + QStringLiteral(".bmp");
}

QString CalendarPageAsidePath(const QString& pagePath, int number)
{
    const QString aside = pagePath + QStringLiteral(".unreadable");
    // Number 1 or less gives the page name plus .unreadable; number 3 gives .unreadable-3.
    return number <= 1 ? aside : aside + u'-' + QString::number(number);
}

CalendarPageRead CalendarPageLoad(const QString& path)
{
    CalendarPageRead read;
    const QFileInfo info(path);
    // A directory at the path counts as Missing, the same as no file.
    if (!info.exists() || !info.isFile())
        return read;
    read.status = CalendarPageRead::Unreadable;
    // Checked before any decoding: the limit is 8192 × 8192 × 3 + 4096 = 201,330,688 bytes.
    if (info.size() > kCalendarPageMaxBytes) {
        read.reason = QStringLiteral("The file is larger than a page can be.");
        return read;
    }
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    // size() reads only the header, so an oversized picture is refused before its pixels are
    // allocated.
    const QSize size = reader.size();
    if (!reader.canRead() || !size.isValid()) {
        read.reason = QStringLiteral("The file is not a picture that can be read.");
        return read;
    }
    if (size.width() > kCalendarPageMaxSide || size.height() > kCalendarPageMaxSide) {
        read.reason = QStringLiteral("The picture is larger than a page can be.");
        return read;
    }
    QImage image = PictureReadWhole(reader, &read.reason);
    if (image.isNull())
        return read;
    read.status = CalendarPageRead::Loaded;
    read.image = std::move(image);
    read.reason.clear();
    return read;
}

CalendarPageWrite CalendarPageSave(const QString& path, const QImage& image)
{
    // Qt writes an image without alpha as 24 bits a pixel.
    const QImage rgb = image.format() == QImage::Format_RGB32 ? image : image.convertToFormat(QImage::Format_RGB32);
    const QString reason = SaveFileWrite(path, [&rgb](QIODevice& device) { return QImageWriter(&device, "bmp").write(rgb); });
    // SaveFileWrite returns an empty reason on success, which becomes ok.
    return {reason.isEmpty(), reason};
}

CalendarPageWrite CalendarPageMoveAside(const QString& path)
{
    QFile file(path);
    for (int number = 1;; ++number) {
        const QString aside = CalendarPageAsidePath(path, number);
        // Renaming never replaces a file: a name taken in between is tried again.
        if (QFileInfo(aside).exists() || QFileInfo(aside).isSymLink())
            continue;
        // A failed rename while the aside name is still free is a real failure and returns the
        // file's error text.
        if (file.rename(aside))
            return {true, {}};
        if (!QFileInfo(aside).exists())
            return {false, file.errorString()};
    }
}

}  // namespace tess
