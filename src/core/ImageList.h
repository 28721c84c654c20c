#pragma once

// Image lists: pictures with a text key each, in a set order, such as the icon
// collections that dialogs offer in a list view. Picture n of a list is item n of the
// list view that IconListFill fills from it.

#include <QImage>
#include <QList>
#include <QString>

namespace tess {

struct ImageListPicture {
    QString key;
    QImage picture;
};

using ImageList = QList<ImageListPicture>;

// At most this many files of a folder are read, so that a folder holding thousands of
// files cannot hold up the window; the files after them in list order are left out.
inline constexpr int kImageListMaxFiles = 500;
// Pictures larger than this on either side, or files larger than this many bytes, are
// not read: an image list holds icons.
inline constexpr int kImageListMaxSide = 256;
inline constexpr qint64 kImageListMaxFileBytes = qint64(1) << 20;

// The image list stored in a folder (a resource folder ":/..." too), one picture file per
// image. A file name that begins with a number and a blank ("3 Fast food.png") places the
// picture by that number and its key is the rest of the name without the extension
// ("Fast food"); the other files follow the numbered ones by name, keyed by their whole
// name without the extension. Hidden files are ignored. A file that is no readable picture,
// or is too large, is skipped, and the pictures after it close up. A missing folder gives
// an empty list.
ImageList ImageListLoad(const QString& folder);

}  // namespace tess
