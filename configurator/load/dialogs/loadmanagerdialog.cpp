/*
 * Builds the load manager window for one of four aircraft from one control layout that differs
 * only in where the fill bars lie, and keeps its sliders, fields, bars and figures in step with
 * the CLoadManager model. Every slider change runs synchronise, which copies the four positions
 * into the fields, bars and model. It then shows the computed weights, the ZFW against its
 * maximum, the ZFW CG and the flight plan report. Loading from a flight plan or to a target ZFW
 * changes the model first; showPositions then sets the sliders without signals, and a single
 * synchronise follows. OK waits until changes that another program made to the model's files are
 * confirmed.
 */
#include "configurator/load/dialogs/loadmanagerdialog.h"

#include "common/ui/coloredit.h"
#include "common/ui/filedialog.h"
#include "common/ui/fillbar.h"
#include "common/ui/messagebox.h"
#include "common/ui/outsidechange.h"
#include "configurator/fuel/planpayload.h"
#include "configurator/load/loadmanager.h"
#include "configurator/load/targetzfw.h"
#include "configurator/res/loadmanagerart.h"
#include "configurator/session/sessionstate.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QStandardPaths>
#include <array>
#include <cmath>

namespace {

using namespace loadids;
using ui::Control;
using ui::Kind;

// A rectangle in dialog template units, as the Control entries use them.
struct Box {
    int x, y, w, h;
};

// Where the fill bars lie over the two images; the rest of the window is the
// same for every aircraft.
struct BarPlacement {
    // The bar rectangles for the business and economy cabin sections and the forward and aft
    // holds.
    Box business, economy, forward, aft;
};

// A fill bar has no text; only its rectangle differs between aircraft.
constexpr Control bar(int id, Box b) {
    return Control{id, Kind::ProgressBar, nullptr, b.x, b.y, b.w, b.h};
}

// Height of the one-line figure fields.
constexpr int kFieldHeight = 12;

// Every aircraft gets the same controls in the same order. The order sets the tab order, and a
// later control is drawn over an earlier one, which is why the images come before the bars.
constexpr auto controls(BarPlacement bars) {
    using ui::Border;
    using ui::Centered;
    // to_array takes the array's size from the list, so a control can be added without counting.
    return std::to_array<Control>({
        {kBanner, Kind::Bitmap, nullptr, 7, 7, 396, 50},
        {ui::kNoId, Kind::GroupBox, QT_TRANSLATE_NOOP("LoadManagerDialog", "Payload"), 7, 61, 396,
         276},
        {ui::kNoId, Kind::Text, QT_TRANSLATE_NOOP("LoadManagerDialog", "Pax"), 281, 69, 52, 8,
         Centered},
        {ui::kNoId, Kind::Text, QT_TRANSLATE_NOOP("LoadManagerDialog", "Weight"), 339, 69, 52, 8,
         Centered},
        {ui::kNoId, Kind::Text, QT_TRANSLATE_NOOP("LoadManagerDialog", "Business Class"), 16, 82,
         68, 8},
        {kBusinessTrackbar, Kind::Trackbar, nullptr, 87, 78, 188, 16},
        {kBusinessPax, Kind::Custom, nullptr, 281, 80, 52, kFieldHeight},
        {kBusinessWeight, Kind::Custom, nullptr, 339, 80, 52, kFieldHeight},
        {ui::kNoId, Kind::Text, QT_TRANSLATE_NOOP("LoadManagerDialog", "Economy Class"), 16, 98, 68,
         8},
        {kEconomyTrackbar, Kind::Trackbar, nullptr, 87, 94, 188, 16},
        {kEconomyPax, Kind::Custom, nullptr, 281, 96, 52, kFieldHeight},
        {kEconomyWeight, Kind::Custom, nullptr, 339, 96, 52, kFieldHeight},
        {ui::kNoId, Kind::Text, "%", 281, 113, 52, 8, Centered},
        {ui::kNoId, Kind::Text, QT_TRANSLATE_NOOP("LoadManagerDialog", "Weight"), 339, 113, 52, 8,
         Centered},
        {ui::kNoId, Kind::Text, QT_TRANSLATE_NOOP("LoadManagerDialog", "Forward Cargo"), 16, 126,
         68, 8},
        {kForwardTrackbar, Kind::Trackbar, nullptr, 87, 122, 188, 16},
        {kForwardPercent, Kind::Custom, nullptr, 281, 124, 52, kFieldHeight},
        {kForwardWeight, Kind::Custom, nullptr, 339, 124, 52, kFieldHeight},
        {ui::kNoId, Kind::Text, QT_TRANSLATE_NOOP("LoadManagerDialog", "Aft Cargo"), 16, 142, 68,
         8},
        {kAftTrackbar, Kind::Trackbar, nullptr, 87, 138, 188, 16},
        {kAftPercent, Kind::Custom, nullptr, 281, 140, 52, kFieldHeight},
        {kAftWeight, Kind::Custom, nullptr, 339, 140, 52, kFieldHeight},
        // The images first, so the bars lie on top of them.
        {kCabinImage, Kind::Bitmap, nullptr, 14, 162, 381, 75},
        {kCargoImage, Kind::Bitmap, nullptr, 14, 241, 381, 75},
        bar(kBusinessBar, bars.business),
        bar(kEconomyBar, bars.economy),
        bar(kForwardBar, bars.forward),
        bar(kAftBar, bars.aft),
        {ui::kNoId, Kind::GroupBox, QT_TRANSLATE_NOOP("LoadManagerDialog", "Total Weight"), 7, 345,
         190, 85},
        {ui::kNoId, Kind::Text, QT_TRANSLATE_NOOP("LoadManagerDialog", "Pax Weight"), 16, 359, 78,
         8},
        {kPaxWeight, Kind::Custom, "Static", 100, 357, 85, kFieldHeight},
        {ui::kNoId, Kind::Text, QT_TRANSLATE_NOOP("LoadManagerDialog", "Cargo Weight"), 16, 375, 78,
         8},
        {kCargoWeight, Kind::Custom, "Static", 100, 373, 85, kFieldHeight},
        {ui::kNoId, Kind::Text, QT_TRANSLATE_NOOP("LoadManagerDialog", "Aircraft Weight"), 16, 391,
         78, 8},
        {kAircraftWeight, Kind::Text, "Static", 100, 389, 85, kFieldHeight, Centered | Border},
        {ui::kNoId, Kind::Text, "ZFW", 16, 410, 78, 8},
        {kMaxZfw, Kind::Text, "", 16, 420, 78, 8},
        {kZfw, Kind::Custom, "Static", 100, 406, 85, 16},
        {ui::kNoId, Kind::GroupBox, QT_TRANSLATE_NOOP("LoadManagerDialog", "Weight Unit"), 222, 343,
         181, 40},
        {kMetric, Kind::RadioButton, QT_TRANSLATE_NOOP("LoadManagerDialog", "Metric (KG)"), 232,
         358, 70, 10, ui::GroupStart},
        {kImperial, Kind::RadioButton, QT_TRANSLATE_NOOP("LoadManagerDialog", "Imperial (LBS)"),
         312, 358, 80, 10},
        // The free space below the unit group, level with the aircraft
        // weight and as wide as OK and Cancel together.
        {ui::kNoId, Kind::Text, QT_TRANSLATE_NOOP("LoadManagerDialog", "ZFW CG"), 224, 391, 70, 8},
        {kZfwCg, Kind::Text, "---", 299, 389, 104, kFieldHeight, Centered | Border},
        // Left of OK: a zero fuel weight to load to, before OK in the tab order.
        {kTargetZfwLabel, Kind::Text, QT_TRANSLATE_NOOP("LoadManagerDialog", "Target ZFW"), 224,
         403, 70, 8},
        {kTargetZfw, Kind::Edit, nullptr, 224, 412, 38, 14, Centered},
        {kLoadToZfw, Kind::PushButton, QT_TRANSLATE_NOOP("LoadManagerDialog", "Load"), 266, 412, 29,
         14},
        {1, Kind::DefaultButton, QT_TRANSLATE_NOOP("LoadManagerDialog", "OK"), 299, 412, 50, 14},
        {2, Kind::PushButton, QT_TRANSLATE_NOOP("LoadManagerDialog", "Cancel"), 353, 412, 50, 14},
        // The free strip below the holds: the payload of a flight plan, and
        // what it loaded.
        {kFromFlightPlan, Kind::PushButton,
         QT_TRANSLATE_NOOP("LoadManagerDialog", "From flight &plan..."), 14, 319, 70, 14},
        {kPlanReport, Kind::Text, "", 88, 318, 308, 17},
    });
}

// Bar rectangles in template units, in the order business, economy, forward hold, aft hold.
constexpr auto kA330Controls =
    controls({{65, 185, 51, 25}, {119, 185, 190, 25}, {67, 283, 66, 14}, {194, 283, 94, 14}});
constexpr auto kA343Controls =
    controls({{60, 187, 51, 25}, {119, 187, 177, 24}, {60, 285, 72, 14}, {214, 285, 79, 14}});
constexpr auto kA346Controls =
    controls({{49, 191, 64, 19}, {118, 190, 204, 19}, {58, 285, 89, 14}, {235, 285, 73, 14}});

// One row per aircraft code: the template number that templateId reports, the window's template,
// and the numbers and pixel sizes of the two images.
struct WindowRow {
    int code;
    int templateId;
    ui::DialogTemplate dialogTemplate;
    // Bitmap numbers and pixel sizes of the two images.
    int cabinBitmap;
    QSize cabinSize;
    int cargoBitmap;
    QSize cargoSize;
};

// The two A330 rows share their layout and images; only the title and the template number differ.
const WindowRow kWindows[] = {
    {kA330_200,
     134,
     {QT_TRANSLATE_NOOP("LoadManagerDialog", "A330-200 Load Manager"), 410, 437, kA330Controls,
      "LoadManagerDialog"},
     147,
     {570, 126},
     141,
     {570, 115}},
    {kA330_300,
     146,
     {QT_TRANSLATE_NOOP("LoadManagerDialog", "A330-300 Load Manager"), 410, 437, kA330Controls,
      "LoadManagerDialog"},
     147,
     {570, 126},
     141,
     {570, 115}},
    {kA340_300,
     147,
     {QT_TRANSLATE_NOOP("LoadManagerDialog", "A340-300 Load Manager"), 410, 437, kA343Controls,
      "LoadManagerDialog"},
     150,
     {570, 125},
     149,
     {570, 115}},
    {kA340_600,
     148,
     {QT_TRANSLATE_NOOP("LoadManagerDialog", "A340-600 Load Manager"), 410, 437, kA346Controls,
      "LoadManagerDialog"},
     148,
     {570, 126},
     151,
     {569, 115}},
};

const WindowRow& windowRow(int code) {
    for (const WindowRow& row : kWindows) {
        if (row.code == code)
            return row;
    }
    // An unknown code falls back to the first row, the A330-200.
    return kWindows[0];
}

// Field backgrounds by kind: passenger counts, passenger weights, cargo percentages and cargo
// weights.
const QColor kPassengerCount{255, 255, 128};
const QColor kPassengerWeight{255, 200, 130};
const QColor kCargoPercent{192, 255, 192};
const QColor kCargoWeightColour{128, 255, 128};
// Dark blue behind the white ZFW figure while it is within the maximum.
const QColor kZfwBackground{0, 0, 150};
// The ZFW above the maximum, as the fuel planner marks a weight.
const QColor kOverMaximumBackground{255, 190, 190};
// Dark text on the light red background that marks an over-maximum ZFW.
const QColor kOverMaximumText{120, 0, 0};

} // namespace

