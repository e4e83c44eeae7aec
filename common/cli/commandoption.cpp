#include "common/cli/commandoption.h"

#include <QCommandLineOption>
#include <QStringList>

namespace cli {

Option Option::withHelp(QString help) const {
    Option option = *this;
    option.help_ = std::move(help);
    return option;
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
    QCommandLineOption option(name_, help_);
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
