// message-gallery [--out DIR]
// Renders the message box once for every numbered notice and question to
// DIR/information-<n>.png and DIR/question-<n>.png (DIR defaults to "message-gallery").
// Runs offscreen unless QT_QPA_PLATFORM says otherwise.

#include "controls/msg_INF.h"
#include "core/MessageTable.h"
#include "core/ProgramGlobals.h"
#include "core/ProgramValues.h"
#include "core/mlib_FNT.h"
#include "forms/EventLoop.h"
#include "platform/Fonts.h"
#include "theme/ThemeSettings.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QPixmap>

#include <cstdio>

namespace {

bool render(const tess::MessageContent& content, const QString& file)
{
    auto* box = new tess::msg_INF;
    box->ContentSet(content);
    box->Show();
    tess::PendingEventsRun();
    const bool saved = box->grab().save(file, "PNG");
    box->Unload();
    delete box;
    return saved;
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    tess::Fonts::registerApplicationFonts();

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Renders the numbered notices and questions of the message box."));
    parser.addHelpOption();
    const QCommandLineOption out(QStringLiteral("out"), QStringLiteral("Folder for the pictures."), QStringLiteral("DIR"),
                                 QStringLiteral("message-gallery"));
    parser.addOption(out);
    parser.process(app);
    const QDir folder(parser.value(out));
    QDir().mkpath(folder.path());

    tess::ProgramGlobalsSet();
    tess::ThemeSettingsLoad();
    tess::SystemFontLoad();
    int written = 0, failed = 0;
    for (int n = 1; n <= tess::kInformationStartProblems; ++n) {
        const tess::MessageContent information = tess::MessageInformation(n, QStringLiteral("\"detail\""));
        if (information.bar != tess::MessageBar::None)
            (render(information, folder.filePath(QStringLiteral("information-%1.png").arg(n))) ? written : failed)++;
        const tess::MessageContent question = tess::MessageQuestion(n, tess::ProgramVersion);
        if (question.bar != tess::MessageBar::None)
            (render(question, folder.filePath(QStringLiteral("question-%1.png").arg(n))) ? written : failed)++;
    }
    std::printf("message-gallery: %d pictures written to %s\n", written, qPrintable(folder.path()));
    if (failed)
        std::fprintf(stderr, "message-gallery: %d pictures could not be written\n", failed);
    return failed ? 1 : 0;
}
