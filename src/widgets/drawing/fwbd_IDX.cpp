/*
 * Runs the whiteboard window: a button bar on top, a list of saved boards as thumbnails down the
 * left, the drawing board (driven through m_board) beside it, and a panel and strip along the
 * bottom. m_boundPath names the file the board was opened from or saved to; it is empty for a
 * board never saved. Saving writes the whole board as a BMP into the program folder's wboard
 * folder and binds the board to that file. Close, new, delete and opening another board all pass
 * through unsavedSettled first, which asks only when the board changed. The list is updated in
 * place from the folder, with thumbnails cached in m_thumbs by path and file stamp; stale ones are
 * read on several threads.
 */
#include "widgets/drawing/fwbd_IDX.h"

#include "controls/CommonDialog.h"
#include "core/ColorSetting.h"
#include "core/MessageTable.h"
#include "core/SettingsStore.h"
#include "core/WindowPlacement.h"
#include "core/WindowBehaviour.h"
#include "core/mlib_FIL.h"
#include "core/mlib_MSG.h"
#include "forms/ListView.h"
#include "platform/Fonts.h"
#include "platform/ProgramFolder.h"
#include "platform/SaveFile.h"
#include "platform/Twips.h"
#include "theme/ColorBlend.h"
#include "theme/PictureScaling.h"
#include "theme/ThemeSetters.h"
#include "theme/ThemeSettings.h"
#include "widgets/drawing/BoardColors.h"
#include "widgets/drawing/BoardFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QThread>

#include <atomic>
#include <thread>
#include <utility>
#include <vector>

using namespace tess;

