#include "widgets/notes/fnte_DOC.h"

#include "core/ListFunctions.h"
#include "core/Numbers.h"
#include "core/SettingsStore.h"
#include "dashboard/mdb_STR.h"
#include "forms/FlowTextLayout.h"
#include "platform/SystemColors.h"
#include "theme/ColorBlend.h"
#include "theme/ThemeColors.h"
#include "theme/ThemeSettings.h"
#include "widgets/notes/NoteParagraphs.h"
#include "widgets/notes/NoteTextDirection.h"
#include "widgets/notes/fnte_IDX.h"

#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextList>

#include <cmath>

using namespace tess;

namespace {

const DesignTable kDesign{
    .window = {.caption = "New Paper", .clientWidth = 6000, .clientHeight = 4000, .mdiChild = true},
    .controls = {
        {.kind = Kind::Custom, .name = "rtbPAGEBOX", .left = 15, .top = 15, .width = 5970, .height = 3985,
         .font = FontDesign{"Georgia", 12}, .tabTyped = true, .create = RichTextBox::create},
    }};

constexpr double kBoxMargin = 15;

// The heading-style buttons: size, bold and italic of each style, by button index.
struct HeadingStyle {
    int size;
    bool bold;
    bool italic;
};
constexpr HeadingStyle kHeadingStyles[] = {{18, true, false}, {16, true, true}, {16, true, false}, {14, true, true},
                                           {14, true, false}, {12, true, false}, {12, false, false}};

QString notesSetting(const QString& name)
{
    return RegistryValueGet(Hive::CurrentUser, RegistryBaseKey() + QStringLiteral("fnte_SET\\Details"), name,
                            QString());
}

// A check box of the frame shows a selection's attribute: ticked or cleared when the
// whole selection agrees, unchanged when it mixes.
void checkShow(Form* frame, const char* name, std::optional<bool> value)
{
    if (!value)
        return;
    if (auto* box = frame->findControl<CheckBox>(QString::fromLatin1(name))) {
        const QSignalBlocker readBack(box);
        box->setValue(*value ? 1 : 0);
    }
}

}  // namespace

NoteSpellBox::NoteSpellBox(RichTextBox* box) : SpellNote(box), m_box(box)
{
    // A copy no longer current is let go of at once: in a long note it is as large as the
    // note's text.
    connect(box->document(), &QTextDocument::contentsChanged, this, [this] {
        m_stale = true;
        m_text.clear();
    });
}

QString NoteSpellBox::text() const
{
    if (m_stale) {
        m_text = m_box->Text();
        m_stale = false;
    }
    return m_text;
}

fnte_DOC::fnte_DOC(fnte_IDX* frame) : Form(QStringLiteral("fnte_DOC"), kDesign), m_frame(frame) {}

bool fnte_DOC::DocumentEdited() const
{
    return isLoaded() && const_cast<fnte_DOC*>(this)->rtbPAGEBOX()->document()->isModified();
}

void fnte_DOC::setDocumentEdited(bool edited)
{
    if (isLoaded())
        rtbPAGEBOX()->document()->setModified(edited);
}

void fnte_DOC::connectEvents()
{
    on("rtbPAGEBOX", &RichTextBox::SelChange, &fnte_DOC::rtbPAGEBOX_SelChange);
}

void fnte_DOC::Form_Load()
{
    EditorUpdating = true;
    RichTextBox* box = rtbPAGEBOX();
    // Notes can be long: typing in one lays out only the paragraph typed in.
    FlowTextLayout::install(box->editor());
    box->setText(QString());
    storedFontApply(box);
    m_stats = new NoteTextStats(box->document());
    new NoteTextDirection(box->document(), m_stats);
    m_spellBox = new NoteSpellBox(box);
    box->editor()->installEventFilter(this);
    box->document()->setModified(false);
    Form_Resize();
    TextInfoRefresh();
    EditorUpdating = false;
}

