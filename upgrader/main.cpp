// upgrader: moves the package's gauges from "Upgrade v1" to version 2.
#include "common/language/language.h"
#include "common/platform/console.h"
#include "common/platform/programarguments.h"
#include "upgrader/upgrade2app.h"
#include "upgrader/upgraderoptions.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char* argv[]) {
    platform::prepareStandardOutput();
    QStringList arguments = platform::commandLineArguments(argc, argv);
    const language::Choice language = language::takeLanguageOption(arguments);
    if (!language.error.isEmpty()) {
        QTextStream err(stderr);
        return cli::badArguments(upgraderCommandSyntax(), language.error, err);
    }
    if (isOptionLine(arguments)) {
        // Answered on the terminal, in the language of the run, without a
        // window or a display.
        const QCoreApplication terminal(argc, argv);
        language::install(*QCoreApplication::instance(), language);
        if (const auto answered = answerWithoutWindow(arguments))
            return *answered;
    }
    Upgrade2App app(argc, argv);
    language::install(app, language);
    return app.InitInstance(QStringList{app.arguments().value(0)} + arguments);
}
