#include "platform/StylePalettes.h"

#include "platform/IconDeferred.h"

#include <QApplication>
#include <QHash>
#include <QPalette>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

#include <utility>

namespace tess {

namespace {

// One palette for each set of colours drawn with. A palette held here is never changed,
// so its cache key stays the same for as long as it is held.
class PaletteTable {
public:
    // The palette held for the colours of `palette`; none for a palette with a gradient or
    // a texture, which is drawn as it is.
    const QPalette* shared(const QPalette& palette)
    {
        QByteArray colours;
        colours.reserve((int(QPalette::NColorGroups) * int(QPalette::NColorRoles) + 1) * int(sizeof(quint64)));
        const auto append = [&colours](quint64 value) { colours.append(reinterpret_cast<const char*>(&value), sizeof value); };
        for (int group = 0; group < QPalette::NColorGroups; ++group)
            for (int role = 0; role < QPalette::NColorRoles; ++role) {
                const QBrush& brush = palette.brush(QPalette::ColorGroup(group), QPalette::ColorRole(role));
                if (brush.style() != Qt::SolidPattern && brush.style() != Qt::NoBrush)
                    return nullptr;
                append(brush.style() == Qt::NoBrush ? 0 : quint64(brush.color().rgba64()) | 1);
            }
        append(quint64(palette.resolveMask()));
        // Colours chosen one after the other (a colour being picked) each make a set; the
        // table starts again rather than keep them all.
        auto held = m_palettes.find(colours);
        if (held == m_palettes.end()) {
            if (m_palettes.size() >= kMostSets)
                m_palettes.clear();
            held = m_palettes.insert(colours, palette);
        }
        return &*held;
    }

private:
    static constexpr qsizetype kMostSets = 64;
    QHash<QByteArray, QPalette> m_palettes;
};

// While it lives, the option carries the shared palette of its colours in place of its own.
class SharedPaletteDrawn {
public:
    SharedPaletteDrawn(const QStyleOption* option, PaletteTable& table)
    {
        if (!option)
            return;
        const QPalette* shared = table.shared(option->palette);
        if (!shared || shared->cacheKey() == option->palette.cacheKey())
            return;
        // The option is the caller's own, made for this one drawing; it gets its palette
        // back before the caller sees it again.
        m_option = const_cast<QStyleOption*>(option);
        QPalette palette = *shared;
        palette.setCurrentColorGroup(option->palette.currentColorGroup());
        m_own = std::exchange(m_option->palette, palette);
    }
    ~SharedPaletteDrawn()
    {
        if (m_option)
            m_option->palette = std::move(m_own);
    }
    SharedPaletteDrawn(const SharedPaletteDrawn&) = delete;
    SharedPaletteDrawn& operator=(const SharedPaletteDrawn&) = delete;

private:
    QStyleOption* m_option = nullptr;
    QPalette m_own;
};

class SharedPaletteStyle final : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        const SharedPaletteDrawn drawn(option, m_palettes);
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        const SharedPaletteDrawn drawn(option, m_palettes);
        QProxyStyle::drawControl(element, option, painter, widget);
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override
    {
        const SharedPaletteDrawn drawn(option, m_palettes);
        QProxyStyle::drawComplexControl(control, option, painter, widget);
    }

    // A standard icon's pictures are read when it is first drawn: a window asks for some as
    // it is made (a menu bar for its overflow button) that most never draw, and the first
    // picture file read loads every image plugin. One asked for with an option is made at
    // once.
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override
    {
        if (option)
            return QProxyStyle::standardIcon(which, option, widget);
        return IconDeferred([style = QPointer<const SharedPaletteStyle>(this), which, widget = QPointer<const QWidget>(widget)] {
            return style ? style->QProxyStyle::standardIcon(which, nullptr, widget) : QIcon();
        });
    }

private:
    mutable PaletteTable m_palettes;
};

}  // namespace

void StylePalettesShare()
{
    if (dynamic_cast<SharedPaletteStyle*>(QApplication::style()))
        return;
    QApplication::setStyle(new SharedPaletteStyle(QStyleFactory::create(QApplication::style()->name())));
}

}  // namespace tess
