#include "common/cli/commandsyntax.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>
#include <QtGlobal>
#include <algorithm>
#include <vector>

namespace cli {
namespace {

const Option kHelp{"help", nullptr, QT_TRANSLATE_NOOP("cli", "show this text")};

// Texts of the command line are translated in one context, so that an
// option shared by several commands reads the same in each.
QString cliText(const char* english) {
    return QCoreApplication::translate("cli", english);
}

void configure(QCommandLineParser& parser, const CommandSyntax& syntax,
               bool stopAtFirstPositional) {
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setOptionsAfterPositionalArgumentsMode(
        stopAtFirstPositional ? QCommandLineParser::ParseAsPositionalArguments
                              : QCommandLineParser::ParseAsOptions);
    for (const Option& option : syntax.options)
        parser.addOption(option.qtOption());
    parser.addOption(QCommandLineOption({QStringLiteral("h"), kHelp.name()}, kHelp.help()));
}

bool needsValue(const CommandSyntax& syntax, const QString& argument) {
    return std::any_of(syntax.options.begin(), syntax.options.end(), [&](const Option& option) {
        return option.takesValue() && (argument == QStringLiteral("--") + option.name() ||
                                       argument == QStringLiteral("-") + option.name());
    });
}

QString spelledAsGiven(const QString& name) {
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

// Qt's message without its final full stop, in the case of our own messages.
QString lowerMessage(QString text) {
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    if (!text.isEmpty())
        text[0] = text[0].toLower();
    return text;
}

} // namespace

ParsedLine::ParsedLine() = default;
ParsedLine::~ParsedLine() = default;
ParsedLine::ParsedLine(ParsedLine&&) noexcept = default;
ParsedLine& ParsedLine::operator=(ParsedLine&&) noexcept = default;

bool ParsedLine::helpRequested() const {
    return parser_ && parser_->isSet(kHelp.name());
}

// Qt warns on standard error when asked about an option it was not given.
bool ParsedLine::declaresName(const QString& name) const {
    return parser_ && declared_.contains(name);
}

bool ParsedLine::declares(const Option& option) const {
    return declaresName(option.name());
}

// Always, not only in debug builds: a command that reads an option of
// another command would otherwise take it for not given.
void ParsedLine::refuseUndeclared(const Option& option) const {
    if (!declares(option))
        qFatal("%s reads --%s, which it does not declare", qPrintable(program_),
               qPrintable(option.name()));
}

bool ParsedLine::isSet(const Option& option) const {
    refuseUndeclared(option);
    return parser_->isSet(option.name());
}

QString ParsedLine::value(const Option& option) const {
    refuseUndeclared(option);
    return parser_->value(option.name());
}

QStringList ParsedLine::positional() const {
    return parser_ ? parser_->positionalArguments() : QStringList();
}

ParsedLine parse(const CommandSyntax& syntax, const QStringList& arguments,
                 bool stopAtFirstPositional) {
    ParsedLine line;
    line.parser_ = std::make_unique<QCommandLineParser>();
    configure(*line.parser_, syntax, stopAtFirstPositional);
    line.program_ = QString::fromLatin1(syntax.program);
    for (const Option& option : syntax.options)
        line.declared_ << option.name();
    line.declared_ << kHelp.name();

    // QCommandLineParser expects the program name first.
    QStringList words = QStringList{line.program_} + arguments;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& word = arguments[i];
        if (stopAtFirstPositional && !word.startsWith(QLatin1Char('-')))
            break;
        if (!needsValue(syntax, word))
            continue;
        if (i + 1 == arguments.size())
            words.last() += QLatin1Char('=');
        ++i; // its value, whatever it looks like
    }
    if (!line.parser_->parse(words)) {
        const QStringList unknown = line.parser_->unknownOptionNames();
        line.error_ = unknown.isEmpty()
                          ? lowerMessage(line.parser_->errorText())
                          : QCoreApplication::translate("cli", "unknown argument '%1'")
                                .arg(spelledAsGiven(unknown[0]));
        return line;
    }
    if (!syntax.positional && !line.parser_->positionalArguments().isEmpty())
        line.error_ = QCoreApplication::translate("cli", "unknown argument '%1'")
                          .arg(line.parser_->positionalArguments().constFirst());
    return line;
}

namespace {
void writeUsage(const CommandSyntax& syntax, QTextStream& out) {
    const QString lead = QCoreApplication::translate("cli", "Usage: ");
    const QStringList usages = QString::fromLatin1(syntax.usage).split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < usages.size(); ++i)
        out << (i == 0 ? lead : QString(lead.size(), QLatin1Char(' '))) << usages[i] << "\n";
}
} // namespace

