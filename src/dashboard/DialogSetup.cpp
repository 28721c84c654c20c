#include "dashboard/DialogSetup.h"
#include "core/WindowBehaviour.h"

#include "controls/uctl_BTN.h"
#include "controls/uctl_PAG.h"
#include "forms/Form.h"

#include <cmath>

namespace tess {

void DialogChromeDesign(std::vector<ControlDesign>& c, const QString& title, const QString& tabs, QSizeF strip,
                        double closeLeft)
{
    c.push_back({.kind = Kind::Shape, .name = "shpSIDE", .left = 0, .top = 0, .width = 9615, .height = 135,
                 .backStyle = 1, .borderStyle = 0});
    c.push_back({.kind = Kind::Label, .name = "lttTITLE", .left = -2400, .top = 120, .width = 1695, .height = 375,
                 .caption = title, .font = FontDesign{"Trebuchet MS", 9.75, true}, .backStyle = 0});
    c.push_back({.kind = Kind::Custom, .name = "pagSETTINGS", .left = 0, .top = 120, .width = strip.width(),
                 .height = strip.height(), .caption = tabs, .create = uctl_PAG::create});
    c.push_back({.kind = Kind::Image, .name = "imgICON", .left = 120, .top = 120, .width = 195, .height = 195,
                 .stretch = true});
    c.push_back({.kind = Kind::Custom, .name = "picCLOSE", .left = closeLeft, .top = 0, .width = 645, .height = 255,
                 .create = uctl_BTN::create});
}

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
