/*
 * Closes the program's windows by name through the form registry, and stops at the first window
 * that refuses. FormsUnloadAll chains three such passes: the dashboard, then the closing order,
 * then the dashboard again.
 */
#include "core/FormsUnload.h"

#include "forms/Form.h"

namespace tess {

const QStringList& WindowsClosingOrder()
{
    static const QStringList order{
        "mdb_TRY",  "falc_ALM", "falc_IDX", "falc_POP", "falc_SET", "fclc_IDX", "fcln_IDX", "fcln_INS",
        "fcln_TXT", "fnte_DOC", "fnte_IDX", "fnte_PRN", "fnte_SET", "fstw_IDX", "ftim_IDX", "fwbd_IDX",
        "fwbd_SET", "fwbd_TXT", "fwth_IDX", "fwth_SET", "mdb_SET",  "mdb_STR",  "mdb_THM",  "mdb_WCM",
        "msys_ABT", "mdb_PWD",  "msys_SHR", "msg_INF",  "mdb_TRY",
    };
    return order;
}

bool FormsUnload(const QStringList& windows, int mode)
{
    for (const QString& name : windows) {
        // A window object that does not exist yet has nothing loaded to close.
        if (Form* window = FormRegistry::existing(name); window && window->isLoaded() && !window->Unload(mode))
            return false;
    }
    return true;
}

bool FormsUnloadAll(int mode)
{
    const QString dashboard = QStringLiteral("mdb_IDX");
    // The && chain short-circuits, so a refusal in any pass skips the passes after it. The second
    // dashboard unload runs only once every listed window has closed.
    return FormsUnload({dashboard}, mode) && FormsUnload(WindowsClosingOrder(), mode) && FormsUnload({dashboard}, mode);
}

}  // namespace tess