namespace {

// Registry subkeys under RegistryBaseKey(): this window's own (the pen index) and the settings
// dialog's (the board colour name, value and index).
const QString kDetails = QStringLiteral("fwbd_IDX\\Details");
const QString kSettings = QStringLiteral("fwbd_SET\\Details");
// The default board colour name and value; boardColorLoad falls back to both together, never to
// one alone.
const QString kDefaultColourName = QStringLiteral("vbWindowBackground");
constexpr qint32 kWindowColour = qint32(0x80000005u);
// Message number of the unsaved-changes question asked by unsavedSettled.
constexpr int kQuestionUnsaved = 2;
// Side in pixels of the square each thumbnail is drawn on, and the bound the thumbnail reader
// scales files into.
constexpr int kThumbSide = 140;

// Heights of the top bar, the bottom panel and the strip below it, the grip's side and how far it
// reaches past the panel's corner, and each bar button's width. WidgetLayout reuses the same
// values when the window is resized.
constexpr double kBarHeight = 495;
constexpr double kPanelHeight = 585;
constexpr double kStripHeight = 30;
constexpr double kGripSize = 375;
constexpr double kGripOverhang = 75;
constexpr double kButtonWidth = 435;

DesignTable whiteboardDesign()
{
    const WidgetSize size = kWidgetSizeLarge;
    const double w = size.width, h = size.height;
    DesignTable d{.window = WidgetFrameDesign(QStringLiteral("Quillfen Whiteboard"), size, false).window};
    // keyPreview is set for the window-wide shortcuts in Form_KeyDown.
    d.window.keyPreview = true;
    d.window.workArea = DrawingBoard::boardControlName(BoardKind::Whiteboard);
    d.window.workLeastWidth = kWidgetWorkLeast.width;
    d.window.workLeastHeight = kWidgetWorkLeast.height;
    const qint32 themeColor = 13855252;
    auto& c = d.controls;
    c.push_back({.kind = Kind::PictureBox, .name = "pfrBAR", .width = w, .height = kBarHeight,
                 .backColor = themeColor, .borderStyle = 0});
    // Each row gives the control name, its index in the control array, a symbol code in the
    // Icon-Works font, and the tooltip. The lablDATE indices are the ones lablDATE_Click switches
    // on: 1 new, 0 save, 3 delete. No left is given here; WidgetLayout sets it from the bar's
    // right edge.
    const std::tuple<const char*, int, int, const char*> buttons[] = {
        {"lablDATE", 1, 68, "New Board"}, {"lablDATE", 0, 125, "Save Board"},
        {"lablDATE", 3, 249, "Delete + Clear Board"}, {"lblSETTINGS", -1, 106, "Edit Whiteboard Settings"}};
    for (const auto& [name, index, code, tip] : buttons)
        c.push_back({.kind = Kind::Label, .name = name, .index = index, .container = "pfrBAR", .top = 60,
                     .width = kButtonWidth, .height = 375, .caption = Fonts::symbolText(code),
                     .font = FontDesign{"Icon-Works", 15.75}, .foreColor = qint32(0x80000009u), .backStyle = 0,
                     .alignment = 2, .toolTip = tip});
    // The board is the window's work area and takes its keys: the first stop, before the list.
    c.push_back({.kind = Kind::Custom, .name = "lvwFILES", .left = 15, .top = kBarHeight, .width = 2240,
                 .height = h - kBarHeight - kPanelHeight, .tabIndex = 1, .create = ListView::create});
    DrawingBoard::BoardDesign(c, BoardKind::Whiteboard,
                              {.left = 2270, .top = kBarHeight, .width = w - 2285, .height = h - kBarHeight - kPanelHeight,
                               .tabIndex = 0, .tabStop = true});
    c.push_back({.kind = Kind::PictureBox, .name = "pfrPANEL", .top = h - kPanelHeight - kStripHeight, .width = w,
                 .height = kPanelHeight, .backColor = themeColor, .borderStyle = 0});
    c.push_back({.kind = Kind::PictureBox, .name = "picBOTTOMSTRIP", .top = h - kStripHeight, .width = w,
                 .height = kStripHeight, .backColor = themeColor, .borderStyle = 0});
    // Moves every row placed in pfrPANEL, whether added by the frame design or by BoardDesign,
    // after all other rows, including the pfrPANEL row itself. Each group keeps its order.
    // lblSTRETCH is appended after this, so it lands last.
    std::stable_partition(c.begin(), c.end(), [](const ControlDesign& row) { return row.container != u"pfrPANEL"; });
    // The grip sits in the panel's lower right corner; WidgetLayout later pushes it kGripOverhang
    // past that corner.
    c.push_back({.kind = Kind::Label, .name = "lblSTRETCH", .container = "pfrPANEL", .left = w - kGripSize,
                 .top = kPanelHeight - kGripSize, .width = kGripSize, .height = kGripSize, .caption = "p",
                 .font = FontDesign{"Marlett", 9.75}, .backStyle = 0, .alignment = 1, .overhangs = true});
    return d;
}

// Built once at static initialization and shared by every instance.
const DesignTable kDesign = whiteboardDesign();

QString setting(const QString& key, const QString& name, const QString& fallback)
{
    // Reads a string under the current user's base key plus the given subkey, with fallback passed
    // as the default.
    return RegistryValueGet(Hive::CurrentUser, RegistryBaseKey() + key, name, fallback);
}

// The square a thumbnail is drawn on: clear, so that around a board of another shape than
// the square the list shows its own colour, whatever the board colour it takes.
QImage thumbnailBlank()
{
    QImage blank(kThumbSide, kThumbSide, QImage::Format_ARGB32_Premultiplied);
    blank.fill(Qt::transparent);
    return blank;
}

// A board's thumbnail: the picture with its proportions about the middle of the blank
// square; the blank square without a picture.
QImage thumbnailMake(const QImage& picture, QImage blank)
{
    ImageDrawScaled(picture, blank, kThumbSide, kThumbSide, true);
    return blank;
}

}  // namespace

TESS_REGISTER_FORM(fwbd_IDX)

