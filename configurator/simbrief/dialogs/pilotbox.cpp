#include "configurator/simbrief/dialogs/pilotbox.h"

#include "configurator/simbrief/fetchaddress.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace simbrief {

namespace {
PilotBoxRecorder* activePilotRecorder = nullptr; // test hook only
}

PilotBox::PilotBox(const QString& current, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("simbriefPilotBox"));
    setWindowTitle(QCoreApplication::translate("PilotBox", "SimBrief user"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(
        QCoreApplication::translate("PilotBox", "Your SimBrief &user name or pilot ID:"));
    layout->addWidget(label);
    field_ = new QLineEdit(current);
    field_->setObjectName(QStringLiteral("simbriefPilot"));
    field_->setMaxLength(64);
    field_->setMinimumWidth(field_->fontMetrics().averageCharWidth() * 40);
    label->setBuddy(field_);
    layout->addWidget(field_);
    auto* note = new QLabel(QCoreApplication::translate(
        "PilotBox", "Digits only are taken as the pilot ID (SimBrief's Account Settings show it).\n"
                    "It is remembered for the next fetch."));
    note->setEnabled(false);
    layout->addWidget(note);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    ok_ = buttons->button(QDialogButtonBox::Ok);
    ok_->setText(QCoreApplication::translate("PilotBox", "Fetch"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(field_, &QLineEdit::textChanged, this, &PilotBox::updateOk);
    field_->selectAll();
    updateOk();
}

QString PilotBox::pilot() const {
    return cleanPilot(field_->text());
}

void PilotBox::updateOk() {
    ok_->setEnabled(!pilot().isEmpty());
}

std::optional<QString> askForPilot(QWidget* owner, const QString& current) {
    if (activePilotRecorder) {
        activePilotRecorder->shown_.push_back(current);
        return activePilotRecorder->answer_;
    }
    PilotBox box(current, owner);
    if (box.exec() != QDialog::Accepted)
        return std::nullopt;
    return box.pilot();
}

PilotBoxRecorder::PilotBoxRecorder(std::optional<QString> answer)
    : answer_(std::move(answer))
    , previous_(activePilotRecorder) {
    activePilotRecorder = this;
}

PilotBoxRecorder::~PilotBoxRecorder() {
    activePilotRecorder = previous_;
}

} // namespace simbrief
