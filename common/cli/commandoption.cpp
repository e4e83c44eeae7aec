/*
 * Turns a declared option into the forms the command line shows and parses: help in English or
 * translated, with its %1, %2 filled in, the synopsis and bracketed usage words, and a
 * QCommandLineOption. withHelp works on a copy, so a shared declaration is never changed.
 */
#include "common/cli/commandoption.h"

#include <QCommandLineOption>
#include <QCoreApplication>
#include <QStringList>

namespace cli {

namespace {
// Each pass fills the lowest-numbered marker left, so arguments fill %1, %2 in order: "%1 or %2"
// with "a", "b" gives "a or b".
QString withArguments(QString text, const QStringList& arguments) {
    for (const QString& argument : arguments)
        text = text.arg(argument);
    return text;
}
} // namespace

Option Option::withHelp(QString help, QStringList arguments) const {
    Option option = *this;
    option.help_ = std::move(help);
    option.helpArguments_ = std::move(arguments);
    return option;
}

QString Option::help() const {
    return withArguments(help_, helpArguments_);
}

QString Option::translatedHelp() const {
    QStringList arguments;
    for (const QString& argument : helpArguments_)
        arguments << QCoreApplication::translate("cli", argument.toUtf8().constData());
    return withArguments(QCoreApplication::translate("cli", help_.toUtf8().constData()), arguments);
}

QString Option::synopsis() const {
    QString text = QStringLiteral("--") + name_;
    if (takesValue())
        text += QLatin1Char(' ') + valueName_;
    return text;
}

QString Option::bracketed() const {
    return QLatin1Char('[') + synopsis() + QLatin1Char(']');
}

QCommandLineOption Option::qtOption() const {
    // Qt gets the English help; the translated help is built separately by translatedHelp().
    QCommandLineOption option(name_, help());
    if (takesValue())
        option.setValueName(valueName_);
    return option;
}

QString bracketed(const std::vector<Option>& options) {
    QStringList words;
    for (const Option& option : options)
        words << option.bracketed();
    return words.join(QLatin1Char(' '));
}

} // namespace cli
