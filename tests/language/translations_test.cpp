// The French texts as lrelease compiles them: every one finished, saying
// the glossary's terms, keeping the placeholders, mnemonics and help lines
// of its English source.

#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

struct Message {
    QString context;
    QString source;
    QString translation;
    QString type; // "unfinished", "vanished" ...; empty when finished
};

std::vector<Message> readTs(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    std::vector<Message> messages;
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            messages.push_back({context, {}, {}, {}});
        } else if (xml.name() == QLatin1String("source") && !messages.empty()) {
            messages.back().source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation") && !messages.empty()) {
            messages.back().type = xml.attributes().value(QLatin1String("type")).toString();
            messages.back().translation = xml.readElementText();
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return messages;
}

const std::vector<Message>& french() {
    static const std::vector<Message> messages =
        readTs(QStringLiteral(VOLARO_SOURCE_DIR "/i18n/volaro_fr.ts"));
    return messages;
}

std::string describe(const Message& message) {
    return (message.context + QStringLiteral(": \"") + message.source + QStringLiteral("\" -> \"") +
            message.translation + u'"')
        .toStdString();
}

// The placeholders %1 ... %9 a text holds, each once however often it appears.
std::set<QString> placeholders(const QString& text) {
    std::set<QString> found;
    static const QRegularExpression marker(QStringLiteral("%[1-9]"));
    for (const auto& match : marker.globalMatch(text))
        found.insert(match.captured());
    return found;
}

// A mnemonic is a lone '&'; "&&" is a literal ampersand.
int mnemonics(const QString& text) {
    return static_cast<int>(QString(text).remove(QStringLiteral("&&")).count(u'&'));
}

// The words of a text as the glossary compares them: no mnemonic, one kind
// of apostrophe, one blank between words (a help text breaks its lines
// anywhere), one case.
QString plain(QString text) {
    return text.remove(QRegularExpression(QStringLiteral("&(?!&)")))
        .replace(u'\u2019', u'\'')
        .replace(u'\u00a0', u' ')
        .simplified()
        .toLower();
}

TEST(Translations, EveryTextHasAFinishedFrenchTranslation) {
    ASSERT_FALSE(french().empty());
    for (const Message& message : french()) {
        EXPECT_TRUE(message.type.isEmpty())
            << message.type.toStdString() << " " << describe(message);
        EXPECT_FALSE(message.translation.isEmpty()) << describe(message);
    }
}

TEST(Translations, KeepThePlaceholdersAndMnemonicsOfTheirSource) {
    for (const Message& message : french()) {
        EXPECT_EQ(placeholders(message.translation), placeholders(message.source))
            << describe(message);
        EXPECT_EQ(mnemonics(message.translation), mnemonics(message.source)) << describe(message);
    }
}

// The help prints a description as its lines stand: 79 columns, like the
// English, so that a standard console does not break them.
TEST(Translations, HelpLinesFitTheConsole) {
    for (const Message& message : french()) {
        if (message.context != QLatin1String("cli") || !message.source.contains(u'\n'))
            continue;
        for (const QString& line : message.translation.split(u'\n'))
            EXPECT_LE(line.size(), 79) << line.toStdString() << "\nin " << describe(message);
    }
}

TEST(Translations, UseTheGlossaryTerms) {
    QFile file(QStringLiteral(VOLARO_SOURCE_DIR "/i18n/glossary-fr.tsv"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    int terms = 0;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList columns = line.split(u'\t');
        ASSERT_TRUE(columns.size() == 2 || columns.size() == 3)
            << "glossary line: " << line.toStdString();
        ++terms;
        // Abbreviations match in their case only ("MAC", not "mac").
        const bool abbreviation = columns[0] == columns[0].toUpper();
        const QRegularExpression english(
            QStringLiteral("\\b%1\\b").arg(QRegularExpression::escape(columns[0])),
            abbreviation ? QRegularExpression::NoPatternOption
                         : QRegularExpression::CaseInsensitiveOption);
        const QString frenchTerm = plain(columns[1]);
        // The short form a fixed window's label may take where the term does
        // not fit (the term itself everywhere else).
        const QString shortForm = columns.size() == 3 ? plain(columns[2]) : QString();
        for (const Message& message : french()) {
            const QString source = QString(message.source).remove(u'&').simplified();
            if (!english.match(source).hasMatch())
                continue;
            const QString translation =
                abbreviation ? message.translation : plain(message.translation);
            const bool shortLabel =
                !shortForm.isEmpty() && source.size() <= 20 && translation.contains(shortForm);
            EXPECT_TRUE(translation.contains(abbreviation ? columns[1] : frenchTerm) || shortLabel)
                << "\"" << columns[0].toStdString() << "\" is \"" << columns[1].toStdString()
                << "\" in French: " << describe(message);
        }
    }
    EXPECT_GT(terms, 10);
}

} // namespace