// Lets callers find an aircraft's template number without building the window.
int LoadManagerDialog::templateId(int aircraftCode) {
    return windowRow(aircraftCode).templateId;
}

// The template is chosen by aircraft code before the body runs, so every control below already
// exists.
LoadManagerDialog::LoadManagerDialog(CLoadManager& model, QWidget* parent)
    : ui::TemplateDialog(windowRow(model.aircraft().code).dialogTemplate, parent)
    , model_(model) {
    setObjectName(QString::fromLatin1(model.aircraft().loadManagerClass));
    // Adds the minimise and maximise buttons to the window frame.
    setWindowFlag(Qt::WindowMinMaxButtonsHint);
    const AircraftType& aircraft = model_.aircraft();

    // The eleven Custom slots get coloured edit fields before any of them is styled or written.
    for (const int id :
         {kBusinessPax, kEconomyPax, kForwardPercent, kAftPercent, kBusinessWeight, kEconomyWeight,
          kForwardWeight, kAftWeight, kPaxWeight, kCargoWeight, kZfw})
        placeCustom(id, new CColorEdit);
    // Needs the template's control geometries, since the bars are mapped into the images.
    setUpImages(aircraft);

    // Cabin sliders range over the seat counts and hold sliders over 0 to 100 per cent. Each bar
    // takes its slider's range, so a slider position is the bar value as it stands.
    control<QSlider>(kBusinessTrackbar)->setRange(0, aircraft.businessSeats);
    control<QSlider>(kEconomyTrackbar)->setRange(0, aircraft.economySeats);
    control<QSlider>(kForwardTrackbar)->setRange(0, 100);
    control<QSlider>(kAftTrackbar)->setRange(0, 100);
    control<QProgressBar>(kBusinessBar)->setRange(0, aircraft.businessSeats);
    control<QProgressBar>(kEconomyBar)->setRange(0, aircraft.economySeats);
    control<QProgressBar>(kForwardBar)->setRange(0, 100);
    control<QProgressBar>(kAftBar)->setRange(0, 100);
    for (const int id : {kBusinessBar, kEconomyBar, kForwardBar, kAftBar}) {
        const bool cabin = id == kBusinessBar || id == kEconomyBar;
        // White background, and the fill in the colour of the weight fields of its kind.
        control<ui::FillBar>(id)->setColors(Qt::white,
                                            cabin ? kPassengerWeight : kCargoWeightColour);
    }

    // Every opening starts in kilograms, whatever the preferences say.
    setChecked(kMetric, true);
    // The model's unit is set to match the radio button just checked.
    model_.setUnit(WeightUnit::Kilograms);

    const auto colour = [this](int id, const QColor& background) {
        control<CColorEdit>(id)->setBackgroundColor(background);
    };
    for (const int id : {kBusinessPax, kEconomyPax})
        colour(id, kPassengerCount);
    for (const int id : {kBusinessWeight, kEconomyWeight, kPaxWeight})
        colour(id, kPassengerWeight);
    for (const int id : {kForwardPercent, kAftPercent})
        colour(id, kCargoPercent);
    for (const int id : {kForwardWeight, kAftWeight, kCargoWeight})
        colour(id, kCargoWeightColour);
    colour(kZfw, kZfwBackground);
    auto* zfw = control<CColorEdit>(kZfw);
    // White text on the dark ZFW background.
    zfw->setTextColor(Qt::white);
    // Tahoma where it is installed, else the nearest bold sans-serif.
    zfwFont_.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans"),
                          QStringLiteral("Liberation Sans")});
    zfwFont_.setStyleHint(QFont::SansSerif);
    zfwFont_.setPointSize(9);
    zfwFont_.setBold(true);
    // The font is kept in zfwFont_ and applied to the ZFW field.
    zfw->setFont(zfwFont_);

    // The model's stored positions reach the sliders without signals before the connections exist;
    // the one synchronise below then fills every field from them.
    model_.load();
    showPositions();
    // Mouse, keyboard, wheel and code all change the value: follow each.
    for (const int id : {kBusinessTrackbar, kEconomyTrackbar, kForwardTrackbar, kAftTrackbar})
        connect(control<QSlider>(id), &QSlider::valueChanged, this,
                &LoadManagerDialog::synchronise);
    // The first fill of the fields, bars and figures; it also gives the model the slider
    // positions.
    synchronise();

    auto* target = control<QLineEdit>(kTargetZfw);
    // Digits only, up to eight. Whether the figure can be reached is checked only when loading.
    target->setValidator(new QIntValidator(0, 99999999, target));
    target->setAccessibleName(QCoreApplication::translate("LoadManagerDialog", "Target ZFW"));
    target->installEventFilter(this); // Enter loads instead of pressing OK
    // The text and the unit shown while it was typed are kept, so showTargetInUnit can convert
    // that mass after a unit switch. Its own setText runs under a QSignalBlocker, so it does not
    // overwrite them.
    connect(target, &QLineEdit::textChanged, this, [this](const QString& text) {
        targetTyped_ = text;
        targetUnit_ = model_.unit();
    });
    // Long summaries wrap in the strip below the holds.
    control<QLabel>(kPlanReport)->setWordWrap(true);
    control<QLabel>(kPlanReport)->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // With no plan loaded yet, this shows the hint text.
    showPlanReport();
    // Starting focus on OK rather than the first slider.
    control<QPushButton>(1)->setFocus();
}

