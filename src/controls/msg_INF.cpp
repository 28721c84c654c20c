#include "controls/msg_INF.h"

#include "controls/uctl_BTN.h"
#include "controls/uctl_PAG.h"
#include "core/ProgramIcon.h"
#include "core/ProgramValues.h"
#include "core/WindowBehaviour.h"
#include "core/mlib_FIL.h"
#include "core/mlib_FNT.h"
#include "core/mlib_MSG.h"
#include "forms/BusyPointer.h"
#include "forms/WindowPlace.h"
#include "platform/Twips.h"
#include "theme/DialogTheme.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace tess {
namespace {

constexpr double kTitleSize = 12;
constexpr double kBodySize = 10;
constexpr double kBodyTop = 720;
// Space between a title of two lines and the body below it.
constexpr double kTitleGap = 150;
// Pixels a box widened for a long word keeps free on either side of the screen.
constexpr int kScreenMargin = 24;

const DesignTable kDesign{
    .window = {.caption = "", .clientWidth = 7410, .clientHeight = 4320, .captionless = true, .showInTaskbar = false,
               .font = {"Tahoma", 8.25}, .keyPreview = true},
    .controls = {
        {.kind = Kind::Shape, .name = "shpSIDE", .left = 0, .top = 0, .width = 9615, .height = 135, .backStyle = 1,
         .borderStyle = 0},
        {.kind = Kind::Custom, .name = "pagSETTINGS", .left = 0, .top = 120, .width = 8295, .height = 3375,
         .caption = "About Tessarine", .value = 1, .create = uctl_PAG::create},
        {.kind = Kind::Image, .name = "imgICON", .left = 120, .top = 0, .width = 195, .height = 195, .stretch = true},
        {.kind = Kind::PictureBox, .name = "pfrGEN", .left = 240, .top = 1080, .width = 7215, .height = 2175,
         .borderStyle = 0},
        {.kind = Kind::Image, .name = "imgLOGO", .container = "pfrGEN", .left = 60, .top = 135, .width = 720,
         .height = 720, .stretch = true},
        {.kind = Kind::Label, .name = "lablTITLE", .container = "pfrGEN", .left = 1080, .top = 180, .width = 5955,
         .height = 915, .backStyle = 0, .wordWrap = true},
        {.kind = Kind::Label, .name = "lblDESCRIPTION", .container = "pfrGEN", .left = 1080, .top = 720,
         .width = 5595, .height = 1095, .backStyle = 0, .wordWrap = true},
        {.kind = Kind::Custom, .name = "picCLOSE", .width = 645, .height = 255, .create = uctl_BTN::create},
        {.kind = Kind::PictureBox, .name = "pfrBTNBARO", .left = 5880, .top = 3720, .width = 1455, .height = 615,
         .borderStyle = 0, .visible = false},
        {.kind = Kind::CommandButton, .name = "btnCLOSE", .container = "pfrBTNBARO", .left = 0, .top = 0,
         .width = 1275, .height = 375, .caption = " &Close "},
        {.kind = Kind::PictureBox, .name = "pfrBTNBARYN", .left = 4440, .top = 3720, .width = 2775, .height = 615,
         .borderStyle = 0, .visible = false},
        {.kind = Kind::CommandButton, .name = "btnYES", .index = 1, .container = "pfrBTNBARYN", .left = 0, .top = 0,
         .width = 1275, .height = 375, .tabIndex = 1},
        {.kind = Kind::CommandButton, .name = "btnNO", .index = 1, .container = "pfrBTNBARYN", .left = 1440, .top = 0,
         .width = 1275, .height = 375, .tabIndex = 2},
        {.kind = Kind::PictureBox, .name = "pfrBTNBARYNC", .left = 2280, .top = 3720, .width = 5055, .height = 615,
         .borderStyle = 0, .visible = false},
        {.kind = Kind::CommandButton, .name = "btnNO", .index = 0, .container = "pfrBTNBARYNC", .left = 0, .top = 0,
         .width = 1995, .height = 375, .tabIndex = 3},
        {.kind = Kind::CommandButton, .name = "btnCANCEL", .container = "pfrBTNBARYNC", .left = 2160, .top = 0,
         .width = 1275, .height = 375, .tabIndex = 4},
        {.kind = Kind::CommandButton, .name = "btnYES", .index = 0, .container = "pfrBTNBARYNC", .left = 3600,
         .top = 0, .width = 1275, .height = 375, .tabIndex = 5},
        {.kind = Kind::Label, .name = "lttTITLE", .left = 360, .top = -1080, .width = 2175, .height = 375,
         .caption = "About Tessarine", .font = FontDesign{"Trebuchet MS", 9.75, true}},
    }};

// The bar of each kind and the index of its Yes and No buttons.
QString barName(MessageBar bar)
{
    switch (bar) {
    case MessageBar::Single: return QStringLiteral("pfrBTNBARO");
    case MessageBar::TwoButtons: return QStringLiteral("pfrBTNBARYN");
    case MessageBar::ThreeButtons: return QStringLiteral("pfrBTNBARYNC");
    case MessageBar::None: break;
    }
    return QString();
}

// A long path wraps inside the box, not past it: after any slash, dot, dash or underscore
// of a path a break of no width may come.
QString pathsBreakable(const QString& text)
{
    QString out;
    out.reserve(text.size() + text.size() / 4);
    bool inPath = false;
    for (const QChar c : text) {
        inPath = c == u'/' || (inPath && !c.isSpace());
        out += c;
        if (inPath && (c == u'/' || c == u'.' || c == u'-' || c == u'_'))
            out += QChar(0x200B);
    }
    return out;
}

// Where word wrapping may break a line: at blanks and at breaks of no width.
bool breaksHere(QChar c) { return c.isSpace() || c == QChar(0x200B); }

// The width (pixels) of the widest run of `text` that word wrapping cannot break.
int widestUnbroken(const QFontMetrics& fm, const QString& text)
{
    int widest = 0;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= text.size(); ++i)
        if (i == text.size() || breaksHere(text[i])) {
            if (i > start)
                widest = std::max(widest, fm.horizontalAdvance(text.mid(start, i - start)));
            start = i + 1;
        }
    return widest;
}

