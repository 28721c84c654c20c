/*
 * Maps each social page to its address and picture, maps the social image indexes to pages, and
 * splits the icon suppliers' address list. Every address comes from a macro that a build may
 * predefine; otherwise the default here is used.
 */
#include "dashboard/SocialPages.h"

#include "platform/PictureRead.h"

#ifndef TESSARINE_FACEBOOK_ADDRESS
// Used only when the build does not define the macro, because the #ifndef lets a -D setting win.
#define TESSARINE_FACEBOOK_ADDRESS "https://tessarine.example/social/facebook/"
#endif
#ifndef TESSARINE_LINKEDIN_ADDRESS
#define TESSARINE_LINKEDIN_ADDRESS "https://tessarine.example/social/linkedin/"
#endif
#ifndef TESSARINE_TWITTER_ADDRESS
#define TESSARINE_TWITTER_ADDRESS "https://tessarine.example/social/twitter/"
#endif
#ifndef TESSARINE_ICON_SUPPLIERS
// One comma-separated string, which IconSupplierAddresses splits into its parts.
#define TESSARINE_ICON_SUPPLIERS \
    "https://icons-one.tessarine.example/,https://icons-two.tessarine.example/,https://icons-three.tessarine.example/"
#endif

namespace tess {

QString SocialPageAddress(SocialPage page)
{
    switch (page) {
    case SocialPage::Facebook: return QStringLiteral(TESSARINE_FACEBOOK_ADDRESS);
    case SocialPage::LinkedIn: return QStringLiteral(TESSARINE_LINKEDIN_ADDRESS);
    case SocialPage::Twitter: return QStringLiteral(TESSARINE_TWITTER_ADDRESS);
    }
    // Reached only for a value outside the three enumerators, such as one made by a cast; it
    // yields an empty address.
    return QString();
}

std::optional<SocialPage> SocialPageOfImage(int index)
{
    switch (index) {
    case 0:
    case 1: return SocialPage::Facebook;
    case 2:
    case 4: return SocialPage::LinkedIn;
    case 3:
    case 5: return SocialPage::Twitter;
    // Any other index, negative ones included, has no page, so the dashboard leaves that image
    // without a picture.
    default: return std::nullopt;
    }
}

QPixmap SocialPicture(SocialPage page)
{
    switch (page) {
    case SocialPage::Facebook: return QPixmap::fromImage(PictureRead(QStringLiteral(":/pictures/social-facebook.png")));
    case SocialPage::LinkedIn: return QPixmap::fromImage(PictureRead(QStringLiteral(":/pictures/social-linkedin.png")));
    case SocialPage::Twitter: return QPixmap::fromImage(PictureRead(QStringLiteral(":/pictures/social-twitter.png")));
    }
    // A null pixmap for a value outside the three enumerators.
    return QPixmap();
}

QStringList IconSupplierAddresses()
{
    // split keeps empty parts, so "a,,b" gives three entries with an empty middle one.
    QStringList addresses = QStringLiteral(TESSARINE_ICON_SUPPLIERS).split(QLatin1Char(','));
    // Strips the spaces around each comma, so "a, b" yields "b" rather than " b".
    for (QString& a : addresses)
        a = a.trimmed();
    // Always three, so the About dialog's three links each have an address (empty ones
    // show nothing and open nothing).
    addresses.resize(3);
    // resize pads with empty strings or drops the entries past the third: two addresses gain an
    // empty third, and four lose the last.
    return addresses;
}

// A fixed text that, unlike the addresses, no build macro can change.
QString AuthorLine() { return QStringLiteral("Designed and written by the Quillfen team"); }

}  // namespace tess