fwbd_IDX::fwbd_IDX() : WidgetForm(QStringLiteral("fwbd_IDX"), kDesign, 6)
{
    // The name callback reads m_colourName when called, so it follows every boardColorLoad.
    m_board.setBoardName([this] { return m_colourName; });
    m_board.setInsertTool([this](int index) {
        // Insert-tool index 100 opens the text dialog modally over this window, 101 inserts a
        // picture file, and any other index does nothing here.
        if (index == 100) {
            if (Form* dialog = Form::byName(QStringLiteral("fwbd_TXT")))
                dialog->Show(Form::Modal, this);
        } else if (index == 101) {
            PictureInsert();
        }
    });
}

QString fwbd_IDX::boardFolder() { return ProgramFolder::path() + QStringLiteral("/wboard"); }

void fwbd_IDX::connectEvents()
{
    WidgetForm::connectEvents();
    // The base class connects first; m_board then attaches its own handlers to this form.
    m_board.attach(this);
    // As on the calendar, the title bar's buttons use the box and timer named PANEL and
    // the bottom panel's those named BAR.
    BarButtonsConnect(QStringLiteral("pfrPANEL"), {QStringLiteral("lablTOOLS"), QStringLiteral("lablTOOLSINS")},
                      QStringLiteral("BAR"));
    BarButtonsConnect(QStringLiteral("pfrBAR"),
                      {QStringLiteral("lablDATE"), QStringLiteral("lblSETTINGS"), QStringLiteral("lablTOOLSSIZE")},
                      QStringLiteral("PANEL"));
    // Every member of each control array gets the hand cursor on a mouse move.
    for (const char* name : {"lablTOOLS", "lablTOOLSINS", "lablTOOLSSIZE", "lablDATE", "lblSETTINGS"})
        for (Label* l : controls<Label>(QString::fromLatin1(name)))
            connect(l, &Control::MouseMove, this, [](int, int, double, double) { HandCursorSet(); });
    for (Label* l : controls<Label>(QStringLiteral("lablDATE"))) {
        const int index = l->Index();
        // The index is captured by value per label, so each member of the lablDATE array reaches
        // lablDATE_Click with its own index.
        connect(l, &Control::Click, this, [this, index] { lablDATE_Click(index); });
    }
    on("lblSETTINGS", &Control::Click, [this] {
        if (Form* dialog = Form::byName(QStringLiteral("fwbd_SET")))
            dialog->Show(Form::Modal, this);
    });
    if (auto* list = findControl<ListView>(QStringLiteral("lvwFILES"))) {
        // The list is one thumbnail wide: each shows whole, its name cut short.
        list->setPictureCells(true);
        // Enter or Space let go opens the selected board; a key pressed elsewhere (the
        // question box's Enter) and let go over the list does not.
        connect(list, &Control::KeyDown, this, [this](int& key, int) { m_listKeyDown = key; });
        connect(list, &Control::KeyUp, this, [this, list](int key, int) {
            // The exchange resets m_listKeyDown to 0 on every release. Enter pressed in the
            // question box never stores 13 here, so its release over the list compares 0 with 13
            // and opens nothing.
            const bool pressedHere = std::exchange(m_listKeyDown, 0) == key;
            if (pressedHere && (key == 13 || key == 32))
                BoardOpen(list->SelectedIndex());
        });
        // A left release over a board opens it; over empty space nothing.
        connect(list, &Control::MouseUp, this, [this, list](int button, int, double x, double y) {
            if (button == 1)
                BoardOpen(list->HitTest(x, y));
        });
    }
}