namespace {

// A standard console is 80 columns wide and wraps at the 80th.
constexpr qsizetype kHelpWidth = 79;

// `line` after `lead` (already written), broken between words so that no
// line is wider than the help; the next lines start `indent` blanks in. A
// last line of one word takes the word before it along: a lone word reads as
// a stray.
void writeWrapped(QTextStream& out, const QString& lead, const QString& line, qsizetype indent) {
    std::vector<QStringList> rows(1);
    qsizetype column = lead.size();
    for (const QString& word : line.split(QLatin1Char(' '))) {
        if (!rows.back().isEmpty() && column + 1 + word.size() > kHelpWidth) {
            rows.emplace_back();
            column = indent;
        } else if (!rows.back().isEmpty()) {
            ++column;
        }
        rows.back() << word;
        column += word.size();
    }
    if (rows.size() > 1 && rows.back().size() == 1 && rows[rows.size() - 2].size() > 2) {
        QStringList& before = rows[rows.size() - 2];
        const QString moved = before.takeLast();
        if (indent + moved.size() + 1 + rows.back().front().size() <= kHelpWidth)
            rows.back().prepend(moved);
        else
            before << moved;
    }
    out << lead;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i > 0)
            out << "\n" << QString(indent, QLatin1Char(' '));
        out << rows[i].join(QLatin1Char(' '));
    }
    out << "\n";
}

} // namespace

QString helpText(const CommandSyntax& syntax) {
    QString text;
    QTextStream out(&text);
    writeUsage(syntax, out);
    if (syntax.description && *syntax.description)
        out << "\n" << cliText(syntax.description) << "\n";

    std::vector<Option> options = syntax.options;
    options.push_back(kHelp);
    qsizetype width = 0;
    for (const Option& option : options)
        width = std::max(width, option.synopsis().size());
    out << "\n" << QCoreApplication::translate("cli", "Options:") << "\n";
    for (const Option& option : options) {
        // One paragraph: the column, not the line ends of the text, decides
        // where its lines break.
        const QString help =
            option.translatedHelp().split(QLatin1Char('\n')).join(QLatin1Char(' '));
        writeWrapped(out,
                     QStringLiteral("  ") + option.synopsis().leftJustified(width) +
                         QStringLiteral("  "),
                     help, width + 4);
    }
    if (syntax.epilogue)
        out << "\n" << QString::fromUtf8(syntax.epilogue);
    out << "\n";
    for (const QString& line :
         (QCoreApplication::translate("cli", "Exit status: ") + cliText(syntax.exitStatus) + u'.')
             .split(u'\n'))
        writeWrapped(out, QString(), line, 4);
    out.flush();
    return text;
}

int badArguments(const CommandSyntax& syntax, const QString& problem, QTextStream& err) {
    err << syntax.program << ": " << problem << "\n";
    writeUsage(syntax, err);
    err << QCoreApplication::translate("cli", "See '%1 --help'.").arg(QLatin1String(syntax.program))
        << "\n";
    return kExitBadArguments;
}

std::optional<int> answerBadOrHelp(const CommandSyntax& syntax, const ParsedLine& line,
                                   QTextStream& out, QTextStream& err) {
    if (!line.ok())
        return badArguments(syntax, line.error(), err);
    if (line.helpRequested()) {
        out << helpText(syntax);
        return kExitOk;
    }
    return std::nullopt;
}

int failure(const CommandSyntax& syntax, const QString& problem, QTextStream& err, int status) {
    err << syntax.program << ": " << problem << "\n";
    return status;
}

} // namespace cli