void LoadManagerDialog::setUpImages(const AircraftType& aircraft) {
    const WindowRow& row = windowRow(aircraft.code);
    // Integer division: four engines give two per wing, two give one.
    const int enginesPerWing = aircraft.engines / 2;

    // The images sit centred in their controls, unscaled at 96 dpi; on a
    // larger screen they grow with the template so the bars, placed by the
    // template, still lie on the sections and holds they are drawn for.
    const double scale = unitsToPixels(0, 0, 1000, 0).width() / 1500.0;
    // Maps a bar's window rectangle into the unscaled image's pixels. The image is centred in its
    // frame at `scale`, so its origin is the frame corner plus half the spare room, and dividing
    // by `scale` undoes the growth. Example: a 600 px frame at x 20 and a 570 px image at scale 1
    // give an origin at 35, so a bar at x 100 lies at 65 in the image.
    const auto inImage = [this, scale](int imageId, QSize size, int barId) {
        const QRect frame = control(imageId)->geometry();
        const QSizeF shown = QSizeF(size) * scale;
        const QPointF origin(frame.x() + std::floor((frame.width() - shown.width()) / 2),
                             frame.y() + std::floor((frame.height() - shown.height()) / 2));
        const QRectF bar = control(barId)->geometry();
        return QRectF((bar.topLeft() - origin) / scale, bar.size() / scale).toRect();
    };
    // Images are enlarged smoothly only above scale 1; otherwise they are shown at their own size.
    const auto shown = [scale](const QImage& image) {
        if (scale <= 1.0)
            return QPixmap::fromImage(image);
        return QPixmap::fromImage(image.scaled((QSizeF(image.size()) * scale).toSize(),
                                               Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    };
    setImage(kBanner, shown(art::loadManagerBanner()));
    // The bar rectangles go to the drawing, so the sections and holds under the bars are drawn
    // where the bars lie.
    const art::CabinPlan cabin{row.cabinSize, inImage(kCabinImage, row.cabinSize, kBusinessBar),
                               inImage(kCabinImage, row.cabinSize, kEconomyBar), enginesPerWing};
    const art::HoldPlan holds{row.cargoSize, inImage(kCargoImage, row.cargoSize, kForwardBar),
                              inImage(kCargoImage, row.cargoSize, kAftBar), enginesPerWing};
    setImage(kCabinImage, shown(art::cabinTopView(cabin)));
    setImage(kCargoImage, shown(art::cargoSideView(holds)));
    // Keeps each image centred in its label, as inImage assumes.
    for (const int id : {kBanner, kCabinImage, kCargoImage})
        control<QLabel>(id)->setAlignment(Qt::AlignCenter);
}

void LoadManagerDialog::showPositions() {
    // The model's positions paired with their sliders.
    const std::array<std::pair<int, int>, 4> positions = {{{kBusinessTrackbar, model_.business()},
                                                           {kEconomyTrackbar, model_.economy()},
                                                           {kForwardTrackbar, model_.forward()},
                                                           {kAftTrackbar, model_.aft()}}};
    // Quietly: one synchronise afterwards sees the four together.
    for (const auto& [id, position] : positions) {
        auto* slider = control<QSlider>(id);
        // Blocks valueChanged for this slider only, until the end of the loop body.
        const QSignalBlocker quiet(slider);
        slider->setValue(position);
    }
}

void LoadManagerDialog::synchronise() {
    const std::array<std::array<int, 3>, 4> rows = {
        {{kBusinessTrackbar, kBusinessPax, kBusinessBar},
         {kEconomyTrackbar, kEconomyPax, kEconomyBar},
         {kForwardTrackbar, kForwardPercent, kForwardBar},
         {kAftTrackbar, kAftPercent, kAftBar}}};
    // Each slider's position goes to its field and to its bar, unchanged.
    for (const auto& [trackbar, field, fill] : rows) {
        const int position = control<QSlider>(trackbar)->value();
        control<CColorEdit>(field)->setText(QString::number(position));
        control<QProgressBar>(fill)->setValue(position);
        // A style repaints a bar only when its chunks change; ours has none.
        control<QProgressBar>(fill)->update();
    }
    // The model takes all four positions before showFigures refreshes it, once.
    model_.setBusiness(control<QSlider>(kBusinessTrackbar)->value());
    model_.setEconomy(control<QSlider>(kEconomyTrackbar)->value());
    model_.setForward(control<QSlider>(kForwardTrackbar)->value());
    model_.setAft(control<QSlider>(kAftTrackbar)->value());
    showFigures();
}

void LoadManagerDialog::showFigures() {
    // The figures are recomputed from the positions and unit now set.
    model_.refresh();
    const PayloadFigures& f = model_.figures();
    const auto show = [this](int id, int value) {
        const QString text = QString::number(value);
        // A control that is not a CColorEdit, such as the aircraft weight text, is set as a label
        // instead.
        if (auto* field = control<CColorEdit>(id))
            field->setText(text);
        else if (auto* label = control<QLabel>(id))
            label->setText(text);
    };
    show(kBusinessWeight, f.businessWeight);
    show(kEconomyWeight, f.economyWeight);
    show(kPaxWeight, f.paxWeight);
    show(kForwardWeight, f.forwardWeight);
    show(kAftWeight, f.aftWeight);
    show(kCargoWeight, f.cargoWeight);
    show(kAircraftWeight, f.aircraftWeight);
    show(kZfw, f.zfw);
    const WeightUnit unit = model_.unit();
    const int maxZfwKg = model_.aircraft().maxZeroFuelKg;
    // A maximum of 0 or less means none: no "max" text and no over-maximum colouring. Otherwise it
    // is converted to the unit shown, so both sides of the comparison are in one unit.
    const std::optional<int> maxZfw =
        maxZfwKg > 0 ? std::optional<int>(weight::toDisplayUnit(maxZfwKg, unit)) : std::nullopt;
    control<QLabel>(kMaxZfw)->setText(
        maxZfw ? QCoreApplication::translate("LoadManagerDialog", "max %1 %2")
                     .arg(*maxZfw)
                     .arg(QLatin1String(unitSymbol(unit)))
               : QString());
    // The figures side by side decide, as the fuel planner compares them.
    auto* zfw = control<CColorEdit>(kZfw);
    // Only a ZFW strictly above the maximum is marked.
    const bool over = maxZfw && f.zfw > *maxZfw;
    zfw->setBackgroundColor(over ? kOverMaximumBackground : kZfwBackground);
    zfw->setTextColor(over ? kOverMaximumText : QColor(Qt::white));
    const auto cg = model_.zfwCgPercentMac();
    // "---" when the CG cannot be worked out.
    control<QLabel>(kZfwCg)->setText(QString::fromStdString(balance::percentMacWithUnit(cg)));
    // The plan report is refreshed on every change of figures.
    showPlanReport();
}

// The load shown against the plan loaded last, in the unit shown; it follows
// every change the user makes afterwards.
void LoadManagerDialog::showPlanReport() {
    auto* report = control<QLabel>(kPlanReport);
    if (!report)
        return; // not built yet
    // With no plan, a hint replaces the report and any earlier tooltip is cleared.
    if (!plan_) {
        report->setText(QCoreApplication::translate(
            "LoadManagerDialog",
            "Passengers and cargo as a SimBrief flight plan (OFP) loads them."));
        report->setToolTip(QString());
        return;
    }
    // Worked out again from the model each time, so the report tracks edits made after loading.
    const fuel::PlanPayloadReport loaded = fuel::planPayloadReport(model_, *plan_);
    report->setText(fuel::planPayloadSummary(loaded, model_.unit()));
    // The tooltip holds the report's detail, one item per line.
    report->setToolTip(fuel::planPayloadLines(loaded, model_.unit()).join(u'\n'));
}

void LoadManagerDialog::fromFlightPlan() {
    // Fetching is offered only when a fetcher is set. chooseSource_, when set, replaces the choice
    // dialog.
    const bool canFetch = static_cast<bool>(fetcher_);
    PlanSource source = PlanSource::None;
    if (chooseSource_) {
        source = chooseSource_(this, canFetch);
    } else {
        PlanSourceDialog choice(canFetch, this);
        // 1 is the OK id; any other result leaves the source as None.
        if (choice.exec() == 1)
            source = choice.chosen();
    }
    // If the fetch yields no plan, nothing is loaded and no file is asked for.
    if (source == PlanSource::Fetch && canFetch) {
        if (const auto plan = fetcher_(this))
            loadFlightPlan(
                *plan, QCoreApplication::translate("LoadManagerDialog", "fetched from SimBrief"));
        return;
    }
    if (source != PlanSource::File)
        return;
    // Start folder: the last folder used, else Documents, else the home folder, each only if it
    // exists.
    QString folder = lastFolder_;
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!QDir(folder).exists())
        folder = QDir::homePath();
    const QString file = ui::askForFile(
        {this, ui::FileDialogMode::Open,
         QCoreApplication::translate("LoadManagerDialog", "From Flight Plan"), folder,
         QCoreApplication::translate("LoadManagerDialog",
                                     "SimBrief flight plans (*.xml);;All files (*)")});
    if (file.isEmpty())
        return;
    // The folder is remembered only once a file has been chosen.
    lastFolder_ = QFileInfo(file).absolutePath();
    // The aircraft is passed to the file reader together with the file name.
    loadFlightPlan(fuel::readFlightPlanFile(file, &model_.aircraft()),
                   QDir::toNativeSeparators(file));
}

bool LoadManagerDialog::loadFlightPlan(const fuel::FlightPlanImport& plan, const QString& source) {
    std::optional<QString> error;
    // A read error or a payload the model refuses gives one message and leaves plan_ and the
    // sliders as they were.
    if (!plan.flight)
        error = plan.error;
    else
        error = fuel::loadPlanPayload(model_, *plan.flight);
    if (error) {
        ui::showMessage(this,
                        QCoreApplication::translate(
                            "LoadManagerDialog",
                            "The flight plan\n%1\ncannot be loaded: %2.\nNothing was changed.")
                            .arg(source, *error),
                        QCoreApplication::translate("LoadManagerDialog", "ERROR"),
                        ui::MessageIcon::Error);
        return false;
    }
    // Kept for the report, which compares every later load with this plan.
    plan_ = plan.flight;
    // The model now holds the plan's load; the sliders follow it quietly, then one synchronise
    // updates everything.
    showPositions();
    synchronise();
    return true;
}

void LoadManagerDialog::onCommand(int id) {
    // Each branch below falls through to the base dialog's handling of the same id.
    if (id == kMetric || id == kImperial) {
        // Positions, counts and bars stay; only the weights change unit.
        model_.setUnit(id == kImperial ? WeightUnit::Pounds : WeightUnit::Kilograms);
        showFigures();
        // Refreshed after the figures, so the target field shows the same mass in the new unit.
        showTargetInUnit();
    }
    if (id == kLoadToZfw)
        loadToTarget();
    if (id == kFromFlightPlan)
        fromFlightPlan();
    // Only OK is held back; Cancel closes without asking.
    if (id == 1 && !confirmOutsideChanges())
        return; // stay open; the files keep the other program's change
    ui::TemplateDialog::onCommand(id);
}

bool LoadManagerDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == control(kTargetZfw) && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // The key press is consumed, so Enter loads the target and does not reach the default OK
        // button.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            loadToTarget();
            return true;
        }
    }
    return ui::TemplateDialog::eventFilter(watched, event);
}

