/*
 * The notes editor's frame builds its control table once and keeps open notes as sub-windows of a
 * NotesArea, with the title bar, the bottom strips and the tool tray placed around it by
 * AlignedStrips. Toolbar glyphs and launchers send commands to the current note. Resizing a strip
 * moves its glyphs, grip, length box and status lines. Exiting asks every note in m_recent order
 * before anything unloads. m_closing and m_refused keep one exit from asking twice or carrying on
 * after a refusal. NoteTool shows one tool panel at a time, and vsbPANELS_Scroll fits the tray's
 * scroll bar to whichever panel is showing.
 */
#include "widgets/notes/fnte_IDX.h"

#include "core/FormsUnload.h"
#include "core/ListFunctions.h"
#include "core/MessageTable.h"
#include "core/Numbers.h"
#include "core/ProgramValues.h"
#include "core/SettingsStore.h"
#include "core/WindowBehaviour.h"
#include "core/WindowPlacement.h"
#include "core/mlib_MSG.h"
#include "forms/BusyPointer.h"
#include "forms/RichTextBox.h"
#include "forms/ScrolledPanel.h"
#include "platform/Fonts.h"
#include "platform/SystemColors.h"
#include "platform/Twips.h"
#include "printing/SpellEngine.h"
#include "theme/BarButtonLooks.h"
#include "theme/ColorBlend.h"
#include "theme/DialogTheme.h"
#include "theme/ThemeColors.h"
#include "theme/ThemeSettings.h"
#include "theme/WidgetTheme.h"
#include "widgets/notes/EditorKeys.h"
#include "widgets/notes/FindPanel.h"
#include "widgets/notes/FontPanel.h"
#include "widgets/notes/InsertPanels.h"
#include "widgets/notes/ParagraphPanel.h"
#include "widgets/notes/SpellPanel.h"
#include "widgets/notes/TrayScroll.h"
#include "widgets/notes/fnte_DOC.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

using namespace tess;

