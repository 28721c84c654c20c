#pragma once

#include "forms/Form.h"
#include "widgets/drawing/DrawingBoard.h"

// A bare window hosting the whiteboard's variant of the drawing board: a bar, the board
// 400 x 195 pixels and the tool panel.
class frm_WHITEBOARDTEST : public tess::Form {
    Q_OBJECT
public:
    frm_WHITEBOARDTEST();
    tess::DrawingBoard board{tess::BoardKind::Whiteboard};

protected:
    void connectEvents() override { board.attach(this); }
};
