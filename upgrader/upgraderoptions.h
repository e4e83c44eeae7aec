#pragma once
// The upgrader's options and help text. Only arguments that begin with "--"
// (and a leading "-h") are options; every other argument is a piece of the
// simulator folder, whatever it looks like.

#include "common/cli/commandsyntax.h"

#include <QStringList>

inline const cli::Option kCheckOption{
    "check", nullptr,
    QT_TRANSLATE_NOOP("cli", "tell for each gauge what a run would do, changing nothing:\n"
                             "no file is written, no log, no window (exit 0 when a run would\n"
                             "succeed or has nothing to do, 1 when it would report an error\n"
                             "or the folder holds none of the gauges)")};
inline const cli::Option kCheckJsonOption{
    "json", nullptr, QT_TRANSLATE_NOOP("cli", "with --check: the same as JSON")};
inline const cli::Option kScreenshotsOption{
    "screenshots", "DIR",
    QT_TRANSLATE_NOOP("cli", "render the window before START and after a run to PNG files")};

const cli::CommandSyntax& upgraderCommandSyntax();

// Whether `arguments` (without the program name) are answered as options:
// a known option is run, an unknown one refused, before any window opens.
bool isOptionLine(const QStringList& arguments);
