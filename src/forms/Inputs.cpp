/*
 * Implements the input controls, each of which hosts one Qt widget inside a Control and turns that
 * widget's signals into the control's Click, Change, Scroll or DblClick events. Most applyDesign
 * overrides block signals while they load, so filling a control from its design raises no events.
 * Sorted lists place each new item by a binary search with ListSortsBefore, after any items equal
 * to it. An editable combo box keeps its text in a field of its own until it is first shown, and
 * makes its Qt edit field only then.
 */
#include "forms/Inputs.h"

#include "forms/DesignTable.h"
#include "forms/EdgeRing.h"
#include "forms/FocusListWidget.h"
#include "forms/FocusMark.h"
#include "forms/Form.h"
#include "forms/Graphics.h"
#include "forms/TextContrast.h"
#include "platform/SystemColors.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QStandardItemModel>
#include <QStyleOptionSlider>

#include <algorithm>
#include <vector>

namespace tess {

namespace {

// The role under which ItemData strings are stored, for combo box and list box items alike.
constexpr int kItemDataRole = Qt::UserRole;

// Where a sorted list puts a new item: after the items equal to it.
int sortedPosition(const QAbstractItemModel* model, const QString& item)
{
    // Binary search for the first row that the item sorts before; for rows [a, b, b, c] and a new
    // b, the equal rows send the search right, so low ends at 3, after both b's.
    int low = 0, high = model->rowCount();
    while (low < high) {
        const int middle = (low + high) / 2;
        if (ListSortsBefore(item, model->index(middle, 0).data(Qt::DisplayRole).toString()))
            high = middle;
        else
            low = middle + 1;
    }
    return low;
}

int insertPosition(const QAbstractItemModel* model, bool sorted, const QString& item, int index)
{
    if (sorted)
        return sortedPosition(model, item);
    // An unsorted list inserts at index, or appends when index is negative or past the end: with 3
    // rows, index 5 or -1 gives 3.
    return index < 0 || index > model->rowCount() ? model->rowCount() : index;
}

// The one-pixel edge of a one-line text box standing straight on a strip (a bar's
// gradient), kept above the box's field. The style draws a box's edge as a shade of its
// fill, and a box filled with its strip's colour (the notes editor's length box) showed no
// edge on a strip of that colour: the edge is drawn in the box's text colour, made
// readable on the strip about the box, so that the box shows where it can be typed into.
class StripBoxEdge : public EdgeRing {
public:
    StripBoxEdge(TextBox* box, PictureBox* strip) : EdgeRing(box), m_box(box), m_strip(strip) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        // A box with the focus shows the style's focus edge; a drawing board is no strip.
        if (m_box->hasFocus() || m_strip->KeepDrawing())
            return;
        // What the strip shows all round the box, a pixel clear of its edge.
        const QImage& strip = m_strip->image();
        // The box is the strip's child, so its geometry is in the strip's coordinates; the ring
        // runs two pixels out at the left and top, and through the first pixel outside at the
        // right and bottom.
        const QRect about = m_box->geometry().adjusted(-2, -2, 1, 1);
        std::vector<QColor> round;
        // The ring's top and bottom rows, then its left and right columns; corners are sampled
        // twice, and pixels off the image are skipped.
        for (int x = about.left(); x <= about.right(); ++x)
            for (const int y : {about.top(), about.bottom()})
                if (strip.rect().contains(x, y))
                    round.push_back(strip.pixelColor(x, y));
        for (int y = about.top(); y <= about.bottom(); ++y)
            for (const int x : {about.left(), about.right()})
                if (strip.rect().contains(x, y))
                    round.push_back(strip.pixelColor(x, y));
        QPainter p(this);
        // The pen is the box's fore colour passed through ReadableTextColor with the sampled ring.
        p.setPen(ReadableTextColor(SystemColors::toQColor(m_box->ForeColor()), round));
        // The -1 keeps the right and bottom lines inside the widget, because a one-pixel pen draws
        // a rectangle one pixel wider and taller than it is given.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }

private:
    TextBox* m_box;
    PictureBox* m_strip;
};

}  // namespace

// Case-insensitive order shared by sorted combo boxes and list boxes; items that differ only in
// case compare equal, so they keep the order they were added in.
bool ListSortsBefore(const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) < 0; }

