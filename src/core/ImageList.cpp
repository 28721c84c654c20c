/*
 * Reads a folder's picture files into an image list. Each file name is split into an order number
 * and a key, the entries are sorted and cut to the file limit, and only then is each picture read
 * under the size limits.
 */
#include "core/ImageList.h"

#include "core/mlib_FIL.h"
#include "platform/PictureRead.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>

#include <algorithm>
#include <limits>

namespace tess {
namespace {

// A file of the folder with its place in the list and its key.
struct Entry {
    qint64 order;  // the leading number, or after every number when there is none
    QString key;
    QFileInfo file;
};

constexpr int kMaxOrderDigits = 9;
constexpr qint64 kUnnumbered = std::numeric_limits<qint64>::max();

Entry entryOf(const QFileInfo& file)
{
    const QString name = file.completeBaseName();
    int digits = 0;
    // The loop can count one digit past the limit, so a ten-digit prefix fails the check below and
    // "0123456789 x" stays unnumbered, keyed by its whole name. For "3 Fast food", digits is 1 and
    // a blank follows, giving order 3 and key "Fast food". "12" alone has no blank after it and
    // stays unnumbered.
    while (digits < name.size() && digits <= kMaxOrderDigits && name.at(digits) >= u'0' && name.at(digits) <= u'9')
        ++digits;
    if (digits > 0 && digits <= kMaxOrderDigits && digits < name.size() && name.at(digits) == u' ')
        return {name.left(digits).toLongLong(), name.mid(digits + 1), file};
    return {kUnnumbered, name, file};
}

QImage pictureRead(const QFileInfo& file)
{
    // The byte limit is checked first and the header's declared size next, so an oversized file is
    // refused before any decoding.
    if (file.size() > kImageListMaxFileBytes)
        return QImage();
    QImageReader reader(file.filePath());
    reader.setDecideFormatFromContent(true);
    const QSize declared = reader.size();
    if (declared.isValid() && (declared.width() > kImageListMaxSide || declared.height() > kImageListMaxSide))
        return QImage();
    // A format whose header gives no size is bounded by the process's decode buffer limit.
    const QImage picture = PictureReadWhole(reader);
    if (picture.isNull() || picture.width() > kImageListMaxSide || picture.height() > kImageListMaxSide)
        return QImage();
    return picture;
}

}  // namespace

ImageList ImageListLoad(const QString& folder)
{
    ImageList images;
    if (!FolderExists(folder))
        return images;

    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files | QDir::Readable, QDir::NoSort);
    QList<Entry> entries;
    entries.reserve(files.size());
    for (const QFileInfo& file : files)
        entries.append(entryOf(file));
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        // Equal orders (files numbered alike, or all the unnumbered ones) fall back to the file
        // name, compared case-sensitively by UTF-16 code unit.
        return a.order != b.order ? a.order < b.order : a.file.fileName() < b.file.fileName();
    });
    // The cut comes after the sort, so the 500 kept are the first in list order; files skipped
    // later as unreadable do not make room for the 501st.
    if (entries.size() > kImageListMaxFiles)
        entries.resize(kImageListMaxFiles);

    for (const Entry& entry : entries) {
        QImage picture = pictureRead(entry.file);
        if (!picture.isNull())
            images.append({entry.key, std::move(picture)});
    }
    return images;
}

}  // namespace tess
