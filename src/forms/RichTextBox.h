#pragma once

#include "forms/Control.h"

#include <QByteArray>
#include <QByteArrayView>

#include <algorithm>
#include <optional>

class QTextCharFormat;
class QTextCursor;
class QTextDocument;
class QImage;
class QTextEdit;

namespace tess {

// A rich-text box: formatted text with pictures, read and written as RTF. Line breaks
// are one character "\n" in Text and SelText, so positions (SelStart) count them once.
// The clipboard carries RTF (text/rtf) next to plain text; a paste takes RTF first, then a
// picture, then what Qt reads itself. Pictures read from RTF live in the document as
// "rtfimage:" resources (platform/rtf/RtfImages.h), so copies of the text find them.
//
// In a design table: {.kind = Kind::Custom, .name = "rtbPAGEBOX", ..., .font =
// FontDesign{"Georgia", 12}, .create = RichTextBox::create}.
//
// The Sel... format getters describe the whole selection (with none, the format at the
// caret): nullopt when the selection mixes values. The setters apply to the selection,
// or to what is typed next at the caret.
class RichTextBox : public Control {
    Q_OBJECT
public:
    explicit RichTextBox(QWidget* parent);
    static Control* create(QWidget* parent) { return new RichTextBox(parent); }

    QTextEdit* editor() const { return m_edit; }
    QTextDocument* document() const;
    // A cursor on the box's current selection.
    QTextCursor cursor() const;

    // Plain text; setting it drops every format and picture.
    QString Text() const;
    void setText(const QString& text);
    // The whole content as RTF; setting it replaces the content (and clears undo).
    QByteArray TextRTF() const;
    void setTextRTF(QByteArrayView rtf);

    int SelStart() const;
    void setSelStart(int position);  // collapses the selection there
    int SelLength() const;
    void setSelLength(int length);   // from SelStart
    // Selects `length` characters from `start` (both held within the text).
    void select(int start, int length);
    QString SelText() const;
    // Replaces the selection; the caret ends after the new text.
    void setSelText(const QString& text);
    QByteArray SelRTF() const;
    void setSelRTF(QByteArrayView rtf);
    // The selection becomes the picture at its own size in pixels, the caret after it;
    // false, nothing changed, for a null picture or a box at its length limit.
    bool insertPicture(const QImage& image);

    std::optional<bool> SelBold() const;
    std::optional<bool> SelItalic() const;
    std::optional<bool> SelUnderline() const;
    std::optional<QString> SelFontName() const;
    std::optional<double> SelFontSize() const;
    std::optional<qint32> SelColor() const;  // plain RGB
    void setSelBold(bool on);
    void setSelItalic(bool on);
    void setSelUnderline(bool on);
    void setSelFontName(const QString& family);
    void setSelFontSize(double points);
    void setSelColor(qint32 colour);
    void setSelStrikethru(bool on);
    // Raised (positive) or lowered (negative) text, in twips.
    std::optional<int> SelCharOffset() const;
    void setSelCharOffset(int twips);

    // The most characters typing and pasting may bring the text to; 0 means no limit.
    // Text already beyond the limit stays; what would make it longer is not taken.
    int MaxLength() const { return m_maxLength; }
    void setMaxLength(int characters) { m_maxLength = std::max(0, characters); }

    // Repaints the box.
    void Refresh();

    // While one lives, format changes of the box's text raise no SelChange: the caret,
    // the selection and the characters stay as they were. The Sel... setters use one.
    class FormatOnly {
    public:
        explicit FormatOnly(RichTextBox* box);
        ~FormatOnly();
        FormatOnly(const FormatOnly&) = delete;
        FormatOnly& operator=(const FormatOnly&) = delete;

    private:
        RichTextBox* m_box;
    };

    void applyDesign(const ControlDesign& design) override;

signals:
    // The content changed (text, formats or pictures).
    void Change();
    // The caret or the selection moved, or the text changed under it.
    void SelChange();

protected:
    // A click in the text raises Click, with the left button only.
    bool clicksFromMouse() const override { return true; }
    bool clickOnAnyButton() const override { return false; }

private:
    void selectionMaybeChanged();
    void mergeSelectionFormat(const QTextCharFormat& format);

    QTextEdit* m_edit;
    int m_lastAnchor = -1, m_lastPosition = -1, m_lastRevision = -1;
    bool m_replacing = false;
    int m_formatting = 0;
    int m_maxLength = 0;
};

}  // namespace tess
