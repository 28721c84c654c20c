#pragma once

#include "controls/uctl_WEB.h"
#include "forms/Form.h"
#include "widgets/weather/WeatherFeed.h"
#include "widgets/weather/WeatherLocations.h"

#include <QDateTime>

// The weather settings dialog "Weather Settings" and the weather's data holder. As a
// dialog it offers the temperature unit, the world or USA tables, a country or state and a
// place; "&Save" runs the hidden "&Apply" (stores the choices, resolves the location code
// into the hidden txtADDR and downloads the feed) and hides the dialog; "Cancel" and the
// close button only hide it. As the data holder it downloads the feed (GetWeatherData),
// keeps the last usable reply, and shows it on the weather widget and the dashboard's
// Home pane (DataCurrent).
//
// Created hidden on first use (the dashboard's load asks for the feed) and never unloaded
// before the program ends: its lists, its code and its feed persist between showings.
// Settings: "Temp-Selected", "Weather location-world", "Weather location-country-name",
// "Weather location-country-area" under "fwth_SET\Details".
class fwth_SET : public tess::Form {
    Q_OBJECT
public:
    fwth_SET();

    // Starts the feed download for PlaceCode(); a code that is not four capitals and four
    // digits starts none. A download still running is cancelled.
    Q_INVOKABLE void GetWeatherData();
    // The code the feed is asked for: txtADDR once the dialog is loaded; before that, the
    // code its lists would choose from the stored choices, found without loading it (its
    // lists are filled when it is first opened, not at start).
    QString PlaceCode();
    // Parses the feed held and shows it on the widget (creating its window hidden when it
    // has none) and on the dashboard; nothing while no usable feed has arrived. True when it
    // showed the weather.
    Q_INVOKABLE bool DataCurrent();

    // A reply has arrived: a usable feed replaces the one held and is shown; anything else
    // is a failure (failureShow).
    void FeedTake(const QByteArray& bytes);

    // The feed held: the prepared text of the last usable reply, empty before the first.
    const QString& FeedText() const { return m_feed; }
    tess::uctl_WEB& downloader() { return m_download; }

    // What the temperature line says before the first usable feed when a download failed.
    static QString NotAvailableText() { return QStringLiteral("Weather not available"); }

protected:
    void connectEvents() override;
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(bool& cancel, int mode) override;
    void Form_MouseMove(int button, int shift, double x, double y) override;

private:
    // The table pair the option buttons choose.
    tess::LocationTables tablesInUse();
    // Refills the country or state list from the tables in use; nothing chosen after.
    void MakeCountryList();
    // Refills the place list with the places of the chosen country or state, each with
    // its code as item data; empty when nothing is chosen.
    void MakePlaceList();
    // txtADDR takes the chosen place's code when the place belongs to the chosen country
    // or state in the tables in use; otherwise it keeps its code.
    void MatchPlaceCode();
    // "&Save" is enabled while a country and one of its places are chosen.
    void SaveEnabledUpdate();

    void btnLOCATE_Click();
    void btnCLOSE_Click();
    void btnCANCEL_Click() { Hide(); }
    void btnSEARCH_Click();
    void optLOCATIONS_Click(int index);

    void downloadComplete();
    void downloadFailed(qint32 number, const QString& description);
    // A download that gave no usable feed: the feed and the labels shown stay; before the
    // first usable feed the temperature lines say so, after it their tool tips name the
    // failure and its time.
    void failureShow(const QString& reason);

    tess::uctl_WEB m_download;
    QString m_feed;
    bool m_loading = false;
};