void fwbd_IDX::Form_Load()
{
    // The board takes the store form's picWHITE cursor, with pointer 99. When the form, the box or
    // the board is missing, the cursor is left as it is.
    if (Form* store = Form::byName(QStringLiteral("mdb_STR")))
        if (auto* pen = store->findControl<PictureBox>(QStringLiteral("picWHITE")))
            if (PictureBox* b = m_board.board()) {
                b->setMouseIcon(pen->MouseIcon());
                b->setMousePointer(99);
            }
    m_board.setTool(QStringLiteral("DRAW"));
    // Each load starts unbound, as a board never saved.
    m_boundPath.clear();
    WidgetForm::Form_Load();
    boardColorLoad();
    // The settings dialog's board-Color-index is reset to "0" at every load.
    RegistryValueSet(Hive::CurrentUser, RegistryBaseKey() + kSettings, QStringLiteral("board-Color-index"),
                     QStringLiteral("0"));
    bool ok = false;
    // A value that fails to parse or falls outside 0 to kEraserIndex gives pen 0: "abc" and "-3"
    // both become 0.
    int pen = setting(kDetails, QStringLiteral("pen-Color-index"), QStringLiteral("0")).toInt(&ok);
    if (!ok || pen < 0 || pen > kEraserIndex)
        pen = 0;
    m_board.setPenIndex(pen);
    m_board.ToolColorAdapt(m_colourName, m_colour);
    m_board.ToolClick(pen);
    // These flags are cleared after ToolClick, so a fresh load counts as unchanged and empty;
    // boardSave then writes nothing for it.
    m_board.setChanged(false);
    m_board.setContent(false);
    BoardListRefresh();
}

void fwbd_IDX::boardColorLoad()
{
    // Name and value are read separately, so the check below may replace both.
    m_colourName = setting(kSettings, QStringLiteral("board-Color-name"), kDefaultColourName);
    const std::optional<qint32> colour =
        ColorSettingRead(setting(kSettings, QStringLiteral("board-Color-value"), QString::number(kWindowColour)));
    // A name the colour table lacks, or a stored colour that is no colour, gives both
    // defaults: the pens take their colours from the name, so the two must agree for the
    // pen to show on the board.
    if ((m_colourName != kDefaultColourName && !BoardColorNames().contains(m_colourName)) || !colour) {
        m_colourName = kDefaultColourName;
        m_colour = kWindowColour;
    } else {
        m_colour = *colour;
    }
    // Loading the colour also empties the board. Form_Load and boardNew both call this, so a
    // colour change never shows over an old drawing.
    if (PictureBox* b = m_board.board()) {
        b->setPicture(QImage());
        b->setBackColor(m_colour);
    }
    // The file list's background follows the board colour.
    BackColorUpdate(findControl<Control>(QStringLiteral("lvwFILES")), m_colour);
}

void fwbd_IDX::Form_Activate()
{
    m_board.setMouseDown(false);
    WidgetForm::Form_Activate();
    // Pen glyphs are recoloured only after the base activation has run.
    m_board.PenGlyphsRecolour();
}

void fwbd_IDX::Form_QueryUnload(bool& cancel, int mode)
{
    Q_UNUSED(mode)
    if (!unsavedSettled())
        cancel = true;
}

void fwbd_IDX::Form_Unload(bool& cancel)
{
    // The pen index stored here is what Form_Load reads back at the next load.
    RegistryValueSet(Hive::CurrentUser, RegistryBaseKey() + kDetails, QStringLiteral("pen-Color-index"),
                     QString::number(m_board.penIndex()));
    WidgetMarkClear();
    for (const char* dialog : {"fwbd_TXT", "fwbd_SET"})
        if (Form* f = FormRegistry::existing(QString::fromLatin1(dialog)); f && f->isLoaded())
            f->Unload();
    StoreScratchClear();
    WindowPositionSave(this, true);
    Q_UNUSED(cancel)
}

