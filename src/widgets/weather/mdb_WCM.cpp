/*
 * A webcam page: a sorted list of cameras, the chosen camera's picture, a toolbar, a notice and a
 * status line. Choosing a camera stops any live stream, takes its address and downloads its
 * picture; downloadComplete decodes the reply, shows it from memory, remembers the camera and
 * passes the file writing to m_files, whose callback sets the saved bitmap as stretched wallpaper
 * only when m_wallpaperNext asked for one. The live stream is tmrWPAPER counting 400 ms ticks and
 * fetching again once the refresh period has passed. tmrCHECKBTNS and TbarHoverReset keep the
 * hover highlight on at most one toolbar box.
 */
#include "widgets/weather/mdb_WCM.h"

#include "controls/uctl_BTN.h"
#include "core/Numbers.h"
#include "core/ProgramIcon.h"
#include "core/SettingsStore.h"
#include "core/WindowBehaviour.h"
#include "core/WindowPlacement.h"
#include "core/mlib_FNT.h"
#include "dashboard/ProgramExiting.h"
#include "dashboard/WebcamRefresh.h"
#include "forms/BusyPointer.h"
#include "forms/EventLoop.h"
#include "platform/Fonts.h"
#include "platform/ProgramFolder.h"
#include "platform/Twips.h"
#include "theme/ColorBlend.h"
#include "theme/DialogTheme.h"
#include "theme/ThemeSetters.h"
#include "theme/ThemeSettings.h"
#include "theme/WidgetTheme.h"
#include "widgets/weather/WebcamCameras.h"
#include "widgets/weather/WebcamPicture.h"

#include <QCursor>
#include <QFile>

#include <cmath>

using namespace tess;

