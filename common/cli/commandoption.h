#pragma once
// One option of a command line, declared once as an object. Commands list
// the objects they take and read the line back through them, so a misspelt
// name does not compile and an option a command lacks is never read unseen.

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

class QCommandLineOption;

namespace cli {

class Option {
public:
    // `name` without the leading "--"; `valueName` nullptr for a switch.
    // Inline so that a header may declare one without linking this library.
    Option(const char* name, const char* valueName, const char* help)
        : Option(name, valueName, QString::fromLatin1(help)) {}
    Option(const char* name, const char* valueName, QString help)
        : name_(QString::fromLatin1(name))
        , valueName_(valueName ? QString::fromLatin1(valueName) : QString())
        , help_(std::move(help)) {}

    // The same option with one command's own help; it reads as this one.
    // The help may hold %1, %2 ... for `arguments` (names, or texts marked
    // QT_TRANSLATE_NOOP("cli", ...)), so that its translation can place them.
    Option withHelp(QString help, QStringList arguments = {}) const;

    const QString& name() const { return name_; }
    bool takesValue() const { return !valueName_.isEmpty(); }
    // As written, in English.
    QString help() const;
    // In the language of the run (QT_TRANSLATE_NOOP("cli", ...) in the tables).
    QString translatedHelp() const;
    // "--aircraft TYPE", as the help and the usages show it.
    QString synopsis() const;
    // "[--aircraft TYPE]": how a usage shows an option that may be left out.
    QString bracketed() const;
    QCommandLineOption qtOption() const;

private:
    QString name_;
    QString valueName_; // empty for a switch
    QString help_;      // with %1 ... for helpArguments_
    QStringList helpArguments_;
};

// "[--business N] [--economy N]": options a usage line may leave out.
QString bracketed(const std::vector<Option>& options);

} // namespace cli
