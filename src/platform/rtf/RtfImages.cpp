#include "RtfImages.h"

#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QMutex>
#include <QSet>
#include <QTextDocument>
#include <QUrl>

namespace tess {
namespace {

QMutex g_mutex;
QHash<QString, QVariant>& store()
{
    static QHash<QString, QVariant> s;
    return s;
}

}  // namespace

void RtfImages::put(const QString& name, const QVariant& data)
{
    QMutexLocker lock(&g_mutex);
    store().insert(name, data);
}

QVariant RtfImages::get(const QString& name)
{
    QMutexLocker lock(&g_mutex);
    return store().value(name);
}

QVariant RtfImages::find(const QTextDocument* document, const QString& name)
{
    if (name.isEmpty())
        return {};
    // A document's resource lookup ends in its loadResource, which may come back here
    // for the same document: that inner look skips the document and reads our store.
    thread_local QSet<const QTextDocument*> asking;
    if (document && !asking.contains(document)) {
        asking.insert(document);
        QVariant v = document->resource(QTextDocument::ImageResource, QUrl(name));
        asking.remove(document);
        if (v.isValid())
            return v;
    }
    QVariant v = get(name);
    if (v.isValid())
        return v;
    const QUrl url(name);
    const QString path = url.isLocalFile() ? url.toLocalFile() : (url.scheme().isEmpty() ? name : QString());
    if (!path.isEmpty() && QFileInfo(path).isFile()) {
        QImage image(path);
        if (!image.isNull())
            return image;
    }
    return {};
}

}  // namespace tess
