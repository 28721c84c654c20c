#pragma once

#include "forms/Graphics.h"

namespace tess {

// A frame: a picture box that draws an etched border with its caption set into the top
// edge, grouping the controls it contains. Like every picture box it is a container
// (controls name it as their container) and takes a back colour.
//
// In a design table: {.kind = Kind::Custom, .name = "fraTHEME", ..., .caption = " Theme
// Properties ", .create = Frame::create}.
class Frame : public PictureBox {
    Q_OBJECT
public:
    explicit Frame(QWidget* parent);
    static Control* create(QWidget* parent) { return new Frame(parent); }

    QString Caption() const { return m_caption; }
    void setCaption(const QString& caption);

    void applyDesign(const ControlDesign& design) override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_caption;
};

}  // namespace tess
