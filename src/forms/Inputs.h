#pragma once

#include "forms/Control.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace tess {

// The order of sorted combo and list boxes: alphabetical without regard to case.
bool ListSortsBefore(const QString& a, const QString& b);

// The control kinds built on Qt's input widgets. Their change signals fire also when
// the program sets the value (setting ListIndex raises Click, setting Text raises Change),
// as the windows' handlers expect.

class TextBox : public Control {
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent, bool multiLine = false);

    QString Text() const;
    void setText(const QString& text);
    bool Locked() const;
    void setLocked(bool on);
    void setMaxLength(int length);
    // Typing (and pasting) makes the text no longer than `characters` (0: no limit); a text
    // set by code may be longer, and typing into it may shorten it but not lengthen it.
    void setTypingLimit(int characters);
    // Selects `length` characters from `start` (one-line boxes). A selection made while
    // the box gets the focus by a click stays: the click places no caret.
    void setSelection(int start, int length);
    // The height (twips) that fits one line of text in the box's font with its frame.
    double FittedHeight() const;
    // A box of several lines: Enter types a line break, and so does Ctrl+Enter, which
    // windows that take Enter themselves (a dialog's default button) leave to the box.
    // Tab and Shift+Tab move the focus on, as in every control of a window; Ctrl+Tab types
    // a tab.
    bool MultiLine() const { return m_multi != nullptr; }

    bool keysAct() const override { return !Locked() || !Text().isEmpty(); }
    void applyDesign(const ControlDesign& design) override;

signals:
    void Change();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QLineEdit* m_line = nullptr;
    QPlainTextEdit* m_multi = nullptr;
    QWidget* m_stripEdge = nullptr;  // the edge of a one-line box straight on a strip
    int m_typingLimit = 0;
    bool m_focusByPress = false;  // the box got the focus from a mouse press not yet seen
};

// Combo box: Style 0 editable, 2 drop-down list.
//
// An editable box makes its edit field (and the field's completer) when it is first shown:
// a box of a window that is loaded but not shown, or on a panel not yet opened, costs no
// text field. Until then the box keeps its text itself, as the field would: an item chosen
// puts the item's text there, adding and removing items leaves it as it is.
//
// A sorted box (the design's `sorted`) keeps its items in alphabetical order without
// regard to case: an added item goes after the items equal to it, whatever index is
// asked for. Each item carries a text of data (ItemData), empty unless set, which moves
// with the item.
class ComboBox : public Control {
    Q_OBJECT
public:
    ComboBox(QWidget* parent, int style = 0);

    // Returns the index the item went to.
    int AddItem(const QString& item, int index = -1);
    // Adds many items in one step, each with the data of the same position (data may be
    // shorter); the same result as adding them one by one, far faster for long lists.
    void AddItems(const QStringList& items, const QStringList& data = {});
    void RemoveItem(int index);
    void Clear();
    int ListCount() const;
    QString List(int index) const;
    QString ItemData(int index) const;
    void setItemData(int index, const QString& data);
    bool Sorted() const { return m_sorted; }
    int ListIndex() const;  // -1 none
    void setListIndex(int index);
    QString Text() const;
    void setText(const QString& text);

    // A drop-down list without items has nothing to choose: no Tab stop.
    bool keysAct() const override;
    void applyDesign(const ControlDesign& design) override;

signals:
    // The text of an editable box changed: edited by the user, or set by code (setText);
    // not when an item is chosen from the list (that raises Click).
    void Change();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // An editable box whose edit field is not made yet.
    bool fieldDue() const;
    void editFieldMake();
    // The text in the edit field of an editable box, made or not.
    QString editText() const;
    void setEditText(const QString& text);

    QComboBox* m_box;
    bool m_editable;
    QString m_text;  // the text of an editable box while its edit field is not made
    bool m_sorted = false;
};

// List box; sorted and with item data as the combo box; Click when an entry becomes
// selected, Scroll when the entries shown move.
class ListBox : public Control {
    Q_OBJECT
public:
    explicit ListBox(QWidget* parent);

    // Returns the index the item went to.
    int AddItem(const QString& item, int index = -1);
    void RemoveItem(int index);
    void Clear();
    int ListCount() const;
    QString List(int index) const;
    void setList(int index, const QString& text);
    QString ItemData(int index) const;
    void setItemData(int index, const QString& data);
    bool Sorted() const { return m_sorted; }
    int ListIndex() const;
    void setListIndex(int index);
    QString Text() const;

    // An empty list has nothing to move through or choose: no Tab stop.
    bool keysAct() const override { return ListCount() > 0; }
    void applyDesign(const ControlDesign& design) override;

signals:
    // The list's vertical scroll position changed (by the user or by code).
    void Scroll();

private:
    QListWidget* m_list;
    bool m_sorted = false;
};

// Value 0 unticked, 1 ticked, 2 greyed; Click when the value changes.
class CheckBox : public Control {
    Q_OBJECT
public:
    explicit CheckBox(QWidget* parent);

    QString Caption() const;
    void setCaption(const QString& caption);
    int Value() const;
    void setValue(int value);

    void applyDesign(const ControlDesign& design) override;

private:
    QCheckBox* m_box;
};

// Option buttons in one container exclude each other; Click when one becomes chosen.
class OptionButton : public Control {
    Q_OBJECT
public:
    explicit OptionButton(QWidget* parent);

    QString Caption() const;
    void setCaption(const QString& caption);
    bool Value() const;
    void setValue(bool chosen);

    void applyDesign(const ControlDesign& design) override;

private:
    QRadioButton* m_button;
};

// Change when the value has changed (by code, a click, or the end of a drag); Scroll
// while the thumb is dragged. Tab and a label's access key give it the focus (a click
// does not take it from the control that has it); then the arrow keys move it by
// SmallChange, Page Up and Page Down by LargeChange, Home and End to its ends, and its
// thumb shows the focus mark.
class ScrollBar : public Control {
    Q_OBJECT
public:
    ScrollBar(QWidget* parent, bool horizontal = true);

    int Value() const;
    void setValue(int value);
    int Min() const;
    int Max() const;
    void setRange(int min, int max);
    int SmallChange() const;
    int LargeChange() const;
    void setSmallChange(int step);
    void setLargeChange(int step);

    void applyDesign(const ControlDesign& design) override;

signals:
    void Change();
    void Scroll();

private:
    QScrollBar* m_bar;
};

class CommandButton : public Control {
    Q_OBJECT
public:
    explicit CommandButton(QWidget* parent);

    QString Caption() const;
    void setCaption(const QString& caption);

    void applyDesign(const ControlDesign& design) override;

protected:
    bool clickOnAnyButton() const override { return false; }

private:
    QPushButton* m_button;
};

}  // namespace tess
