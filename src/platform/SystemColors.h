#pragma once

#include <QColor>
#include <QtGlobal>

class QPalette;

namespace tess {

// The program keeps colours as signed 32-bit values: red + 256*green + 65536*blue, or a
// system colour constant (bit 31 set, the system colour index in the low byte). System
// colours come from a fixed table, optionally overridden from the desktop's Qt palette
// at start; tests keep the fixed table, so results are deterministic.
class SystemColors {
public:
    static constexpr qint32 kSystemBit = qint32(0x80000000u);
    static constexpr int kCount = 31;

    // Indices the program uses.
    enum Index {
        ActiveCaption = 2, Window = 5, WindowText = 8, CaptionText = 9, Highlight = 13,
        HighlightText = 14, ButtonFace = 15, ButtonShadow = 16, GrayText = 17, ButtonText = 18,
        ButtonHighlight = 20, DarkShadow3D = 21, Light3D = 22, HotLight = 26
    };

    static constexpr qint32 constant(int index) { return kSystemBit | index; }
    static constexpr bool isSystemColor(qint32 colour) { return (quint32(colour) & 0xFF000000u) == 0x80000000u; }

    // The current RGB value of a system colour index; 0 for an index the table lacks.
    static qint32 get(int index);
    // RGB value of any colour value: plain RGB unchanged, a system constant resolved;
    // -1 when the value is no colour (an unknown high byte or system index).
    static qint32 translate(qint32 colour);
    // QColor of a colour value; an invalid value draws as white, as blending treats it.
    static QColor toQColor(qint32 colour);
    static qint32 fromQColor(const QColor& colour);

    // Follow the desktop's palette for the indices it defines.
    static void applyPalette(const QPalette& palette);
    // Back to the fixed table (tests).
    static void reset();
};

}  // namespace tess