void fwbd_IDX::Form_KeyDown(int& keyCode, int shift)
{
    // Key 27 (Escape) resets the board's tool, then still falls through to the checks below.
    if (keyCode == 27)
        m_board.EscapeReset();
    // With shift 2 (Ctrl), a letter's position in "WROYGBPE" picks the pen, e.g. Ctrl+O gives 2. S
    // and N are not in that string, so they reach save and new; 46 (Delete) deletes. Key 116 (F5)
    // without Ctrl refreshes the list.
    if (shift == 2) {
        static const QString pens = QStringLiteral("WROYGBPE");
        const int pen = keyCode >= 'A' && keyCode <= 'Z' ? int(pens.indexOf(QChar(keyCode))) : -1;
        if (pen >= 0)
            m_board.ToolClick(pen);
        else if (keyCode == 'S')
            lablDATE_Click(0);
        else if (keyCode == 'N')
            lablDATE_Click(1);
        else if (keyCode == 46)
            lablDATE_Click(3);
    } else if (keyCode == 116) {
        BoardListReselect();
    }
}

void fwbd_IDX::WidgetLayout()
{
    const double w = ScaleWidth(), h = ScaleHeight();
    auto* bar = findControl<PictureBox>(QStringLiteral("pfrBAR"));
    auto* panel = findControl<PictureBox>(QStringLiteral("pfrPANEL"));
    auto* list = findControl<Control>(QStringLiteral("lvwFILES"));
    PictureBox* b = m_board.board();
    if (bar)
        bar->Move(0, 0, w, kBarHeight);
    if (panel)
        panel->Move(0, h - kStripHeight - kPanelHeight, w, kPanelHeight);
    if (auto* strip = findControl<Control>(QStringLiteral("picBOTTOMSTRIP")))
        strip->Move(0, h - kStripHeight, w, kStripHeight);
    // Too small a window leaves list and board at their last size.
    const double height = h - kPanelHeight - kBarHeight;
    if (list && height > 0)
        list->Move(15, kBarHeight, list->Width(), height);
    // The board starts 15 units right of the list and leaves a 15-unit right margin: with w 9000
    // and a list 2240 wide, it spans 2270 to 8985 (width 6715).
    if (list && b && height > 0 && w - list->Width() - 45 > 0)
        b->Move(list->Width() + 30, kBarHeight, w - list->Width() - 45, height);
    if (bar) {
        double left = bar->Width();
        // Buttons are placed right to left from the bar's right edge. With a bar 9000 wide and
        // buttons 435 wide: settings 8505, delete 7890 (gap 180), save 7395, new 6900. A missing
        // button is skipped and leaves left unchanged.
        const std::pair<const char*, int> buttons[] = {{"lblSETTINGS", -1}, {"lablDATE", 3}, {"lablDATE", 0}, {"lablDATE", 1}};
        const double gaps[] = {60, 180, 60, 60};
        for (int i = 0; i < 4; ++i)
            if (Control* c = findControl<Control>(QString::fromLatin1(buttons[i].first), buttons[i].second)) {
                left = left - gaps[i] - c->Width();
                c->setLeft(left);
            }
    }
    if (auto* grip = findControl<Label>(QStringLiteral("lblSTRETCH")); grip && panel)
        grip->Move(panel->Width() - grip->Width() + kGripOverhang, panel->Height() - grip->Height() + kGripOverhang);
}

void fwbd_IDX::ThemeElementsUpdate()
{
    const auto* panel = findControl<PictureBox>(QStringLiteral("pfrPANEL"));
    // Frame elements get the panel colour blended with kWindowColour at weight 215; without a
    // panel they get nullopt.
    FrameElementsUpdate(panel ? std::optional(ColorBlend(panel->BackColor(), kWindowColour, 215)) : std::nullopt);
    for (const char* name : {"lablDATE", "lblSETTINGS", "lablTOOLSINS", "lablTOOLSSIZE"})
        for (Label* l : controls<Label>(QString::fromLatin1(name)))
            ForeColorUpdate(l, ThemeSettings.BarColor);
    m_board.ThemeFontsApply(ThemeSettings.BarFont);
    BackColorUpdate(findControl<Control>(QStringLiteral("picBOTTOMSTRIP")), ThemeSettings.MainColor);
}

