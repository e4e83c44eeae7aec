#include "configurator/cli/figureoption.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <climits>

namespace cli_options {

std::optional<long long> wholeNumber(const QString& text) {
    bool ok = false;
    const long long number = text.toLongLong(&ok);
    if (ok)
        return number;
    // Digits beyond any range are still a whole number, only a large one.
    static const QRegularExpression digits(QStringLiteral("^\\s*([+-]?)[0-9]+\\s*$"));
    const QRegularExpressionMatch match = digits.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured(1) == QLatin1String("-") ? LLONG_MIN : LLONG_MAX;
}

QString outOfRangeText(const QString& option, const FigureRange& range) {
    QString text = QCoreApplication::translate("cli", "--%1 must be from %2 to %3")
                       .arg(option)
                       .arg(range.lowest)
                       .arg(range.highest);
    if (!range.why.isEmpty())
        text += QStringLiteral(" (%1)").arg(range.why);
    return text;
}

namespace {

// `text`, the value given to `option`, within `range`.
ReadFigure figureOf(const QString& option, const QString& text, const FigureRange& range) {
    const auto number = wholeNumber(text);
    if (!number)
        return {std::nullopt,
                QCoreApplication::translate("cli", "--%1 needs a whole number").arg(option)};
    if (*number < range.lowest || *number > range.highest)
        return {std::nullopt, outOfRangeText(option, range)};
    return {number, std::nullopt};
}

} // namespace

ReadFigure readFigure(const cli::ParsedLine& line, const cli::Option& option,
                      const FigureRange& range) {
    if (!line.isSet(option))
        return {};
    return figureOf(option.name(), line.value(option), range);
}

} // namespace cli_options
