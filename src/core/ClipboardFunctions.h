#pragma once

#include <QString>

namespace tess {

// Saving the user's clipboard before the program borrows it, and putting it back after.
// The picture is kept in the store form's picture box picSTORE (reached by name; without
// it no picture is kept), the text here: the rich text when the clipboard offers any,
// else its plain text.

// The clipboard format of rich text (RTF bytes).
inline QString RichTextMimeType() { return QStringLiteral("text/rtf"); }

// Saves the clipboard's picture into picSTORE (an empty picture when it has none) and its
// rich or plain text, then empties the clipboard.
void ClipboardStore();

// Puts back the picture picSTORE holds now, then (replacing it) the saved text: plain
// text as plain text, rich text as rich text together with its plain text. With neither,
// the clipboard is emptied. The saved values stay for another restore.
void ClipboardRestore();

}  // namespace tess