// ---------------------------------------------------------------- TextBox

TextBox::TextBox(QWidget* parent, bool multiLine) : Control(parent)
{
    setBackColor(qint32(0x80000005));
    setForeColor(qint32(0x80000008));
    if (multiLine) {
        m_multi = new QPlainTextEdit(this);
        // Tab moves the focus instead of typing a tab; Ctrl+Tab and Ctrl+Enter type in
        // eventFilter.
        m_multi->setTabChangesFocus(true);
        connect(m_multi, &QPlainTextEdit::textChanged, this, &TextBox::Change);
        host(m_multi);
    } else {
        m_line = new QLineEdit(this);
        connect(m_line, &QLineEdit::textChanged, this, &TextBox::Change);
        host(m_line);
        // Only a one-line box placed straight in a PictureBox gets the strip edge.
        if (auto* strip = qobject_cast<PictureBox*>(parent))
            m_stripEdge = new StripBoxEdge(this, strip);
    }
}

void TextBox::resizeEvent(QResizeEvent* event)
{
    Control::resizeEvent(event);
    // Keeps the edge covering the box after each size change.
    if (m_stripEdge)
        static_cast<StripBoxEdge*>(m_stripEdge)->fit();
}

// The constructor makes exactly one of m_line and m_multi, so each accessor branches on m_line.
QString TextBox::Text() const { return m_line ? m_line->text() : m_multi->toPlainText(); }

void TextBox::setText(const QString& text)
{
    if (m_line)
        m_line->setText(text);
    else
        m_multi->setPlainText(text);
}

bool TextBox::Locked() const { return m_line ? m_line->isReadOnly() : m_multi->isReadOnly(); }

void TextBox::setLocked(bool on)
{
    if (m_line)
        m_line->setReadOnly(on);
    else
        m_multi->setReadOnly(on);
}

void TextBox::setMaxLength(int length)
{
    if (m_line)
        m_line->setMaxLength(length > 0 ? length : 32767);
}

// A negative limit becomes 0, which turns the typing check in eventFilter off.
void TextBox::setTypingLimit(int characters) { m_typingLimit = std::max(0, characters); }

