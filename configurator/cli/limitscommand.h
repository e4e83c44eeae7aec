#pragma once
// `configurator limits`: the pilot's own limits of a type, printed with the
// limits in force and where each comes from, or changed.

#include "common/cli/commandsyntax.h"

#include <QStringList>

class QTextStream;

const cli::CommandSyntax& limitsCommandSyntax();
int runLimitsCommand(const QStringList& args, QTextStream& out, QTextStream& err);
