#pragma once

#include "forms/Form.h"

namespace tess {

// The dialog in which a text for a drawing board is typed before it is placed with a click.
// One dialog in two designs: the calendar's (fcln_TXT: a wrap option, the text in the pen
// colour on the box's own background) and the whiteboard's (fwbd_TXT: the text in the pen
// colour on the board's colour at 12 points). Both take the theme's bar font, the font the
// board prints in. Save hands the text to the widget the dialog belongs to and puts the
// widget in text mode with a preview of the text following the pointer; Cancel and the close
// button leave no pending text. The text box is one line; the dialog keeps nothing between
// openings.
class TextEntryDialog : public Form {
    Q_OBJECT
public:
    enum class Board { Calendar, Whiteboard };

    TextEntryDialog(const QString& name, const DesignTable& design, Board board);

    // The text box (txtINSERTBOX on the calendar's dialog, txtINSE on the whiteboard's).
    TextBox* textBox();

    // Save: the text goes to the widget, which waits for a click to place it; the dialog
    // closes. Cancel (and the close button): the widget is left with no pending text.
    Q_INVOKABLE void btnSAVE_Click();
    Q_INVOKABLE void btnCANCEL_Click();

protected:
    void connectEvents() override;
    void Form_Load() override;
    void Form_MouseMove(int button, int shift, double x, double y) override;

private:
    Form* widget() const;

    Board m_board;
};

}  // namespace tess

// The calendar's text dialog.
class fcln_TXT : public tess::TextEntryDialog {
    Q_OBJECT
public:
    fcln_TXT();
};

// The whiteboard's text dialog.
class fwbd_TXT : public tess::TextEntryDialog {
    Q_OBJECT
public:
    fwbd_TXT();
};
