#include "configurator/simbrief/fetchanswer.h"

#include <QCoreApplication>
#include <QXmlStreamReader>

namespace simbrief {

namespace {

// Enough for any message of the service; a longer text is not one.
constexpr qsizetype kLongestMessage = 200;

// One line of printable text: a box shows it, a command prints it on one line.
QString oneLine(const QString& text) {
    QString line;
    line.reserve(text.size());
    for (const QChar c : text)
        line += c.isPrint() ? c : QLatin1Char(' ');
    line = line.simplified();
    if (line.size() > kLongestMessage)
        line = line.left(kLongestMessage) + QStringLiteral("...");
    return line;
}

} // namespace

QString serviceMessage(const QByteArray& body) {
    QXmlStreamReader xml(body);
    int fetchDepth = -1; // depth of the open <fetch>, -1 outside
    int depth = 0;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement:
            ++depth;
            if (xml.name() == QLatin1String("fetch") && fetchDepth < 0) {
                fetchDepth = depth;
            } else if (fetchDepth >= 0 && depth == fetchDepth + 1 &&
                       xml.name() == QLatin1String("status")) {
                const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
                if (xml.hasError())
                    return {};
                return oneLine(text);
            }
            break;
        case QXmlStreamReader::EndElement:
            if (depth == fetchDepth)
                fetchDepth = -1;
            --depth;
            break;
        default:
            break;
        }
    }
    return {};
}

FetchResult readAnswer(int status, const QString& reason, const QByteArray& body) {
    if (status == 200)
        return {body, {}, false, {}};
    if (status == 400) {
        // How the service says no: an unknown user, a user without a plan.
        const QString message = serviceMessage(body);
        if (!message.isEmpty())
            return {std::nullopt,
                    QCoreApplication::translate("simbrief", "the SimBrief service answered: %1")
                        .arg(message),
                    false, message};
    }
    const QString phrase = oneLine(reason);
    return {std::nullopt,
            phrase.isEmpty()
                ? QCoreApplication::translate("simbrief",
                                              "the SimBrief service answered with HTTP status %1")
                      .arg(status)
                : QCoreApplication::translate(
                      "simbrief", "the SimBrief service answered with HTTP status %1 (%2)")
                      .arg(status)
                      .arg(phrase),
            false,
            {}};
}

} // namespace simbrief