namespace {

// The design back colour of the strips, used until theming repaints them.
constexpr qint32 kThemeColor = 13855252;
constexpr qint32 kWorkspace = qint32(0x8000000C);  // the application-workspace colour
// Width and height in twips of each toolbar glyph, the settings glyph and the grip.
constexpr double kGlyph = 375;
// The document area is wide enough for the status texts above this width.
constexpr double kStatusMinAreaWidth = 6400;
// What a status line keeps clear before the length box (twips): a pixel and more.
constexpr double kStatusGap = 30;

// Tool panels by NoteTool number, with their design sizes.
struct PanelDesign {
    // The control name findControl looks up; width and height are the panel's design size in
    // twips.
    const char* name;
    double width;
    double height;
};
// The index here is NoteTool's number and also the launcher index: 0 pfrFIND, 1 pfrSPELL, 2
// pfrTEXT, 3 pfrPICTURE, 4 pfrFONTS, 5 pfrPGRAPH.
constexpr PanelDesign kPanels[] = {{"pfrFIND", 3165, 5595},    {"pfrSPELL", 3165, 5595}, {"pfrTEXT", 3255, 6765},
                                   {"pfrPICTURE", 3165, 6780}, {"pfrFONTS", 3165, 6855}, {"pfrPGRAPH", 3165, 6675}};
// The order in which the scroll rule looks for the visible panel.
constexpr int kScrollOrder[] = {2, 3, 0, 1, 4, 5};

// One bottom-strip launcher: its left edge in pfrPANEL, the symbol passed to Fonts::symbolText,
// its font and size, and its tool tip.
struct Launcher {
    double left;
    int code;
    const char* font;
    double size;
    const char* tip;
};
// The lefts step by 495 twips, a 435-twip launcher plus a 60-twip gap. The array position becomes
// the lablTOOLSINS index, and the tips follow the order of kPanels.
constexpr Launcher kLaunchers[] = {{60, 'K', "Icon-Works", 20.25, "Find"},
                                   {555, 217, "Icon-Works", 21.75, "Spelling"},
                                   {1050, 'B', "Icon-Works", 18, "Insert Text"},
                                   {1545, ':', "Icon-Works", 20.25, "Insert Picture"},
                                   {2040, '>', "Webdings", 21.75, "Fonts"},
                                   {2535, 182, "Tahoma", 15.75, "Paragraph"}};

// One title-bar glyph: index is its lablTBARTOP array index (15 to 19), the same number
// lablTBARTOP_Click switches on and pfrBAR_Resize walks down.
struct ToolbarGlyph {
    int index;
    int code;
    double size;
    const char* tip;
};
constexpr ToolbarGlyph kToolbar[] = {{15, 'D', 15.75, "New Note"},
                                     {16, 'E', 18, "Open Files"},
                                     {17, '}', 18, "Save Note"},
                                     {18, 64, 15.75, "Print Note"},
                                     {19, 249, 18, "Close Note"}};

// Controls that take the tool colour from the theme.
const QStringList kToolColoured{
    "pfrPANELTRAY", "pfrFIND",       "pfrFONTS",    "pfrPGRAPH",    "pfrPICTURE",   "pfrSPELL",       "pfrTEXT",
    "chkBOLD",      "chkITALIC",     "chkUNDERLINE", "chkBULLETS",  "chkWHOLEWORDS", "chkMATCHCASE",  "chkCUSTNOS",
    "chkCUSTCHARS", "chkCUSTUPCASE", "optSCRIPT",   "optALIGN",     "optDICTUSA",   "optDICTUK",      "btnSTYLE",
    "btnSTYLEREMV", "btnINDINC",     "btnINDDEC",   "btnREMSTYLES", "btnFINDNEXT",  "btnREPLACE",     "btnREPLACEALL",
    "btnSPELLRCHK", "btnINCLUDE",    "btnIGNORE",   "btnCHANGE",    "btnSETTINGSAPPLY", "btnTXTINS",  "btnCOLOR",
    "btnINSPICTURE", "lablSETT",     "rtbPREV"};

// All sizes are in twips. Strip heights are derived from the large widget size: the tray spans h -
// 1110, which is h minus the 495-twip bar, the 585-twip panel strip and the 30-twip bottom line.
DesignTable makeDesign()
{
    DesignTable d{.window = {.caption = "Notes", .clientWidth = kWidgetSizeLarge.width,
                             .clientHeight = kWidgetSizeLarge.height, .captionless = true, .userSized = true, .showInTaskbar = false,
                             .backColor = kWorkspace, .keyPreview = true, .keepsTextsWhole = true,
                             .workArea = "mdiNOTES", .workLeastWidth = kWidgetWorkLeast.width,
                             .workLeastHeight = kWidgetWorkLeast.height}};
    // w and h are the design client size; the strips are re-placed by AlignedStrips at run time.
    const double w = kWidgetSizeLarge.width, h = kWidgetSizeLarge.height;
    auto& c = d.controls;
    // The strips, outermost first.
    c.push_back({.kind = Kind::PictureBox, .name = "pfrBAR", .width = w, .height = 495, .backColor = kThemeColor,
                 .borderStyle = 0});
    // The 30-twip line sits at the very bottom; it is added to the strips before pfrPANEL, so it
    // stays below it.
    c.push_back({.kind = Kind::PictureBox, .name = "picBOTTOMSTRIP", .top = h - 30, .width = w, .height = 30,
                 .backColor = kThemeColor, .borderStyle = 0});
    // Top h - 615 puts the launcher strip (585 high) just above the bottom line.
    c.push_back({.kind = Kind::PictureBox, .name = "pfrPANEL", .top = h - 615, .width = w, .height = 585,
                 .backColor = kThemeColor, .borderStyle = 0});
    // The tray starts under the 495-twip bar and stays hidden until NoteTool opens a panel.
    c.push_back({.kind = Kind::PictureBox, .name = "pfrPANELTRAY", .top = 495, .width = 3390, .height = h - 1110,
                 .borderStyle = 0, .visible = false, .scrolls = true});

    // Title bar.
    c.push_back({.kind = Kind::Label, .name = "lttTITLE", .container = "pfrBAR", .left = 120, .top = 140,
                 .caption = "NOTES", .font = FontDesign{"Tahoma", 9, true}, .backStyle = 0, .autoSize = true,
                 .toolTip = "Document list", .tag = "DOCS"});
    // Every glyph starts with no left; pfrBAR_Resize lines them up from the right edge.
    for (const ToolbarGlyph& g : kToolbar)
        c.push_back({.kind = Kind::Label, .name = "lablTBARTOP", .index = g.index, .container = "pfrBAR", .top = 60,
                     .width = kGlyph, .height = kGlyph, .caption = Fonts::symbolText(g.code),
                     .font = FontDesign{"Icon-Works", g.size}, .backStyle = 0, .alignment = 2, .toolTip = g.tip});
    // Placed last on the right by pfrBAR_Resize; the others are measured from its left.
    c.push_back({.kind = Kind::Label, .name = "lblSETTINGS", .container = "pfrBAR", .top = 60, .width = kGlyph,
                 .height = kGlyph, .caption = "j", .font = FontDesign{"Icon-Works", 15.75}, .backStyle = 0,
                 .alignment = 2, .toolTip = "Edit Notes Settings"});
    // Hidden shape that lttTITLE_MouseDown passes to BarButtonPress.
    c.push_back({.kind = Kind::Shape, .name = "shpTBPANEL", .container = "pfrBAR", .visible = false});
    c.push_back({.kind = Kind::Timer, .name = "tmrPANEL", .enabled = false, .interval = 100});

    // Bottom strip.
    for (int i = 0; i < int(std::size(kLaunchers)); ++i) {
        // The loop index, not a field, gives the lablTOOLSINS index, so the order of kLaunchers
        // decides which panel each launcher stands for.
        const Launcher& l = kLaunchers[i];
        c.push_back({.kind = Kind::Label, .name = "lablTOOLSINS", .index = i, .container = "pfrPANEL", .left = l.left,
                     .top = 60, .width = 435, .height = 465, .caption = Fonts::symbolText(l.code),
                     .font = FontDesign{l.font, l.size}, .backStyle = 0, .alignment = 2, .toolTip = l.tip});
    }
    // Both status labels hold placeholder captions until statusShow writes the counts. Whether
    // they show at all is left to statusPlace.
    c.push_back({.kind = Kind::Label, .name = "lblLINESTAT", .container = "pfrPANEL", .left = 4035, .top = 60,
                 .caption = "Stats", .font = FontDesign{"Tahoma", 9}, .backStyle = 0, .autoSize = true, .tag = "Stats"});
    c.push_back({.kind = Kind::Label, .name = "lblCHARS", .container = "pfrPANEL", .left = 4035, .top = 330,
                 .caption = "Position", .font = FontDesign{"Tahoma", 9}, .backStyle = 0, .autoSize = true,
                 .tag = "Position"});
    // Design left w - 870; pfrPANEL_Resize re-places it against the grip.
    c.push_back({.kind = Kind::TextBox, .name = "txtMAXLEN", .container = "pfrPANEL", .left = w - 870, .top = 90,
                 .width = 690, .height = 390, .alignment = 2, .toolTip = "Text Length"});
    // Marked as overhanging: pfrPANEL_Resize pushes it 75 twips past the strip's lower right
    // corner.
    c.push_back({.kind = Kind::Label, .name = "lblSTRETCH", .container = "pfrPANEL", .left = w - 300, .top = 285,
                 .width = kGlyph, .height = kGlyph, .caption = "p", .font = FontDesign{"Marlett", 12}, .backStyle = 0,
                 .overhangs = true});
    c.push_back({.kind = Kind::Shape, .name = "shpTBBAR", .container = "pfrPANEL", .visible = false});
    c.push_back({.kind = Kind::Timer, .name = "tmrBAR", .enabled = false, .interval = 100});

    // Tool tray: scroll bar, edge line and the six panels (their contents come with them).
    c.push_back({.kind = Kind::ScrollBar, .name = "vsbPANELS", .container = "pfrPANELTRAY", .left = 3150, .top = 0,
                 .width = 240, .height = h - 1110, .horizontal = false});
    // Vertical edge line at the tray's right, 3360 twips in; it is drawn 9000 twips tall.
    c.push_back({.kind = Kind::Line, .name = "lneSEPBAR", .container = "pfrPANELTRAY", .x1 = 3360, .y1 = 0,
                 .x2 = 3360, .y2 = 9000});
    // Every panel starts hidden at the tray's top left; vsbPANELS_Scroll moves its top while it
    // scrolls.
    for (const PanelDesign& p : kPanels)
        c.push_back({.kind = Kind::PictureBox, .name = p.name, .container = "pfrPANELTRAY", .width = p.width,
                     .height = p.height, .borderStyle = 0, .visible = false});
    // Each call adds its panel's controls to the same list, after the panel boxes they go into.
    FindPanelDesign(c);
    FontPanelDesign(c);
    ParagraphPanelDesign(c);
    SpellPanelDesign(c);
    InsertPanelsDesign(c);
    return d;
}

// The table is built on first use and then shared by every frame made from it.
const DesignTable& design()
{
    static const DesignTable table = makeDesign();
    return table;
}

// The notes' area, without the area's own Ctrl+Tab: the area watches the keys of every
// window (it stepped through the notes in the order they were last used, passing two of
// four by); the notes step through each other in the window list's order (NoteStep).
class NotesArea : public QMdiArea {
public:
    using QMdiArea::QMdiArea;

protected:
    // Key events for Control, Tab and Backtab are handed on untouched, so QMdiArea's own filter
    // never sees them and never starts its window cycling; every other event goes to the area as
    // usual.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Control || key == Qt::Key_Tab || key == Qt::Key_Backtab)
                return false;
        }
        return QMdiArea::eventFilter(watched, event);
    }
};

