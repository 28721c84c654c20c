#pragma once

namespace tess {

// Keys typed ahead of a modal window. A key or click opens a modal window, and the user
// types on at once: the keys typed after it reach the window the user was at, which the
// modal window blocks by the time the toolkit hands them on, and the toolkit drops them
// (Escape typed right after Ctrl+P left the print window open, and the word after it was
// lost).
//
// The watch keeps those keys: the ones the toolkit had read and not handed on yet when the
// window became blocked, pressed after the input that opened the modal window, and the
// ones read while the window they go to is blocked, each press with its release. Once the
// modal window has the keys, or the window they went to is blocked no more, they are handed
// to the toolkit again one at a time, each once the one before it has been handed on, so
// that each meets the state the keys before it left: Escape closes the modal window before
// the next key is read, and that key goes where the keys go after the close. Keys read
// while any are kept wait behind them. None is kept longer than a few seconds: then they go
// where the toolkit gives keys at that moment. A key is handed on once, never twice.
//
// Installs the watch once; nothing happens without X11.
void WindowSystemTypeAheadWatch();

}  // namespace tess
