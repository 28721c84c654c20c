#pragma once

#include "theme/WidgetForm.h"
#include "widgets/drawing/BoardFiles.h"
#include "widgets/drawing/DrawingBoard.h"

#include <QHash>

// The whiteboard (widget index 6): the list of saved boards lvwFILES left of the drawing
// board picMAINBOARD, the board commands New, Save and Delete + Clear on the title bar, the
// pens on the bottom panel. Boards are kept as bitmaps in the program folder's "wboard"; the
// board on screen is either new or bound to the path of the file it was opened from or
// saved to. The board colour taken at load and at New Board rules the board, the list, the
// file names and the first pen until the next New Board.
class fwbd_IDX : public tess::WidgetForm {
    Q_OBJECT
    // True while the board has changes not saved. The dashboard reads it after asking the
    // board to close: still true means the board was kept open.
    Q_PROPERTY(bool blnUNSAVED READ blnUNSAVED WRITE setblnUNSAVED)

public:
    fwbd_IDX();

    Q_INVOKABLE void ThemeElementsUpdate();
    // The text stamp's members, as the calendar's.
    Q_INVOKABLE void AddText();
    Q_INVOKABLE void CalendarCaption(const QString& text);
    Q_INVOKABLE void TextRefresh();

    bool blnUNSAVED() const { return m_board.changed(); }
    void setblnUNSAVED(bool unsaved) { m_board.setChanged(unsaved); }

    // The board commands: 0 Save, 1 New, 3 Delete + Clear. False when the command did not
    // complete (cancelled, or a write failed).
    bool lablDATE_Click(int index);
    // Opens the list's item (counted from 1); nothing for no item.
    void BoardOpen(int item);
    void BoardListRefresh();
    // Rebuilds the list and shows the bound board selected.
    void BoardListReselect();
    // Insert Picture: a picture chosen in the shared open dialog floats over the board
    // until a release places it.
    void PictureInsert();

    tess::DrawingBoard& board() { return m_board; }
    QString boundPath() const { return m_boundPath; }
    static QString boardFolder();

protected:
    void connectEvents() override;
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(bool& cancel, int mode) override;
    void Form_Unload(bool& cancel) override;
    void Form_KeyDown(int& keyCode, int shift) override;
    void WidgetLayout() override;

private:
    void boardColorLoad();
    // Asks question 2 when there are unsaved changes: false when the command must stop
    // (Cancel, or "&Save" whose write failed).
    bool unsavedSettled();
    bool boardSave();
    void boardNew();
    // Makes the thumbnails the boards lack, and again those whose file changed.
    void thumbnailsUpdate(const QList<tess::BoardEntry>& boards);

    tess::DrawingBoard m_board{tess::BoardKind::Whiteboard};
    QString m_colourName;
    qint32 m_colour = 0;
    QString m_boundPath;
    // Thumbnails by path, with the size and time of the file they were made from.
    struct Thumb {
        tess::BoardStamp stamp;
        QImage picture;
    };
    QHash<QString, Thumb> m_thumbs;
    // The key last pressed on the list, so that only its own release opens a board.
    int m_listKeyDown = 0;
};