// The controls of a name: every element of an array, or the one control.
QList<Control*> named(Form* form, const QString& name) { return form->controls<Control>(name); }

}  // namespace

TESS_REGISTER_FORM(fnte_IDX)

fnte_IDX::fnte_IDX() : WidgetForm(QStringLiteral("fnte_IDX"), design(), 3) {}

// Clears the spell engine's host only if it is still this frame, so a later frame that took over
// is left in place.
fnte_IDX::~fnte_IDX()
{
    if (SpellEngine && SpellEngine->host() == this)
        SpellEngine->setHost(nullptr);
}

// Makes the run-time parts the design table cannot hold: the notes area, the strip layout, event
// links and the panel handler objects.
void fnte_IDX::connectEvents()
{
    WidgetForm::connectEvents();
    // The area is a child of the client; the strips are told of it below so it fills the room they
    // leave.
    m_area = new NotesArea(client());
    m_area->setObjectName(QStringLiteral("mdiNOTES"));
    m_area->setBackground(SystemColors::toQColor(kWorkspace));
    // Activation follows use history here, while NoteStep and the window list work in creation
    // order.
    m_area->setActivationOrder(QMdiArea::ActivationHistoryOrder);
    m_area->show();
    connect(m_area, &QMdiArea::subWindowActivated, this, &fnte_IDX::subWindowActivated);
    // The frame filters both the area (for its activation) and its viewport (for resizes); see
    // eventFilter.
    m_area->installEventFilter(this);
    m_area->viewport()->installEventFilter(this);

    // Strips are laid out in the order added, outermost first: pfrBAR on top, then picBOTTOMSTRIP
    // below pfrPANEL, then the tray on the left.
    m_strips = new AlignedStrips(client());
    m_strips->add(findControl(QStringLiteral("pfrBAR")), StripEdge::Top);
    m_strips->add(findControl(QStringLiteral("picBOTTOMSTRIP")), StripEdge::Bottom);
    m_strips->add(findControl(QStringLiteral("pfrPANEL")), StripEdge::Bottom);
    m_strips->add(findControl(QStringLiteral("pfrPANELTRAY")), StripEdge::Left);
    m_strips->setArea(m_area);
    // Each strip resize comes back through stripResized, which moves the strip's own contents.
    connect(m_strips, &AlignedStrips::stripResized, this, &fnte_IDX::stripResized);

    BarButtonsConnect(QStringLiteral("pfrBAR"), {QStringLiteral("lttTITLE"), QStringLiteral("lablTBARTOP"),
                                                 QStringLiteral("lblSETTINGS")},
                      QStringLiteral("PANEL"));
    BarButtonsConnect(QStringLiteral("pfrPANEL"), {QStringLiteral("lablTOOLSINS")}, QStringLiteral("BAR"));
    onArray("lablTBARTOP", &Label::Click, &fnte_IDX::lablTBARTOP_Click);
    onArray("lablTOOLSINS", &Label::Click, &fnte_IDX::lablTOOLSINS_Click);
    on("lblSETTINGS", &Label::Click, &fnte_IDX::lblSETTINGS_Click);
    // Pressing on the title opens the window list; moving over the title or a status label with
    // the left button down drags the frame (FrameMouseMove).
    on("lttTITLE", &Control::MouseDown, [this](int, int, double, double) { lttTITLE_MouseDown(); });
    for (const char* name : {"lttTITLE", "lblLINESTAT", "lblCHARS"})
        on(QString::fromLatin1(name), &Control::MouseMove, [this](int button, int, double, double) {
            FrameMouseMove(button);
        });
    on("vsbPANELS", &ScrollBar::Scroll, &fnte_IDX::vsbPANELS_Scroll);
    // A panel taller than the tray scrolls to show the control that takes the focus.
    PanelsScrolledBy(findControl<ScrollBar>(QStringLiteral("vsbPANELS")));
    // Dragging the thumb (Scroll) and clicking the bar (Change) both place the visible panel.
    on("vsbPANELS", &ScrollBar::Change, &fnte_IDX::vsbPANELS_Scroll);
    // The panels' handlers, made afresh for each load's controls.
    delete std::exchange(m_find, new FindPanel(this));
    delete std::exchange(m_fonts, new FontPanel(this));
    delete std::exchange(m_paragraph, new ParagraphPanel(this));
    delete std::exchange(m_insert, new InsertPanels(this));
    // The spell panel's links are made here; its key handling runs first in eventFilter.
    SpellPanelConnect();
}