void fwbd_IDX::AddText() { m_board.TextCursorShow(); }
void fwbd_IDX::CalendarCaption(const QString& text) { m_board.setPendingText(text); }
void fwbd_IDX::TextRefresh() { m_board.setTool(QStringLiteral("TEXT")); }

// ---------------------------------------------------------------- boards

bool fwbd_IDX::unsavedSettled()
{
    // An unchanged board needs no question.
    if (!m_board.changed())
        return true;
    // The question names the board: its file, or the window of a board never saved.
    switch (MessageAsk(kQuestionUnsaved, this, m_boundPath.isEmpty() ? windowTitle() : QFileInfo(m_boundPath).fileName())) {
    case kAnswerYes:
        // The save's result decides: a failed save stops the action that asked.
        return boardSave();
    case kAnswerNo:
        m_board.setChanged(false);
        return true;
    // Any other answer cancels the action.
    default:
        return false;
    }
}

bool fwbd_IDX::boardSave()
{
    PictureBox* b = m_board.board();
    if (!b)
        return false;
    QString path = m_boundPath;
    if (path.isEmpty()) {
        // A never-saved empty board writes no file but counts as saved.
        if (!m_board.content()) {
            m_board.setChanged(false);
            return true;
        }
        QDir().mkpath(boardFolder());
        // The file name comes from the current time and the colour name, made free within the
        // folder.
        path = QDir(boardFolder()).filePath(BoardFileNameFree(boardFolder(), QDateTime::currentDateTime(), m_colourName));
    }
    // The whole image: what lies beyond the shown board is kept too.
    const QImage picture = b->image().convertToFormat(QImage::Format_RGB32);
    // SaveFileWrite returns an empty reason on success; the writer lambda passes picture.save's
    // result back to it.
    const QString reason = SaveFileWrite(path, [&picture](QIODevice& device) { return picture.save(&device, "BMP"); });
    if (!reason.isEmpty()) {
        MessageShow(kInformationFileWriteFailed, FileProblemDetail(path, reason), this);
        return false;
    }
    // The path is bound only after a successful write, so the refresh below selects the new item.
    m_boundPath = path;
    m_board.setChanged(false);
    m_board.setTool(QStringLiteral("DRAW"));
    // The thumbnail comes from the board in memory: the file just written is not read back.
    m_thumbs[path] = {BoardFileStamp(path), thumbnailMake(picture, thumbnailBlank())};
    BoardListReselect();
    if (auto* list = findControl<Control>(QStringLiteral("lvwFILES")))
        list->setFocus();
    m_board.PenGlyphsRecolour();
    return true;
}

void fwbd_IDX::boardNew()
{
    m_board.setChanged(false);
    m_board.setContent(false);
    m_boundPath.clear();
    boardColorLoad();
    m_board.ToolColorAdapt(m_colourName, m_colour);
    // A pen at or past the eraser index takes the board colour through PenColourSet.
    if (m_board.penIndex() >= kEraserIndex)
        DrawingBoard::PenColourSet(m_colour);
    // Clicking the current pen again applies it with the colours just loaded.
    m_board.ToolClick(m_board.penIndex());
    if (PictureBox* b = m_board.board()) {
        b->setPicture(QImage());
        b->Cls();
    }
    // The bound path is now empty, so the refresh leaves no item selected.
    BoardListRefresh();
}

// Returns whether the action went through.
bool fwbd_IDX::lablDATE_Click(int index)
{
    switch (index) {
    case 0:
        return boardSave();
    case 1:
        if (!unsavedSettled())
            return false;
        boardNew();
        return true;
    case 3: {
        // Ask before clearing, so "&Save" still writes the drawing.
        if (!unsavedSettled())
            return false;
        bool deleted = true;
        if (!m_boundPath.isEmpty()) {
            // Only a bound board has a file to delete; its thumbnail goes with it.
            deleted = FileDeleteAsk(m_boundPath, this);
            if (deleted)
                m_thumbs.remove(m_boundPath);
        }
        // An unbound board counts as deleted and is just cleared; a refused delete keeps the board
        // and restores the list's selection.
        if (deleted)
            boardNew();
        else
            BoardListReselect();
        return deleted;
    }
    default:
        return false;
    }
}