namespace {

const QString kDetails = QStringLiteral("mdb_WCM\\Details");
const QString kCamera = QStringLiteral("Cam Location webcam");
constexpr qint32 kWindowColour = qint32(0x80000005);
constexpr qint32 kDarkGrey = 0x272727;
// The live stream's tick; the refresh period is counted in these ticks.
constexpr int kLiveTickMs = 400;
// The live stream never refreshes more often than every 30 seconds; tmrWPAPER_Timer raises any
// shorter stored period to this.
constexpr int kShortestPeriod = 30;
const QString kLoadingNotice = QStringLiteral("Image is now loading. Some cameras can take a little while to access.");
const QString kChooseNotice = QStringLiteral("Choose a camera from the list to see its picture.");

QString settingRead(const QString& name, const QString& fallback)
{
    return RegistryValueGet(Hive::CurrentUser, RegistryBaseKey() + kDetails, name, fallback);
}

// The toolbar, left to right: box index, glyph, tool tip.
struct ToolbarButton {
    int index;
    int glyph;
    const char* toolTip;
};
// The index is what laabBOX_Click switches on and the position i sets the left, so Previous (index
// 4) is leftmost at 0 and Play (index 2) rightmost at 1920.
constexpr ToolbarButton kToolbar[] = {
    {4, 0x79, "Select Previous Cam"}, {3, 0x59, "Select Next Cam"}, {0, 0x4B, "Preview as Wallpaper"},
    {1, 0xF9, "Stop Live Stream"},    {2, 0x99, "Play Live Stream"},
};

DesignTable makeDesign()
{
    DesignTable d{.window = {.caption = "Webcam Wallpaper", .clientWidth = 6510, .clientHeight = 2865,
                             .captionless = true, .userSized = true, .showInTaskbar = true, .cancelControl = "picCLOSE"}};
    auto& c = d.controls;
    // Back to front.
    c.push_back({.kind = Kind::Label, .name = "lblNOTICE", .left = 3960, .top = 840, .width = 2250, .height = 1575,
                 .caption = kLoadingNotice, .backStyle = 0, .wordWrap = true});
    c.push_back({.kind = Kind::Shape, .name = "pfrBAR", .left = 0, .top = 0, .width = 44550, .height = 495,
                 .backStyle = 1, .borderStyle = 0, .fillStyle = 0, .fillColor = 13855252});
    // Boxes step 480 apart but are 495 wide, so neighbours overlap by 15.
    for (int i = 0; i < 5; ++i)
        c.push_back({.kind = Kind::Label, .name = "laabBOX", .index = kToolbar[i].index, .left = 480.0 * i, .top = 0,
                     .width = 495, .height = 495, .backStyle = 0, .toolTip = kToolbar[i].toolTip, .tabStop = true});
    c.push_back({.kind = Kind::Label, .name = "lblDESC", .left = 120, .top = 2520, .caption = "    ", .backStyle = 0,
                 .autoSize = true});
    c.push_back({.kind = Kind::Label, .name = "lttTITLE", .left = 2520, .top = 120, .caption = "Tessarine",
                 .font = FontDesign{"Trebuchet MS", 9.75, true}, .backStyle = 0, .autoSize = true});
    // Each glyph is 255 square and sits 120 inside its 495 box: (495 − 255) / 2 = 120, centred
    // both ways.
    for (int i = 0; i < 5; ++i)
        c.push_back({.kind = Kind::Label, .name = "lblTBAR", .index = kToolbar[i].index, .left = 480.0 * i + 120,
                     .top = 120, .width = 255, .height = 255, .caption = Fonts::symbolText(kToolbar[i].glyph),
                     .font = FontDesign{"Icon-Works", 12}, .backStyle = 0, .alignment = 2,
                     .toolTip = kToolbar[i].toolTip});
    c.push_back({.kind = Kind::Image, .name = "imgWEB", .left = 3480, .top = 480, .width = 3030, .height = 1905,
                 .stretch = true});
    c.push_back({.kind = Kind::Label, .name = "lblSTRETCH", .left = 6180, .top = 2535, .width = 375, .height = 375,
                 .caption = "p", .font = FontDesign{"Marlett", 9.75}, .backStyle = 0, .alignment = 1});
    c.push_back({.kind = Kind::ListBox, .name = "lstWEBCAMS", .left = 0, .top = 480, .width = 3495, .height = 1905,
                 .sorted = true});
    c.push_back({.kind = Kind::Custom, .name = "picCLOSE", .left = 5760, .top = 0, .width = 645, .height = 255,
                 .create = uctl_BTN::create});
    // Both timers start disabled; tmrCHECKBTNS polls every 100 ms for the mouse leaving the window
    // once a box has been highlighted.
    c.push_back({.kind = Kind::Timer, .name = "tmrCHECKBTNS", .enabled = false, .interval = 100});
    c.push_back({.kind = Kind::Timer, .name = "tmrWPAPER", .enabled = false, .interval = kLiveTickMs});
    return d;
}

const DesignTable& design()
{
    static const DesignTable table = makeDesign();
    return table;
}

}  // namespace

TESS_REGISTER_FORM(mdb_WCM)

mdb_WCM::mdb_WCM() : Form(QStringLiteral("mdb_WCM"), design()), m_cameraAddress(WebcamDefaultCamera().address())
{
    connect(&m_download, &uctl_WEB::DownloadComplete, this, &mdb_WCM::downloadComplete);
    connect(&m_download, &uctl_WEB::DownloadFailed, this, &mdb_WCM::downloadFailed);
}

// Both files go in the program folder's webcam directory: the picture holds the raw reply, the
// bitmap the copy set as wallpaper.
QString mdb_WCM::pictureFile() const { return ProgramFolder::path() + QStringLiteral("/webcam/tessarine.jpg"); }
QString mdb_WCM::bitmapFile() const { return ProgramFolder::path() + QStringLiteral("/webcam/tessarine.bmp"); }