// Resets the per-load state before the base load, because a frame can be loaded again after an
// unload.
void fnte_IDX::Form_Load()
{
    BusyPointer::setBusy();
    // Form_QueryUnload raises this during an exit; it must be down for a fresh session.
    EditorClosing = false;
    m_tabs.clear();
    m_windowPlaces.clear();
    m_current = nullptr;
    m_recent.clear();
    m_closing = false;
    WidgetForm::Form_Load();
    // The spell engine reports to this frame while it is loaded; the destructor gives the role up.
    if (SpellEngine)
        SpellEngine->setHost(this);
    if (auto* names = findControl<ListBox>(QStringLiteral("lstFONTNAMEFONTS")))
        FontNamesListFill(names);
    if (auto* sizes = findControl<ListBox>(QStringLiteral("lstFONTSIZE")))
        FontSizesListFill(sizes);
    UiColorsApply();
    // The panels' own settings and lists, once the panels are there.
    for (const char* step : {"FindSettingsLoad", "SpellSettingsLoad", "InsertFoldersLoad", "ParagraphListsFill"})
        callByName(this, step);
    // The print command waits for a print engine.
    if (Label* print = findControl<Label>(QStringLiteral("lablTBARTOP"), 18))
        print->setEnabled(!PrintEngine.isNull());
    // Same as clicking New Note: every load starts with one note open.
    lablTBARTOP_Click(15);
    BusyPointer::setDefault();
    WidgetThemeApply(this);
}

void fnte_IDX::Form_Activate()
{
    WidgetForm::Form_Activate();
    ThemeElementsUpdate();
}

void fnte_IDX::WidgetLayout()
{
    if (m_strips)
        m_strips->arrange();
}

// Sends a strip's resize to the member that re-places that strip's contents; other strips need
// nothing.
void fnte_IDX::stripResized(Control* strip)
{
    if (strip->Name() == QLatin1String("pfrBAR"))
        pfrBAR_Resize();
    else if (strip->Name() == QLatin1String("pfrPANEL"))
        pfrPANEL_Resize();
    else if (strip->Name() == QLatin1String("pfrPANELTRAY"))
        pfrPANELTRAY_Resize();
}

// The glyphs line up from the bar's right edge: settings, then close, print, save, open
// and new.
void fnte_IDX::pfrBAR_Resize()
{
    // Example: for a bar 5000 wide and 375-twip glyphs, settings goes to 4565, close (19) to 4565
    // - 200 - 375 = 3990, and print to 3990 - 60 - 375 = 3555. The rest follow 60 apart, and close
    // keeps the wider 200 gap.
    auto* bar = findControl<PictureBox>(QStringLiteral("pfrBAR"));
    auto* settings = findControl<Label>(QStringLiteral("lblSETTINGS"));
    if (!bar || !settings)
        return;
    settings->setLeft(bar->Width() - 60 - settings->Width());
    double left = settings->Left();
    for (int index = 19; index >= 15; --index)
        if (Label* glyph = findControl<Label>(QStringLiteral("lablTBARTOP"), index)) {
            glyph->setLeft(left - (index == 19 ? 200 : 60) - glyph->Width());
            left = glyph->Left();
        }
}