void fnte_DOC::storedFontApply(RichTextBox* box)
{
    QFont font = box->document()->defaultFont();
    const QString name = notesSetting(QStringLiteral("Font Name")).trimmed();
    if (!name.isEmpty() && QFontDatabase::families().contains(name))
        font.setFamily(name);
    const std::optional<double> size = NumberRead(notesSetting(QStringLiteral("Font Size")));
    if (size && *size > 0 && *size <= 1638)
        font.setPointSizeF(*size);
    box->document()->setDefaultFont(font);
    box->editor()->setCurrentFont(font);
    const std::optional<qint32> colour = LongRead(notesSetting(QStringLiteral("Font Color")));
    if (colour && SystemColors::translate(*colour) != -1)
        box->setSelColor(*colour);
}

void fnte_DOC::UnloadByFrame()
{
    m_frameUnloads = true;
    Unload();
    m_frameUnloads = false;
}

// Asked in the program's exit, after its frame (loaded before it, so asked first) has
// agreed to close, the note agrees: the frame asked about it and unloads it with itself.
void fnte_DOC::Form_QueryUnload(bool& cancel, int mode)
{
    if (!m_frameUnloads && mode != ByTaskManager && !m_frame->EditorClosing)
        cancel = true;
}

// The box itself goes later with the window's controls; the spell checker must see at
// once that the note is gone, so a check of it ends.
void fnte_DOC::Form_Unload(bool& cancel)
{
    Q_UNUSED(cancel)
    delete m_spellBox.data();
}

bool fnte_DOC::eventFilter(QObject* watched, QEvent* event)
{
    return EditorKeyFilter(watched, event) || Form::eventFilter(watched, event);
}

void fnte_DOC::Form_Resize()
{
    if (RichTextBox* box = findControl<RichTextBox>(QStringLiteral("rtbPAGEBOX")))
        box->Move(kBoxMargin, 0, std::max(0.0, ScaleWidth() - 2 * kBoxMargin), ScaleHeight());
}

void fnte_DOC::Form_Activate()
{
    EditorUpdating = true;
    const bool rich = m_type == QLatin1String("RTF");
    for (int i : {3, 4, 5})
        if (Label* launcher = m_frame->findControl<Label>(QStringLiteral("lablTOOLSINS"), i))
            launcher->setVisible(rich);
    if (!rich) {
        const QStringList formatting{QStringLiteral("pfrFONTS"), QStringLiteral("pfrPGRAPH"), QStringLiteral("pfrPICTURE")};
        for (const QString& name : formatting)
            if (Control* panel = m_frame->findControl(name); panel && panel->Visible()) {
                if (Control* tray = m_frame->findControl(QStringLiteral("pfrPANELTRAY")))
                    tray->hide();
                break;
            }
        for (const QString& name : formatting)
            if (Control* panel = m_frame->findControl(name))
                panel->hide();
    }
    m_frame->noteTabShow(m_tagNo);
    TextInfoRefresh();
    EditorUpdating = false;
    setBackColor(ColorBlend(ColorBlend(ThemeSettings.MainColor, kThemeDarkGrey, 205), kThemeWindowBack, 155));
}

void fnte_DOC::rtbPAGEBOX_SelChange() { TextInfoRefresh(); }

