// Renders the calendar's 129 icons, 16 x 16 pixels, in seven categories.
//
//   calendar-icons OUTDIR [--font PATH]
//
// writes OUTDIR/<category>/"<n> <Key>.png" (n from 1, in the order the icon dialog lists
// them). The pictures come from the colour emoji font of the Debian package
// fonts-noto-color-emoji (SIL Open Font License 1.1; default PATH
// /usr/share/fonts/truetype/noto/NotoColorEmoji.ttf), which needs to be installed only to
// run this tool; a few are two emoji combined (a small badge in the lower right corner),
// and the calculator is drawn from shapes. Exit 0, or 1 with a message when the font cannot
// be loaded (PATH is no regular file, say) or a file cannot be written; nothing is written
// before the font is loaded.

#include "platform/InputFileRead.h"

#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>
#include <vector>

namespace {

struct Icon {
    const char* key;
    const char* emoji;        // UTF-8; empty: drawn from shapes
    const char* badge = "";   // a second emoji drawn small over the lower right corner
};

struct Category {
    const char* name;
    std::vector<Icon> icons;
};

const std::vector<Category>& categories()
{
    static const std::vector<Category> list{
        {"Family",
         {{"Birthday", "🎈"}, {"Car", "🚗"}, {"Cat", "🐱"}, {"Christmas", "🎄"}, {"Cards", "💌"},
          {"Dog", "🐶"}, {"School", "🎒"}, {"Exercise", "🏃"}, {"Lessons", "🎓"}, {"Medicine", "💊"},
          {"Money", "💰"}, {"Party", "🎉"}, {"Photos", "🖼️"}, {"Presents", "🎁"}, {"Trash", "🗑️"}}},
        {"Food",
         {{"Cake", "🍰"}, {"Coffee", "☕"}, {"Cutlery", "🍴"}, {"Meal", "🍽️"}, {"Drink", "🥤"},
          {"Glass", "🍷"}, {"Milk", "🥛"}, {"Fruit", "🍎"}, {"Fast food", "🍔"}, {"Shopping", "🛒"},
          {"Snacks", "🍿"}}},
        {"Hobbies",
         {{"Blogging", "✍️"}, {"Boardgames", "🎲"}, {"Cards", "🃏"}, {"Messages", "💬"},
          {"Facebook", "👥"}, {"Info", "ℹ️"}, {"Twitter", "🐦"}, {"Chatting", "🗨️"}, {"Craft", "✂️"},
          {"DIY", "🔨"}, {"Gardening", "🌱"}, {"Guitar", "🎸"}, {"Movies", "🎬"}, {"Music", "🎵"},
          {"Painting", "🎨"}, {"Photography", "📷"}, {"Piano", "🎹"}, {"Puzzles", "🧩"}, {"Radio", "📻"},
          {"Reading", "📖"}, {"Recording", "🎙️"}, {"Sport", "⚽"}, {"Travel", "✈️"}, {"TV", "📺"},
          {"Videos", "📹"}}},
        {"Places",
         {{"Bakery", "🥐"}, {"Bank", "🏦"}, {"Barbers", "💈"}, {"Church", "⛪"}, {"Dentist", "🦷"},
          {"House", "🏠"}, {"Hospital", "🏥"}, {"Hotel", "🏨"}, {"Library", "🏛️"}, {"Market", "🧺"},
          {"Mart", "🏪"}, {"Office", "🏢"}, {"Park", "🌳"}, {"Police", "🚓"}, {"Post", "📮"},
          {"School", "🏫"}, {"Shop", "🛍️"}, {"Store", "🏬"}}},
        {"Status",
         {{"Angelic", "😇"}, {"Confused", "😕"}, {"Cool", "😎"}, {"Crying", "😢"}, {"Evil", "😈"},
          {"Grumpy", "😒"}, {"Happy", "😊"}, {"Hot", "🥵"}, {"Laughing", "😂"}, {"Mad", "😠"},
          {"Okay", "🙂"}, {"Red", "😳"}, {"Tired", "😫"}, {"Sad", "😞"}, {"Shocked", "😱"},
          {"Crazy", "🤪"}, {"Sleepy", "😴"}, {"Surprised", "😮"}, {"Upset", "😤"}}},
        {"Weather",
         {{"Clear Night", "🌙"}, {"Clouds", "☁️"}, {"Night Clouds", "☁️", "🌙"}, {"Fog", "🌫️"},
          {"Temp Hot", "🌡️", "🔥"}, {"Storm", "⛈️"}, {"Temp Cold", "🌡️", "❄️"}, {"Sun Partly", "⛅"},
          {"Rain", "🌧️"}, {"Rainbow", "🌈"}, {"Showers", "🌦️"}, {"Snow", "🌨️"}, {"Sun", "☀️"},
          {"Windy", "🌬️"}}},
        {"Work",
         {{"Alarm Bell", "🔔"}, {"Alarm", "⏰"}, {"Appointment", "🤝"}, {"Briefcase", "💼"},
          {"Calculator", ""}, {"Date", "📆"}, {"Month", "🗓️"}, {"Tasks", "📋"}, {"Clock", "🕒"},
          {"Disc", "💿"}, {"Disks", "💾"}, {"Document", "📄"}, {"Documents", "📑"},
          {"Folder Music", "📁", "🎵"}, {"Folder Text", "📁", "📝"}, {"Folder", "📁"},
          {"Inbox Images", "📥", "🖼️"}, {"Inbox Text", "📥", "📄"}, {"Key", "🔑"}, {"Envelope", "✉️"},
          {"Mail", "📧"}, {"Presentation", "📊"}, {"Printing", "🖨️"}, {"Stats", "📈"},
          {"Scanning", "📄", "🔍"}, {"Faxing", "📠"}, {"Backup", "🗄️"}}},
    };
    return list;
}

constexpr int kSize = 16;
constexpr int kRender = 128;   // emoji are drawn this large, then trimmed and scaled down

// One emoji on a transparent square, trimmed to what it covers and centred.
QImage emojiPicture(const QString& family, const char* utf8, int size)
{
    QImage big(kRender * 2, kRender * 2, QImage::Format_ARGB32_Premultiplied);
    big.fill(Qt::transparent);
    {
        QPainter p(&big);
        QFont font(family);
        font.setPixelSize(kRender);
        p.setFont(font);
        p.drawText(big.rect(), Qt::AlignCenter, QString::fromUtf8(utf8));
    }
    QRect used;
    for (int y = 0; y < big.height(); ++y)
        for (int x = 0; x < big.width(); ++x)
            if (qAlpha(big.pixel(x, y)) > 8)
                used |= QRect(x, y, 1, 1);
    if (used.isEmpty())
        return {};
    const int side = std::max(used.width(), used.height());
    QImage square(side, side, QImage::Format_ARGB32_Premultiplied);
    square.fill(Qt::transparent);
    {
        QPainter p(&square);
        p.drawImage(QPoint((side - used.width()) / 2, (side - used.height()) / 2), big, used);
    }
    return square.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// A pocket calculator: a grey case, a pale display and a grid of keys.
QImage calculatorPicture()
{
    QImage image(kSize, kSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(60, 64, 72), 1));
    p.setBrush(QColor(120, 128, 140));
    p.drawRoundedRect(QRectF(2.5, 0.5, 11, 15), 1.5, 1.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 230, 200));
    p.drawRect(QRectF(4, 2, 8, 3));
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            p.setBrush(row == 2 && column == 2 ? QColor(230, 120, 40) : QColor(245, 245, 245));
            p.drawRect(QRectF(4 + column * 3, 7 + row * 3, 2, 2));
        }
    return image;
}

