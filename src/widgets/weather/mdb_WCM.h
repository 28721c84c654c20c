#pragma once

#include "controls/uctl_WEB.h"
#include "forms/Form.h"
#include "platform/SerialWorker.h"
#include "platform/WallpaperSetter.h"

#include <QImage>

#include <optional>

// The webcam page: fifty public cameras in a sorted list, the chosen camera's current
// picture, and the desktop wallpaper made from it, once ("Preview as Wallpaper", a double
// click) or as a live stream that fetches the picture again after every refresh period.
// A caption-less themed tool window of the dashboard, which opens it by name; closing only
// hides it, so a live stream goes on, until the program exits.
//
// Files: "webcam/tessarine.jpg" (the last picture as it arrived) and
// "webcam/tessarine.bmp" (the bitmap the wallpaper is made from) in the program folder.
// Settings under "mdb_WCM\Details": "Cam Location webcam" (the camera whose picture loaded
// last), "Timer-Interval" and "Play-Last".
class mdb_WCM : public tess::Form {
    Q_OBJECT
public:
    mdb_WCM();

    Q_INVOKABLE void ThemeElementsUpdate();

    // Downloads the chosen camera's picture again; it becomes the wallpaper on arrival.
    void PreviewWallpaper();
    // Starts the live stream: a picture now and after every period, each the wallpaper.
    void StreamPlay();
    // Stops the live stream (a download still running goes on) and deletes the picture file.
    void StreamStop();
    // Whether the live stream runs.
    bool Streaming();
    // Waits until the page's files are written; the wallpaper they lead to follows from the
    // event loop. At the program's exit, so that the last picture is kept.
    void FilesWait() { m_files.wait(); }

    QString pictureFile() const;
    QString bitmapFile() const;
    tess::uctl_WEB& downloader() { return m_download; }
    tess::WallpaperSetter& wallpaper() { return m_wallpaper; }
    // The address the next download fetches.
    QString CameraAddress() const { return m_cameraAddress; }
    const QImage& Picture() const { return m_picture; }

    // Heights of the page unrolled and rolled up to its title bar (twips).
    static constexpr double kUnrolledHeight = 3075;
    static constexpr double kRolledHeight = 465;

protected:
    void connectEvents() override;
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Resize() override;
    void Form_DblClick() override;
    void Form_MouseDown(int button, int shift, double x, double y) override;
    void Form_MouseMove(int button, int shift, double x, double y) override;
    void Form_Unload(bool& cancel) override;

private:
    void lstWEBCAMS_Click();
    void lstWEBCAMS_DblClick();
    void imgWEB_DblClick();
    void laabBOX_Click(int index);
    void laabBOX_MouseDown(int index, int button, int shift, double x, double y);
    void laabBOX_MouseMove(int index, int button, int shift, double x, double y);
    void tmrWPAPER_Timer();
    void tmrCHECKBTNS_Timer();
    void picCLOSE_Click();
    void TbarHoverReset();
    void downloadComplete();
    void downloadFailed(qint32 number, const QString& description);
    void statusSet(const QString& text);
    // Downloads the picture of the camera chosen last.
    void pictureFetch();
    void noticeShow(const QString& text);
    // Moves the selection by one camera, staying on the first and the last.
    void cameraStep(int step);
    // The picture's bitmap saved whole, then handed to the desktop.
    void wallpaperFromPicture();
    // The files are written on the page's worker, in the order asked (WebcamFilesWrite); a
    // bitmap saved whole then becomes the wallpaper.
    void filesWrite(const std::optional<QByteArray>& reply, const QImage& bitmap);
    void pictureFileRemove();

    tess::uctl_WEB m_download;
    tess::WallpaperSetter m_wallpaper;
    QString m_cameraAddress;
    QImage m_picture;
    bool m_wallpaperNext = false;
    int m_ticks = 0;
    // Last, so that it is the first to go: it waits for the files being written.
    tess::SerialWorker m_files;
};
