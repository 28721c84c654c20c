#include "dashboard/DialogSetup.h"
#include "core/WindowBehaviour.h"

#include "controls/uctl_PAG.h"
#include "forms/Form.h"

#include <cmath>

namespace tess {

void DialogTabStripReady(Form* dialog, const QString& fontName, double fontSize)
{
    auto* strip = dialog ? dialog->findControl<uctl_PAG>(QStringLiteral("pagSETTINGS")) : nullptr;
    if (!strip)
        return;
    if (!fontName.isEmpty())
        strip->setTabFontName(fontName);
    strip->setTabFontSize(int(std::lround(fontSize)));
    strip->Refresh();
    strip->setActiveTab(2);
    strip->setActiveTab(1);
    strip->lower();
}

void DialogDragConnect(Form* dialog)
{
    for (const char* name : {"lttTITLE", "pagSETTINGS"})
        for (Control* c : dialog->controls<Control>(QString::fromLatin1(name)))
            QObject::connect(c, &Control::MouseMove, dialog,
                             [dialog](int button, int, double, double) { FormDragStart(dialog, button); });
}

void DialogDefaultKeys(int& keyCode, int shift, const std::function<void()>& enter,
                       const std::function<void()>& escape)
{
    constexpr int kKeyEnter = 13;
    constexpr int kKeyEscape = 27;
    constexpr int kCtrl = 2;
    if (keyCode == kKeyEnter && !(shift & kCtrl)) {
        keyCode = 0;
        enter();
    } else if (keyCode == kKeyEscape) {
        keyCode = 0;
        escape();
    }
}

void HandCursorConnect(Form* window, std::initializer_list<const char*> names)
{
    for (const char* name : names)
        for (Control* c : window->controls<Control>(QString::fromLatin1(name)))
            QObject::connect(c, &Control::MouseMove, window, [](int, int, double, double) { HandCursorSet(); });
}

}  // namespace tess
