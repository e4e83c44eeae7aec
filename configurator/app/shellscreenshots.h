#pragma once
// The main menu, the aircraft selector and the program icon rendered to PNG
// files for review.

#include <QString>
#include <QStringList>

// Returns the files written into `dir`.
QStringList saveShellScreenshots(const QString& dir);

// Every window of the configurator, each tool's pictures in turn: what
// `configurator --screenshots DIR` writes. Returns the files written.
QStringList saveEveryScreenshot(const QString& dir);
