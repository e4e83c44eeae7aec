/*
 * Renders the load manager windows into image files in a folder. It makes one partly loaded dialog
 * per aircraft code, then an A330-200 dialog loaded from a built-in flight plan, then the plan
 * source window with fetching disabled. Each window goes through ui::saveScreenshot, and a path is
 * kept only when the returned name is not empty, so the list names just the files that were
 * written.
 */
#include "configurator/load/dialogs/loadscreenshots.h"

#include "common/ui/screenshot.h"
#include "configurator/load/dialogs/loadmanagerdialog.h"
#include "configurator/load/dialogs/plansourcedialog.h"
#include "configurator/load/loadmanager.h"

#include <QBuffer>
#include <QSlider>

QStringList saveLoadScreenshots(const QString& dir) {
    // A partly loaded aircraft of each type, so every bar shows some fill.
    struct Shot {
        int code;
        const char* name;
        int business, economy, forward, aft;
    };
    // Trackbar positions in the order business, economy, forward, aft; codes 6 to 9 match the
    // aircraft named in each entry.
    const Shot shots[] = {
        {6, "load-a330-200", 24, 190, 65, 40},
        {7, "load-a330-300", 30, 251, 80, 55},
        {8, "load-a340-300", 18, 230, 45, 70},
        {9, "load-a340-600", 36, 383, 90, 30},
    };
    QStringList written;
    for (const Shot& shot : shots) {
        const std::unique_ptr<CLoadManager> model = createLoadManager(shot.code);
        LoadManagerDialog dialog(*model);
        // The positions go onto the trackbars as a user would set them, not onto the model, so
        // each picture shows what the dialog makes of those positions.
        dialog.control<QSlider>(loadids::kBusinessTrackbar)->setValue(shot.business);
        dialog.control<QSlider>(loadids::kEconomyTrackbar)->setValue(shot.economy);
        dialog.control<QSlider>(loadids::kForwardTrackbar)->setValue(shot.forward);
        dialog.control<QSlider>(loadids::kAftTrackbar)->setValue(shot.aft);
        const QString file = ui::saveScreenshot(dialog, dir, QString::fromLatin1(shot.name));
        if (!file.isEmpty())
            written << file;
    }
    // The A330-200 loaded from a flight plan, with what it loaded.
    QByteArray plan(R"(<?xml version="1.0" encoding="UTF-8"?>
<OFP>
  <params><units>kgs</units></params>
  <general><costindex>40</costindex><initial_altitude>36000</initial_altitude>
    <air_distance>3600</air_distance></general>
  <aircraft><icaocode>A332</icaocode><base_type>A332</base_type><name>A330-200</name></aircraft>
  <fuel><taxi>250</taxi><enroute_burn>52180</enroute_burn><plan_ramp>61450</plan_ramp></fuel>
  <weights><oew>119800</oew><pax_count>251</pax_count><est_zfw>171268</est_zfw></weights>
</OFP>
)");
    // Opened read-only before readFlightPlan reads from it; the buffer reads the bytes of `plan`
    // in place.
    QBuffer buffer(&plan);
    buffer.open(QIODevice::ReadOnly);
    // A fresh model, so none of the positions set for the earlier code-6 picture carry over into
    // this one.
    const std::unique_ptr<CLoadManager> a330 = createLoadManager(6);
    LoadManagerDialog fromPlan(*a330);
    // "sample" is the source name the dialog gets for the plan; any failure to read it reaches
    // loadFlightPlan as the read result.
    fromPlan.loadFlightPlan(fuel::readFlightPlan(buffer, &a330->aircraft()),
                            QStringLiteral("sample"));
    if (const QString file =
            ui::saveScreenshot(fromPlan, dir, QStringLiteral("load-a330-200-from-plan"));
        !file.isEmpty())
        written << file;
    // "From flight plan...": where the plan comes from.
    PlanSourceDialog source(false);
    if (const QString file = ui::saveScreenshot(source, dir, QStringLiteral("load-plan-source"));
        !file.isEmpty())
        written << file;
    return written;
}