// A run too wide for `width` pixels (a printer's long name) may break after any of its
// letters, so that it wraps where it meets the edge instead of the label shrinking its
// font until it fits on one line.
QString longRunsBreakable(const QFontMetrics& fm, const QString& text, int width)
{
    QString out;
    out.reserve(text.size());
    qsizetype start = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !breaksHere(text[i]))
            continue;
        const QString run = text.mid(start, i - start);
        if (fm.horizontalAdvance(run) > width) {
            for (qsizetype k = 0; k < run.size(); ++k) {
                out += run[k];
                if (k + 1 < run.size() && !run[k].isHighSurrogate())
                    out += QChar(0x200B);
            }
        } else {
            out += run;
        }
        if (i < text.size())
            out += text[i];
        start = i + 1;
    }
    return out;
}

int yesNoIndex(MessageBar bar) { return bar == MessageBar::ThreeButtons ? 0 : 1; }

// The button of a bar that gives an answer (0: the Close button).
CommandButton* answerButton(msg_INF* box, MessageBar bar, int answer)
{
    switch (answer) {
    case kAnswerYes: return box->findControl<CommandButton>(QStringLiteral("btnYES"), yesNoIndex(bar));
    case kAnswerNo: return box->findControl<CommandButton>(QStringLiteral("btnNO"), yesNoIndex(bar));
    case kAnswerCancel: return box->findControl<CommandButton>(QStringLiteral("btnCANCEL"));
    default: return box->findControl<CommandButton>(QStringLiteral("btnCLOSE"));
    }
}

// The button that has the focus when a box opens: the one that changes nothing (Close,
// the second of two, Cancel of three), so an Enter pressed in passing deletes or
// downloads nothing.
int focusAnswer(MessageBar bar)
{
    switch (bar) {
    case MessageBar::TwoButtons: return kAnswerNo;
    case MessageBar::ThreeButtons: return kAnswerCancel;
    default: return 0;
    }
}

const bool kInstalled = [] {
    MessageBoxInstall({.show = &msg_INF::InformationShow,
                       .ask = &msg_INF::QuestionAsk,
                       .showUnasked = &msg_INF::InformationShowUnasked});
    FileDeleteQuestionSet([](QWidget* owner) { return MessageAsk(4, owner); });
    return true;
}();

}  // namespace

TESS_REGISTER_FORM(msg_INF)

msg_INF::msg_INF() : Form(QStringLiteral("msg_INF"), kDesign) {}

void msg_INF::connectEvents()
{
    onArray("btnYES", &CommandButton::Click, &msg_INF::btnYES_Click);
    onArray("btnNO", &CommandButton::Click, &msg_INF::btnNO_Click);
    on("btnCANCEL", &CommandButton::Click, &msg_INF::btnCANCEL_Click);
    on("btnCLOSE", &CommandButton::Click, &msg_INF::btnCLOSE_Click);
    on("picCLOSE", &Control::Click, &msg_INF::picCLOSE_Click);
    on("lablTITLE", &Control::MouseMove, &msg_INF::lablTITLE_MouseMove);
}

