/*
 * Builds and shows the message for a failed save: what was not saved, the file's host path and the
 * reason from the WriteResult, captioned ERROR with the error icon.
 */
#include "common/ui/writefailure.h"

#include "common/ui/messagebox.h"

namespace ui {

QString writeFailureText(const QString& what, const profile::WriteResult& result) {
    return QCoreApplication::translate("ui", "The %1 could not be saved in the file\n%2\n(%3).\n"
                                             "That file has been left as it was.")
        .arg(what, QString::fromStdString(result.hostPath), QString::fromStdString(result.reason));
}

void reportWriteFailure(QWidget* owner, const QString& what, const profile::WriteResult& result) {
    showMessage(owner, writeFailureText(what, result), QCoreApplication::translate("ui", "ERROR"),
                MessageIcon::Error);
}

} // namespace ui
