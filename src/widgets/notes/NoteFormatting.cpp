// The formatting members of a note window: what the fonts and paragraph panels and the
// editor keys apply to the selection, and the read-backs that show the selection's format
// in those panels.

#include "widgets/notes/fnte_DOC.h"

#include "core/ListFunctions.h"
#include "core/Numbers.h"
#include "core/SettingsStore.h"
#include "platform/SystemColors.h"
#include "platform/rtf/RtfFormat.h"
#include "widgets/notes/NoteParagraphs.h"
#include "widgets/notes/fnte_IDX.h"

#include <QSignalBlocker>
#include <QTextCursor>

#include <cmath>

using namespace tess;

namespace {

// Indents are in twips, as NoteParagraphRead gives them, so one step of 720 is half an inch.
constexpr int kIndentStep = 720;
// A positive offset raises the selection (option 0) and a negative one lowers it (option 2);
// TextFontScriptGet maps the sign back to the same option index.
constexpr int kScriptOffset = 27;
// The indent grows only while it is below the box's width less this.
constexpr double kIndentRoom = 2000;

// Indexed by the 0 to 3 that PageLineSpacingGet works out, so the order must match its rules and
// the texts must match cboRULES' items.
const char* const kRules[] = {"Single Spacing", "One-and-a-half Spacing", "Double Spacing", "Custom Spacing"};

// A read-back marks an option without running its handler: the selection already has
// the format the option stands for.
void optionMark(Form* frame, const char* name, int index)
{
    // Options come in arrays, so the control is looked up by name and index; a missing option is
    // skipped.
    if (auto* option = frame->findControl<OptionButton>(QString::fromLatin1(name), index)) {
        const QSignalBlocker readBack(option);
        option->setValue(true);
    }
}

// Flips a check box of the frame (a ticked box clears, a cleared or greyed one ticks) and
// returns whether it is now ticked. The caller applies the new value.
bool checkFlip(Form* frame, const char* name)
{
    // With no such box the result is false, so the caller turns the format off. A greyed box (any
    // value other than 1) becomes ticked.
    auto* box = frame->findControl<CheckBox>(QString::fromLatin1(name));
    if (!box)
        return false;
    const QSignalBlocker flip(box);
    box->setValue(box->Value() == 1 ? 0 : 1);
    return box->Value() == 1;
}

void indentButtonShow(Form* frame, int indent)
{
    // Decreasing makes sense only above zero, so the button is greyed at an indent of 0 or less.
    if (Control* button = frame->findControl(QStringLiteral("btnINDDEC")))
        button->setEnabled(indent > 0);
}

QString notesSetting(const char* name, const QString& fallback)
{
    // Read under the current user's notes details key; the fallback is used when the value is
    // absent.
    return RegistryValueGet(Hive::CurrentUser, RegistryBaseKey() + QStringLiteral("fnte_SET\\Details"),
                            QString::fromLatin1(name), fallback);
}

}  // namespace

// The paragraph setters change formats only: the panels keep showing what was chosen
// until the caret moves.
void fnte_DOC::PageAlignSet(int alignment)
{
    const RichTextBox::FormatOnly formatting(rtbPAGEBOX());
    NoteAlignmentSet(rtbPAGEBOX()->cursor(), alignment);
}

void fnte_DOC::PageAlignGet()
{
    const int alignment = NoteParagraphRead(rtbPAGEBOX()->cursor()).alignment;
    // Alignment codes 1 to 4 map to option indexes 0 to 3.
    optionMark(m_frame, "optALIGN", alignment - 1);
}

void fnte_DOC::PageBullets()
{
    const auto* box = m_frame->findControl<CheckBox>(QStringLiteral("chkBULLETS"));
    const RichTextBox::FormatOnly formatting(rtbPAGEBOX());
    // Any non-zero value counts as ticked, including a greyed box; a missing box turns bullets
    // off.
    NoteBulletSet(rtbPAGEBOX()->cursor(), box && box->Value() != 0);
}

void fnte_DOC::PageIndentDecr()
{
    const QTextCursor c = rtbPAGEBOX()->cursor();
    const int indent = NoteParagraphRead(c).indent;
    // Example: 1440 becomes 720, 1000 becomes 280, and 721 or less (including a negative indent)
    // becomes 0.
    const int next = indent > kIndentStep + 1 ? indent - kIndentStep : 0;
    const RichTextBox::FormatOnly formatting(rtbPAGEBOX());
    NoteIndentSet(c, next);
    indentButtonShow(m_frame, next);
}

void fnte_DOC::PageIndentIncr()
{
    RichTextBox* box = rtbPAGEBOX();
    const QTextCursor c = box->cursor();
    int indent = NoteParagraphRead(c).indent;
    // A negative indent is raised to 0 before the step, so -100 becomes 720. When there is no room
    // the indent is left as it is, but the button is still shown for it.
    if (indent < box->Width() - kIndentRoom) {
        indent = std::max(indent, 0) + kIndentStep;
        const RichTextBox::FormatOnly formatting(box);
        NoteIndentSet(c, indent);
    }
    indentButtonShow(m_frame, indent);
}

