// wallpaper-set FILE [--style 0|1|2]
// Makes FILE the desktop wallpaper through the running desktop, as the webcam page does,
// and prints the desktop used. Styles: 0 centred, 1 tiled, 2 stretched (the default).
// Exit status: 0 set, 1 no desktop or its command failed, or FILE cannot be read (missing,
// no regular file: a folder, a device, a pipe; too large; unreadable); 2 bad arguments.

#include "platform/InputFileRead.h"
#include "platform/WallpaperSetter.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>

#include <cstdio>

using namespace tess;

namespace {

int usage()
{
    std::fprintf(stderr, "usage: wallpaper-set FILE [--style 0|1|2]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    int style = WallpaperSetter::Stretched;
    const qsizetype option = args.indexOf(QStringLiteral("--style"));
    if (option >= 0) {
        if (option + 1 >= args.size())
            return usage();
        const QString value = args[option + 1];
        if (value != u"0" && value != u"1" && value != u"2")
            return usage();
        style = value.toInt();
        args.remove(option, 2);
    }
    if (args.size() != 1 || args[0].startsWith(u'-'))
        return usage();
    const InputFileRead input = ToolInputRead("wallpaper-set", args[0]);
    if (!input.ok())
        return 1;
    WallpaperSetter setter;
    int status = 1;
    QObject::connect(&setter, &WallpaperSetter::Finished, &app,
                     [&](bool ok, const QString& desktop, const QString& error) {
                         std::printf("%s\n", desktop.isEmpty() ? "none" : qPrintable(desktop));
                         if (!ok)
                             std::fprintf(stderr, "wallpaper-set: %s\n", qPrintable(error));
                         status = ok ? 0 : 1;
                         app.quit();
                     });
    setter.set(QFileInfo(args[0]).absoluteFilePath(), style);
    app.exec();
    return status;
}
