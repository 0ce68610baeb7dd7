// SPDX-License-Identifier: GPL-3.0-or-later
// The Place and Time dialog: a place searched as it is typed, or its latitude and longitude; the
// zone (preset from the place, any IANA zone or a fixed offset); the year; the clock. OK gives the
// site chart's settings, resolved as helivar-chart resolves its options; a bad value is refused
// with a message beside its field.
#pragma once

#include <QDialog>
#include <map>
#include <optional>
#include <vector>

#include "chart/SiteChart.h"

class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QSpinBox;
class TGazetteer;
struct TPlace;

class TPlaceDialog : public QDialog {
  public:
    TPlaceDialog(const TGazetteer& Places, QWidget* Parent = nullptr);

    // Fills the fields from the site chart shown, or, for the classic chart, with its latitude.
    void Preset(const TSiteChart* Current, double Latitude, int32_t Year);

    QLineEdit* PlaceEdit;
    QListWidget* Matches;  // the places the typed name finds, best first; Enter takes the current
    QLineEdit* LatitudeEdit;
    QLabel* LatitudeError;
    QLineEdit* LongitudeEdit;
    QLabel* LongitudeError;
    QComboBox* ZoneBox;  // empty: the zone of the nearest place
    QLabel* ZoneError;
    QSpinBox* YearBox;
    QComboBox* ClockBox;  // civil, standard
    QLabel* PlaceError;
    QDialogButtonBox* Buttons;

    // Set when OK found every field good.
    std::optional<TSiteChartSettings> Result;

    void accept() override;

  protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

  private:
    void Search(const QString& Text);
    void Pick(int Row);
    // Field set to Value unless the user typed into it.
    void Fill(QLineEdit* Field, const QString& Value);
    void ShowError(QLabel* Label, const std::string& Error);

    const TGazetteer& Places_;
    std::vector<const TPlace*> Found_;  // what the list shows
    const TPlace* Picked_ = nullptr;    // the place picked from the list since the name was typed
    // What the dialog itself last wrote into the latitude, longitude and zone fields: a field
    // that holds anything else holds what the user typed, which a pick leaves as it is.
    std::map<QLineEdit*, QString> Written_;
};