void fnte_DOC::PageLineSpacingSet(int rule, double spacing, double before, double after)
{
    const RichTextBox::FormatOnly formatting(rtbPAGEBOX());
    // The panel's values are scaled by the same 20 and 50 that PageLineSpacingGet divides by; for
    // example, spacing 1.5 becomes 30 twentieths of a line.
    NoteSpacingSet(rtbPAGEBOX()->cursor(), rule, int(std::lround(spacing * 20)), int(std::lround(before * 50)),
                   int(std::lround(after * 50)));
}

void fnte_DOC::PageLineSpacingGet()
{
    // The flag is held while the combos are filled and then restored, not cleared, so an outer
    // update that had set it keeps it.
    const bool updating = EditorUpdating;
    EditorUpdating = true;
    const NoteParagraph p = NoteParagraphRead(rtbPAGEBOX()->cursor());
    ListItemShow(m_frame->findControl<ComboBox>(QStringLiteral("cboPARBEFORE")), NoteTenthsText(p.before, 50));
    ListItemShow(m_frame->findControl<ComboBox>(QStringLiteral("cboPARAFTER")), NoteTenthsText(p.after, 50));
    // Only the single, one-and-a-half and double rules have their own entry; every other rule
    // shows as Custom with its value in tenths, so a spacing of 23 twentieths shows "1.2".
    const int shown = p.rule == RtfLineSpacing::Single ? 0 : p.rule == RtfLineSpacing::OneAndHalf ? 1
                      : p.rule == RtfLineSpacing::Double ? 2 : 3;
    const QString spacing = shown == 0 ? QStringLiteral("1") : shown == 1 ? QStringLiteral("1.5")
                            : shown == 2 ? QStringLiteral("2") : NoteTenthsText(p.spacing, 20);
    ListItemShow(m_frame->findControl<ComboBox>(QStringLiteral("cboRULES")), QString::fromLatin1(kRules[shown]));
    ListItemShow(m_frame->findControl<ComboBox>(QStringLiteral("cboLINCUST")), spacing);
    EditorUpdating = updating;
}

void fnte_DOC::TextFontScriptSet(int script)
{
    // Anything outside 0 to 2 is ignored; 1 sets the offset back to 0.
    if (script < 0 || script > 2)
        return;
    rtbPAGEBOX()->setSelCharOffset(script == 0 ? kScriptOffset : script == 2 ? -kScriptOffset : 0);
}

void fnte_DOC::TextFontScriptGet()
{
    // A selection with no single offset reads as 0 and marks the normal option.
    const int offset = rtbPAGEBOX()->SelCharOffset().value_or(0);
    optionMark(m_frame, "optSCRIPT", offset < 0 ? 2 : offset > 0 ? 0 : 1);
}

// Each toggle flips its box first and applies the box's new value to the selection.
void fnte_DOC::TextBoldToggle() { rtbPAGEBOX()->setSelBold(checkFlip(m_frame, "chkBOLD")); }

void fnte_DOC::TextItalicToggle() { rtbPAGEBOX()->setSelItalic(checkFlip(m_frame, "chkITALIC")); }

void fnte_DOC::TextUnderlineToggle() { rtbPAGEBOX()->setSelUnderline(checkFlip(m_frame, "chkUNDERLINE")); }

void fnte_DOC::FormatRemove()
{
    // Acts on the frame's current note, and does nothing when there is none.
    fnte_DOC* note = m_frame->currentNote();
    if (!note)
        return;
    RichTextBox* box = note->rtbPAGEBOX();
    const RichTextBox::FormatOnly formatting(box);
    QTextCursor edit = box->cursor();
    // The resets are grouped in one edit block on the box's document, so they undo as one step.
    edit.beginEditBlock();
    box->setSelStrikethru(false);
    NoteBulletSet(box->cursor(), false);
    box->setSelBold(false);
    box->setSelItalic(false);
    box->setSelUnderline(false);
    box->setSelCharOffset(0);
    // A size setting that is not a number leaves the size unchanged.
    if (const std::optional<double> size = NumberRead(notesSetting("Font Size", QStringLiteral("12"))))
        box->setSelFontSize(*size);
    box->setSelFontName(notesSetting("Font Name", QStringLiteral("Times New Roman")));
    // The fallback colour is that system colour translated to a number; a setting that is not a
    // number leaves the colour unchanged.
    const QString windowText = QString::number(SystemColors::translate(qint32(0x80000008)));
    if (const std::optional<qint32> colour = LongRead(notesSetting("Font Color", windowText)))
        box->setSelColor(*colour);
    edit.endEditBlock();
    // Runs the note's TextFontScriptSet with 1 (normal) by name, after the edit block has closed.
    callByName(note, "TextFontScriptSet", {1});
}