void mdb_WCM::connectEvents()
{
    on("lstWEBCAMS", &ListBox::Click, &mdb_WCM::lstWEBCAMS_Click);
    on("lstWEBCAMS", &ListBox::DblClick, &mdb_WCM::lstWEBCAMS_DblClick);
    on("imgWEB", &Image::DblClick, &mdb_WCM::imgWEB_DblClick);
    // Boxes and the glyph labels on top of them share handlers by index, so a glyph acts like its
    // box.
    for (const char* part : {"laabBOX", "lblTBAR"}) {
        onArray(part, &Label::Click, &mdb_WCM::laabBOX_Click);
        onArray(part, &Label::MouseDown, &mdb_WCM::laabBOX_MouseDown);
        onArray(part, &Label::MouseMove, &mdb_WCM::laabBOX_MouseMove);
    }
    on("tmrWPAPER", &Timer::Tick, &mdb_WCM::tmrWPAPER_Timer);
    on("tmrCHECKBTNS", &Timer::Tick, &mdb_WCM::tmrCHECKBTNS_Timer);
    on("picCLOSE", &Control::Click, &mdb_WCM::picCLOSE_Click);
    on("lttTITLE", &Label::DblClick, &mdb_WCM::Form_DblClick);
    on("lttTITLE", &Label::MouseDown, [this](int button, int, double, double) { WidgetMouseDown(button, this); });
    // Only the left button (1) starts the resize.
    on("lblSTRETCH", &Label::MouseDown, [this](int button, int, double, double) {
        if (button == 1)
            FormResizeStart(this);
    });
    // Moving over the picture or the list clears any toolbar highlight.
    for (const char* name : {"imgWEB", "lstWEBCAMS"})
        on(name, &Control::MouseMove, [this](int, int, double, double) { TbarHoverReset(); });
    if (auto* grip = findControl<Label>(QStringLiteral("lblSTRETCH"))) {
        grip->setMouseIcon(QCursor(Qt::SizeFDiagCursor));
        grip->setMousePointer(99);
    }
}

void mdb_WCM::Form_Load()
{
    DialogThemeApply(this);
    WindowPositionLoad(this, true);
    FormFontsApply(this);
    // The UI font goes to every control by its name; the grip and the toolbar's glyphs
    // keep their symbol fonts, or they would show letters.
    control("lblSTRETCH")->setFontName(QStringLiteral("Marlett"));
    for (Control* glyph : controls(QStringLiteral("lblTBAR")))
        glyph->setFontName(QStringLiteral("Icon-Works"));
    // The live stream's tick count starts from zero on each load.
    m_ticks = 0;
    auto* list = control<ListBox>("lstWEBCAMS");
    list->Clear();
    for (const WebcamCamera& camera : WebcamCameras())
        list->AddItem(QString::fromLatin1(camera.name));
    // An interval text WebcamIntervalSeconds does not know leaves the shared WebcamRefreshSeconds
    // as it was.
    if (const std::optional<int> seconds =
            WebcamIntervalSeconds(settingRead(QStringLiteral("Timer-Interval"), QStringLiteral("1 Minute"))))
        WebcamRefreshSeconds = *seconds;
    // The camera remembered: the list item of that name (none for another text) is chosen,
    // which downloads its picture.
    const QString remembered = settingRead(kCamera, QString::fromLatin1(WebcamDefaultCamera().name));
    // The first item with exactly the remembered text is chosen; if none matches, the notice asks
    // for a choice instead of loading.
    for (int i = 0; i < list->ListCount(); ++i)
        if (list->List(i) == remembered) {
            list->setListIndex(i);
            break;
        }
    if (list->ListIndex() < 0)
        noticeShow(kChooseNotice);
    // The dashboard shows the page once it has loaded; a live stream started here keeps
    // running whether it is shown or not.
    if (LongRead(settingRead(QStringLiteral("Play-Last"), QStringLiteral("0"))).value_or(0) == 1) {
        StreamPlay();
        Hide();
    }
    TbarHoverReset();
}

void mdb_WCM::Form_Activate()
{
    TbarHoverReset();
    setWindowIcon(ProgramIcon());
    WidgetThemeApply(this);
    ThemeElementsUpdate();
    CloseButtonPlace(this);
}

