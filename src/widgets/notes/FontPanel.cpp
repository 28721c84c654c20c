/*
 * Lays out the fonts panel and connects its controls so that each change formats the selection of
 * the frame's current note at once. The check boxes and lists call RichTextBox setters through
 * small lambdas. The script options, Remove Styles and the check after a heading reach the note by
 * name through callByName. A heading button first sets the size list and check boxes from a fixed
 * style table with their signals blocked, then applies those values to the note in one step.
 */
#include "widgets/notes/FontPanel.h"

#include "controls/CommonDialog.h"
#include "dashboard/mdb_STR.h"
#include "forms/Inputs.h"
#include "widgets/notes/fnte_DOC.h"
#include "widgets/notes/fnte_IDX.h"

#include <QSignalBlocker>

namespace tess {
namespace {

constexpr qint32 kButtonShadow = qint32(0x80000010);

// One heading's look. kStyles is indexed by btnSTYLE's control index, so its seven entries line up
// with the seven captions in kStyleCaptions: 0 gives 18 points bold, and 6 gives 12 points plain.
struct HeadingStyle {
    int size;
    bool bold;
    bool italic;
};
constexpr HeadingStyle kStyles[] = {{18, true, false}, {16, true, true}, {16, true, false}, {14, true, true},
                                    {14, true, false}, {12, true, false}, {12, false, false}};
const char* const kStyleCaptions[] = {"H&1", "H&2", "H&3", "H&4", "H&5", "H&6", "&P"};
// Left edges of the first six style buttons, which share one row; the seventh, P, goes on the next
// row at left 1785.
constexpr double kStyleLefts[] = {105, 630, 1155, 1680, 2205, 2730};

// Null when no note is open, and every handler checks for that before applying anything.
RichTextBox* noteBox(fnte_IDX* frame)
{
    fnte_DOC* note = frame->currentNote();
    return note ? note->rtbPAGEBOX() : nullptr;
}

}  // namespace

// optSCRIPT and btnSTYLE are control arrays: each member of an array shares one name and is told
// apart by its index.
void FontPanelDesign(std::vector<ControlDesign>& c)
{
    const QString panel = QStringLiteral("pfrFONTS");
    const auto check = [&](const char* name, const char* caption, double left, double width) {
        c.push_back({.kind = Kind::CheckBox, .name = name, .container = panel, .left = left, .top = 315,
                     .width = width, .height = 405, .caption = caption});
    };
    check("chkBOLD", "&Bold", 105, 915);
    check("chkITALIC", "&Italic", 1050, 915);
    check("chkUNDERLINE", "&Underline", 1995, 1125);
    c.push_back({.kind = Kind::Label, .name = "lblTEXTCOLOR", .container = panel, .left = 105, .top = 840,
                 .width = 855, .height = 225, .caption = "Te&xt color:", .backStyle = 0});
    c.push_back({.kind = Kind::PictureBox, .name = "picCOLOR", .container = panel, .left = 105, .top = 1155,
                 .width = 1485, .height = 330, .backColor = 0, .borderStyle = 1});
    c.push_back({.kind = Kind::CommandButton, .name = "btnCOLOR", .container = panel, .left = 1680, .top = 1155,
                 .width = 1380, .height = 330, .caption = "&Color..."});
    c.push_back({.kind = Kind::Label, .name = "lblFONTS", .container = panel, .left = 105, .top = 1680, .width = 540,
                 .height = 225, .caption = "&Fonts:", .backStyle = 0});
    c.push_back({.kind = Kind::ListBox, .name = "lstFONTNAMEFONTS", .container = panel, .left = 105, .top = 1995,
                 .width = 2010, .height = 2220, .sorted = true});
    c.push_back({.kind = Kind::Label, .name = "lblFONTSIZE", .container = panel, .left = 2205, .top = 1680,
                 .width = 435, .height = 225, .caption = "Si&ze:", .backStyle = 0});
    c.push_back({.kind = Kind::ListBox, .name = "lstFONTSIZE", .container = panel, .left = 2205, .top = 1995,
                 .width = 855, .height = 2220});
    const char* const scripts[] = {"Superscrip&t", "&No script", "Subsc&ript"};
    // The options are stacked 420 apart starting at 4305, and index 1 (No script) starts selected.
    for (int i = 0; i < 3; ++i)
        c.push_back({.kind = Kind::OptionButton, .name = "optSCRIPT", .index = i, .container = panel, .left = 105,
                     .top = 4305.0 + 420 * i, .width = 1650, .height = 405, .caption = scripts[i],
                     .value = i == 1 ? 1 : 0});
    c.push_back({.kind = Kind::Line, .name = "lneFONTSEP", .container = panel, .x1 = 105, .y1 = 5670, .x2 = 4165,
                 .y2 = 5670, .borderColor = kButtonShadow});
    for (int i = 0; i < 7; ++i)
        c.push_back({.kind = Kind::CommandButton, .name = "btnSTYLE", .index = i, .container = panel,
                     .left = i < 6 ? kStyleLefts[i] : 1785, .top = i < 6 ? 5880.0 : 6300.0, .width = 435,
                     .height = 330, .caption = kStyleCaptions[i]});
    c.push_back({.kind = Kind::CommandButton, .name = "btnSTYLEREMV", .container = panel, .left = 105, .top = 6300,
                 .width = 1590, .height = 330, .caption = "Remo&ve Styles"});
}

FontPanel::FontPanel(fnte_IDX* frame) : QObject(frame), m_frame(frame)
{
    // A change of a check box or a list by the user applies it; the read-backs that show
    // the selection's format change them without a signal.
    const auto checkApply = [this](const char* name, void (RichTextBox::*set)(bool)) {
        if (auto* box = m_frame->findControl<CheckBox>(QString::fromLatin1(name)))
            connect(box, &CheckBox::Click, this, [this, box, set] {
                if (RichTextBox* note = noteBox(m_frame))
                    (note->*set)(box->Value() == 1);
            });
    };
    // A box's Click passes true to the setter only when the box's value is exactly 1.
    checkApply("chkBOLD", &RichTextBox::setSelBold);
    checkApply("chkITALIC", &RichTextBox::setSelItalic);
    checkApply("chkUNDERLINE", &RichTextBox::setSelUnderline);
    // An empty list text, meaning no font is picked, applies nothing.
    if (auto* names = m_frame->findControl<ListBox>(QStringLiteral("lstFONTNAMEFONTS")))
        connect(names, &ListBox::Click, this, [this, names] {
            if (RichTextBox* note = noteBox(m_frame); note && !names->Text().isEmpty())
                note->setSelFontName(names->Text());
        });
    // The picked size text, such as "14", is read as a number and applied to the selection.
    if (auto* sizes = m_frame->findControl<ListBox>(QStringLiteral("lstFONTSIZE")))
        connect(sizes, &ListBox::Click, this, [this, sizes] {
            if (RichTextBox* note = noteBox(m_frame))
                note->setSelFontSize(sizes->Text().toDouble());
        });
    if (Control* button = m_frame->findControl(QStringLiteral("btnCOLOR")))
        connect(button, &Control::Click, this, &FontPanel::btnCOLOR_Click);
    if (Control* swatch = m_frame->findControl(QStringLiteral("picCOLOR")))
        connect(swatch, &Control::Click, this, &FontPanel::btnCOLOR_Click);
    // Each array member passes its own index, so a single handler serves all three options and all
    // seven style buttons.
    for (OptionButton* option : m_frame->controls<OptionButton>(QStringLiteral("optSCRIPT")))
        connect(option, &Control::Click, this, [this, option] { optSCRIPT_Click(option->Index()); });
    for (Control* button : m_frame->controls<Control>(QStringLiteral("btnSTYLE")))
        connect(button, &Control::Click, this, [this, button] { btnSTYLE_Click(button->Index()); });
    // Remove Styles calls FormatRemove on the current note by name.
    if (Control* button = m_frame->findControl(QStringLiteral("btnSTYLEREMV")))
        connect(button, &Control::Click, this, [this] { callByName(m_frame->currentNote(), "FormatRemove"); });
}

// Passes the option's index as the only argument of the note's TextFontScriptSet.
void FontPanel::optSCRIPT_Click(int index) { callByName(m_frame->currentNote(), "TextFontScriptSet", {index}); }

// An index outside the table or any missing control ends the call before anything changes.
void FontPanel::btnSTYLE_Click(int index)
{
    if (index < 0 || index >= int(std::size(kStyles)))
        return;
    const HeadingStyle& style = kStyles[index];
    auto* sizes = m_frame->findControl<ListBox>(QStringLiteral("lstFONTSIZE"));
    auto* bold = m_frame->findControl<CheckBox>(QStringLiteral("chkBOLD"));
    auto* italic = m_frame->findControl<CheckBox>(QStringLiteral("chkITALIC"));
    if (!sizes || !bold || !italic)
        return;
    {
        // The controls show the style; the note takes it in the next step, in one go.
        const QSignalBlocker blockSizes(sizes), blockBold(bold), blockItalic(italic);
        const QString size = QString::number(style.size);
        // Selects the list entry equal to the style's size written as a whole number. If there is
        // no such entry, the list keeps its selection and the note then gets whatever size the
        // list shows.
        for (int i = 0; i < sizes->ListCount(); ++i)
            if (sizes->List(i) == size)
                sizes->setListIndex(i);
        bold->setValue(style.bold ? 1 : 0);
        italic->setValue(style.italic ? 1 : 0);
    }
    // With no note open, the controls still show the style but nothing is applied.
    fnte_DOC* note = m_frame->currentNote();
    if (!note)
        return;
    RichTextBox* box = note->rtbPAGEBOX();
    // The values are read back from the controls, so the note gets exactly what they now show;
    // TextStyleCheck then runs on the note by name.
    box->setSelBold(bold->Value() == 1);
    box->setSelItalic(italic->Value() == 1);
    box->setSelFontSize(sizes->Text().toDouble());
    callByName(note, "TextStyleCheck");
}

// Both the button and the swatch lead here. When SwatchColorChoose returns false, nothing changes;
// otherwise the swatch's new background colour goes to the selection if a note is open.
void FontPanel::btnCOLOR_Click()
{
    Control* swatch = m_frame->findControl(QStringLiteral("picCOLOR"));
    CommonDialog* dialog = form<mdb_STR>()->dlgFILE();
    if (!swatch || !dialog)
        return;
    if (!dialog->SwatchColorChoose(swatch))
        return;
    if (RichTextBox* box = noteBox(m_frame))
        box->setSelColor(swatch->BackColor());
}

}  // namespace tess
