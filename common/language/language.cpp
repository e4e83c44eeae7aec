/*
 * Decides the run's language from a --lang option, then an environment variable, then the system
 * locale, and installs French translators on the application object. takeLanguageOption strips
 * every --lang form from the argument list as it scans and keeps the last value given. install
 * deletes the translators it tagged on an earlier call, then stores on the application whether
 * French was asked for explicitly, which frenchAskedExplicitly reads back and reports as false
 * when there is no application.
 */
#include "common/language/language.h"

#include <QCoreApplication>
#include <QTranslator>
#include <QVariant>

#include <optional>

namespace language {
namespace {

constexpr char kOption[] = "--lang";
// The property of the application object that keeps the choice of the run.
constexpr char kFrenchAskedProperty[] = "volaroFrenchAsked";
// The object name that marks the translators install creates, so a later call finds and deletes
// only those.
constexpr char kTranslatorName[] = "volaroTranslator";

// Only the exact lowercase codes match: the environment value is trimmed and lowercased first, the
// --lang value is not, so "--lang FR" is an error.
std::optional<Language> named(const QString& name) {
    if (name == QLatin1String("en"))
        return Language::English;
    if (name == QLatin1String("fr"))
        return Language::French;
    return std::nullopt;
}

} // namespace

Choice takeLanguageOption(QStringList& arguments, const QString& variable, const QLocale& system) {
    Choice choice;
    std::optional<QString> given;
    const QString withValue = QLatin1String(kOption) + u'=';
    // The index moves on only when nothing was removed, because removal shifts the next word into
    // slot i; for ["a", "--lang", "fr", "--lang=en"] the last value, "en", wins and ["a"] remains.
    for (qsizetype i = 0; i < arguments.size();) {
        if (arguments[i] == QLatin1String(kOption)) {
            // A trailing "--lang" without a value gives an empty string, which named rejects, so
            // it becomes an error rather than being ignored.
            given = i + 1 < arguments.size() ? arguments[i + 1] : QString();
            arguments.remove(i, i + 1 < arguments.size() ? 2 : 1);
        } else if (arguments[i].startsWith(withValue)) {
            given = arguments[i].mid(withValue.size());
            arguments.remove(i);
        } else {
            ++i;
        }
    }
    if (given) {
        const std::optional<Language> language = named(*given);
        if (!language) {
            choice.error = QStringLiteral("--lang needs en or fr, not '%1'").arg(*given);
            return choice;
        }
        choice.language = *language;
        choice.asked = true;
        return choice;
    }
    // An unknown or empty variable falls through to the locale silently, unlike a bad --lang.
    if (const std::optional<Language> language = named(variable.trimmed().toLower())) {
        choice.language = *language;
        choice.asked = true;
        return choice;
    }
    choice.language = system.language() == QLocale::French ? Language::French : Language::English;
    return choice;
}

Choice takeLanguageOption(QStringList& arguments) {
    return takeLanguageOption(arguments, qEnvironmentVariable(kLanguageVariable),
                              QLocale::system());
}

void install(QCoreApplication& app, const Choice& choice) {
    // Deleting a translator takes it out of the application.
    qDeleteAll(
        app.findChildren<QTranslator*>(QLatin1String(kTranslatorName), Qt::FindDirectChildrenOnly));
    // Stored for English too, so a later English call clears an earlier explicit French.
    app.setProperty(kFrenchAskedProperty, choice.asked && choice.language == Language::French);
    if (choice.language != Language::French)
        return;
    // Qt's own first, so that ours wins where both know a text.
    for (const char* file : {":/i18n/qtbase_fr.qm", ":/i18n/volaro_fr.qm"}) {
        auto* translator = new QTranslator(&app);
        translator->setObjectName(QLatin1String(kTranslatorName));
        if (translator->load(QString::fromLatin1(file)))
            QCoreApplication::installTranslator(translator);
        else
            delete translator;
    }
}

bool frenchAskedExplicitly() {
    const QCoreApplication* app = QCoreApplication::instance();
    return app && app->property(kFrenchAskedProperty).toBool();
}

} // namespace language
