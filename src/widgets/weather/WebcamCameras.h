#pragma once

#include <QString>

#include <optional>
#include <span>

namespace tess {

// The fifty public cameras of the webcam page: a display name ("Austria - Salzburg
// (mtns)") and the address of the camera's current picture, under the cameras' base
// address (WebcamBase) with a path of its own made from the name.
struct WebcamCamera {
    const char* name;
    QString address() const;
};

// The base address of the camera pictures, ending in "/". A build names it with
// -DTESSARINE_WEBCAM_BASE="..."; tests point it at a local server.
extern QString WebcamBase;

// The cameras in table order.
std::span<const WebcamCamera> WebcamCameras();

// The camera the page starts from: "Austria - Salzburg (mtns)".
const WebcamCamera& WebcamDefaultCamera();

// The camera of exactly that name (case counts); nothing for any other text.
std::optional<WebcamCamera> WebcamCameraNamed(const QString& name);

// The picture path of a name: lower case, every run of other characters than letters and
// digits one "-", none at the ends, then ".jpg" ("austria-salzburg-mtns.jpg").
QString WebcamPicturePath(const QString& name);

}  // namespace tess
