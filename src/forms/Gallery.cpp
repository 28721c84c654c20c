/*
 * Renders each named window to a PNG in the folder, creating the folder if needed, and collects
 * the names that failed.
 */
#include "forms/Gallery.h"

#include "forms/EventLoop.h"
#include "forms/Form.h"

#include <QDir>
#include <QPixmap>

namespace tess {

QStringList renderWindows(const QStringList& names, const QString& folder)
{
    QStringList failed;
    QDir().mkpath(folder);
    for (const QString& name : names) {
        Form* form = Form::byName(name);
        if (!form) {
            failed.append(name);
            continue;
        }
        form->Show();
        // Lets the shown window lay out and paint before it is grabbed.
        PendingEventsRun();
        const QPixmap picture = form->grab();
        if (picture.isNull() || !picture.save(QDir(folder).filePath(name + QStringLiteral(".png")), "PNG"))
            failed.append(name);
        form->Unload();
        // Finishes the unload before the next window is shown.
        PendingEventsRun();
    }
    return failed;
}

}  // namespace tess
