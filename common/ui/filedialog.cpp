/*
 * Asks for a file name through Qt's open or save dialog unless a FileDialogRecorder is alive; the
 * innermost recorder instead keeps each request and returns its fixed answer.
 */
#include "common/ui/filedialog.h"

#include <QFileDialog>
#include <utility>

namespace ui {
namespace {
FileDialogRecorder* activeFileRecorder = nullptr; // test hook only
} // namespace

FileDialogRecorder::FileDialogRecorder(QString answer)
    : answer_(std::move(answer))
    , previous_(activeFileRecorder) {
    activeFileRecorder = this;
}

FileDialogRecorder::~FileDialogRecorder() {
    // Restores the outer recorder, so recorders must be destroyed in the reverse order of their
    // creation.
    activeFileRecorder = previous_;
}

QString askForFile(const FileRequest& request) {
    if (activeFileRecorder) {
        activeFileRecorder->requests_.push_back(request);
        return activeFileRecorder->answer_;
    }
    // Any mode other than Save opens the open-file dialog.
    if (request.mode == FileDialogMode::Save)
        return QFileDialog::getSaveFileName(request.owner, request.caption, request.suggestion,
                                            request.filter);
    return QFileDialog::getOpenFileName(request.owner, request.caption, request.suggestion,
                                        request.filter);
}

} // namespace ui
