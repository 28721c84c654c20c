/*
 * Drives the about and share dialogs through the form registry and checks their captions, fonts,
 * colours, layout and the links their labels and images open. Each dialog is fetched by name on
 * every use, then loaded or shown and inspected through its named controls. The Dialogs fixture
 * pins the program globals before each test. Afterwards it destroys every form, flushes deferred
 * deletions and puts the locale and UI font back. LinkCatcher takes over the desktop URL handlers
 * for web and mail schemes, so clicks can be counted without starting a browser.
 */
#include "controls/uctl_PAG.h"
#include "core/ProgramGlobals.h"
#include "core/ProgramValues.h"
#include "core/UiFontRules.h"
#include "core/mlib_FNT.h"
#include "dashboard/SocialPages.h"
#include "dashboard/msys_ABT.h"
#include "dashboard/msys_SHR.h"

#include <QApplication>
#include <QDesktopServices>
#include <QLocale>
#include <QPushButton>
#include <QUrl>
#include <QtTest/QTest>
#include <gtest/gtest.h>

using namespace tess;

// Catches the links handed to the desktop, instead of a browser.
class LinkCatcher : public QObject {
    Q_OBJECT
public:
    // QDesktopServices::openUrl calls the named slot on this object for each registered scheme, so
    // every link a control opens lands in opened.
    LinkCatcher()
    {
        for (const char* scheme : {"http", "https", "mailto"})
            QDesktopServices::setUrlHandler(scheme, this, "open");
    }
    ~LinkCatcher() override
    {
        // Unregisters each scheme so that a later test's clicks do not reach this object once it
        // is destroyed.
        for (const char* scheme : {"http", "https", "mailto"})
            QDesktopServices::unsetUrlHandler(scheme);
    }
    QStringList opened;
public slots:
    void open(const QUrl& url) { opened.append(url.toString()); }
};

namespace {

Form* about() { return Form::byName("msys_ABT"); }
Form* share() { return Form::byName("msys_SHR"); }
// The default index of -1 is used for single controls, and a non-negative index picks an element
// of a control array.
QString caption(Form* f, const char* name, int index = -1) { return f->control<Label>(name, index)->Caption(); }

class Dialogs : public ::testing::Test {
protected:
    void SetUp() override { ProgramGlobalsSet(QDate(2024, 5, 14)); }
    void TearDown() override
    {
        // Posted DeferredDelete events are delivered here, so objects scheduled for deletion
        // during destroyAll are gone before the next test fetches the dialogs by name.
        FormRegistry::destroyAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Restores the locale that the version test changes and the UI font globals that some
        // tests set directly.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        UiFontName.clear();
        UiFontSize = 8;
    }
};

}  // namespace

TEST_F(Dialogs, AboutShowsTheProgramItsVersionAndItsLinks)
{
    about()->Load();
    EXPECT_EQ(caption(about(), "lttTITLE"), "About Tessarine");
    EXPECT_EQ(about()->control<uctl_PAG>("pagSETTINGS")->ActiveTabs(), "About Tessarine");
    // The title is split over two labels of 36 and 24 points, whose captions must join into one
    // word.
    EXPECT_EQ(caption(about(), "lttllTITLE1") + caption(about(), "lttllTITLE2"), "Tessarine");
    EXPECT_EQ(about()->control("lttllTITLE1")->FontSize(), 36);
    EXPECT_EQ(about()->control("lttllTITLE2")->FontSize(), 24);
    EXPECT_EQ(about()->control("lttllTITLE1")->ForeColor(), about()->control("shpSIDE")->BackColor());
    EXPECT_EQ(caption(about(), "lblVERSION"), "Version: 1.22");
    EXPECT_EQ(caption(about(), "lblCOPYRIGHT"), RightsLine);
    EXPECT_EQ(caption(about(), "lbhWEBSITE"), SiteAddress);
    EXPECT_EQ(caption(about(), "lblCREATED"), AuthorLine());
    EXPECT_EQ(caption(about(), "lablCREDIT"), "Credit:");
    // The three credit links follow the order of IconSupplierAddresses, and each carries the same
    // tool tip.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(caption(about(), "lbhLINK", i), IconSupplierAddresses()[i]);
        EXPECT_EQ(about()->control("lbhLINK", i)->toolTip(), "Get great free icons");
    }
    // Indexes 0, 2 and 3 are the social images checked on this dialog; index 1 is checked on the
    // share dialog.
    for (int i : {0, 2, 3})
        EXPECT_FALSE(about()->control<Image>("imgSOCIAL", i)->Picture().isNull()) << i;
    EXPECT_FALSE(about()->control<Image>("imgICONMAIN")->Picture().isNull());
    EXPECT_EQ(about()->control<CommandButton>("btnCLOSE")->Caption(), "&Close");
}

