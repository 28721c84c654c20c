#pragma once

namespace tess {

class Form;

// Windows reopen where the user left them. Each window keeps its placement in the
// settings store, section "<base key><window name>\Window", as strings: "Window State"
// (0 normal, 1 minimised, 2 maximised), "Left", "Top" (the outer edges), "Width" and
// "Height" (the client area's, the size a window's design gives: without the frame the
// window manager adds, so that closing and reopening keeps the size exactly); twips,
// written as single-precision decimal text. The widgets, the print
// window and the webcam page keep their state and size too; the dashboard and the theme
// editor their position only.

// Restores a window from its section; a missing value, or one that is no number, leaves
// that property as it is. With size: a window stored minimised or maximised reopens
// maximised, and nothing else is applied; otherwise height, width, left and top are set.
// Then, in both modes, an edge that is negative or puts the window's far side beyond the
// primary screen is replaced by the centre value of that axis (PlacementCentre).
void WindowPositionLoad(Form* window, bool withSize);

// Writes a window's placement into its section. With size: a minimised or maximised
// window writes its state only, so the values of its last normal close stay; a normal
// one writes state "0", left, top, width and height. Without size: left and top only,
// whatever the state.
void WindowPositionSave(Form* window, bool withSize);

// Where a window of that size is centred on a screen axis, to the nearest whole twip
// (halves to even); 15 when the window is larger than the screen on that axis.
double PlacementCentre(double screenSize, double windowSize);

// Where a restored edge ends on one axis: a negative edge becomes the centre value; then
// an edge whose window ends beyond the screen (edge + size > screen size) becomes the
// centre value too. An edge exactly at the screen's far side stays.
double PlacementEdge(double edge, double windowSize, double screenSize);

}  // namespace tess
