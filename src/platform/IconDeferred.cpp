/*
 * Hands Qt an icon whose engine holds a shared Deferred and passes each question Qt asks of an
 * icon (painting, sizes, pixmaps, name, whether it is null) to the icon that Deferred makes on the
 * first such question. A clone of the engine shares the same Deferred, so the engine and its
 * clones run `make` once between them and then all answer from the one kept icon.
 */
#include "platform/IconDeferred.h"

#include <QIconEngine>

#include <memory>
#include <optional>

namespace tess {
namespace {

// What the copies of one deferred icon share: how it is made and, once made, the icon.
struct Deferred {
    std::function<QIcon()> make;
    std::optional<QIcon> made;

    const QIcon& icon()
    {
        // Only an empty `made` calls `make`; a null icon from `make` is kept like any other, so it
        // is not made again.
        if (!made)
            made = make();
        return *made;
    }
};

class DeferredIconEngine final : public QIconEngine {
public:
    explicit DeferredIconEngine(std::shared_ptr<Deferred> deferred) : m_deferred(std::move(deferred)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        m_deferred->icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return m_deferred->icon().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return m_deferred->icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        // `size` is in device pixels, the icon's own in logical ones.
        return m_deferred->icon().pixmap(QSizeF(QSizeF(size) / scale).toSize(), scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return m_deferred->icon().availableSizes(mode, state);
    }
    QString iconName() override { return m_deferred->icon().name(); }
    bool isNull() override { return m_deferred->icon().isNull(); }
    QString key() const override { return QStringLiteral("tess.deferred"); }
    QIconEngine* clone() const override { return new DeferredIconEngine(m_deferred); }

private:
    std::shared_ptr<Deferred> m_deferred;
};

}  // namespace

QIcon IconDeferred(std::function<QIcon()> make)
{
    // `made` starts empty, so nothing is made here.
    return QIcon(new DeferredIconEngine(std::make_shared<Deferred>(Deferred{std::move(make), std::nullopt})));
}

}  // namespace tess
