/*
 * Lists the webcam page's cameras by display name and turns each name into the address of its
 * picture. The address is the shared base address plus a file name: the lowered name with each run
 * of non-alphanumerics joined by one dash, then ".jpg". Cameras are looked up by exact name or
 * taken by position in the fixed table.
 */
#include "widgets/weather/WebcamCameras.h"

#ifndef TESSARINE_WEBCAM_BASE
#define TESSARINE_WEBCAM_BASE "http://webcams.tessarine.example/"
#endif

namespace tess {

// This is left non-constant so it can be assigned at run time. Every address() call reads its
// current value.
QString WebcamBase = QStringLiteral(TESSARINE_WEBCAM_BASE);

namespace {

// Table order is the order WebcamCameras() gives, and kDefaultCamera indexes into it, so an insert
// before that entry shifts the default.
constexpr WebcamCamera kCameras[] = {
    {"Australia - Hobart (city)"},
    {"Australia - NSW Bondi (beach)"},
    {"Australia - NSW McLeans Ridges (country)"},
    {"Australia - QLD Brisbane (city)"},
    {"Australia - QLD Brisbane (country)"},
    {"Australia - QLD Fraser Island (coast)"},
    {"Australia - QLD Noosa (coast)"},
    {"Australia - QLD Surfers Paradise (city)"},
    {"Australia - SA Adelaide (city)"},
    {"Australia - SA Seacliff (beach)"},
    {"Australia - WA Freemantle (port)"},
    {"Australia - WA Mandurah (port)"},
    {"Australia - WA Trigg (beach)"},
    {"Austria - Pass Thurn (mtns)"},
    {"Austria - Salzburg (mtns)"},
    {"Austria - Sonnblick (mtns)"},
    {"Austria - Wien (city)"},
    {"Costa Rica - Playa Hermosa (beach)"},
    {"Croatia - Mali Losinj (port)"},
    {"Croatia - Rovinj (square)"},
    {"England - Isle of Man (port)"},
    {"England - Liverpool (coast)"},
    {"England - Mablethorpe (beach)"},
    {"England - Manchester (city)"},
    {"England - Plymouth (coast)"},
    {"England - St Ives (beach)"},
    {"Germany - Herzogstand Nord (mtns)"},
    {"Germany - Herzogstand Sud (mtns)"},
    {"Germany - Munich (city)"},
    {"Germany - Wesseln (city)"},
    {"Italy - Corso Italia (beach)"},
    {"Italy - Genoa, Porto Antico (port)"},
    {"Italy - Nervi (port)"},
    {"Latvia - Cesis (town)"},
    {"Mexico - Cancun (beach)"},
    {"Mexico - Huatulco Bays (beach)"},
    {"Mexico - Playa del Carmen (beach)"},
    {"Mexico - San Carlos (port)"},
    {"Netherlands - Amsterdam (city)"},
    {"New Zealand - Dunedin (city)"},
    {"New Zealand - Orewa (coast)"},
    {"New Zealand - Takapuna (coast)"},
    {"Portugal - Sagres (beach)"},
    {"Spain - Costa Brava (beach)"},
    {"Spain - Ibiza Cala-Vadella (beach)"},
    {"Spain - Ibiza, Cana (beach)"},
    {"USA - Grand Canyon (mtns)"},
    {"USA - Gulf-Shores, Peridido (beach)"},
    {"USA - New York (city)"},
    {"USA - Utah, Flaming Gorge (mtns)"},
};

// This counts from zero: thirteen Australian cameras, then "Pass Thurn" at 13 and "Salzburg" at
// 14.
constexpr int kDefaultCamera = 14;  // Austria - Salzburg (mtns)

}  // namespace

QString WebcamPicturePath(const QString& name)
{
    QString path;
    bool gap = false;
    // For example, "Australia - NSW Bondi (beach)" gives "australia-nsw-bondi-beach.jpg". The " -
    // ", " " and " (" runs each set gap and become one dash. The closing ")" sets gap with nothing
    // after it, so no dash ends the path.
    for (const QChar c : name.toLower()) {
        if ((c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9')) {
            // A gap before the first kept character adds no dash, because path is still empty.
            if (gap && !path.isEmpty())
                path += QLatin1Char('-');
            path += c;
            gap = false;
        } else {
            gap = true;
        }
    }
    return path + QStringLiteral(".jpg");
}

// No separator is added here, so WebcamBase must already end in "/".
QString WebcamCamera::address() const { return WebcamBase + WebcamPicturePath(QString::fromLatin1(name)); }

std::span<const WebcamCamera> WebcamCameras() { return kCameras; }

const WebcamCamera& WebcamDefaultCamera() { return kCameras[kDefaultCamera]; }

std::optional<WebcamCamera> WebcamCameraNamed(const QString& name)
{
    // This is a linear, case-sensitive comparison against every name. It returns a copy of the
    // entry, whose name still points into the static table.
    for (const WebcamCamera& camera : kCameras)
        if (name == QLatin1StringView(camera.name))
            return camera;
    return std::nullopt;
}

}  // namespace tess
