#pragma once

#include <functional>

class QWindow;

namespace tess {

// Keys typed ahead of the window they are meant for, held until that window has the keys
// and then handed to the toolkit again through the X server, so that each is read as typed
// at that window: its shortcuts act on it, and no other window's do.
//
// Two kinds of window make keys wait:
// - A modal window. A key or click opens a modal window, and the user types on at once:
//   the keys typed after it reach the window the user was at, which the modal window blocks
//   by the time the toolkit hands them on, and the toolkit drops them (Escape typed right
//   after Ctrl+P left the print window open, and the word after it was lost). The watch
//   keeps those keys: the ones the toolkit had read and not handed on yet when the window
//   became blocked, pressed after the input that opened the modal window, and the ones read
//   while the window they go to is blocked.
// - A window the program brings back. While the program's request to activate a window of
//   its own is on its way, the window manager may have another window of ours active (its
//   own choice after a dialog closed), and the keys typed then reach that one. `meantFor`,
//   given the window the toolkit gives a key to, names the window the key is meant for
//   instead (null: that window itself); the key waits until the window named has the keys,
//   also a key the toolkit read before the runtime named that window and hands on after
//   (typed in the same breath as the key that closed a dialog). Handed on at once, it
//   would be read while the other window is still the active one and meet that window's
//   shortcuts (the dashboard's Ctrl+S opened the stopwatch in place of saving the
//   whiteboard's drawing).
//
// Each press is kept with its release. Keys read while any are kept wait behind them, and
// the keys kept are handed on one at a time, each once the one before it has been handed
// on, so that each meets the state the keys before it left: Escape closes the modal window
// before the next key is read, and that key goes where the keys go after the close. None
// is kept longer than a few seconds: then they go where the toolkit gives keys at that
// moment, and a window that did not take the keys by then is not waited for again until
// the focus moves. A key is handed on once, never twice.
//
// Installs the watch once; nothing happens without X11.
void WindowSystemTypeAheadWatch(std::function<QWindow*(const QWindow* window)> meantFor);

}  // namespace tess