TEST_F(Dialogs, TheVersionIsWrittenInTheUsersNumberFormat)
{
    struct Case { QLocale locale; const char* text; };
    const Case cases[] = {{QLocale(QLocale::English, QLocale::UnitedStates), "Version: 1.22"},
                          {QLocale(QLocale::German, QLocale::Germany), "Version: 1,22"}};
    // The dialog is unloaded after each case so the next Load writes the caption in the new
    // default locale; for German, 1.22 becomes 1,22.
    for (const Case& c : cases) {
        QLocale::setDefault(c.locale);
        about()->Load();
        EXPECT_EQ(caption(about(), "lblVERSION"), c.text);
        about()->Unload();
    }
}

TEST_F(Dialogs, LinksTakeTheUiFontInTheLinkColour)
{
    // The globals are set directly here, and TearDown clears them again.
    UiFontName = QStringLiteral("DejaVu Sans");
    UiFontSize = 10;
    about()->Load();
    for (const char* name : {"lbhLINK", "lbhWEBSITE"}) {
        EXPECT_EQ(about()->control(name)->ForeColor(), kLinkLabelColor) << name;
        EXPECT_TRUE(about()->control(name)->FontUnderline()) << name;
    }
    // The title's big letters stay; the strip takes the version line's font.
    EXPECT_EQ(about()->control("lttllTITLE1")->FontSize(), 36);
    auto* strip = about()->control<uctl_PAG>("pagSETTINGS");
    EXPECT_EQ(strip->TabFontName(), about()->control("lblVERSION")->FontName());
    EXPECT_EQ(strip->TabFontSize(), 10);
}

TEST_F(Dialogs, EveryAboutLinkOpensItsAddressOnce)
{
    LinkCatcher catcher;
    about()->Show();
    struct Case { const char* control; int index; QString address; };
    const Case cases[] = {
        {"lbhLINK", 0, IconSupplierAddresses()[0]},
        {"lbhLINK", 2, IconSupplierAddresses()[2]},
        {"lbhWEBSITE", -1, SiteAddress},
        {"imgSOCIAL", 0, SocialPageAddress(SocialPage::Facebook)},
        {"imgSOCIAL", 2, SocialPageAddress(SocialPage::LinkedIn)},
        {"imgSOCIAL", 3, SocialPageAddress(SocialPage::Twitter)},
    };
    for (const Case& c : cases) {
        catcher.opened.clear();
        // The click lands four pixels in from the top left, inside even a small label or image,
        // and each click must open exactly one address.
        QTest::mouseClick(about()->control(c.control, c.index), Qt::LeftButton, {}, QPoint(4, 4));
        EXPECT_EQ(catcher.opened, QStringList{c.address}) << c.control << "(" << c.index << ")";
    }
    // Opening links must leave the dialog shown.
    EXPECT_TRUE(about()->isVisible());
}

TEST_F(Dialogs, BothCloseControlsUnloadTheDialogs)
{
    for (Form* dialog : {about(), share()}) {
        // btnCLOSE is pressed through the QPushButton inside the control, and picCLOSE by a mouse
        // click on the picture. The dialog is shown again before each way, so both are checked
        // starting from a loaded dialog.
        for (const char* way : {"btnCLOSE", "picCLOSE"}) {
            dialog->Show();
            if (QString(way) == "btnCLOSE")
                dialog->control(way)->findChild<QPushButton*>()->click();
            else
                QTest::mouseClick(dialog->control(way), Qt::LeftButton, {}, QPoint(5, 5));
            EXPECT_FALSE(dialog->isLoaded()) << qPrintable(dialog->Name()) << " " << way;
        }
    }
}