void mdb_WCM::Form_Resize()
{
    // Example: with the list at top 480, the design's 2865-high client gives the list and the
    // picture 2865 − 2 × 480 = 1905, their design height.
    const double width = ScaleWidth(), height = ScaleHeight();
    auto* list = control("lstWEBCAMS");
    auto* picture = control("imgWEB");
    const double h = height - 2 * list->Top();
    if (h > 0) {
        list->setHeight(h);
        picture->setHeight(h);
    }
    // The picture stretches from its left edge to the right edge; a window narrower than its left
    // leaves the width unchanged.
    if (width - picture->Left() > 0)
        picture->setWidth(width - picture->Left());
    auto* grip = control("lblSTRETCH");
    // The grip is placed 45 past the bottom-right corner, partly outside the client area.
    grip->Move(width - grip->Width() + 45, height - grip->Height() + 45);
    CloseButtonPlace(this);
    WidgetThemeApply(this);
    ThemeElementsUpdate();
    CloseButtonPlace(this);
    auto* status = control("lblDESC");
    const double y = height - status->Height() - 120;
    // A status line that would sit above 600 is moved to −3000, out of view, instead of over the
    // toolbar and picture.
    status->setTop(y < 600 ? -3000 : y);
    auto* notice = control("lblNOTICE");
    // The notice keeps a 300 margin on the right; too narrow a window leaves its width unchanged.
    if (width - notice->Left() - 300 > 0)
        notice->setWidth(width - notice->Left() - 300);
}

// Rolls the page up to its title bar, or down again; within a pixel of the rolled-up
// height counts as rolled up (window sizes are whole pixels).
void mdb_WCM::Form_DblClick()
{
    const bool rolledUp = std::abs(Height() - kRolledHeight) <= Twips::perPixelY();
    setHeight(rolledUp ? kUnrolledHeight : kRolledHeight);
}

void mdb_WCM::Form_MouseDown(int button, int, double, double) { WidgetMouseDown(button, this); }

void mdb_WCM::Form_MouseMove(int, int, double, double) { TbarHoverReset(); }

void mdb_WCM::Form_Unload(bool& cancel)
{
    // The position is saved on every close; only while the program is exiting does the unload go
    // ahead, after FilesWait.
    WindowPositionSave(this, true);
    if (!ProgramExiting) {
        cancel = true;
        Hide();
        return;
    }
    FilesWait();
}

void mdb_WCM::picCLOSE_Click()
{
    Hide();
    // The dashboard's menu item for this page is unticked to match the hidden window; nothing
    // happens when the dashboard or the item is not there.
    if (Form* dashboard = Form::byName(QStringLiteral("mdb_IDX")))
        if (Menu* item = dashboard->findControl<Menu>(QStringLiteral("mnuFILEWEBCAM")))
            item->setChecked(false);
}

void mdb_WCM::ThemeElementsUpdate()
{
    const ThemeValues& theme = ThemeSettings;
    FormOpacitySet(this, theme.MainOpacity);
    // The back colour is written only when it changes; the boxes get the theme colour blended with
    // dark grey and then the window colour.
    const qint32 back = ColorBlend(theme.MainColor, kWindowColour, 220);
    if (BackColor() != back)
        setBackColor(back);
    const qint32 fill = ColorBlend(ColorBlend(theme.MainColor, kDarkGrey, 250), kWindowColour, 200);
    for (Label* box : controls<Label>(QStringLiteral("laabBOX")))
        BackColorUpdate(box, fill);
    // The title bar takes the theme's colour, as the widgets' bars do.
    if (auto* bar = findControl<Shape>(QStringLiteral("pfrBAR")))
        bar->setFillColor(theme.MainColor);
    for (Label* glyph : controls<Label>(QStringLiteral("lblTBAR")))
        ForeColorUpdate(glyph, theme.PanelColor);
    ForeColorUpdate(control("lblSTRETCH"), ColorBlend(theme.MainColor, kDarkGrey, 210));
    // The loading notice and the status line are texts on the page: the theme's panel text colour.
    for (const char* text : {"lblNOTICE", "lblDESC"})
        ForeColorUpdate(control(text), theme.PanelColor);
    TbarHoverReset();
}

void mdb_WCM::TbarHoverReset()
{
    // BackStyle 1 shows a box's fill as the highlight and 0 hides it; only boxes that differ are
    // written.
    for (Label* box : controls<Label>(QStringLiteral("laabBOX")))
        if (box->BackStyle() != 0)
            box->setBackStyle(0);
}

