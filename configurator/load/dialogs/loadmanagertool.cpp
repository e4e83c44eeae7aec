/*
 * Wraps the model of one aircraft behind the LoadManagerTool interface. The factory builds the
 * model from the aircraft code, exec shows a LoadManagerDialog over it that fetches plans from
 * SimBrief, and save writes the payload through savePayload and folds the result of each file into
 * one. The model lives as long as the tool, so exec and a later save share the same payload.
 */
#include "configurator/load/dialogs/loadmanagertool.h"

#include "configurator/load/dialogs/loadmanagerdialog.h"
#include "configurator/load/loadmanager.h"
#include "configurator/load/payloadsave.h"
#include "configurator/simbrief/dialogs/interactivefetch.h"

#include <QBuffer>
#include <QCoreApplication>
#include <string>

namespace {

class LoadManagerToolImpl final : public LoadManagerTool {
public:
    explicit LoadManagerToolImpl(int code)
        : model_(createLoadManager(code)) {}

    // Not installed when createLoadManager gave no model for the code.
    bool isInstalled() const override { return model_ && model_->isInstalled(); }

    int exec(QWidget* parent) override {
        // Returns 2, not the 1 of an OK close, so the caller never saves.
        if (!model_)
            return 2;
        LoadManagerDialog dialog(*model_, parent);
        // The pointer stays valid because model_ outlives the dialog that stores the lambda.
        const AircraftType* aircraft = &model_->aircraft();
        dialog.setPlanFetcher([aircraft](QWidget* owner) -> std::optional<fuel::FlightPlanImport> {
            const auto fetched = simbrief::fetchPlanInteractively(owner, simbrief::FetchSetup{});
            if (!fetched)
                return std::nullopt;
            // Copied because QBuffer takes a non-const QByteArray and `fetched` is const.
            QByteArray bytes = fetched->plan;
            QBuffer device(&bytes);
            device.open(QIODevice::ReadOnly);
            return fuel::readFlightPlan(device, aircraft);
        });
        return dialog.exec();
    }

    // The first failure of any file, else success; a save that found no file
    // to write is a failure too, so nobody is told the payload was saved.
    profile::WriteResult save() override {
        if (!model_)
            return {
                false,
                {},
                QCoreApplication::translate("LoadManagerTool", "no such aircraft").toStdString()};
        const std::vector<profile::WriteResult> results = savePayload(*model_);
        if (results.empty()) {
            // Names the first of the model's file paths as the file that failed.
            return {false, model_->filePaths().front(),
                    QCoreApplication::translate("LoadManagerTool",
                                                "none of the aircraft's files could be opened")
                        .toStdString()};
        }
        for (const profile::WriteResult& result : results) {
            if (!result.ok)
                return result;
        }
        // Every file was written, so the first result stands for all.
        return results.front();
    }

private:
    std::unique_ptr<CLoadManager> model_;
};

} // namespace

std::unique_ptr<LoadManagerTool> createLoadManagerTool(int aircraftCode) {
    return std::make_unique<LoadManagerToolImpl>(aircraftCode);
}
