/*
 * Builds the paragraph panel's control table and wires its controls to handlers that pass each
 * choice by name to the frame's current note (PageBullets, PageAlignSet, PageLineSpacingSet and
 * the indent calls). The three value lists and the rule list share one apply path, in which the
 * preset table decides the number passed and what goes into the custom list. ParagraphListsFill
 * refills the rule list and calls the note's PageLineSpacingGet and PageAlignGet. The reset button
 * drives the same handlers to set left alignment, no bullets, single spacing and indent 0.
 */
#include "widgets/notes/ParagraphPanel.h"

#include "forms/Inputs.h"
#include "widgets/notes/NoteParagraphs.h"
#include "widgets/notes/fnte_DOC.h"
#include "widgets/notes/fnte_IDX.h"

#include <QTextCursor>

namespace tess {
namespace {

constexpr qint32 kButtonShadow = qint32(0x80000010);

// rule is the text shown in and matched against the rule list, passed is the first argument of
// PageLineSpacingSet, and value is put into the custom list before applying.
struct SpacingPreset {
    const char* rule;
    int passed;
    const char* value;  // none: the custom list's own value
};
// Table order is the rule list's order; the custom entry has no value, so whatever the custom list
// shows is sent.
constexpr SpacingPreset kPresets[] = {{"Single Spacing", 0, "1"},          {"1.15 Spacing", 5, "1.15"},
                                      {"1.25 Spacing", 5, "1.25"},         {"One-and-a-half Spacing", 5, "1.5"},
                                      {"Double Spacing", 2, "2"},          {"Custom Spacing", 5, nullptr}};

// Tenths from `first` to `last` as list texts.
QStringList tenths(int first, int last)
{
    QStringList items;
    for (int i = first; i <= last; ++i)
        items << NoteTenthsText(i, 10);
    return items;
}

// Chooses the item of that text; a text that is no item leaves the list as it was.
void choose(ComboBox* list, const QString& text)
{
    // The null check lets callers pass a findControl result straight in; the first item with that
    // text is taken.
    for (int i = 0; list && i < list->ListCount(); ++i)
        if (list->List(i) == text) {
            list->setListIndex(i);
            return;
        }
}

}  // namespace

const QStringList& ParagraphSpacingRules()
{
    // Built once, on the first call, from the preset table.
    static const QStringList rules = [] {
        QStringList names;
        for (const SpacingPreset& p : kPresets)
            names << QString::fromLatin1(p.rule);
        return names;
    }();
    return rules;
}

void ParagraphPanelDesign(std::vector<ControlDesign>& c)
{
    const QString panel = QStringLiteral("pfrPGRAPH");
    const auto label = [&](const char* name, const char* caption, double top, double width) {
        c.push_back({.kind = Kind::Label, .name = name, .container = panel, .left = 90, .top = top, .width = width,
                     .height = 285, .caption = caption, .backStyle = 0});
    };
    const auto list = [&](const char* name, double left, double top, double width, const QStringList& items) {
        c.push_back({.kind = Kind::ComboBox, .name = name, .container = panel, .left = left, .top = top,
                     .width = width, .height = 315, .items = items, .style = 2});
    };
    c.push_back({.kind = Kind::CheckBox, .name = "chkBULLETS", .container = panel, .left = 90, .top = 360,
                 .width = 2985, .height = 375, .caption = "&Bullet List"});
    label("lblBEFORE", "&Before paragraph:", 990, 1455);
    list("cboPARBEFORE", 2070, 810, 1005, tenths(0, 50));
    label("lblAFTER", "&After paragraph:", 1440, 1275);
    list("cboPARAFTER", 2070, 1350, 1005, tenths(0, 50));
    label("lblLINES", "Line spa&cing:", 1890, 1095);
    // Left empty in the design; ParagraphListsFill fills it when the panel is used.
    list("cboRULES", 90, 2250, 2985, {});
    label("lblCUST", "Custo&m spacing:", 2880, 1275);
    // 41 tenths from tenths(10, 50), with 1.15 and 1.25 appended at the end because they are not
    // tenths.
    list("cboLINCUST", 2070, 2700, 1005, tenths(10, 50) << QStringLiteral("1.15") << QStringLiteral("1.25"));
    c.push_back({.kind = Kind::CommandButton, .name = "btnINDINC", .container = panel, .left = 90, .top = 3240,
                 .width = 1725, .height = 375, .caption = "&Increase indent"});
    c.push_back({.kind = Kind::CommandButton, .name = "btnINDDEC", .container = panel, .left = 90, .top = 3780,
                 .width = 1725, .height = 375, .caption = "&Decrease indent"});
    c.push_back({.kind = Kind::Line, .name = "lnePGRAPHSEP", .container = panel, .x1 = 90, .y1 = 4320, .x2 = 4150,
                 .y2 = 4320, .borderColor = kButtonShadow});
    // Listed top to bottom: left, centre, right, justify.
    const struct {
        // The option's control index and the number optALIGN_Click receives, so the centre row
        // carries 2 and the right row 1.
        int index;
        const char* caption;
    } aligns[] = {{0, "Le&ft alignment"}, {2, "C&enter alignment"}, {1, "Righ&t alignment"}, {3, "F&ull justify alignment"}};
    // Rows step 360 down from 4500, and only index 0, left, starts selected.
    for (int row = 0; row < 4; ++row)
        c.push_back({.kind = Kind::OptionButton, .name = "optALIGN", .index = aligns[row].index, .container = panel,
                     .left = 90, .top = 4500.0 + 360 * row, .width = 2985, .height = 375,
                     .caption = aligns[row].caption, .value = aligns[row].index == 0 ? 1 : 0});
    c.push_back({.kind = Kind::CommandButton, .name = "btnREMSTYLES", .container = panel, .left = 90, .top = 6210,
                 .width = 1545, .height = 375, .caption = "&Remove Styles"});
}

// A control that is missing is simply left unwired; every connection is made only when findControl
// finds it.
ParagraphPanel::ParagraphPanel(fnte_IDX* frame) : QObject(frame), m_frame(frame)
{
    // The read-backs choose items and mark options without a signal, so every signal
    // here is the user's choice or a step of the panel's own.
    if (Control* box = m_frame->findControl(QStringLiteral("chkBULLETS")))
        connect(box, &Control::Click, this, &ParagraphPanel::chkBULLETS_Click);
    for (Control* option : m_frame->controls<Control>(QStringLiteral("optALIGN")))
        connect(option, &Control::Click, this, [this, option] { optALIGN_Click(option->Index()); });
    if (Control* rules = m_frame->findControl(QStringLiteral("cboRULES")))
        connect(rules, &Control::Click, this, &ParagraphPanel::cboRULES_Click);
    // Any change to before, after or the custom value sends the whole spacing again through one
    // apply.
    for (const char* name : {"cboPARBEFORE", "cboPARAFTER", "cboLINCUST"})
        if (Control* list = m_frame->findControl(QString::fromLatin1(name)))
            connect(list, &Control::Click, this, &ParagraphPanel::PgraphSpacingApply);
    if (Control* button = m_frame->findControl(QStringLiteral("btnINDINC")))
        connect(button, &Control::Click, this, [this] { callByName(m_frame->currentNote(), "PageIndentIncr"); });
    if (Control* button = m_frame->findControl(QStringLiteral("btnINDDEC")))
        connect(button, &Control::Click, this, [this] { callByName(m_frame->currentNote(), "PageIndentDecr"); });
    if (Control* button = m_frame->findControl(QStringLiteral("btnREMSTYLES")))
        connect(button, &Control::Click, this, &ParagraphPanel::btnREMSTYLES_Click);
}

void ParagraphPanel::chkBULLETS_Click() { callByName(m_frame->currentNote(), "PageBullets"); }

// The note's alignment numbers start at 1, so option 0 (left) is sent as 1.
void ParagraphPanel::optALIGN_Click(int index) { callByName(m_frame->currentNote(), "PageAlignSet", {index + 1}); }

void ParagraphPanel::cboRULES_Click()
{
    // fnte_DOC sets EditorUpdating while it loads or activates a note, so a rule shown then is not
    // sent back to the note.
    if (!EditorUpdating)
        cboPARBEFORE_Click();
}

void ParagraphPanel::ParagraphListsFill()
{
    if (auto* rules = m_frame->findControl<ComboBox>(QStringLiteral("cboRULES"))) {
        // Cleared first so that filling again does not list the rules twice.
        rules->Clear();
        for (const QString& rule : ParagraphSpacingRules())
            rules->AddItem(rule);
    }
    if (fnte_DOC* note = m_frame->currentNote()) {
        callByName(note, "PageLineSpacingGet");
        callByName(note, "PageAlignGet");
    }
}

void ParagraphPanel::PgraphSpacingApply()
{
    auto* rules = m_frame->findControl<ComboBox>(QStringLiteral("cboRULES"));
    auto* custom = m_frame->findControl<ComboBox>(QStringLiteral("cboLINCUST"));
    auto* before = m_frame->findControl<ComboBox>(QStringLiteral("cboPARBEFORE"));
    auto* after = m_frame->findControl<ComboBox>(QStringLiteral("cboPARAFTER"));
    if (!rules || !custom || !before || !after)
        return;
    // Rules are all different, so at most one matches; an empty or unknown text leaves preset null
    // and nothing is sent.
    const SpacingPreset* preset = nullptr;
    for (const SpacingPreset& p : kPresets)
        if (rules->Text() == QLatin1String(p.rule))
            preset = &p;
    if (!preset)
        return;
    // Example: choosing One-and-a-half Spacing while the custom list shows 1 chooses 1.5 there
    // (the nested run returns at once), then sends 5, 1.5 and the before and after texts once.
    if (preset->value) {
        const QString value = QString::fromLatin1(preset->value);
        if (custom->Text() == value)
            return;
        // Choosing the value runs this again, which finds it in place and applies nothing.
        choose(custom, value);
    }
    // The custom text is sent for every rule; for a preset it is by now the preset's own value,
    // provided the custom list holds it.
    callByName(m_frame->currentNote(), "PageLineSpacingSet",
               {preset->passed, custom->Text(), before->Text(), after->Text()});
}

void ParagraphPanel::btnREMSTYLES_Click()
{
    optALIGN_Click(0);
    if (auto* bullets = m_frame->findControl<CheckBox>(QStringLiteral("chkBULLETS"))) {
        // Either way PageBullets runs once: through the box's Click when clearing changes its
        // value, or directly when the box was clear already.
        const bool changes = bullets->Value() != 0;
        bullets->setValue(0);
        if (!changes)
            chkBULLETS_Click();
    }
    // All four lists are set before the apply below reads them, the value lists first and the rule
    // last.
    for (const char* name : {"cboPARBEFORE", "cboPARAFTER", "cboLINCUST"})
        choose(m_frame->findControl<ComboBox>(QString::fromLatin1(name)), QStringLiteral("1"));
    choose(m_frame->findControl<ComboBox>(QStringLiteral("cboRULES")), QStringLiteral("Single Spacing"));
    cboPARBEFORE_Click();
    if (fnte_DOC* note = m_frame->currentNote()) {
        const RichTextBox::FormatOnly formatting(note->rtbPAGEBOX());
        NoteIndentSet(note->rtbPAGEBOX()->cursor(), 0);
    }
    // Indent is now 0, so there is nothing to decrease; TextInfoRefresh enables the button by the
    // same test, indent above 0.
    if (Control* button = m_frame->findControl(QStringLiteral("btnINDDEC")))
        button->setEnabled(false);
}

}  // namespace tess