void mdb_WCM::laabBOX_MouseMove(int index, int, int, double, double)
{
    HandCursorSet();
    auto* timer = control<Timer>("tmrCHECKBTNS");
    // The timer is switched off and on at each move, so tmrCHECKBTNS keeps polling while the mouse
    // is over a box and clears the highlight once it has left the window.
    timer->setEnabled(false);
    // Only the box with the moved-over index is highlighted; every other box is cleared.
    for (Label* box : controls<Label>(QStringLiteral("laabBOX")))
        if (const int style = box->Index() == index ? 1 : 0; box->BackStyle() != style)
            box->setBackStyle(style);
    timer->setEnabled(true);
}

void mdb_WCM::laabBOX_MouseDown(int index, int, int, double, double)
{
    // A press removes the box's highlight; the next move over it brings it back.
    if (auto* box = findControl<Label>(QStringLiteral("laabBOX"), index))
        box->setBackStyle(0);
}

void mdb_WCM::tmrCHECKBTNS_Timer()
{
    if (!MouseOverWindow(this))
        TbarHoverReset();
}

void mdb_WCM::laabBOX_Click(int index)
{
    // Previous and Next step through the list and then preview; a step past either end changes no
    // camera but still previews the current one.
    switch (index) {
    case 4: cameraStep(-1); PreviewWallpaper(); break;
    case 3: cameraStep(+1); PreviewWallpaper(); break;
    case 0: PreviewWallpaper(); break;
    case 1: StreamStop(); break;
    case 2: StreamPlay(); break;
    default: break;
    }
}

void mdb_WCM::cameraStep(int step)
{
    auto* list = control<ListBox>("lstWEBCAMS");
    // Example: at index 0 a step of −1 clamps to 0, equal to the current index, so the same camera
    // is not chosen again.
    const int to = std::clamp(list->ListIndex() + step, 0, list->ListCount() - 1);
    if (to != list->ListIndex())
        list->setListIndex(to);
}

// ---------------------------------------------------------------- cameras and pictures

void mdb_WCM::statusSet(const QString& text)
{
    if (auto* status = findControl<Label>(QStringLiteral("lblDESC")); status && status->Caption() != text)
        status->setCaption(text);
}

void mdb_WCM::lstWEBCAMS_Click()
{
    // Any live stream stops first, even when nothing is chosen.
    StreamStop();
    auto* list = control<ListBox>("lstWEBCAMS");
    if (list->ListIndex() < 0)
        return;
    // A name with no camera keeps the previous address.
    if (const std::optional<WebcamCamera> camera = WebcamCameraNamed(list->Text()))
        m_cameraAddress = camera->address();
    // A plain choice only shows the picture; no wallpaper is written for it.
    m_wallpaperNext = false;
    BusyPointer::setBusy();
    pictureFetch();
}

void mdb_WCM::lstWEBCAMS_DblClick()
{
    lstWEBCAMS_Click();
    PreviewWallpaper();
}

void mdb_WCM::pictureFetch()
{
    noticeShow(kLoadingNotice);
    // Each fetch shows the loading notice until downloadComplete or downloadFailed clears it.
    m_download.DownloadStart(m_cameraAddress);
}

// What the picture's place says while it has no picture: that one is on its way, or
// which step comes first; nothing once the download has ended (the picture shows, or the
// status line says why not).
void mdb_WCM::noticeShow(const QString& text)
{
    auto* notice = control<Label>("lblNOTICE");
    // An empty text hides the notice and keeps its last caption.
    if (!text.isEmpty() && notice->Caption() != text)
        notice->setCaption(text);
    notice->setVisible(!text.isEmpty());
}

void mdb_WCM::downloadComplete()
{
    BusyPointer::setDefault();
    noticeShow(QString());
    const std::optional<QImage> picture = WebcamPictureDecode(m_download.DataBytes());
    auto* image = control<Image>("imgWEB");
    if (!picture) {
        // No picture: nothing kept, nothing remembered, no wallpaper.
        pictureFileRemove();
        m_picture = QImage();
        image->setPicture(QPixmap());
        statusSet(QStringLiteral("Sometimes websites do not activate. Please try again."));
        return;
    }
    // Shown from memory: the window never reads a file that may still be being written.
    m_picture = *picture;
    image->setPicture(QPixmap::fromImage(m_picture));
    const QString name = control<ListBox>("lstWEBCAMS")->Text();
    statusSet(name + QStringLiteral(" has now been completed."));
    // Only a picture that decodes is remembered, so Form_Load chooses again the last camera that
    // worked.
    RegistryValueSet(Hive::CurrentUser, RegistryBaseKey() + kDetails, kCamera, name);
    // The raw reply goes to the picture file every time; the bitmap only when a wallpaper was
    // asked for, and an empty image otherwise.
    filesWrite(m_download.DataBytes(), m_wallpaperNext ? m_picture : QImage());
}

