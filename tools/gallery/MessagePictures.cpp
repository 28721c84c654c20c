/*
 * Renders the message box to PNG files, one per numbered notice and question. For each, render
 * shows a fresh msg_INF with that content and runs pending events so it can lay out and paint. It
 * then grabs the box, unloads and deletes it.
 */
#include "MessagePictures.h"

#include "controls/msg_INF.h"
#include "core/MessageTable.h"
#include "core/ProgramValues.h"
#include "forms/EventLoop.h"

#include <QDir>
#include <QPixmap>

namespace tess {
namespace {

bool render(const MessageContent& content, const QString& file)
{
    auto* box = new msg_INF;
    box->ContentSet(content);
    box->Show();
    PendingEventsRun();
    const bool saved = box->grab().save(file, "PNG");
    box->Unload();
    delete box;
    return saved;
}

}  // namespace

QStringList MessagePicturesRender(const QString& folder, const QString& prefix)
{
    QDir().mkpath(folder);
    QStringList failed;
    const auto write = [&](const MessageContent& content, const QString& name) {
        const QString file = QDir(folder).filePath(prefix + name);
        // Content with no bar is neither drawn nor counted as failed.
        if (content.bar != MessageBar::None && !render(content, file))
            failed << file;
    };
    for (int n = 1; n <= kQuestionWordsNotSaved; ++n) {
        write(MessageInformation(n, QStringLiteral("\"detail\"")), QStringLiteral("information-%1.png").arg(n));
        write(MessageQuestion(n, ProgramVersion), QStringLiteral("question-%1.png").arg(n));
    }
    return failed;
}

}  // namespace tess
