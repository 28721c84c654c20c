#pragma once

#include "forms/Control.h"

#include <QImage>
#include <QList>
#include <QLine>
#include <QPixmap>

#include <functional>

namespace tess {

// The painted control kinds: label, picture box, image, line and shape.

// Text on a transparent or opaque background. "&" in the caption underlines the next
// letter ("&&" shows one "&"); Alt with that letter, while the label is shown and enabled,
// moves the focus to the first control after the label in the window's design that can
// take it.
class Label : public Control {
    Q_OBJECT
public:
    explicit Label(QWidget* parent);

    QString Caption() const { return m_caption; }
    void setCaption(const QString& caption);
    int Alignment() const { return m_alignment; }  // 0 left, 1 right, 2 centre
    void setAlignment(int alignment);
    bool WordWrap() const { return m_wordWrap; }
    void setWordWrap(bool on);
    // With AutoSize the label takes the size of its caption (with WordWrap: its height only).
    bool AutoSize() const { return m_autoSize; }
    void setAutoSize(bool on);
    // The size in pixels that AutoSize gives the label with its caption (or `caption`) in `font`.
    QSize captionSize(const QFont& font) const { return captionSize(font, m_caption); }
    QSize captionSize(const QFont& font, const QString& caption) const;
    // The font the caption is drawn in: the label's font, or, for a label of its own size
    // (no AutoSize) showing one line or wrapping its lines, the largest smaller size (in
    // quarter points, down to 1 point) at which the caption's ink stays inside the label,
    // so a font of wider or taller letters, or a longer text, shows the caption whole.
    QFont captionFont() const;
    int BackStyle() const { return m_backStyle; }  // 0 transparent, 1 opaque
    bool ColourShown() const { return m_colourShown; }
    // The colour the caption was drawn in last (its own, or one that reads on what it
    // stands on); invalid before it was drawn.
    QColor CaptionColourDrawn() const { return m_drawnColour; }
    // The colour the caption was ringed in last, so that its shape shows; invalid for none.
    QColor CaptionRingDrawn() const { return m_drawnRing; }
    bool Overhangs() const { return m_overhangs; }
    bool Shadow() const { return m_shadow; }
    void setBackStyle(int style);
    int BorderStyle() const { return m_borderStyle; }  // 0 none, 1 fixed single
    void setBorderStyle(int style);

    void applyDesign(const ControlDesign& design) override;
    // Where the caption's ink may lie: inside the border; for a label that overhangs its
    // container's corner, inside the container too.
    QRect captionRoom() const;
    // Where the caption is laid out in `font`: its room, less at the left the pixels that a
    // left-aligned line's first letter inks before the line's start ("J"), so that the
    // whole letter shows.
    QRect captionBox(const QFont& font) const;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    int textFlags() const;
    int inkBefore(const QFontMetrics& fm) const { return inkBefore(fm, m_caption); }
    int inkBefore(const QFontMetrics& fm, const QString& caption) const;
    bool captionFits(const QFont& font) const;
    // What captionSize and captionFont give, worked out (they take it from the measures
    // kept for the run).
    QSize captionSizeMeasured(const QFont& font, const QString& caption) const;
    QFont captionFontFitted() const;
    void fitToCaption();
    void accessKeyGrab();

    QString m_caption;
    int m_alignment = 0;
    bool m_wordWrap = false;
    bool m_autoSize = false;
    int m_backStyle = 1;
    int m_borderStyle = 0;
    bool m_colourShown = false;
    bool m_overhangs = false;
    bool m_shadow = false;
    int m_accessKey = 0;  // the shortcut id of the caption's access key, 0 for none
    // The colour last judged for the text on what lies behind it, and what it was judged
    // from.
    QByteArray m_kindColourKey;
    QColor m_kindColour;
    QColor m_kindRing;  // invalid for none
    QColor m_drawnColour;
    QColor m_drawnRing;
};

// A drawing surface with a persistent image: draw into image() with a QPainter, then
// call update(); the image survives repaints, hiding and resizing (growing adds back
// colour). Setting BackColor clears the image to the new colour. Can contain controls.
//
// A box that keeps its drawing (KeepDrawing, for drawing boards) never crops its image:
// shrinking the box keeps what lies beyond its edges, so growing it again shows it, and
// Cls sizes the image to the box or to its Picture, whichever is larger. Other boxes
// follow their size exactly (a painted gradient fits the box).
class PictureBox : public Control {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent);

    QImage& image();
    // Clears the image to the back colour, then draws the Picture at its top-left corner.
    void Cls();
    QImage Picture() const { return m_picture; }
    void setPicture(const QImage& picture);
    // Covers the box's whole inner area (a gradient): `draw` paints the image at the size
    // given. It is drawn when the image is next wanted (shown, drawn on or read), so a box
    // covered again before then (a window themed at each size its layout passes through)
    // draws only the last. The same cover (`key`) on a box untouched since, at the same
    // size, is left as it is. A box that keeps its drawing is drawn at once.
    using Cover = std::function<void(QImage& image, const QSize& size)>;
    void coverWith(const QList<qint64>& key, Cover draw);