void LoadManagerDialog::loadToTarget() {
    const WeightUnit unit = model_.unit();
    // The range is in the unit shown, the same unit as the typed figure.
    const ZfwRange range = reachableZfw(model_, unit);
    bool number = false;
    const int typed = control<QLineEdit>(kTargetZfw)->text().toInt(&number);
    // Empty text and figures the model cannot reach are refused with the reachable range, and
    // nothing changes.
    if (!number || typed < range.lowest || typed > range.highest) {
        ui::showMessage(this,
                        QCoreApplication::translate("LoadManagerDialog",
                                                    "The target ZFW must be from %1 to %2 %3.")
                            .arg(range.lowest)
                            .arg(range.highest)
                            .arg(QLatin1String(unitSymbol(unit))),
                        QCoreApplication::translate("LoadManagerDialog", "ERROR"),
                        ui::MessageIcon::Error);
        return;
    }
    // The model loads to the target in kilograms; the sliders then follow it.
    loadToTargetZfw(model_, zfwKgOfTyped(typed, unit));
    showPositions();
    synchronise();
}

// The target typed, in the unit now shown: the same mass, converted as the
// window shows a kilogram figure in pounds. A pilot who typed a ZFW from the
// flight plan means that mass whatever the unit; a figure left as it was
// would load another.
void LoadManagerDialog::showTargetInUnit() {
    bool number = false;
    const int typed = targetTyped_.toInt(&number);
    // Nothing usable has been typed, so the field is left as it is.
    if (!number)
        return;
    const WeightUnit unit = model_.unit();
    // Example: 170000 typed in kilograms, then Pounds chosen: the field shows 170000 kg in pounds.
    // Choosing Kilograms again restores the typed text exactly, with no rounding drift from the
    // conversions.
    const int kilograms = weight::toKilograms(typed, targetUnit_);
    auto* target = control<QLineEdit>(kTargetZfw);
    const QSignalBlocker quiet(target); // still the figure the user typed
    target->setText(unit == targetUnit_ ? targetTyped_
                                        : QString::number(weight::toDisplayUnit(kilograms, unit)));
}

bool LoadManagerDialog::confirmOutsideChanges() {
    QStringList changed;
    // The model's files that another program has changed since they were read.
    for (const std::string& file : model_.changedFiles())
        changed << QString::fromStdString(file);
    if (!ui::overwriteOutsideChanges(this, changed))
        return false;
    // Reached only when the user agrees to overwrite, or when no file changed.
    model_.acceptChanges();
    return true;
}
