#pragma once
// One option of a command line, declared once as an object. Commands list
// the objects they take and read the line back through them, so a misspelt
// name does not compile and an option a command lacks is never read unseen.

#include <QString>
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
    Option withHelp(QString help) const;

    const QString& name() const { return name_; }
    bool takesValue() const { return !valueName_.isEmpty(); }
    const QString& help() const { return help_; }
    // "--aircraft TYPE", as the help and the usages show it.
    QString synopsis() const;
    // "[--aircraft TYPE]": how a usage shows an option that may be left out.
    QString bracketed() const;
    QCommandLineOption qtOption() const;

private:
    QString name_;
    QString valueName_; // empty for a switch
    QString help_;
};

// "[--business N] [--economy N]": options a usage line may leave out.
QString bracketed(const std::vector<Option>& options);

} // namespace cli
