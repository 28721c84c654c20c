#pragma once

#include <QString>
#include <QVariant>

class QTextDocument;

namespace tess {

// Pictures read from RTF are image resources of their document, named "rtfimage:" and
// the SHA-1 of their data. They are also kept here, process-wide, so that a fragment or
// a copy of the text (which Qt makes without the resources) still finds them: the RTF
// writer looks here, and a text editor's loadResource can too.
class RtfImages {
public:
    static constexpr const char* kScheme = "rtfimage";

    // Registers data (a QByteArray of PNG or JPEG, or a QImage) under its name.
    static void put(const QString& name, const QVariant& data);
    // The data of a name, or an invalid QVariant.
    static QVariant get(const QString& name);

    // The image data of an image name in a document: its resource, our store, or a
    // local file of that name. Invalid when none is found. A document's loadResource may
    // call this for itself: the document is then asked only once.
    static QVariant find(const QTextDocument* document, const QString& name);
};

}  // namespace tess