QImage iconPicture(const QString& family, const Icon& icon)
{
    if (!*icon.emoji)
        return calculatorPicture();
    QImage picture = emojiPicture(family, icon.emoji, kSize);
    if (picture.isNull() || !*icon.badge)
        return picture;
    const QImage badge = emojiPicture(family, icon.badge, 10);
    QPainter p(&picture);
    p.drawImage(QPoint(kSize - badge.width(), kSize - badge.height()), badge);
    return picture;
}

int fail(const QString& message)
{
    std::fprintf(stderr, "calendar-icons: %s\n", qPrintable(message));
    return 1;
}

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    QString fontPath = QStringLiteral("/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf");
    const qsizetype fontOption = args.indexOf(QStringLiteral("--font"));
    if (fontOption >= 0) {
        if (fontOption + 1 >= args.size())
            return fail(QStringLiteral("--font needs a path"));
        fontPath = args.takeAt(fontOption + 1);
        args.removeAt(fontOption);
    }
    if (args.size() != 1) {
        std::fprintf(stderr, "usage: calendar-icons OUTDIR [--font PATH]\n");
        return 1;
    }
    // Read as every tool reads its input: a regular file of at most 128 MB, or nothing.
    const tess::InputFileRead font = tess::ToolInputRead("calendar-icons", fontPath);
    const int id = font.ok() ? QFontDatabase::addApplicationFontFromData(font.bytes) : -1;
    const QStringList families = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty())
        return fail(QStringLiteral("cannot load the emoji font ") + fontPath
                    + QStringLiteral(" (Debian package fonts-noto-color-emoji)"));

    const QDir out(args.first());
    int written = 0;
    for (const Category& category : categories()) {
        const QString folder = out.filePath(QString::fromLatin1(category.name));
        QDir(folder).removeRecursively();
        if (!QDir().mkpath(folder))
            return fail(QStringLiteral("cannot create ") + folder);
        int n = 0;
        for (const Icon& icon : category.icons) {
            const QImage picture = iconPicture(families.first(), icon);
            const QString path = folder + QStringLiteral("/%1 %2.png").arg(++n).arg(QString::fromLatin1(icon.key));
            if (picture.isNull())
                return fail(QStringLiteral("the font draws nothing for ") + QString::fromLatin1(icon.key));
            if (!picture.convertToFormat(QImage::Format_ARGB32).save(path, "PNG"))
                return fail(QStringLiteral("cannot write ") + path);
            ++written;
        }
    }
    std::printf("%d icons written\n", written);
    return 0;
}