void mdb_WCM::downloadFailed(qint32 number, const QString&)
{
    BusyPointer::setDefault();
    noticeShow(QString());
    m_picture = QImage();
    control<Image>("imgWEB")->setPicture(QPixmap());
    // A timeout gets its own message; every other error number gets the general one.
    statusSet(number == uctl_WEB::kErrorTimedOut
                  ? QStringLiteral("Timer has expired. Try again later, some cameras can take a while. ")
                  : QStringLiteral("Error in accessing the site."));
}

// ---------------------------------------------------------------- wallpaper and live stream

void mdb_WCM::wallpaperFromPicture()
{
    // Writes no reply, only the bitmap of the picture held in memory; with no picture it does
    // nothing.
    if (!m_picture.isNull())
        filesWrite(std::nullopt, m_picture);
}

void mdb_WCM::filesWrite(const std::optional<QByteArray>& reply, const QImage& bitmap)
{
    const QString picturePath = pictureFile(), bitmapPath = bitmapFile();
    // The paths and data are captured by value, so the work never reads the window; the callback
    // runs with this as its context and sets the wallpaper only when the bitmap was saved.
    m_files.run<bool>(
        [reply, bitmap, picturePath, bitmapPath] { return WebcamFilesWrite(reply, picturePath, bitmap, bitmapPath); },
        this,
        [this, bitmapPath](const bool& bitmapSaved) {
            if (!bitmapSaved)
                return;
            control("imgWEB")->setVisible(true);
            m_wallpaper.set(bitmapPath, WallpaperSetter::Stretched);
        });
}

void mdb_WCM::pictureFileRemove()
{
    const QString path = pictureFile();
    // The result is ignored; a missing file is no error here.
    m_files.run<bool>([path] { return QFile::remove(path); }, this, [](const bool&) {});
}

void mdb_WCM::PreviewWallpaper()
{
    // A preview stops the live stream's timer, so the wallpaper is set once.
    control<Timer>("tmrWPAPER")->setEnabled(false);
    m_wallpaperNext = true;
    pictureFetch();
}

void mdb_WCM::StreamPlay()
{
    m_ticks = 0;
    m_wallpaperNext = true;
    pictureFetch();
    auto* timer = control<Timer>("tmrWPAPER");
    // Switched off and on so the timer restarts even when it was already running.
    timer->setEnabled(false);
    timer->setEnabled(true);
}

void mdb_WCM::StreamStop()
{
    statusSet(QString());
    control<Timer>("tmrWPAPER")->setEnabled(false);
    m_ticks = 0;
    pictureFileRemove();
}

bool mdb_WCM::Streaming() { return control<Timer>("tmrWPAPER")->Enabled(); }

void mdb_WCM::imgWEB_DblClick()
{
    // With no picture held there is nothing to set; otherwise the live stream stops and the
    // picture shown becomes the wallpaper without another download.
    if (m_picture.isNull())
        return;
    control<Timer>("tmrWPAPER")->setEnabled(false);
    wallpaperFromPicture();
}

void mdb_WCM::tmrWPAPER_Timer()
{
    if (WebcamRefreshSeconds < kShortestPeriod)
        WebcamRefreshSeconds = kShortestPeriod;
    ++m_ticks;
    // Example: at the 30-second floor the fetch comes on tick 76, since 75 × 400 = 30000 is not
    // more than 30000 but 76 × 400 = 30400 is; the product is taken in 64 bits.
    if (qint64(m_ticks) * kLiveTickMs > qint64(WebcamRefreshSeconds) * 1000) {
        m_ticks = 0;
        m_wallpaperNext = true;
        pictureFetch();
    }
}