void fwbd_IDX::PictureInsert()
{
    Form* store = Form::byName(QStringLiteral("mdb_STR"));
    // The store form holds the shared file dialog and the picFOREGROUND box that the float is
    // taken from.
    auto* dialog = store ? store->findControl<CommonDialog>(QStringLiteral("dlgFILE")) : nullptr;
    auto* waiting = store ? store->findControl<PictureBox>(QStringLiteral("picFOREGROUND")) : nullptr;
    PictureBox* b = m_board.board();
    if (!dialog || !waiting || !b)
        return;
    dialog->setDialogTitle(QStringLiteral("Insert a Picture"));
    dialog->setFlags(0x280004);
    // The filter alternates description and pattern, separated by "|".
    dialog->setFilter(QStringLiteral("All pictures (*.bmp;*.jpg;*.gif)|*.bmp;*.jpg;*.gif|"
                                     "Bitmap image File picture (*.bmp)|*.bmp|"
                                     "Graphics Interchange Format picture (*.gif)|*.gif|"
                                     "Joint Photographic Experts Group picture (*.jpg)|*.jpg|All files (*.*)|*.*"));
    // The file name is emptied so the dialog opens without a preset name.
    dialog->setFileName(QString());
    // A cancelled choice changes nothing: no empty box floats, the waiting picture stays.
    if (!dialog->ShowOpen())
        return;
    const QString path = dialog->FileName();
    QString reason;
    // At its natural size, or fitted into the board when larger than the board shows.
    const QImage picture = PictureFileRead(path, QSize(std::max(1, b->width()), std::max(1, b->height())), &reason);
    if (picture.isNull()) {
        MessageShow(kInformationFileReadFailed, FileProblemDetail(path, reason), this);
        return;
    }
    // The picture waits in picFOREGROUND and FloatMerge floats it on the board.
    waiting->setPicture(picture);
    m_board.FloatMerge(picture);
}

void fwbd_IDX::BoardOpen(int item)
{
    auto* list = findControl<ListView>(QStringLiteral("lvwFILES"));
    // Items count from 1; 0 (as from a miss in HitTest) and anything past the count return at
    // once.
    if (!list || item < 1 || item > list->ListItemsCount())
        return;
    // The tag holds the file path that BoardListRefresh stored with the item.
    const QString path = list->ListItemTag(item);
    // Read first: a file that is no picture is reported and nothing else changes.
    QString reason;
    const QImage picture = PictureFileRead(path, {}, &reason);
    if (picture.isNull()) {
        MessageShow(kInformationFileReadFailed, FileProblemDetail(path, reason), this);
        BoardListReselect();
        return;
    }
    // The question is asked only once the file has read; a cancel restores the selection to the
    // bound board.
    if (!unsavedSettled()) {
        BoardListReselect();
        return;
    }
    if (PictureBox* b = m_board.board())
        b->setPicture(picture);
    // Opening binds the board to the file and leaves it unchanged.
    m_boundPath = path;
    m_board.setChanged(false);
    BoardListReselect();
}

void fwbd_IDX::BoardListReselect()
{
    // The refresh selects the bound board, or none, and EnsureVisible scrolls it into view.
    BoardListRefresh();
    if (auto* list = findControl<ListView>(QStringLiteral("lvwFILES")))
        list->EnsureVisible(list->SelectedIndex());
}

