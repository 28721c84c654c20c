#include "SystemColors.h"

#include <QPalette>

#include <array>

namespace tess {
namespace {

constexpr qint32 rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }

// The classic desktop colour scheme, by system colour index.
constexpr std::array<qint32, SystemColors::kCount> kFixed = {
    rgb(200, 200, 200),  // 0 scroll bar
    rgb(0, 0, 0),        // 1 desktop
    rgb(153, 180, 209),  // 2 active caption
    rgb(191, 205, 219),  // 3 inactive caption
    rgb(240, 240, 240),  // 4 menu
    rgb(255, 255, 255),  // 5 window
    rgb(100, 100, 100),  // 6 window frame
    rgb(0, 0, 0),        // 7 menu text
    rgb(0, 0, 0),        // 8 window text
    rgb(0, 0, 0),        // 9 caption text
    rgb(180, 180, 180),  // 10 active border
    rgb(244, 247, 252),  // 11 inactive border
    rgb(171, 171, 171),  // 12 application workspace
    rgb(0, 120, 215),    // 13 highlight
    rgb(255, 255, 255),  // 14 highlight text
    rgb(240, 240, 240),  // 15 button face
    rgb(160, 160, 160),  // 16 button shadow
    rgb(109, 109, 109),  // 17 grey text
    rgb(0, 0, 0),        // 18 button text
    rgb(0, 0, 0),        // 19 inactive caption text
    rgb(255, 255, 255),  // 20 button highlight
    rgb(105, 105, 105),  // 21 3D dark shadow
    rgb(227, 227, 227),  // 22 3D light
    rgb(0, 0, 0),        // 23 tooltip text
    rgb(255, 255, 225),  // 24 tooltip background
    rgb(0, 0, 0),        // 25 (unused)
    rgb(0, 102, 204),    // 26 hot-tracked item
    rgb(185, 209, 234),  // 27 active caption gradient
    rgb(215, 228, 242),  // 28 inactive caption gradient
    rgb(51, 153, 255),   // 29 menu highlight
    rgb(240, 240, 240),  // 30 menu bar
};

std::array<qint32, SystemColors::kCount> g_table = kFixed;

}  // namespace

qint32 SystemColors::get(int index)
{
    return index >= 0 && index < kCount ? g_table[size_t(index)] : 0;
}

qint32 SystemColors::translate(qint32 colour)
{
    const quint32 value = quint32(colour);
    if ((value & 0xFF000000u) == 0)
        return colour;
    if (isSystemColor(colour) && (value & 0x00FFFF00u) == 0 && int(value & 0xFFu) < kCount)
        return get(int(value & 0xFFu));
    return -1;
}

QColor SystemColors::toQColor(qint32 colour)
{
    const qint32 value = translate(colour);
    if (value < 0)
        return QColor(255, 255, 255);
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

qint32 SystemColors::fromQColor(const QColor& colour)
{
    return rgb(colour.red(), colour.green(), colour.blue());
}

void SystemColors::applyPalette(const QPalette& palette)
{
    const auto set = [&](int index, QPalette::ColorRole role, QPalette::ColorGroup group = QPalette::Active) {
        g_table[size_t(index)] = fromQColor(palette.color(group, role));
    };
    set(Window, QPalette::Base);
    set(WindowText, QPalette::Text);
    set(ButtonFace, QPalette::Button);
    set(ButtonText, QPalette::ButtonText);
    set(ButtonShadow, QPalette::Mid);
    set(DarkShadow3D, QPalette::Shadow);
    set(Light3D, QPalette::Midlight);
    set(ButtonHighlight, QPalette::Light);
    set(Highlight, QPalette::Highlight);
    set(HighlightText, QPalette::HighlightedText);
    set(GrayText, QPalette::Text, QPalette::Disabled);
    set(HotLight, QPalette::Link);
}

void SystemColors::reset() { g_table = kFixed; }

}  // namespace tess
