// gallery [--out DIR] [--theme PRESET] [WINDOW...]
// Renders each named window, or every window the program registers, as a first start shows
// it (settings of its own; with --theme, in a theme preset's colours and fonts, named by
// its file name, "Classic Navy"), to DIR/<name>.png
// (DIR defaults to "gallery"); the message box once for each message
// (DIR/msg_INF-information-<n>.png, DIR/msg_INF-question-<n>.png); with no window named,
// also each widget in use (DIR/widget-<name>.png). Runs offscreen unless QT_QPA_PLATFORM says otherwise, so
// it also works under xvfb-run with QT_QPA_PLATFORM=xcb.

#include "GallerySetUp.h"
#include "MessagePictures.h"

#include "core/ProgramIcon.h"
#include "forms/FormRegistry.h"
#include "forms/FrameAssumed.h"
#include "forms/Gallery.h"
#include "platform/SystemColors.h"
#include "widgets/notes/NoteViews.h"

#include "WidgetScenes.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
#include <QPalette>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The windows are drawn as a first start shows them, with settings and data of their
    // own: not at the sizes, places and themes stored by whoever runs the gallery.
    QTemporaryDir profile;
    if (!profile.isValid()) {
        std::fprintf(stderr, "gallery: cannot make a folder for its settings\n");
        return 1;
    }
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(profile.filePath(QStringLiteral("config"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(profile.filePath(QStringLiteral("data"))));
    QApplication app(argc, argv);
    // Offscreen no window manager puts a title bar on the windows that have one: they are
    // measured as under a desktop whose title bar is 25 pixels high, so a window that sets
    // its outer size (the dashboard) shows the inside it shows there.
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        tess::FormFrameAssume(QMargins(0, 25, 0, 0));
    QApplication::setApplicationName(QStringLiteral("Tessarine"));
    QApplication::setQuitOnLastWindowClosed(false);
    // Windows without an icon of their own show the program's, as in the program.
    QApplication::setWindowIcon(tess::ProgramIcon());

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Renders the program's windows to PNG files."));
    parser.addHelpOption();
    const QCommandLineOption out(QStringLiteral("out"), QStringLiteral("Folder for the pictures."), QStringLiteral("DIR"),
                                 QStringLiteral("gallery"));
    parser.addOption(out);
    const QCommandLineOption theme(QStringLiteral("theme"), QStringLiteral("A theme preset to draw the windows in."),
                                   QStringLiteral("PRESET"));
    parser.addOption(theme);
    parser.addPositionalArgument(QStringLiteral("window"), QStringLiteral("Window names; none: every window."), QStringLiteral("[WINDOW...]"));
    parser.process(app);

    // Windows are drawn as the program draws them: its symbol fonts, system colours,
    // theme and UI font, set up as at start; nobody is there to click.
    tess::SystemColors::applyPalette(app.palette());
    tess::GallerySetUp();
    if (parser.isSet(theme) && !tess::GalleryThemeSet(parser.value(theme))) {
        std::fprintf(stderr, "gallery: no theme preset %s\n", qPrintable(parser.value(theme)));
        return 1;
    }

    QStringList names = parser.positionalArguments();
    const bool everyWindow = names.isEmpty();
    if (everyWindow)
        names = tess::FormRegistry::names();
    // The message box shows what its caller gives it: it is drawn once with each message.
    const QString messageBox = QStringLiteral("msg_INF");
    QStringList windows = names;
    windows.removeAll(messageBox);
    QStringList failed = tess::renderWindows(windows, parser.value(out));
    if (names.contains(messageBox) && !tess::MessagePicturesRender(parser.value(out), messageBox + QLatin1Char('-')).isEmpty())
        failed << messageBox;
    // Every widget once more, showing what it is for.
    if (everyWindow)
        failed << tess::WidgetScenesRender(parser.value(out));
    // The notes editor once more, as it looks in use: a note with text, and a panel open.
    if (names.contains(QStringLiteral("fnte_IDX")))
        failed << tess::NotesEditorViewsRender(parser.value(out));
    for (const QString& name : failed)
        std::fprintf(stderr, "gallery: cannot render %s\n", qPrintable(name));
    std::printf("gallery: %lld of %lld windows written to %s\n", static_cast<long long>(names.size() - failed.size()),
                static_cast<long long>(names.size()), qPrintable(parser.value(out)));
    tess::FormRegistry::destroyAll();
    return failed.isEmpty() ? 0 : 1;
}