void fwbd_IDX::thumbnailsUpdate(const QList<BoardEntry>& boards)
{
    // Boards without a thumbnail, or whose file changed since it was made.
    std::vector<const BoardEntry*> stale;
    // A board is stale with no cached thumbnail or with a stamp that differs from the cached one.
    for (const BoardEntry& b : boards)
        if (const auto it = m_thumbs.constFind(b.path); it == m_thumbs.cend() || it->stamp != b.stamp)
            stale.push_back(&b);
    if (stale.empty())
        return;
    // Read side by side: the window opening on a folder of many boards waits for a share of
    // them, not for all one after another.
    std::vector<QImage> made(stale.size());
    const QImage blank = thumbnailBlank();
    // Each thread takes the next index from the counter, so every stale board is read once and its
    // result goes to its own slot of made, with no lock.
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        for (size_t i; (i = next++) < stale.size();)
            made[i] = thumbnailMake(PictureFileRead(stale[i]->path, QSize(kThumbSide, kThumbSide)), blank);
    };
    std::vector<std::thread> helpers;
    // The calling thread works too, so one fewer helper is started: 8 ideal threads and 3 stale
    // boards give 2 helpers, and 1 stale board gives none. std::max(1, …) keeps the minimum at
    // least 1, so subtracting 1 stays in range.
    const size_t helperCount = std::min<size_t>(std::max(1, QThread::idealThreadCount()), stale.size()) - 1;
    for (size_t i = 0; i < helperCount; ++i)
        helpers.emplace_back(work);
    work();
    for (std::thread& helper : helpers)
        helper.join();
    // The cache is written only after every helper has joined, on this thread alone.
    for (size_t i = 0; i < stale.size(); ++i)
        m_thumbs[stale[i]->path] = {stale[i]->stamp, made[i]};
}

void fwbd_IDX::BoardListRefresh()
{
    auto* list = findControl<ListView>(QStringLiteral("lvwFILES"));
    if (!list)
        return;
    // A failed listing is treated as no boards, so every item is removed.
    const QList<BoardEntry> boards = BoardList(boardFolder(), m_colourName).value_or(QList<BoardEntry>());
    // The pointers point into boards, which lives until this method returns.
    QHash<QString, const BoardEntry*> listed;
    for (const BoardEntry& b : boards)
        listed.insert(b.path, &b);
    // The list is brought up to date in place, so that a rebuild costs only what changed:
    // boards gone leave, an item keeps its picture unless its file changed, new boards are
    // added at their place (newest first).
    thumbnailsUpdate(boards);
    // Removal runs from the end so that removing an item does not shift indexes still to be
    // visited.
    for (int i = list->ListItemsCount(); i >= 1; --i)
        if (!listed.contains(list->ListItemTag(i)))
            list->ListItemRemove(i);
    QSet<QString> shown;
    for (int i = 1; i <= list->ListItemsCount(); ++i) {
        // After the removal loop, every remaining tag is in listed, so the pointer found is never
        // null.
        const BoardEntry& b = *listed.value(list->ListItemTag(i));
        shown.insert(b.path);
        if (list->ListItemKey(i) != b.key)
            list->setListItemKey(i, b.key);
        const QImage& picture = m_thumbs[b.path].picture;
        // Comparing cacheKey skips assigning the same image again.
        if (list->ListItemPicture(i).cacheKey() != picture.cacheKey())
            list->setListItemPicture(i, picture);
    }
    if (list->SortOrder() != ListView::Sort::Descending)
        list->setSortOrder(ListView::Sort::Descending);
    QString boundKey;
    for (const BoardEntry& b : boards) {
        if (!shown.contains(b.path))
            list->ListItemAdd(b.key, b.name, m_thumbs[b.path].picture, b.path);
        if (b.path == m_boundPath)
            boundKey = b.key;
    }
    // The bound board is selected; 0 (none) when unbound or not listed.
    list->setSelectedIndex(boundKey.isEmpty() ? 0 : list->ListItemIndex(boundKey));
    // Only listed boards keep a thumbnail.
    for (auto it = m_thumbs.begin(); it != m_thumbs.end();)
        it = listed.contains(it.key()) ? std::next(it) : m_thumbs.erase(it);
}
