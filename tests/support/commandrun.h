#pragma once
// One run of a configurator command in the test process: its exit status and
// what it printed on each stream.

#include <QString>
#include <QStringList>
#include <QTextStream>

namespace testing_support {

struct CommandRun {
    int status = 0;
    QString out, err;
};

using Command = int (*)(const QStringList&, QTextStream&, QTextStream&);

inline CommandRun runCommand(Command command, const QStringList& args) {
    CommandRun result;
    QTextStream out(&result.out);
    QTextStream err(&result.err);
    result.status = command(args, out, err);
    out.flush();
    err.flush();
    return result;
}

} // namespace testing_support
