#include "GallerySetUp.h"

#include "forms/FormRegistry.h"
#include "forms/Gallery.h"
#include "widgets/notes/NoteViews.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tess;

// The gallery's pictures of the notes editor in use are as large as the editor the
// program opens: the same size as its picture of the window by itself.
TEST(GallerySizes, NotesEditorInUseAtItsOpeningSize)
{
    GallerySetUp();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(renderWindows({QStringLiteral("fnte_IDX")}, folder.path()).isEmpty());
    const QSize opened = QImage(QDir(folder.path()).filePath(QStringLiteral("fnte_IDX.png"))).size();
    ASSERT_FALSE(opened.isEmpty());
    NotesEditorViewsRender(folder.path());
    int pictures = 0;
    for (const QString& name : QDir(folder.path()).entryList({QStringLiteral("fnte_IDX-*.png")})) {
        const QSize size = QImage(QDir(folder.path()).filePath(name)).size();
        EXPECT_EQ(size, opened) << name.toStdString() << " is " << size.width() << " x " << size.height() << ", the editor "
                                << opened.width() << " x " << opened.height();
        ++pictures;
    }
    EXPECT_GE(pictures, 6);
    FormRegistry::destroyAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
