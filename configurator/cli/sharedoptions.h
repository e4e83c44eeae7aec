#pragma once
// Options that several commands take, declared once: each command appends
// them to its own list.

#include "common/cli/commandoption.h"

#include <QtGlobal>

namespace cli_options {

inline const cli::Option kJsonOption{"json", nullptr,
                                     QT_TRANSLATE_NOOP("cli", "print JSON instead of text")};

// --fs-root DIR: the simulator folder, before or after any command.
inline const cli::Option kFsRootOption{
    "fs-root", "DIR", QT_TRANSLATE_NOOP("cli", "the simulator folder (see 'configurator --help')")};

} // namespace cli_options
