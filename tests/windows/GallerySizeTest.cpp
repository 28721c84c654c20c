#include "GallerySetUp.h"

#include "forms/EventLoop.h"
#include "forms/Form.h"
#include "forms/FormRegistry.h"
#include "forms/FrameAssumed.h"
#include "forms/Gallery.h"
#include "widgets/notes/NoteViews.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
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

// Every picture of a window is as large as the program shows that window at its first
// start, whatever window sizes the settings of whoever runs the gallery hold (a notes
// editor and a print window once stretched).
TEST(GallerySizes, EveryWindowAtTheSizeTheProgramShowsIt)
{
    QTemporaryDir used;
    ASSERT_TRUE(used.isValid());
    const QString config = used.filePath(QStringLiteral("config"));
    ASSERT_TRUE(QDir().mkpath(config + QStringLiteral("/tessarine")));
    QFile settings(config + QStringLiteral("/tessarine/HKEY_CURRENT_USER.txt"));
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    for (const char* window : {"fnte_IDX", "fnte_PRN", "fcln_IDX"})
        settings.write(QByteArray("[SOFTWARE\\Tessarine\\") + window
                       + "\\Window]\nsz Height=6555\nsz Left=1215\nsz Top=990\nsz Width=9585\nsz Window State=0\n");
    settings.close();
    const QString pictures = used.filePath(QStringLiteral("pictures"));
    QProcess gallery;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    gallery.setProcessEnvironment(env);
    gallery.start(QStringLiteral(GALLERY_PROGRAM), {QStringLiteral("--out"), pictures});
    ASSERT_TRUE(gallery.waitForFinished(240000));
    ASSERT_EQ(gallery.exitCode(), 0) << gallery.readAllStandardError().toStdString();

    // The windows as the program shows them, measured as the gallery measures them.
    GallerySetUp();
    FormFrameAssume(QMargins(0, 25, 0, 0));
    int compared = 0;
    for (const QString& name : FormRegistry::names()) {
        const QImage picture(QDir(pictures).filePath(name + QStringLiteral(".png")));
        if (picture.isNull())
            continue;
        Form* window = Form::byName(name);
        window->Show();
        PendingEventsRun();
        const QSize shown = window->grab().size();
        EXPECT_EQ(picture.size(), shown) << name.toStdString() << " drawn " << picture.width() << " x " << picture.height()
                                         << ", shown " << shown.width() << " x " << shown.height();
        window->Unload();
        PendingEventsRun();
        ++compared;
    }
    EXPECT_GE(compared, 20);
    FormFrameAssume(std::nullopt);
    FormRegistry::destroyAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
