/*
 * Puts the shared parts of the caption-less settings dialogs in one place: design entries for
 * their chrome, event wiring for their buttons, tab strip and drag, panel colouring and the tab
 * strip's final setup. DialogChromeDesign adds entries before a load; the Connect functions run
 * once the controls exist; DialogPanelApply and DialogTabStripReady then work on the loaded
 * controls. Each of these except DialogTabStripReady looks the controls up by name, so a dialog
 * lacking one just gets no connection or colour for it.
 */
#include "dashboard/DialogSetup.h"
#include "core/WindowBehaviour.h"

#include "controls/uctl_BTN.h"
#include "controls/uctl_PAG.h"
#include "forms/Form.h"
#include "forms/Inputs.h"
#include "theme/DialogTheme.h"

#include <cmath>

namespace tess {

void DialogChromeDesign(std::vector<ControlDesign>& c, const DialogChrome& chrome)
{
    c.push_back({.kind = Kind::Shape, .name = "shpSIDE", .left = 0, .top = 0, .width = 9615, .height = 135,
                 .backStyle = 1, .borderStyle = 0});
    const QRectF title = chrome.titleLabel;
    c.push_back({.kind = Kind::Label, .name = "lttTITLE", .left = title.left(), .top = title.top(),
                 .width = title.width(), .height = title.height(), .caption = chrome.title,
                 .font = FontDesign{"Trebuchet MS", 9.75, true}, .backStyle = 0});
    // The strip starts at 120, so it covers the last 15 twips of the 135-high shpSIDE above it.
    c.push_back({.kind = Kind::Custom, .name = "pagSETTINGS", .left = 0, .top = 120, .width = chrome.strip.width(),
                 .height = chrome.strip.height(), .caption = chrome.tabs, .create = uctl_PAG::create});
    const QRectF icon = chrome.icon;
    c.push_back({.kind = Kind::Image, .name = "imgICON", .left = icon.left(), .top = icon.top(), .width = icon.width(),
                 .height = icon.height(), .stretch = true, .picture = chrome.iconPicture});
    c.push_back({.kind = Kind::Custom, .name = "picCLOSE", .left = chrome.closeLeft, .top = 0, .width = 645,
                 .height = 255, .create = uctl_BTN::create});
}

void DialogButtonsConnect(Form* dialog, const QString& saveButton, const std::function<void()>& save,
                          const std::function<void(const QString&)>& tabClick)
{
    // Each connection uses the dialog as its context, so Qt drops it when the dialog is destroyed.
    const auto unload = [dialog] { dialog->Unload(); };
    for (CommandButton* cancel : dialog->controls<CommandButton>(QStringLiteral("btnCANCEL")))
        QObject::connect(cancel, &CommandButton::Click, dialog, unload);
    for (Control* close : dialog->controls<Control>(QStringLiteral("picCLOSE")))
        QObject::connect(close, &Control::Click, dialog, unload);
    for (CommandButton* button : dialog->controls<CommandButton>(saveButton))
        QObject::connect(button, &CommandButton::Click, dialog, save);
    // An empty std::function means no handler was given, so the strip's clicks are left
    // unconnected.
    if (tabClick)
        for (uctl_PAG* strip : dialog->controls<uctl_PAG>(QStringLiteral("pagSETTINGS")))
            QObject::connect(strip, &uctl_PAG::Click, dialog, tabClick);
    DialogDragConnect(dialog);
}

qint32 DialogPanelApply(Form* dialog, std::initializer_list<const char*> panelColoured)
{
    // The theme's panel colour comes back as a value and is read as an int colour here.
    const qint32 panel = DialogThemeApply(dialog).toInt();
    if (auto* strip = dialog->findControl<uctl_PAG>(QStringLiteral("pagSETTINGS")))
        strip->setColorTabPage(panel);
    for (const char* name : panelColoured)
        for (Control* c : dialog->controls<Control>(QString::fromLatin1(name)))
            c->setBackColor(panel);
    return panel;
}

void DialogTabStripReady(Form* dialog, const QString& fontName, double fontSize)
{
    auto* strip = dialog ? dialog->findControl<uctl_PAG>(QStringLiteral("pagSETTINGS")) : nullptr;
    if (!strip)
        return;
    if (!fontName.isEmpty())
        strip->setTabFontName(fontName);
    // std::lround rounds half away from zero, so a 9.75-point caption font gives tabs of size 10
    // and 8.5 gives 9.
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

void HandCursorConnect(Form* window, std::initializer_list<const char*> names)
{
    for (const char* name : names)
        for (Control* c : window->controls<Control>(QString::fromLatin1(name)))
            QObject::connect(c, &Control::MouseMove, window, [](int, int, double, double) { HandCursorSet(); });
}

}  // namespace tess
