#pragma once

#include <QPixmap>
#include <QString>
#include <QStringList>

#include <optional>

namespace tess {

// The web pages the dialogs and the dashboard's Home pane link to besides the maker's
// site: the author's and the maker's pages on three social networks, and the sites of the
// three icon suppliers the About dialog credits. A build names the real addresses with
// -DTESSARINE_FACEBOOK_ADDRESS="...", -DTESSARINE_LINKEDIN_ADDRESS="...",
// -DTESSARINE_TWITTER_ADDRESS="..." and -DTESSARINE_ICON_SUPPLIERS="a,b,c"; the defaults
// are placeholders. The links open only through WebLinkOpen, which hands on nothing but
// http, https and mailto addresses.

enum class SocialPage { Facebook, LinkedIn, Twitter };

QString SocialPageAddress(SocialPage page);

// The page the social image of that index links to, the same on every window that has
// social images: 0 and 1 the Facebook page, 2 and 4 the LinkedIn profile, 3 and 5 the
// Twitter page; nothing for any other index.
std::optional<SocialPage> SocialPageOfImage(int index);

// The social image of a page, 32 x 32 pixels (drawn by tools/dialog-pictures).
QPixmap SocialPicture(SocialPage page);

// The three icon suppliers' sites, in the order the About dialog lists them.
QStringList IconSupplierAddresses();

// The About dialog's line naming the program's author.
QString AuthorLine();

}  // namespace tess
