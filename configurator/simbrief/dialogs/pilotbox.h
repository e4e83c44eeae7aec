#pragma once
// The box that asks for the SimBrief user name or pilot ID: one field takes
// either (digits only is a pilot ID). Tests install a PilotBoxRecorder, which
// answers at once, so that no test blocks on it.

#include <QDialog>
#include <QString>
#include <optional>
#include <vector>

class QLineEdit;
class QPushButton;

namespace simbrief {

class PilotBox : public QDialog {
    Q_OBJECT
public:
    // `current`: the name remembered, shown to be changed; may be empty.
    explicit PilotBox(const QString& current, QWidget* parent = nullptr);

    QString pilot() const;

private:
    void updateOk();

    QLineEdit* field_ = nullptr;
    QPushButton* ok_ = nullptr;
};

// The name typed, or nothing when the user cancelled.
std::optional<QString> askForPilot(QWidget* owner, const QString& current);

// While one exists, askForPilot records the name it would show and answers
// with `answer` (nothing: a cancel), innermost wins.
class PilotBoxRecorder {
public:
    explicit PilotBoxRecorder(std::optional<QString> answer);
    ~PilotBoxRecorder();
    PilotBoxRecorder(const PilotBoxRecorder&) = delete;
    PilotBoxRecorder& operator=(const PilotBoxRecorder&) = delete;

    const std::vector<QString>& shown() const { return shown_; } // the names it started with

private:
    friend std::optional<QString> askForPilot(QWidget*, const QString&);
    std::optional<QString> answer_;
    std::vector<QString> shown_;
    PilotBoxRecorder* previous_ = nullptr;
};

} // namespace simbrief
