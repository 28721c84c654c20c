#pragma once

#include "theme/WidgetForm.h"
#include "widgets/calculator/CalculatorEngine.h"
#include "widgets/calculator/CalculatorLayout.h"

#include <optional>

namespace tess {
class Label;
}

// The calculator widget (widget index 1): a display band pfrBAR with the display, the
// pending-operation symbol and the memory line, and a key panel pfrPANEL with the 24 keys
// as labels. Clicking a key runs it on the calculator engine, which the window keeps for
// the whole run, so the calculator's state survives closing and reopening; the memory
// line is kept across runs as "Memory" under "fclc_IDX\Details". Every resize lays the
// band, panel and keys out again from the window's size.
class fclc_IDX : public tess::WidgetForm {
    Q_OBJECT
public:
    fclc_IDX();

    // Opacity, back colours, fonts and text colours of the display, the memory line, the
    // keys and the grip, from the theme.
    Q_INVOKABLE void ThemeElementsUpdate();

    const tess::CalculatorEngine& engine() const { return m_engine; }
    // The label of a key.
    tess::Label* keyLabel(tess::CalculatorKey key);

protected:
    void connectEvents() override;
    void Form_Load() override;
    void Form_Resize() override;
    void Form_Unload(bool& cancel) override;
    void Form_MouseDown(int button, int shift, double x, double y) override;
    void WidgetLayout() override;

private:
    // A key's click: the key runs on the engine and the band shows the result.
    void keyClick(tess::CalculatorKey key);
    // The display, the function label and the memory line take the engine's texts.
    void displayShow();
    // The display keeps its right edge where the layout put it, and its font shrinks where
    // a long number would not fit the band; the function label stays inside the band.
    void displayPlace();

    tess::CalculatorEngine m_engine;
    // The last layout; nothing placed until the first.
    std::optional<tess::CalculatorLayout> m_layout;
};