TEST_F(Dialogs, ShareShowsItsInstructions)
{
    share()->Load();
    EXPECT_EQ(share()->control<uctl_PAG>("pagSETTINGS")->ActiveTabs(), "Share Your Tessarine Desktop");
    EXPECT_EQ(caption(share(), "lttTITLE"), "Share Your Desktop On Facebook!");
    EXPECT_TRUE(caption(share(), "lablNOTES")
                    .startsWith("It would be great if we share our themes. Its a good inspiration to others to see "
                                "how we all use them."));
    EXPECT_EQ(caption(share(), "lablHOW"), "How to share:");
    const char* steps[] = {
        "1. Press the 'Print Screen' button on your keyboard.",
        "2. Open your Image Editing Software (e.g. MS Paint, PhotoShop, etc.)",
        "3. Paste into a new image. Save as jpg.",
        "4. Login to Facebook  and open my page (link is above for my page).",
        "5. Insert image into new post. Thank you.",
    };
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(caption(share(), "lblHOWSHARE", i), steps[i]);
    EXPECT_EQ(caption(share(), "lblFB"), "Click to view my Facebook Page");
    EXPECT_EQ(share()->control("lablFBCLICK")->BackColor(), 15450019);
    EXPECT_FALSE(share()->control<Image>("imgPREV")->Picture().isNull());
    EXPECT_EQ(share()->control("imgSOCIAL", 1)->toolTip(), "Read my Facebook Page");
}

TEST_F(Dialogs, ShareStepsNeverOverlapWhateverTheUiFont)
{
    // Size 0 comes first and leaves the globals unset, so the first round checks the designed
    // layout. The later rounds set a 9-point and then a 14-point UI font.
    for (double size : {0.0, 9.0, 14.0}) {
        if (size > 0) {
            UiFontName = QStringLiteral("DejaVu Sans");
            UiFontSize = size;
        }
        // The Unload at the end of each round makes this Show lay the dialog out again with the
        // new font.
        share()->Show();
        const QList<Label*> steps = share()->controls<Label>("lblHOWSHARE");
        ASSERT_EQ(steps.size(), 5);
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE("size " + std::to_string(size) + ", step " + std::to_string(i));
            const Label* s = steps[i];
            // Each step shows whole: its text fits its label.
            const QRect needed = s->fontMetrics().boundingRect(QRect(0, 0, s->width(), 10'000),
                                                               Qt::TextWordWrap, s->Caption());
            EXPECT_LE(needed.height(), s->height());
            // The last step is checked against the top of lablFBCLICK, the control below it.
            const double below = i < 4 ? steps[i + 1]->Top() : share()->control("lablFBCLICK")->Top();
            EXPECT_LE(s->Top() + s->Height(), below);
        }
        const Control* button = share()->control("btnCLOSE");
        // One unit of slack lets the button end just past the client height without failing.
        EXPECT_LE(button->Top() + button->Height(), share()->ScaleHeight() + 1);
        share()->Unload();
    }
}

TEST_F(Dialogs, TheFacebookBoxAndItsCaptionOpenThePageOnceEach)
{
    LinkCatcher catcher;
    share()->Show();
    QTest::mouseClick(share()->control("lblFB"), Qt::LeftButton, {}, QPoint(4, 4));
    EXPECT_EQ(catcher.opened, QStringList{SocialPageAddress(SocialPage::Facebook)});
    QTest::mouseClick(share()->control("lablFBCLICK"), Qt::LeftButton, {}, QPoint(4, 4));
    // Each click adds one entry, so after both clicks the list holds the page address twice.
    EXPECT_EQ(catcher.opened, QStringList(2, SocialPageAddress(SocialPage::Facebook)));
}

TEST(SocialPages, SocialImagesLinkByIndex)
{
    struct Case { int index; std::optional<SocialPage> page; };
    // Images map to pages in pairs: 0 and 1 to Facebook, 2 and 4 to LinkedIn, 3 and 5 to Twitter.
    // Indexes outside 0 to 5 map to no page.
    const Case cases[] = {{0, SocialPage::Facebook}, {1, SocialPage::Facebook}, {2, SocialPage::LinkedIn},
                          {4, SocialPage::LinkedIn}, {3, SocialPage::Twitter},  {5, SocialPage::Twitter},
                          {-1, std::nullopt},        {6, std::nullopt}};
    for (const Case& c : cases)
        EXPECT_EQ(SocialPageOfImage(c.index), c.page) << c.index;
    for (SocialPage page : {SocialPage::Facebook, SocialPage::LinkedIn, SocialPage::Twitter}) {
        EXPECT_TRUE(SocialPageAddress(page).startsWith("https://"));
        EXPECT_EQ(SocialPicture(page).size(), QSize(32, 32));
    }
    EXPECT_EQ(IconSupplierAddresses().size(), 3);
}

#include "AboutShareTest.moc"