// Moves the grip, then the length box, then the status lines, each placed from the one before.
void fnte_IDX::pfrPANEL_Resize()
{
    auto* strip = findControl<PictureBox>(QStringLiteral("pfrPANEL"));
    if (!strip)
        return;
    Control* grip = findControl(QStringLiteral("lblSTRETCH"));
    // Example: in a strip 6000 by 585 with a 375-twip grip, the grip goes to 5700, 285. That
    // leaves it 75 twips past the strip's right and bottom edges.
    if (grip)
        grip->Move(strip->Width() - grip->Width() + 75, strip->Height() - grip->Height() + 75);
    // The length box ends where the grip's cell begins: the grip's lines, drawn in the
    // cell's lower right, stand clear of the box's corner.
    if (Control* length = findControl(QStringLiteral("txtMAXLEN")))
        length->setLeft((grip ? grip->Left() : strip->Width()) - length->Width());
    // The status lines depend on the length box's new left, so they are re-placed after it.
    statusPlace();
}

// The status lines show where the document area is wide enough for them and each ends
// short of the length box: a count longer than the room left of the box is not shown over
// it.
void fnte_IDX::statusPlace()
{
    // Example: lblCHARS at 4035 and 900 wide shows when the length box's left is at least 4035 +
    // 900 + 30 = 4965, and the area is wider than 6400.
    const bool wide = m_strips && m_strips->areaRect().width() > kStatusMinAreaWidth;
    const Control* length = findControl(QStringLiteral("txtMAXLEN"));
    for (const char* name : {"lblCHARS", "lblLINESTAT"})
        if (Control* status = findControl(QString::fromLatin1(name)))
            status->setVisible(wide && (!length || status->Left() + status->Width() + kStatusGap <= length->Left()));
}

// Only the right button acts on press; the left waits for movement (FrameMouseMove).
void fnte_IDX::FrameMouseDown(int button)
{
    // The left button drags once the pointer moves; the right button opens the menu.
    if (button == 2)
        WidgetMouseDown(button, this);
}

// A move with the left button down starts the frame drag.
void fnte_IDX::FrameMouseMove(int button)
{
    if (button == 1)
        MdiFormMouseDown(this, button);
}

// A press on the frame itself, outside any control, starts a resize whatever the button or
// position.
void fnte_IDX::Form_MouseDown(int button, int shift, double x, double y)
{
    Q_UNUSED(button) Q_UNUSED(shift) Q_UNUSED(x) Q_UNUSED(y)
    FormResizeStart(this);
}

// The bar's press look is shown before the list opens.
void fnte_IDX::lttTITLE_MouseDown()
{
    BarButtonPress(findControl<Shape>(QStringLiteral("shpTBPANEL")));
    WindowsListPopup();
}

// The indexes are those of kToolbar. Save passes the current note's type and Tag (its file or
// placeholder name) and does nothing with no note open.
void fnte_IDX::lablTBARTOP_Click(int index)
{
    switch (index) {
    case 15: DocumentNew(QStringLiteral("Main")); break;
    case 16: DocumentOpen(); break;
    case 17:
        if (fnte_DOC* note = currentNote())
            DocumentSaveMain(note->DocumentType(), note->Tag());
        break;
    case 18: DocumentPrint(); break;
    case 19: DocumentClose(); break;
    default: break;
    }
}

// Opens the settings form modally when that form exists.
void fnte_IDX::lblSETTINGS_Click()
{
    if (Form* settings = Form::byName(QStringLiteral("fnte_SET")))
        settings->Show(Modal);
}

// Lists the notes in creation order, numbered from 1 with an & accelerator. Only the current note
// is ticked.
void fnte_IDX::WindowsListPopup(bool byKey)
{
    Label* title = findControl<Label>(QStringLiteral("lttTITLE"));
    if (!title || !m_area)
        return;
    QMenu list(this);
    list.setObjectName(QStringLiteral("mnuWINDOWSTOP"));
    const QList<QMdiSubWindow*> windows = m_area->subWindowList(QMdiArea::CreationOrder);
    for (int i = 0; i < windows.size(); ++i) {
        QMdiSubWindow* window = windows[i];
        QAction* item = list.addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(window->windowTitle()));
        item->setCheckable(true);
        auto* note = qobject_cast<fnte_DOC*>(window->widget());
        item->setChecked(note && note == m_current);
        // Opened from the keyboard, the list starts on the current note so the arrow keys move
        // from it.
        if (byKey && item->isChecked())
            list.setActiveAction(item);
        // A window that holds no note still gets an item, but choosing it does nothing.
        connect(item, &QAction::triggered, this, [this, note] {
            if (note)
                noteShow(note);
        });
    }
    // The list opens under the title, 30 twips below its bottom edge, converted from twips to
    // pixels in the title's parent.
    const QPoint at(Twips::toPixelsX(title->Left()), Twips::toPixelsY(title->Top() + title->Height() + 30));
    list.exec(title->parentWidget()->mapToGlobal(at));
}