bool TextBox::eventFilter(QObject* watched, QEvent* event)
{
    if (m_line && watched == m_line) {
        // A click that gives the box the focus places the caret, undoing a selection that
        // the GotFocus handler made: such a press is reported but kept from the box.
        if (event->type() == QEvent::FocusIn)
            m_focusByPress = static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason;
        // Only the first press after a mouse focus is checked: std::exchange clears the flag
        // either way, and the press is kept from the box only when a selection exists;
        // Control::eventFilter still sees it, so the press is reported.
        if (event->type() == QEvent::MouseButtonPress && std::exchange(m_focusByPress, false)
            && m_line->hasSelectedText()) {
            Control::eventFilter(watched, event);
            return true;
        }
    }
    if (m_multi && watched == m_multi && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        const bool tab = key->key() == Qt::Key_Tab;
        // Ctrl alone (the keypad flag aside) with Enter or Tab; if no handler takes the key, a
        // newline or tab is typed unless the box is locked, and the key never reaches the text
        // edit.
        if ((enter || tab) && (key->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier) {
            // The handlers see the key first; the text edit itself would type nothing.
            if (!Control::eventFilter(watched, event) && !Locked())
                m_multi->insertPlainText(enter ? QStringLiteral("\n") : QStringLiteral("\t"));
            return true;
        }
    }
    if (m_line && watched == m_line && m_typingLimit > 0 && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        QString typed;
        // Paste counts the clipboard's text, and other keys count only a printable character;
        // control keys leave typed empty and pass.
        if (key->matches(QKeySequence::Paste))
            typed = QGuiApplication::clipboard()->text();
        else if (!key->text().isEmpty() && key->text().at(0).isPrint())
            typed = key->text();
        // The length after typed replaces the selection: with 10 characters, 3 of them selected
        // and a limit of 10, one key gives 8 and passes, while with nothing selected it gives 11
        // and is refused. A text already over the limit still takes edits that do not lengthen it.
        const qsizetype after = m_line->text().size() - m_line->selectedText().size() + typed.size();
        // What would grow the text beyond the limit is not taken.
        if (!typed.isEmpty() && after > m_typingLimit && after > m_line->text().size())
            return true;
    }
    return Control::eventFilter(watched, event);
}

void TextBox::setSelection(int start, int length)
{
    // Only a one-line box takes a selection here.
    if (m_line)
        m_line->setSelection(start, length);
}

double TextBox::FittedHeight() const
{
    const QWidget* box = m_line ? static_cast<QWidget*>(m_line) : m_multi;
    // The height the hosted widget's minimum size hint asks for, multiplied by scaleY().
    return box->minimumSizeHint().height() * scaleY();
}

void TextBox::applyDesign(const ControlDesign& d)
{
    Control::applyDesign(d);
    // Blocking this control's signals keeps the forwarded textChanged from raising Change while
    // the design loads.
    const QSignalBlocker block(this);
    setText(d.caption);
    setLocked(d.locked);
    setMaxLength(d.maxLength);
    if (m_line)
        m_line->setAlignment(d.alignment == 1 ? Qt::AlignRight : d.alignment == 2 ? Qt::AlignHCenter : Qt::AlignLeft);
}

// ---------------------------------------------------------------- ComboBox

ComboBox::ComboBox(QWidget* parent, int style)
    : Control(parent), m_box(new QComboBox(this)), m_editable(style != 2)
{
    setBackColor(qint32(0x80000005));
    setForeColor(qint32(0x80000008));
    // NoInsert keeps typed text out of the list; m_editable, false only for style 2, decides
    // whether an edit field is made at the first show.
    m_box->setInsertPolicy(QComboBox::NoInsert);
    connect(m_box, &QComboBox::currentIndexChanged, this, [this](int index) {
        // Choosing an item puts its text in the edit field, made or not.
        if (fieldDue())
            m_text = m_box->itemText(index);
        // A cleared choice (index -1) raises no Click.
        if (index >= 0)
            emit Click();
    });
    host(m_box);
}

// True while an editable box has not yet made its Qt edit field; editText and setEditText then
// work on m_text.
bool ComboBox::fieldDue() const { return m_editable && !m_box->isEditable(); }

void ComboBox::editFieldMake()
{
    if (!fieldDue())
        return;
    // The blocker keeps this switch from raising Click; the index is read before setEditable and
    // set again after it, then the held text moves into the field and m_text is emptied.
    const QSignalBlocker block(m_box);
    const int index = m_box->currentIndex();
    m_box->setEditable(true);
    m_box->setCurrentIndex(index);
    m_box->setEditText(m_text);
    m_text.clear();
    // Only the user's typing raises Change from the field; setText raises Change itself.
    connect(m_box->lineEdit(), &QLineEdit::textEdited, this, &ComboBox::Change);
    // Completing from the list never changes the letter case of what was typed.
    if (QCompleter* completer = m_box->completer())
        completer->setCaseSensitivity(Qt::CaseSensitive);
}

void ComboBox::showEvent(QShowEvent* event)
{
    // The field is made before the base show handling runs.
    editFieldMake();
    Control::showEvent(event);
}

QString ComboBox::editText() const { return fieldDue() ? m_text : m_box->currentText(); }

void ComboBox::setEditText(const QString& text)
{
    if (fieldDue())
        m_text = text;
    else
        m_box->setEditText(text);
}

int ComboBox::AddItem(const QString& item, int index)
{
    // Adding items selects none of them; the text stays.
    const QSignalBlocker block(m_box);
    // Qt makes the first item put into an empty box current; when nothing was selected before, the
    // index goes back to -1 and the text is put back.
    const int selected = m_box->currentIndex();
    const QString text = editText();
    const int position = insertPosition(m_box->model(), m_sorted, item, index);
    m_box->insertItem(position, item);
    if (selected < 0) {
        m_box->setCurrentIndex(-1);
        if (m_editable)
            setEditText(text);
    }
    // The position is returned so that the caller can attach data to the item.
    return position;
}

void ComboBox::AddItems(const QStringList& items, const QStringList& data)
{
    // The bulk path needs a QStandardItemModel and no chosen item; otherwise the items go one by
    // one through AddItem.
    auto* model = qobject_cast<QStandardItemModel*>(m_box->model());
    if (!model || m_box->currentIndex() >= 0) {
        // Item by item keeps the chosen item chosen.
        for (qsizetype i = 0; i < items.size(); ++i) {
            const int position = AddItem(items[i]);
            if (i < data.size())
                setItemData(position, data[i]);
        }
        return;
    }
    const QSignalBlocker block(m_box);
    const QString text = editText();
    // The list as it is, then the new items; a stable sort keeps equal items in the order
    // they were added, as adding them one by one does.
    struct Entry {
        QString text;
        QString data;
    };
    std::vector<Entry> entries;
    // The whole list is rebuilt: old rows and new items in one vector.
    entries.reserve(size_t(model->rowCount() + items.size()));
    for (int row = 0; row < model->rowCount(); ++row)
        entries.push_back({model->item(row)->text(), model->item(row)->data(kItemDataRole).toString()});
    for (qsizetype i = 0; i < items.size(); ++i)
        entries.push_back({items[i], i < data.size() ? data[i] : QString()});
    const auto before = [](const Entry& a, const Entry& b) { return ListSortsBefore(a.text, b.text); };
    // Lists mostly arrive in order already: one pass tells.
    if (m_sorted && !std::is_sorted(entries.begin(), entries.end(), before))
        std::stable_sort(entries.begin(), entries.end(), before);
    QList<QStandardItem*> rows;
    rows.reserve(qsizetype(entries.size()));
    for (Entry& e : entries) {
        auto* item = new QStandardItem(e.text);
        // Empty data is stored as none; ItemData reads both back as an empty string.
        if (!e.data.isEmpty())
            item->setData(e.data, kItemDataRole);
        rows.append(item);
    }
    // All old rows are removed and the merged list is appended in one call.
    model->removeRows(0, model->rowCount());
    model->invisibleRootItem()->appendRows(rows);
    // The blocker is still on, so clearing the choice and putting the text back raise no Click.
    m_box->setCurrentIndex(-1);
    if (m_editable)
        setEditText(text);
}

QString ComboBox::ItemData(int index) const { return m_box->itemData(index, kItemDataRole).toString(); }

void ComboBox::setItemData(int index, const QString& data)
{
    // An index out of range is ignored.
    if (index >= 0 && index < m_box->count())
        m_box->setItemData(index, data, kItemDataRole);
}

void ComboBox::RemoveItem(int index)
{
    if (index < 0 || index >= m_box->count())
        return;
    // A list-only box lets Qt move the choice and raise its signals after the removal.
    if (!m_editable) {
        m_box->removeItem(index);
        return;
    }
    // The text of an editable box stays, as when items are added: Qt would show the item
    // that follows the removed one.
    const QString text = editText();
    const QSignalBlocker block(m_box);
    m_box->removeItem(index);
    if (editText() != text)
        setEditText(text);
}

void ComboBox::Clear()
{
    m_box->clear();
    // Clearing the list empties an editable box's text too.
    if (m_editable)
        setEditText(QString());
}

int ComboBox::ListCount() const { return m_box->count(); }

// Keys act only where there is an edit field or at least one item.
bool ComboBox::keysAct() const { return m_editable || ListCount() > 0; }

QString ComboBox::List(int index) const { return m_box->itemText(index); }

int ComboBox::ListIndex() const
{
    const int i = m_box->currentIndex();
    // An edited text that is no item leaves no item selected.
    if (i >= 0 && m_editable && editText() != m_box->itemText(i))
        return -1;
    return i;
}

void ComboBox::setListIndex(int index)
{
    if (index < -1 || index >= m_box->count())
        return;
    // Choosing the chosen item again still raises Click, which setCurrentIndex would not; -1
    // clears the choice with no Click.
    if (index == m_box->currentIndex() && index >= 0)
        emit Click();
    else
        m_box->setCurrentIndex(index);
}

QString ComboBox::Text() const { return editText(); }

void ComboBox::setText(const QString& text)
{
    // An editable box chooses the matching item, or none (-1), with signals blocked so that no
    // Click is raised, then raises Change once if the text differed. A list-only box only chooses
    // a matching item and ignores any other text.
    if (m_editable) {
        const bool changed = editText() != text;
        const int i = m_box->findText(text, Qt::MatchExactly);
        {
            const QSignalBlocker block(m_box);
            m_box->setCurrentIndex(i);
            setEditText(text);
        }
        if (changed)
            emit Change();
    } else {
        const int i = m_box->findText(text, Qt::MatchExactly);
        if (i >= 0)
            m_box->setCurrentIndex(i);
    }
}

void ComboBox::applyDesign(const ControlDesign& d)
{
    Control::applyDesign(d);
    const QSignalBlocker block(m_box);
    // Items are placed with the design's sort flag, and the box starts with nothing chosen; an
    // editable box shows the design's caption.
    m_sorted = d.sorted;
    for (const QString& item : d.items)
        m_box->insertItem(insertPosition(m_box->model(), m_sorted, item, -1), item);
    m_box->setCurrentIndex(-1);
    if (m_editable)
        setEditText(d.caption);
}

// ---------------------------------------------------------------- ListBox

ListBox::ListBox(QWidget* parent) : Control(parent), m_list(new FocusListWidget(this))
{
    setBackColor(qint32(0x80000005));
    setForeColor(qint32(0x80000008));
    connect(m_list, &QListWidget::currentRowChanged, this, [this](int row) {
        // Row -1 (an emptied list) raises no Click.
        if (row >= 0)
            emit Click();
    });
    connect(m_list, &QListWidget::itemDoubleClicked, this, &ListBox::DblClick);
    // Scroll follows the list's vertical scroll bar.
    connect(m_list->verticalScrollBar(), &QScrollBar::valueChanged, this, &ListBox::Scroll);
    host(m_list);
}

int ListBox::AddItem(const QString& item, int index)
{
    // Blocking the list keeps an insertion from raising Click if Qt moves the current row.
    const QSignalBlocker block(m_list);
    const int position = insertPosition(m_list->model(), m_sorted, item, index);
    m_list->insertItem(position, item);
    return position;
}

QString ListBox::ItemData(int index) const
{
    const QListWidgetItem* item = m_list->item(index);
    return item ? item->data(kItemDataRole).toString() : QString();
}

void ListBox::setItemData(int index, const QString& data)
{
    if (QListWidgetItem* item = m_list->item(index))
        item->setData(kItemDataRole, data);
}

void ListBox::RemoveItem(int index)
{
    if (index >= 0 && index < m_list->count())
        delete m_list->takeItem(index);
}

void ListBox::Clear() { m_list->clear(); }
int ListBox::ListCount() const { return m_list->count(); }

QString ListBox::List(int index) const
{
    const QListWidgetItem* item = m_list->item(index);
    return item ? item->text() : QString();
}

void ListBox::setList(int index, const QString& text)
{
    if (QListWidgetItem* item = m_list->item(index))
        item->setText(text);
}

int ListBox::ListIndex() const { return m_list->currentRow(); }

void ListBox::setListIndex(int index)
{
    if (index < -1 || index >= m_list->count())
        return;
    // As in the combo box, choosing the current row again still raises Click.
    if (index == m_list->currentRow() && index >= 0)
        emit Click();
    else
        m_list->setCurrentRow(index);
}

// With no row current, List(-1) finds no item and gives an empty string.
QString ListBox::Text() const { return List(ListIndex()); }

void ListBox::applyDesign(const ControlDesign& d)
{
    Control::applyDesign(d);
    const QSignalBlocker block(m_list);
    // Design items are placed with the design's sort flag, with the list's signals blocked.
    m_sorted = d.sorted;
    for (const QString& item : d.items)
        m_list->insertItem(insertPosition(m_list->model(), m_sorted, item, -1), item);
}

// ---------------------------------------------------------------- CheckBox

CheckBox::CheckBox(QWidget* parent) : Control(parent), m_box(new QCheckBox(this))
{
    setBackColor(qint32(0x8000000F));
    setForeColor(qint32(0x80000012));
    // Any change of state that is not blocked, by the user or by setValue, raises Click.
    connect(m_box, &QCheckBox::stateChanged, this, &CheckBox::Click);
    host(m_box);
}

QString CheckBox::Caption() const { return m_box->text(); }
void CheckBox::setCaption(const QString& caption) { m_box->setText(caption); }
// 0 unchecked, 1 checked, 2 partly checked.
int CheckBox::Value() const { return m_box->checkState() == Qt::Checked ? 1 : m_box->checkState() == Qt::PartiallyChecked ? 2 : 0; }

void CheckBox::setValue(int value)
{
    // The box is tristate only while the value is 2, so the user's clicks cycle through all three
    // states; setting 0 or 1 makes it two-state again.
    m_box->setTristate(value == 2);
    m_box->setCheckState(value == 1 ? Qt::Checked : value == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
}

void CheckBox::applyDesign(const ControlDesign& d)
{
    Control::applyDesign(d);
    const QSignalBlocker block(m_box);
    setCaption(d.caption);
    setValue(d.value);
}

// ---------------------------------------------------------------- OptionButton

namespace {

// Qt's radio button whose arrow keys move the choice within its group (Qt's own would move
// the focus on to the next control, as Tab does).
class GroupRadioButton : public QRadioButton {
public:
    explicit GroupRadioButton(OptionButton* option) : QRadioButton(option), m_option(option) {}

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        // Plain means no modifier but the keypad flag.
        const bool plain = !(event->modifiers() & ~Qt::KeypadModifier);
        const int key = event->key();
        Form* window = m_option->form();
        if (!plain || !window
            || (key != Qt::Key_Left && key != Qt::Key_Up && key != Qt::Key_Right && key != Qt::Key_Down)) {
            QRadioButton::keyPressEvent(event);
            return;
        }
        // Forward for Right and Down, back for Left and Up; a button outside any Form keeps Qt's
        // handling.
        window->optionStep(m_option, key == Qt::Key_Right || key == Qt::Key_Down);
        event->accept();
    }

private:
    OptionButton* m_option;
};

}  // namespace

OptionButton::OptionButton(QWidget* parent) : Control(parent), m_button(new GroupRadioButton(this))
{
    setBackColor(qint32(0x8000000F));
    setForeColor(qint32(0x80000012));
    // Each button sits in its own control, so the group is kept by hand: the buttons
    // of one container.
    m_button->setAutoExclusive(false);
    // Without auto-exclusion a click unchecks a chosen button; setting the value to true checks it
    // again and raises Click each time.
    connect(m_button, &QRadioButton::clicked, this, [this] { setValue(true); });
    host(m_button);
}

QString OptionButton::Caption() const { return m_button->text(); }
void OptionButton::setCaption(const QString& caption) { m_button->setText(caption); }
bool OptionButton::Value() const { return m_button->isChecked(); }

void OptionButton::setValue(bool chosen)
{
    m_button->setChecked(chosen);
    if (!chosen)
        return;
    // Unchecks the other option buttons that are direct children of the same parent; setChecked on
    // their Qt buttons raises no Click from them.
    for (OptionButton* other : parentWidget()->findChildren<OptionButton*>(QString(), Qt::FindDirectChildrenOnly))
        if (other != this)
            other->m_button->setChecked(false);
    emit Click();
}

void OptionButton::applyDesign(const ControlDesign& d)
{
    Control::applyDesign(d);
    setCaption(d.caption);
    // Design load checks the button directly: other buttons stay as they are and no Click is
    // raised.
    m_button->setChecked(d.value != 0);
}

// ---------------------------------------------------------------- ScrollBar

namespace {

// Qt's scroll bar, reached by Tab, with the focus mark on its thumb.
class FocusScrollBar : public QScrollBar {
public:
    FocusScrollBar(Qt::Orientation orientation, QWidget* parent) : QScrollBar(orientation, parent)
    {
        // Tab only: clicking the bar does not give it the focus.
        setFocusPolicy(Qt::TabFocus);
    }

protected:
    // Left and Up step back, Right and Down on, whatever way the bar lies.
    void keyPressEvent(QKeyEvent* event) override
    {
        // Keys with modifiers keep Qt's handling.
        if (event->modifiers() & ~Qt::KeypadModifier) {
            QScrollBar::keyPressEvent(event);
            return;
        }
        switch (event->key()) {
        case Qt::Key_Left: case Qt::Key_Up: triggerAction(SliderSingleStepSub); break;
        case Qt::Key_Right: case Qt::Key_Down: triggerAction(SliderSingleStepAdd); break;
        case Qt::Key_PageUp: triggerAction(SliderPageStepSub); break;
        case Qt::Key_PageDown: triggerAction(SliderPageStepAdd); break;
        case Qt::Key_Home: triggerAction(SliderToMinimum); break;
        case Qt::Key_End: triggerAction(SliderToMaximum); break;
        default: QScrollBar::keyPressEvent(event); return;
        }
        event->accept();
    }
    void paintEvent(QPaintEvent* event) override
    {
        QScrollBar::paintEvent(event);
        if (!hasFocus())
            return;
        QStyleOptionSlider option;
        initStyleOption(&option);
        const QRect thumb = style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this);
        QPainter painter(this);
        // The focus mark is drawn two pixels inside the thumb.
        FocusMarkDraw(painter, thumb.adjusted(2, 2, -2, -2), this);
    }
};

}  // namespace

