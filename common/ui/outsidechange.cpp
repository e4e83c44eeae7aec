/*
 * Guards saving over a file that another program has changed. overwriteOutsideChange rereads the
 * file and compares it with the content the caller read earlier. Only when they differ does it
 * ask, through overwriteOutsideChanges, whether to overwrite.
 */
#include "common/ui/outsidechange.h"

#include "common/ui/messagebox.h"

namespace ui {

bool overwriteOutsideChanges(QWidget* owner, const QStringList& changedFiles) {
    // No changed files means there is nothing to confirm, so saving goes on without a question.
    if (changedFiles.isEmpty())
        return true;
    const QString text =
        (changedFiles.size() == 1
             ? QCoreApplication::translate(
                   "ui", "Another program has changed this file since the window opened:\n")
             : QCoreApplication::translate(
                   "ui", "Another program has changed these files since the window opened:\n")) +
        changedFiles.join(u'\n') +
        QCoreApplication::translate(
            "ui", "\n\nOverwrite: save your settings over that change.\n"
                  "Cancel: keep the file as it is now and go back to the window.");
    return askToProceed(owner, text, QCoreApplication::translate("ui", "File changed"),
                        QCoreApplication::translate("ui", "Overwrite"),
                        QCoreApplication::translate("ui", "Cancel"));
}

bool overwriteOutsideChange(QWidget* owner, std::string_view path, profile::FileContent& read) {
    profile::FileContent now = profile::readContent(path);
    if (now == read)
        return true;
    if (!overwriteOutsideChanges(owner, {QString::fromStdString(profile::hostFileName(path))}))
        return false;
    // Once the user agrees, the fresh content becomes the new baseline, so a second save with no
    // new outside change asks nothing.
    read = std::move(now);
    return true;
}

} // namespace ui
