#pragma once
// The box shown while a plan is fetched: who for, from where, and Cancel
// (Escape and the close box too).

#include <QProgressDialog>

namespace simbrief {

class FetchProgress : public QProgressDialog {
    Q_OBJECT
public:
    FetchProgress(const QString& pilot, const QString& server, QWidget* parent = nullptr);
};

} // namespace simbrief