ScrollBar::ScrollBar(QWidget* parent, bool horizontal)
    : Control(parent), m_bar(new FocusScrollBar(horizontal ? Qt::Horizontal : Qt::Vertical, this))
{
    // Dragging the thumb raises Scroll at each move; other value changes (keys, arrows, track
    // clicks, setValue) raise Change, and releasing a drag raises one more Change.
    connect(m_bar, &QScrollBar::valueChanged, this, [this] {
        if (m_bar->isSliderDown())
            emit Scroll();
        else
            emit Change();
    });
    connect(m_bar, &QScrollBar::sliderReleased, this, &ScrollBar::Change);
    host(m_bar);
    setBackColor(qint32(0x8000000F));
}

int ScrollBar::Value() const { return m_bar->value(); }
void ScrollBar::setValue(int value) { m_bar->setValue(value); }
int ScrollBar::Min() const { return m_bar->minimum(); }
int ScrollBar::Max() const { return m_bar->maximum(); }
void ScrollBar::setRange(int min, int max) { m_bar->setRange(min, max); }
int ScrollBar::SmallChange() const { return m_bar->singleStep(); }
int ScrollBar::LargeChange() const { return m_bar->pageStep(); }
void ScrollBar::setSmallChange(int step) { m_bar->setSingleStep(step); }
void ScrollBar::setLargeChange(int step) { m_bar->setPageStep(step); }

void ScrollBar::applyDesign(const ControlDesign& d)
{
    Control::applyDesign(d);
    const QSignalBlocker block(m_bar);
    // The range is set before the value, so the value is not clamped to the old range.
    m_bar->setRange(d.min, d.max);
    m_bar->setSingleStep(d.smallChange);
    m_bar->setPageStep(d.largeChange);
    m_bar->setValue(d.value);
}

// ---------------------------------------------------------------- CommandButton

CommandButton::CommandButton(QWidget* parent) : Control(parent), m_button(new QPushButton(this))
{
    setBackColor(qint32(0x8000000F));
    setForeColor(qint32(0x80000012));
    // Enter presses the button that has the focus, as Space does, in every window.
    m_button->setAutoDefault(true);
    connect(m_button, &QPushButton::clicked, this, &CommandButton::Click);
    host(m_button);
}

QString CommandButton::Caption() const { return m_button->text(); }
void CommandButton::setCaption(const QString& caption) { m_button->setText(caption); }

void CommandButton::applyDesign(const ControlDesign& d)
{
    Control::applyDesign(d);
    // Control takes the common properties; the button adds only its caption.
    setCaption(d.caption);
}

}  // namespace tess
