/*
 * Saves the clipboard's picture and its rich or plain text before the program reuses the
 * clipboard, and puts them back afterwards. The picture lives in a picture box on the store form,
 * looked up by name on each call. The text and its kind stay in two file-level variables.
 * ClipboardStore fills them and empties the clipboard; ClipboardRestore reads them without
 * clearing them.
 */
#include "core/ClipboardFunctions.h"

#include "forms/Form.h"
#include "platform/rtf/RtfReader.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace tess {
namespace {

enum class SavedKind { Text, Rtf };

// The saved text; its kind says whether it holds RTF (as bytes, one character each) or
// plain text.
QString g_savedText;
SavedKind g_savedKind = SavedKind::Text;

// The store form's picture box that keeps the saved picture; nullptr without one.
PictureBox* storePicture()
{
    Form* store = Form::byName(QStringLiteral("mdb_STR"));
    return store ? store->findControl<PictureBox>(QStringLiteral("picSTORE")) : nullptr;
}

QByteArray clipboardRichText(const QMimeData* data)
{
    if (!data)
        return {};
    // "text/rtf" is tried before "application/rtf"; the first format offered wins.
    for (const QString& type : {RichTextMimeType(), QStringLiteral("application/rtf")}) {
        if (data->hasFormat(type))
            return data->data(type);
    }
    return {};
}

}  // namespace

void ClipboardStore()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (PictureBox* picture = storePicture()) {
        picture->setPicture(QImage());
        picture->setPicture(clipboard->image());
    }
    // Latin-1 turns each RTF byte into one character, and toLatin1 at restore gives the same bytes
    // back. Rich text is assumed first, and plain text is taken only when no rich text came.
    g_savedText = QString::fromLatin1(clipboardRichText(clipboard->mimeData()));
    g_savedKind = SavedKind::Rtf;
    if (g_savedText.isEmpty()) {
        g_savedText = clipboard->text();
        g_savedKind = SavedKind::Text;
    }
    clipboard->clear();
}

void ClipboardRestore()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    bool restored = false;
    if (PictureBox* picture = storePicture(); picture && !picture->Picture().isNull()) {
        clipboard->clear();
        clipboard->setImage(picture->Picture());
        restored = true;
    }
    if (!g_savedText.isEmpty()) {
        clipboard->clear();
        if (g_savedKind == SavedKind::Rtf) {
            const QByteArray rtf = g_savedText.toLatin1();
            auto* data = new QMimeData;
            data->setData(RichTextMimeType(), rtf);
            data->setText(RtfReader::plainText(rtf));
            clipboard->setMimeData(data);
        } else {
            clipboard->setText(g_savedText);
        }
        restored = true;
    }
    if (!restored)
        clipboard->clear();
}

}  // namespace tess