void fnte_DOC::TextInfoRefresh()
{
    if (!isLoaded() || !m_stats)
        return;
    RichTextBox* box = rtbPAGEBOX();
    if (!EditorUpdating)
        PageLineSpacingGet();
    PageAlignGet();

    const QTextCursor c = box->cursor();
    if (Control* indentDown = m_frame->findControl(QStringLiteral("btnINDDEC")))
        indentDown->setEnabled(NoteParagraphRead(c).indent > 0);
    checkShow(m_frame, "chkBULLETS", NoteBulleted(c));
    if (const std::optional<QString> name = box->SelFontName()) {
        auto* names = m_frame->findControl<ListBox>(QStringLiteral("lstFONTNAMEFONTS"));
        ListItemShow(names, FontNameShown(names, *name));
    }
    if (const std::optional<double> size = box->SelFontSize())
        ListItemShow(m_frame->findControl<ListBox>(QStringLiteral("lstFONTSIZE")), QString::number(std::trunc(*size)));
    if (const std::optional<qint32> colour = box->SelColor())
        if (Control* swatch = m_frame->findControl(QStringLiteral("picCOLOR")))
            swatch->setBackColor(*colour);
    checkShow(m_frame, "chkUNDERLINE", box->SelUnderline());
    checkShow(m_frame, "chkITALIC", box->SelItalic());
    checkShow(m_frame, "chkBOLD", box->SelBold());
    TextStyleCheck();
    TextFontScriptGet();

    // Counted without the selected text: Ctrl+A in a long note would make a copy of it all.
    const QString chars = CharsStatusText(m_stats->words(), m_stats->length(),
                                          m_stats->wordsBetween(c.selectionStart(), c.selectionEnd()),
                                          c.selectionEnd() - c.selectionStart());
    const QString lines = LineStatusText(m_stats->lineOf(box->SelStart()), m_stats->lineCount());
    m_frame->statusShow(chars, lines);
}

void fnte_DOC::TextStyleCheck()
{
    const QList<CommandButton*> buttons = m_frame->controls<CommandButton>(QStringLiteral("btnSTYLE"));
    if (buttons.isEmpty())
        return;
    for (CommandButton* b : buttons)
        b->setFontBold(false);
    RichTextBox* box = rtbPAGEBOX();
    const std::optional<double> size = box->SelFontSize();
    if (!size)
        return;
    const int s = int(std::lround(*size));
    const bool bold = box->SelBold().value_or(false), italic = box->SelItalic().value_or(false);
    for (int i = 0; i < int(std::size(kHeadingStyles)); ++i)
        if (kHeadingStyles[i].size == s && kHeadingStyles[i].bold == bold && kHeadingStyles[i].italic == italic)
            if (CommandButton* b = m_frame->findControl<CommandButton>(QStringLiteral("btnSTYLE"), i))
                b->setFontBold(true);
}

// The clipboard operations act on the frame's current note, the one whose key or button
// started them.
void fnte_DOC::TextCopy()
{
    if (fnte_DOC* note = m_frame->currentNote()) {
        QApplication::clipboard()->clear();
        note->rtbPAGEBOX()->editor()->copy();
    }
}

void fnte_DOC::TextCut()
{
    if (fnte_DOC* note = m_frame->currentNote()) {
        QApplication::clipboard()->clear();
        note->rtbPAGEBOX()->editor()->cut();
    }
}

void fnte_DOC::TextPaste()
{
    if (fnte_DOC* note = m_frame->currentNote())
        note->rtbPAGEBOX()->editor()->paste();
}

// The paste goes through the store form's scratch box, which reads every format the
// note's box reads, and only its plain text comes into the note.
void fnte_DOC::TextPastePlain()
{
    fnte_DOC* note = m_frame->currentNote();
    if (!note)
        return;
    RichTextBox* scratch = form<mdb_STR>()->rtbTEMPSTORE();
    scratch->setText(QString());
    scratch->editor()->paste();
    QString text = scratch->Text();
    text.remove(QChar::ObjectReplacementCharacter);
    note->rtbPAGEBOX()->setSelText(text);
}

void fnte_DOC::TextSelectAll()
{
    if (fnte_DOC* note = m_frame->currentNote()) {
        RichTextBox* box = note->rtbPAGEBOX();
        box->select(0, int(box->Text().size()));
    }
}

void fnte_DOC::TextDelete()
{
    if (fnte_DOC* note = m_frame->currentNote())
        note->rtbPAGEBOX()->setSelText(QString());
}
