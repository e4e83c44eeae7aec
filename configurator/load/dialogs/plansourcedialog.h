#pragma once
// Where the load manager takes a flight plan from: fetched from the SimBrief
// service (offered only when the window was given a way to fetch) or opened
// from an OFP file.

#include "common/ui/dialogtemplate.h"

enum class PlanSource { None, Fetch, File };

class PlanSourceDialog : public ui::TemplateDialog {
    Q_OBJECT
public:
    enum : int {
        kFetch = 1101,
        kOpenFile = 1102,
        kFetchNote = 1103,
    };

    explicit PlanSourceDialog(bool canFetch, QWidget* parent = nullptr);

    // After exec(): the source chosen, None when cancelled.
    PlanSource chosen() const { return chosen_; }

protected:
    void onCommand(int id) override;

private:
    PlanSource chosen_ = PlanSource::None;
};