void msg_INF::Form_Load()
{
    Q_UNUSED(kInstalled)
    FormFontsApply(this);
    const qint32 panel = DialogThemeApply(this).toInt();
    auto* strip = findControl<uctl_PAG>(QStringLiteral("pagSETTINGS"));
    if (strip)
        strip->setColorTabPage(panel);
    control(QStringLiteral("pfrGEN"))->setBackColor(panel);

    control(QStringLiteral("lablTITLE"))->setFontSize(kTitleSize);
    Control* body = control(QStringLiteral("lblDESCRIPTION"));
    if (strip) {
        strip->setTabFontSize(int(std::lround(body->FontSize())));
        strip->Refresh();
        strip->setActiveTab(2);
        strip->setActiveTab(1);
    }
    body->setFontSize(kBodySize);

    const QIcon icon = ProgramIcon();
    control<Image>(QStringLiteral("imgICON"))->setPicture(icon.pixmap(16));
    control<Image>(QStringLiteral("imgLOGO"))->setPicture(icon.pixmap(48));
    if (strip)
        strip->lower();
}

void msg_INF::ContentSet(const MessageContent& content)
{
    m_bar = content.bar;
    auto* title = control<Label>(QStringLiteral("lablTITLE"));
    auto* body = control<Label>(QStringLiteral("lblDESCRIPTION"));
    // The box draws no caption of its own; the desktop's window lists name it by its
    // message, not by another window's title.
    setCaption(content.title);
    QString bodyText = pathsBreakable(content.body);
    const QFontMetrics titleMetrics(title->font()), bodyMetrics(body->font());
    WidthFit(std::max(widestUnbroken(titleMetrics, content.title) * Twips::perPixelX() - title->Width(),
                      widestUnbroken(bodyMetrics, bodyText) * Twips::perPixelX() - body->Width()));
    const QString titleText = longRunsBreakable(titleMetrics, content.title, int(title->Width() / Twips::perPixelX()));
    bodyText = longRunsBreakable(bodyMetrics, bodyText, int(body->Width() / Twips::perPixelX()));
    title->setCaption(titleText);
    body->setCaption(bodyText);
    // A title too wide for one line in the UI font wraps, and the body moves below it.
    const QRect titleRect = titleMetrics.boundingRect(QRect(0, 0, title->width(), 10'000),
                                                      Qt::AlignLeft | Qt::TextWordWrap, titleText);
    body->setTop(std::max(kBodyTop, title->Top() + titleRect.height() * Twips::perPixelY() + kTitleGap));
    // The body (a failed save's reason after its file name) may take the panel's height;
    // a longer one (problems with long paths, one a line) makes the box taller, the
    // button bars moving down with it.
    Control* panel = control(QStringLiteral("pfrGEN"));
    const QRect bodyRect = QFontMetrics(body->font()).boundingRect(
        QRect(0, 0, body->width(), 100'000), Qt::AlignLeft | Qt::TextWordWrap, bodyText);
    const double taller = std::max(0.0, body->Top() + bodyRect.height() * Twips::perPixelY() - panel->Height());
    if (taller > 0) {
        panel->setHeight(panel->Height() + taller);
        Control* page = control(QStringLiteral("pagSETTINGS"));
        page->setHeight(page->Height() + taller);
        for (MessageBar bar : {MessageBar::Single, MessageBar::TwoButtons, MessageBar::ThreeButtons})
            control(barName(bar))->setTop(control(barName(bar))->Top() + taller);
        setClientSize(ScaleWidth(), ScaleHeight() + taller);
    }
    body->setHeight(std::max(0.0, panel->Height() - body->Top()));
    for (MessageBar bar : {MessageBar::Single, MessageBar::TwoButtons, MessageBar::ThreeButtons})
        control(barName(bar))->setVisible(bar == m_bar);
    for (const MessageButton& button : content.buttons) {
        if (CommandButton* b = answerButton(this, m_bar, button.answer))
            b->setCaption(button.caption);
    }
    if (CommandButton* b = answerButton(this, m_bar, focusAnswer(m_bar)); b && m_bar != MessageBar::None)
        b->setFocus();
}

void msg_INF::WidthFit(double wider)
{
    // No wider than the screen leaves room for, with a margin on either side.
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect();
    if (screen)
        wider = std::min(wider, (area.width() - 2 * kScreenMargin) * Twips::perPixelX() - Width());
    if (wider <= 0)
        return;
    for (const char* name : {"shpSIDE", "pagSETTINGS", "pfrGEN", "lablTITLE", "lblDESCRIPTION"})
        control(QLatin1String(name))->setWidth(control(QLatin1String(name))->Width() + wider);
    for (MessageBar bar : {MessageBar::Single, MessageBar::TwoButtons, MessageBar::ThreeButtons})
        control(barName(bar))->setLeft(control(barName(bar))->Left() + wider);
    const int before = frameGeometry().width();
    setClientSize(ScaleWidth() + wider, ScaleHeight());
    CloseButtonPlace(this);
    // It widens on both sides and stays on the screen. The place is still not a chosen
    // one: shown over its owner, the box is centred there.
    const bool placed = testAttribute(Qt::WA_Moved);
    const int left = x() - (frameGeometry().width() - before) / 2;
    move(screen ? std::clamp(left, area.left() + kScreenMargin,
                             std::max(area.left() + kScreenMargin, area.right() + 1 - kScreenMargin - frameGeometry().width()))
                : left,
         y());
    setAttribute(Qt::WA_Moved, placed);
}

void msg_INF::Answered(int answer)
{
    m_answer = answer;
    Unload();
}

void msg_INF::Form_Unload(bool& cancel)
{
    Q_UNUSED(cancel)
    if (m_answer == 0)
        m_answer = kAnswerCancel;
}

void msg_INF::Form_KeyDown(int& keyCode, int shift)
{
    Q_UNUSED(shift)
    const std::optional<int> answer = MessageKeyAnswer(m_bar, keyCode);
    if (!answer)
        return;
    // The key has done its work: it reaches no button.
    keyCode = 0;
    if (*answer == 0)
        Unload();
    else
        Answered(*answer);
}

void msg_INF::Form_MouseMove(int button, int shift, double x, double y)
{
    Q_UNUSED(shift) Q_UNUSED(x) Q_UNUSED(y)
    FormDragStart(this, button);
}

void msg_INF::lablTITLE_MouseMove(int button, int shift, double x, double y)
{
    Q_UNUSED(shift) Q_UNUSED(x) Q_UNUSED(y)
    FormDragStart(this, button);
}

void msg_INF::Run(QWidget* owner, Place place, bool unasked)
{
    BusyPointer::setDefault();
    Form* ownerForm = owner ? qobject_cast<Form*>(owner->window()) : nullptr;
    if (!unasked && ownerForm) {
        // The window the message is about comes to the front first: an exit begun from
        // outside (a signal, the session's end) asks while it may lie under others, be
        // minimised, or be hidden with the other widgets.
        if (place == Place::BesideShown && ownerForm->isLoaded() && !ownerForm->isVisible())
            ownerForm->Show();
        if (ownerForm->isVisible()) {
            if (ownerForm->isMinimized())
                ownerForm->showNormal();
            ownerForm->raise();
            ownerForm->activateWindow();
        }
    }
    // A box that tells about a window (a notice, a question about its work) leaves that
    // window's text in sight where the screen has room beside it.
    if (place != Place::Over && ownerForm && ownerForm->isVisible() && !ownerForm->isMinimized())
        WindowPlaceBeside(this, ownerForm);
    if (unasked) {
        ShowUnasked(ownerForm);
        WaitHidden();
    } else {
        Show(Modal, ownerForm);
    }
    // Hidden some other way than by unloading, it still ends as a closed box.
    if (isLoaded())
        Unload();
}

void msg_INF::InformationShow(int n, const QString& detail, QWidget* owner) { Inform(n, detail, owner, false); }

void msg_INF::InformationShowUnasked(int n, const QString& detail, QWidget* owner) { Inform(n, detail, owner, true); }

void msg_INF::Inform(int n, const QString& detail, QWidget* owner, bool unasked)
{
    QPointer<msg_INF> box = new msg_INF;
    box->ContentSet(MessageInformation(n, detail));
    box->Run(owner, Place::Beside, unasked);
    if (box)
        box->deleteLater();
}

int msg_INF::QuestionAsk(int n, QWidget* owner, const QString& subject, const QString& detail)
{
    QPointer<msg_INF> box = new msg_INF;
    // The box's own title, which the user reads, and its window title both name the
    // subject; the question's text stays as it is.
    MessageContent content = MessageQuestion(n, ProgramVersion, detail);
    if (!subject.isEmpty())
        content.title += QStringLiteral(" \u2014 ") + subject;
    box->ContentSet(content);
    box->Run(owner, subject.isEmpty() ? Place::Over : Place::BesideShown);
    if (!box)
        return kAnswerCancel;
    const int answer = box->Answer();
    box->deleteLater();
    return answer;
}

}  // namespace tess