// Steps to the next or previous note in creation order, wrapping at either end.
void fnte_IDX::NoteStep(bool forward)
{
    if (!m_area)
        return;
    const QList<QMdiSubWindow*> windows = m_area->subWindowList(QMdiArea::CreationOrder);
    const qsizetype count = windows.size();
    const fnte_DOC* current = currentNote();
    qsizetype at = -1;
    for (qsizetype i = 0; i < count && at < 0; ++i)
        if (windows[i]->widget() == current)
            at = i;
    // With fewer than two notes, or with the current note not among the windows, nothing changes.
    if (count < 2 || at < 0)
        return;
    // Backward adds count - 1 instead of subtracting 1, so the modulo never sees a negative.
    // Example: three notes, current at 0, backward gives (0 + 2) % 3 = 2.
    noteShow(qobject_cast<fnte_DOC*>(windows[(at + (forward ? 1 : count - 1)) % count]->widget()));
}

// ---------------------------------------------------------------- closing

void fnte_IDX::Form_QueryUnload(bool& cancel, int mode)
{
    // The program is being ended from outside: nothing is asked and nothing written.
    if (mode == ByTaskManager)
        return;
    // A second request while the notes are being asked about starts nothing, and nor
    // does the next step of the same exit once the user has cancelled.
    if (m_closing || m_refused) {
        // The frame stays loaded; no note is asked.
        cancel = true;
        return;
    }
    // Held only while the notes are being asked, so a nested request during DocumentAsk is refused
    // above.
    m_closing = true;
    BusyPointer::setBusy();
    // Raised before the questions and lowered again if one of them is cancelled.
    EditorClosing = true;
    // Each note is asked about in front, the current one first; none closes here. A note
    // answered "Do not save" keeps its text until the editor unloads, so a refusal later
    // in the same exit (another note, another window) leaves every note as it was.
    const QList<QPointer<fnte_DOC>> notes(m_recent.cbegin(), m_recent.cend());
    // A note closed while the questions run is skipped through its null QPointer.
    for (const QPointer<fnte_DOC>& note : notes) {
        if (!note)
            continue;
        // Each note is brought in front before it is asked, so the question is about the visible
        // note.
        noteShow(note);
        // An answer of 2 cancels the whole exit; the notes after it are not asked.
        if (DocumentAsk() == 2) {
            cancel = true;
            EditorClosing = false;
            // m_refused stays up until the event loop next runs. The later steps of this same exit
            // are then cancelled without asking again, and the next exit starts fresh.
            m_refused = true;
            QTimer::singleShot(0, this, [this] { m_refused = false; });
            break;
        }
    }
    // Both the busy pointer and m_closing are reset whatever the answers were.
    BusyPointer::setDefault();
    m_closing = false;
}

// Hides first, then saves the spell database, the find check boxes and the find histories. It then
// unloads the print and settings forms and takes down the notes still open.
void fnte_IDX::Form_Unload(bool& cancel)
{
    hide();
    WidgetForm::Form_Unload(cancel);
    if (SpellEngine)
        SpellEngine->DatabaseSave();
    const QString details = RegistryBaseKey() + QStringLiteral("fnte_IDX\\Details");
    // Each check box's value is written as a number under the frame's Details key; a missing box
    // is skipped.
    for (const auto& [box, value] : {std::pair{"chkMATCHCASE", "Find Match Case"}, std::pair{"chkWHOLEWORDS", "Find Whole Word"}})
        if (auto* check = findControl<CheckBox>(QString::fromLatin1(box)))
            RegistryValueSet(Hive::CurrentUser, details, QString::fromLatin1(value), QString::number(check->Value()));
    callByName(this, "FindHistoriesSave");
    FormsUnload({QStringLiteral("fnte_PRN"), QStringLiteral("fnte_SET")});
    StoreScratchClear();
    // Notes still open (a termination asks nothing) go with the frame.
    for (QMdiSubWindow* window : m_area->subWindowList()) {
        if (auto* note = qobject_cast<fnte_DOC*>(window->widget()))
            note->Unload(ByTaskManager);
        // The filter is removed first, so the dying window's events no longer reach the frame's
        // Close and key handling.
        window->removeEventFilter(this);
        window->deleteLater();
    }
    // The lists are cleared here as well as at load, so nothing points at windows already queued
    // for deletion.
    m_tabs.clear();
    m_windowPlaces.clear();
    m_current = nullptr;
    m_recent.clear();
}

// Tried in order: the spell panel's keys, then area activation, viewport resize, the note-step
// keys on a note window, and a note window's close. Anything else goes to the base filter.
bool fnte_IDX::eventFilter(QObject* watched, QEvent* event)
{
    if (spellPanelKeyUp(watched, event))
        return true;
    // The area handles the frame's activation with the current note kept (it would
    // activate the note it last saw active, missing a note made current while the frame
    // was not active).
    if (watched == m_area && event->type() == QEvent::WindowActivate && !m_keepCurrent) {
        m_keepCurrent = true;
        QCoreApplication::sendEvent(m_area, event);
        m_keepCurrent = false;
        return true;
    }
    // The area resized with the frame: the notes at their own size stay whole inside it.
    // (The type is asked first: the area is no scroll area any more while it is destroyed.)
    if (event->type() == QEvent::Resize && m_area && watched == m_area->viewport()) {
        for (QMdiSubWindow* window : m_area->subWindowList())
            noteWindowFit(window);
        return WidgetForm::eventFilter(watched, event);
    }
    // The keys that step through the notes, arriving at a note's window while the notes
    // change (the area would step through them in its own order), step in the notes' order.
    if (event->type() == QEvent::KeyPress && qobject_cast<QMdiSubWindow*>(watched)) {
        const EditorKey key = EditorKeyOf(static_cast<QKeyEvent*>(event));
        if (const EditorKeyRow& row = EditorKeyRowOf(key.code, key.state); row.action == EditorAction::NoteStep) {
            NoteStep(row.argument == 0);
            return true;
        }
    }
    // A note's own close box: the note closes as the toolbar's close command closes it.
    if (event->type() == QEvent::Close) {
        if (auto* window = qobject_cast<QMdiSubWindow*>(watched)) {
            // The close is ignored so the window stays. DocumentClose decides, and it may ask
            // first or keep the note open.
            event->ignore();
            noteShow(qobject_cast<fnte_DOC*>(window->widget()));
            DocumentClose();
            return true;
        }
    }
    return WidgetForm::eventFilter(watched, event);
}

