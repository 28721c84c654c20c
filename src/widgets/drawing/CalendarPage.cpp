#include "widgets/drawing/CalendarPage.h"

#include "core/mlib_FIL.h"
#include "platform/SaveFile.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>

namespace tess {

QString CalendarPagePath(const QString& programFolder, const QString& yearCaption, const QString& monthCaption,
                         const QString& pageColor)
{
    return PathSlashAdd(programFolder) + QStringLiteral("calendar/pic_") + yearCaption + monthCaption
           + QLatin1Char('_') + pageColor + QStringLiteral(".bmp");
}

QString CalendarPageAsidePath(const QString& pagePath) { return pagePath + QStringLiteral(".unreadable"); }

CalendarPageRead CalendarPageLoad(const QString& path)
{
    CalendarPageRead read;
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile())
        return read;
    read.status = CalendarPageRead::Unreadable;
    if (info.size() > kCalendarPageMaxBytes) {
        read.reason = QStringLiteral("The file is larger than a page can be.");
        return read;
    }
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    const QSize size = reader.size();
    if (!reader.canRead() || !size.isValid()) {
        read.reason = reader.errorString();
        return read;
    }
    if (size.width() > kCalendarPageMaxSide || size.height() > kCalendarPageMaxSide) {
        read.reason = QStringLiteral("The picture is larger than a page can be.");
        return read;
    }
    QImage image = reader.read();
    if (image.isNull()) {
        read.reason = reader.errorString();
        return read;
    }
    read.status = CalendarPageRead::Loaded;
    read.image = std::move(image);
    read.reason.clear();
    return read;
}

CalendarPageWrite CalendarPageSave(const QString& path, const QImage& image)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {false, file.errorString()};
    // Qt writes an image without alpha as 24 bits a pixel.
    const QImage rgb = image.format() == QImage::Format_RGB32 ? image : image.convertToFormat(QImage::Format_RGB32);
    QImageWriter writer(&file, "bmp");
    if (!writer.write(rgb)) {
        file.cancelWriting();
        return {false, writer.errorString()};
    }
    if (!SaveFileCommit(file))
        return {false, file.errorString()};
    return {true, {}};
}

CalendarPageWrite CalendarPageMoveAside(const QString& path)
{
    const QString aside = CalendarPageAsidePath(path);
    if (QFile::exists(aside) && !QFile::remove(aside))
        return {false, QStringLiteral("Could not replace ") + aside};
    QFile file(path);
    if (!file.rename(aside))
        return {false, file.errorString()};
    return {true, {}};
}

}  // namespace tess