    void setBackColor(qint32 colour) override;
    int BorderStyle() const { return m_borderStyle; }
    void setBorderStyle(int style);

    // Whether positions inside the box (its mouse events, its children, ScaleWidth and
    // ScaleHeight) are pixels instead of twips.
    bool pixelScale() const { return m_pixelScale; }
    void setPixelScale(bool on) { m_pixelScale = on; }
    bool KeepDrawing() const { return m_keepDrawing; }
    void setKeepDrawing(bool on) { m_keepDrawing = on; }
    // Whether what the box holds scrolls within it (ControlDesign::scrolls).
    bool Scrolls() const { return m_scrolls; }
    double ScaleWidth() const;
    double ScaleHeight() const;

    void applyDesign(const ControlDesign& design) override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Makes, fits and raises the border above the children, or removes it.
    void edgeUpdate();
    void fitImage();
    // The size the image takes now: the box's, or at least the image's when it keeps it.
    QSize imageSizeWanted() const;

    // Draws the cover waiting for the image, where the box has kept the size it had when
    // covered (shrunk since, the cover shows only where it stayed).
    void coverDraw();

    QImage m_image;
    QImage m_picture;
    Cover m_cover;             // waiting to be drawn
    QList<qint64> m_coverKey;  // the last cover asked for
    QSize m_coverSize;         // the box's size when it was asked for
    QSize m_coverKept;         // the part of it the box has kept since
    qint64 m_coveredImage = 0; // the image's cache key right after it was drawn
    int m_borderStyle = 1;
    QWidget* m_edge = nullptr;  // the border, while BorderStyle is 1
    bool m_pixelScale = false;
    bool m_keepDrawing = false;
    bool m_scrolls = false;
};

// Shows a picture, at its own size or stretched to the control. Without Stretch the
// control takes the picture's size whenever the picture is set.
class Image : public Control {
    Q_OBJECT
public:
    explicit Image(QWidget* parent);

    QPixmap Picture() const { return m_picture; }
    void setPicture(const QPixmap& picture);
    bool Stretch() const { return m_stretch; }
    void setStretch(bool on);

    void applyDesign(const ControlDesign& design) override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_picture;
    bool m_stretch = false;
};

// A straight line from (X1, Y1) to (X2, Y2), twips in the container. Mouse events pass
// through to what lies below.
class Line : public Control {
    Q_OBJECT
public:
    explicit Line(QWidget* parent);

    double X1() const { return m_x1; }
    double Y1() const { return m_y1; }
    double X2() const { return m_x2; }
    double Y2() const { return m_y2; }
    void setPoints(double x1, double y1, double x2, double y2);
    void setX1(double v) { setPoints(v, m_y1, m_x2, m_y2); }
    void setY1(double v) { setPoints(m_x1, v, m_x2, m_y2); }
    void setX2(double v) { setPoints(m_x1, m_y1, v, m_y2); }
    void setY2(double v) { setPoints(m_x1, m_y1, m_x2, v); }

    qint32 BorderColor() const { return m_borderColor; }
    void setBorderColor(qint32 colour);
    int BorderWidth() const { return m_borderWidth; }  // pixels
    void setBorderWidth(int pixels);
    int BorderStyle() const { return m_borderStyle; }  // 0 transparent, 1 solid, 2 dash, 3 dot
    void setBorderStyle(int style);

    void applyDesign(const ControlDesign& design) override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void place();

    double m_x1 = 0, m_y1 = 0, m_x2 = 0, m_y2 = 0;
    QLine m_placed;  // the end points in pixels the widget was placed for last
    qint32 m_borderColor = qint32(0x80000008);
    int m_borderWidth = 1;
    int m_borderStyle = 1;
};

// A rectangle, square, oval, circle or rounded rectangle with border and fill. Mouse
// events pass through to what lies below.
class Shape : public Control {
    Q_OBJECT
public:
    explicit Shape(QWidget* parent);

    int ShapeKind() const { return m_shape; }  // 0 rectangle, 1 square, 2 oval, 3 circle, 4 rounded rectangle, 5 rounded square
    void setShapeKind(int shape);
    int BackStyle() const { return m_backStyle; }  // 0 transparent, 1 opaque
    void setBackStyle(int style);
    int FillStyle() const { return m_fillStyle; }  // 0 solid, 1 transparent
    void setFillStyle(int style);
    qint32 FillColor() const { return m_fillColor; }
    void setFillColor(qint32 colour);
    qint32 BorderColor() const { return m_borderColor; }
    void setBorderColor(qint32 colour);
    int BorderWidth() const { return m_borderWidth; }
    void setBorderWidth(int pixels);
    int BorderStyle() const { return m_borderStyle; }  // 0 transparent, 1 solid, 2 dash, 3 dot
    void setBorderStyle(int style);

    void applyDesign(const ControlDesign& design) override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_shape = 0;
    int m_backStyle = 0;
    int m_fillStyle = 1;
    qint32 m_fillColor = 0;
    qint32 m_borderColor = qint32(0x80000008);
    int m_borderWidth = 1;
    int m_borderStyle = 1;
};

}  // namespace tess