// ---------------------------------------------------------------- theming

void fnte_IDX::ThemeElementsUpdate()
{
    // Colours come from the theme settings each time, so a change of theme shows on the next
    // activation.
    const ThemeValues& theme = ThemeSettings;
    FormOpacitySet(this, theme.MainOpacity);
    if (fnte_DOC* note = currentNote())
        note->setBackColor(ColorBlend(theme.MainColor, kThemeWindowBack, 215));
    // The panel colour is DialogThemeApply's result read as a number, or DialogPanelColor when
    // that reading gives nothing.
    const qint32 panel = LongRead(DialogThemeApply(this)).value_or(DialogPanelColor());
    for (const char* name : {"lttTITLE", "lblLINESTAT", "lblCHARS"})
        if (Control* c = findControl(QString::fromLatin1(name)))
            c->setFontName(theme.BarFont);
    if (Control* grip = findControl(QStringLiteral("lblSTRETCH")))
        if (Control* strip = findControl(QStringLiteral("pfrPANEL")))
            grip->setForeColor(ColorBlend(strip->BackColor(), kThemeDarkGrey, 210));
    // The tool colour is derived from the panel and main colours. Every control in kToolColoured,
    // and each element of an array of that name, takes it.
    const qint32 tool = ColorBlend(panel, theme.MainColor, 235);
    if (Control* line = findControl(QStringLiteral("picBOTTOMSTRIP")))
        line->setBackColor(theme.MainColor);
    for (const QString& name : kToolColoured)
        for (Control* c : named(this, name))
            c->setBackColor(tool);
    if (Control* title = findControl(QStringLiteral("lttTITLE"))) {
        title->setForeColor(theme.BarColor);
        // The title is set back to size 9 after its font name changes.
        title->setFontSize(9);
    }
    for (const char* name : {"lablTBARTOP", "lblSETTINGS", "lablTOOLSINS"})
        for (Control* c : named(this, QString::fromLatin1(name)))
            c->setForeColor(theme.BarColor);
    for (const char* name : {"lblLINESTAT", "lblCHARS"})
        if (Control* c = findControl(QString::fromLatin1(name)))
            c->setForeColor(theme.PanelColor);
    if (Control* length = findControl(QStringLiteral("txtMAXLEN")))
        if (Control* strip = findControl(QStringLiteral("pfrPANEL"))) {
            // The length box takes the strip's colour, so it shows no box of its own against
            // pfrPANEL.
            length->setBackColor(strip->BackColor());
            length->setForeColor(theme.BarColor);
        }
    FormBorderRemove(this);
}

// Paints the panels' controls in the window background colour, picked by the first three letters
// of each name (btnSTYLE counts as btn). Line controls get it as their border colour instead.
void fnte_IDX::UiColorsApply()
{
    BusyPointer::setBusy();
    auto* fonts = findControl<PictureBox>(QStringLiteral("pfrFONTS"));
    // pfrFONTS already in that colour marks the painting as done, so later calls skip the walk
    // over every control.
    if (fonts && fonts->BackColor() != kThemeWindowBack) {
        static const QStringList kinds{"btn", "bnp", "opt", "chk", "fra", "pic", "pne"};
        fonts->setBackColor(kThemeWindowBack);
        if (Control* tray = findControl(QStringLiteral("pfrPANELTRAY")))
            tray->setBackColor(kThemeWindowBack);
        for (Control* c : client()->findChildren<Control*>()) {
            const QString kind = c->Name().left(3);
            if (kinds.contains(kind))
                c->setBackColor(kThemeWindowBack);
            else if (kind == QLatin1String("lne"))
                if (auto* line = qobject_cast<Line*>(c))
                    line->setBorderColor(kThemeWindowBack);
        }
    }
    // Run on every call, painted or not, so the scroll bar matches the visible panel.
    vsbPANELS_Scroll();
    BusyPointer::setDefault();
}

// A caption is written only when it differs, so the frequent refreshes from a note leave unchanged
// labels alone.
void fnte_IDX::statusShow(const QString& chars, const QString& lines)
{
    if (auto* label = findControl<Label>(QStringLiteral("lblCHARS")); label && label->Caption() != chars)
        label->setCaption(chars);
    if (auto* label = findControl<Label>(QStringLiteral("lblLINESTAT")); label && label->Caption() != lines)
        label->setCaption(lines);
    // The labels size themselves to their text, so whether each still fits before the length box
    // is checked again.
    statusPlace();
}

