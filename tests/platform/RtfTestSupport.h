/*
 * Helpers shared by the RTF tests: read bytes into a new document, load a fixture file's bytes,
 * and find the character format, the block, the paragraph texts or the font family at a piece of
 * text. The lookups only read the document, and return an empty format or an invalid block when
 * the text is absent, so a failed search shows up as a failed comparison.
 */
#pragma once

#include "platform/rtf/RtfReader.h"
#include "platform/rtf/RtfWriter.h"

#include <QFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <memory>

namespace tess::test::rtf {

inline std::unique_ptr<QTextDocument> readRtf(QByteArrayView rtf, RtfReadResult* result = nullptr)
{
    auto doc = std::make_unique<QTextDocument>();
    const RtfReadResult r = RtfReader::read(rtf, doc.get());
    if (result)
        *result = r;
    return doc;
}

inline QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    // A file that cannot be opened gives empty bytes, which the reader then gets as empty input.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The character format in the middle of the first occurrence of text.
inline QTextCharFormat formatOf(const QTextDocument& doc, const QString& text)
{
    const QTextCursor found = doc.find(text, 0, QTextDocument::FindCaseSensitively);
    if (found.isNull())
        return QTextCharFormat();
    QTextCursor c(const_cast<QTextDocument*>(&doc));
    // A cursor's charFormat is that of the character just before it, so start + 1 gives the format
    // of the first matched character.
    c.setPosition(found.selectionStart() + 1);
    return c.charFormat();
}

// The block holding the first occurrence of text.
inline QTextBlock blockOf(const QTextDocument& doc, const QString& text)
{
    const QTextCursor found = doc.find(text, 0, QTextDocument::FindCaseSensitively);
    return found.isNull() ? QTextBlock() : found.block();
}

inline QStringList paragraphs(const QTextDocument& doc)
{
    QStringList out;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        out << b.text();
    return out;
}

inline QString family(const QTextCharFormat& f)
{
    // Only the first of the format's font families is returned, or an empty string when none is
    // set.
    const QStringList families = f.property(QTextFormat::FontFamilies).toStringList();
    return families.isEmpty() ? QString() : families.first();
}

}  // namespace tess::test::rtf
