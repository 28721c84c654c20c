// message-gallery [--out DIR]
// Renders the message box once for every numbered notice and question to
// DIR/information-<n>.png and DIR/question-<n>.png (DIR defaults to "message-gallery").
// Runs offscreen unless QT_QPA_PLATFORM says otherwise.

#include "GallerySetUp.h"
#include "MessagePictures.h"

#include <QApplication>
#include <QCommandLineParser>

#include <cstdio>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Renders the numbered notices and questions of the message box."));
    parser.addHelpOption();
    const QCommandLineOption out(QStringLiteral("out"), QStringLiteral("Folder for the pictures."), QStringLiteral("DIR"),
                                 QStringLiteral("message-gallery"));
    parser.addOption(out);
    parser.process(app);

    tess::GallerySetUp();
    const QStringList failed = tess::MessagePicturesRender(parser.value(out));
    for (const QString& file : failed)
        std::fprintf(stderr, "message-gallery: cannot write %s\n", qPrintable(file));
    std::printf("message-gallery: pictures written to %s\n", qPrintable(parser.value(out)));
    return failed.isEmpty() ? 0 : 1;
}