// ---------------------------------------------------------------- panels

void fnte_IDX::optSCRIPT_Click(int index) { if (m_fonts) m_fonts->optSCRIPT_Click(index); }
// These forward to the panel handlers made in connectEvents and do nothing before those exist.
void fnte_IDX::btnSTYLE_Click(int index) { if (m_fonts) m_fonts->btnSTYLE_Click(index); }
void fnte_IDX::chkBULLETS_Click() { if (m_paragraph) m_paragraph->chkBULLETS_Click(); }
void fnte_IDX::optALIGN_Click(int index) { if (m_paragraph) m_paragraph->optALIGN_Click(index); }
void fnte_IDX::cboPARBEFORE_Click() { if (m_paragraph) m_paragraph->cboPARBEFORE_Click(); }
void fnte_IDX::ParagraphListsFill() { if (m_paragraph) m_paragraph->ParagraphListsFill(); }
void fnte_IDX::cboFINDWHAT_Change() { if (m_find) m_find->cboFINDWHAT_Change(); }
void fnte_IDX::FindSettingsLoad() { if (m_find) m_find->FindSettingsLoad(); }
void fnte_IDX::InsertFoldersLoad() { if (m_insert) m_insert->FoldersLoad(); }
void fnte_IDX::FindHistoriesSave() { if (m_find) m_find->FindHistoriesSave(); }

// ---------------------------------------------------------------- tool tray

void fnte_IDX::NoteTool(int n)
{
    // Numbers outside 0 to 5 change no panel; the scroll bar is still refreshed at the end.
    const bool known = n >= 0 && n < int(std::size(kPanels));
    if (known) {
        for (int i = 0; i < int(std::size(kPanels)); ++i)
            if (i != n)
                if (Control* other = findControl(QString::fromLatin1(kPanels[i].name)))
                    other->hide();
        Control* panel = findControl(QString::fromLatin1(kPanels[n].name));
        Control* tray = findControl(QStringLiteral("pfrPANELTRAY"));
        if (panel && tray) {
            // Opening a panel hides every other one first. Asking again for the panel already
            // showing closes it and the tray.
            const bool open = !panel->Visible();
            panel->setVisible(open);
            tray->setVisible(open);
            // The tray takes room from the page: the least size follows.
            textsWholeRecheck();
        }
        // Panel 4, pfrFONTS, calls the current note's rtbPAGEBOX_SelChange by name. This fills the
        // panel from the selection.
        if (n == 4)
            callByName(currentNote(), "rtbPAGEBOX_SelChange");
    }
    vsbPANELS_Scroll();
}

// Gives the focus to the first control of the first panel, in kPanels order, that is visible
// within the frame. With none open it does nothing.
void fnte_IDX::ToolPanelFocus()
{
    for (const PanelDesign& p : kPanels)
        if (Control* panel = findControl(QString::fromLatin1(p.name)); panel && panel->isVisibleTo(this)) {
            focusFirstIn(panel);
            return;
        }
}

// For either key that leads back (keycode 119 with shift 0 or 1, or 27 with no shift), the focus
// returns to the current note's text box. This happens only while the focus is inside the tray.
// Setting keyCode to 0 stops the key.
void fnte_IDX::Form_KeyDown(int& keyCode, int shift)
{
    const bool back = (keyCode == 119 && shift <= 1) || (keyCode == 27 && shift == 0);
    Control* tray = findControl(QStringLiteral("pfrPANELTRAY"));
    QWidget* focus = QApplication::focusWidget();
    fnte_DOC* note = currentNote();
    if (!back || !tray || !focus || !tray->isAncestorOf(focus) || !note)
        return;
    note->rtbPAGEBOX()->setFocus();
    keyCode = 0;
}

// The scroll bar runs from its top to the bottom of the area's rectangle; a negative height is
// kept at 0.
void fnte_IDX::pfrPANELTRAY_Resize()
{
    auto* bar = findControl<ScrollBar>(QStringLiteral("vsbPANELS"));
    if (bar && m_strips)
        bar->setHeight(std::max(0.0, m_strips->areaRect().height() - bar->Top()));
    vsbPANELS_Scroll();
}

// The first visible panel in kScrollOrder decides the scrolling. While the bar shows, that panel's
// top is minus the bar's value, so the bar's value is how far the panel is scrolled up.
void fnte_IDX::vsbPANELS_Scroll()
{
    auto* bar = findControl<ScrollBar>(QStringLiteral("vsbPANELS"));
    if (!bar)
        return;
    Control* panel = nullptr;
    for (int n : kScrollOrder)
        if (Control* c = findControl(QString::fromLatin1(kPanels[n].name)); c && c->Visible()) {
            panel = c;
            break;
        }
    // With no visible panel, a default TrayScroll is used.
    const TrayScroll scroll = panel ? TrayScrollRule(panel->Height(), bar->Height()) : TrayScroll{};
    if (scroll.shown) {
        bar->setRange(0, scroll.maximum);
        bar->setLargeChange(scroll.large);
        bar->setSmallChange(scroll.small);
        bar->show();
        panel->setTop(-bar->Value());
        return;
    }
    // With no bar shown, every panel goes back to the tray's top, so none stays scrolled up.
    bar->hide();
    for (const PanelDesign& p : kPanels)
        if (Control* c = findControl(QString::fromLatin1(p.name)))
            c->setTop(0);
}
