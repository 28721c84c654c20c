#include "core/WindowPlacement.h"

#include "core/Numbers.h"
#include "core/ScreenTwips.h"
#include "core/SettingsStore.h"
#include "forms/Form.h"

namespace tess {
namespace {

// A window larger than the screen on an axis is placed this far from the screen's edge.
constexpr double kOversizeEdge = 15;

QString section(const Form* window) { return RegistryBaseKey() + window->Name() + QStringLiteral("\\Window"); }

// Placement numbers are single-precision values in decimal text ("1500", "1234.5").
QString singleText(double value) { return QString::number(static_cast<float>(value), 'G', 7); }

// The stored number, with the current value as the default; nothing when the stored text
// is no number.
std::optional<double> storedNumber(const Form* window, const QString& name, double current)
{
    return NumberRead(RegistryValueGet(Hive::CurrentUser, section(window), name, singleText(current)));
}

void store(const Form* window, const QString& name, const QString& text)
{
    RegistryValueSet(Hive::CurrentUser, section(window), name, text);
}

}  // namespace

double PlacementCentre(double screenSize, double windowSize)
{
    const double centre = RoundHalfEven((screenSize - windowSize) / 2);
    return centre < 0 ? kOversizeEdge : centre;
}

double PlacementEdge(double edge, double windowSize, double screenSize)
{
    if (edge < 0 || edge + windowSize > screenSize)
        return PlacementCentre(screenSize, windowSize);
    return edge;
}

void WindowPositionLoad(Form* window, bool withSize)
{
    if (!window)
        return;
    if (withSize) {
        const std::optional<qint32> state = LongRead(RegistryValueGet(
            Hive::CurrentUser, section(window), QStringLiteral("Window State"), QString::number(window->WindowState())));
        if (state && *state >= 0 && *state <= 2)
            window->setWindowState(*state);
        // A window stored minimised comes back maximised; its stored edges are not used.
        if (window->WindowState() != 0) {
            window->setWindowState(2);
            return;
        }
        // The client size: the frame the window manager adds is its own, and differs
        // before and after the window is first shown.
        const auto height = storedNumber(window, QStringLiteral("Height"), window->ScaleHeight());
        const auto width = storedNumber(window, QStringLiteral("Width"), window->ScaleWidth());
        window->setClientSize(width.value_or(window->ScaleWidth()), height.value_or(window->ScaleHeight()));
    }
    if (const auto left = storedNumber(window, QStringLiteral("Left"), window->Left()))
        window->setLeft(*left);
    if (const auto top = storedNumber(window, QStringLiteral("Top"), window->Top()))
        window->setTop(*top);

    // The edges as the window took them (whole pixels), checked against the screen.
    const QSizeF screen = PrimaryScreenTwips();
    if (screen.isEmpty())
        return;
    const double left = PlacementEdge(window->Left(), window->Width(), screen.width());
    const double top = PlacementEdge(window->Top(), window->Height(), screen.height());
    if (left != window->Left() || top != window->Top())
        window->Move(left, top);
}

void WindowPositionSave(Form* window, bool withSize)
{
    if (!window)
        return;
    if (withSize) {
        const int state = window->WindowState();
        store(window, QStringLiteral("Window State"), QString::number(state));
        if (state != 0)
            return;
    }
    store(window, QStringLiteral("Left"), singleText(window->Left()));
    store(window, QStringLiteral("Top"), singleText(window->Top()));
    if (withSize) {
        store(window, QStringLiteral("Width"), singleText(window->ScaleWidth()));
        store(window, QStringLiteral("Height"), singleText(window->ScaleHeight()));
    }
}

}  // namespace tess
