// Which language a run speaks: --lang wherever it stands, else VOLARO_LANG,
// else the user's locale; and what installing French changes.

#include "common/cli/commandsyntax.h"
#include "common/language/language.h"

#include <QCoreApplication>
#include <QLocale>
#include <gtest/gtest.h>

namespace {

using language::Language;

struct ChoiceCase {
    const char* name;
    QStringList arguments;
    const char* variable;
    QLocale::Language locale;
    Language expected;
    bool asked;
    QStringList left; // the arguments the program goes on with
    const char* error = "";
};

void PrintTo(const ChoiceCase& c, std::ostream* os) {
    *os << c.name;
}

class LanguageChoice : public testing::TestWithParam<ChoiceCase> {};

TEST_P(LanguageChoice, FollowsTheOptionThenTheVariableThenTheLocale) {
    const ChoiceCase& c = GetParam();
    QStringList arguments = c.arguments;
    const language::Choice choice = language::takeLanguageOption(
        arguments, QString::fromLatin1(c.variable), QLocale(c.locale, QLocale::AnyTerritory));
    EXPECT_EQ(choice.error, QString::fromLatin1(c.error));
    if (choice.error.isEmpty()) {
        EXPECT_EQ(choice.language, c.expected);
        EXPECT_EQ(choice.asked, c.asked);
    }
    EXPECT_EQ(arguments, c.left);
}

const QStringList kFuelHelp{QStringLiteral("fuel"), QStringLiteral("--help")};

INSTANTIATE_TEST_SUITE_P(
    Cases, LanguageChoice,
    testing::Values(
        ChoiceCase{"FrenchLocale", kFuelHelp, "", QLocale::French, Language::French, false,
                   kFuelHelp},
        ChoiceCase{"GermanLocaleIsEnglish", kFuelHelp, "", QLocale::German, Language::English,
                   false, kFuelHelp},
        ChoiceCase{"OptionBeforeTheCommand",
                   {QStringLiteral("--lang"), QStringLiteral("fr"), QStringLiteral("fuel"),
                    QStringLiteral("--help")},
                   "",
                   QLocale::English,
                   Language::French,
                   true,
                   kFuelHelp},
        ChoiceCase{"OptionAfterTheCommandWithEquals",
                   {QStringLiteral("fuel"), QStringLiteral("--lang=en"), QStringLiteral("--help")},
                   "fr",
                   QLocale::French,
                   Language::English,
                   true,
                   kFuelHelp},
        ChoiceCase{"LastOptionWins",
                   {QStringLiteral("--lang"), QStringLiteral("en"), QStringLiteral("--lang=fr")},
                   "",
                   QLocale::English,
                   Language::French,
                   true,
                   {}},
        ChoiceCase{"VariableOverTheLocale", kFuelHelp, " FR ", QLocale::English, Language::French,
                   true, kFuelHelp},
        ChoiceCase{"UnknownVariableLeavesTheLocale", kFuelHelp, "de", QLocale::French,
                   Language::French, false, kFuelHelp},
        ChoiceCase{"UnknownLanguage",
                   {QStringLiteral("--lang"), QStringLiteral("de"), QStringLiteral("fuel")},
                   "",
                   QLocale::English,
                   Language::English,
                   false,
                   {QStringLiteral("fuel")},
                   "--lang needs en or fr, not 'de'"},
        ChoiceCase{"OptionWithoutValue",
                   {QStringLiteral("--lang")},
                   "",
                   QLocale::English,
                   Language::English,
                   false,
                   {},
                   "--lang needs en or fr, not ''"}),
    [](const testing::TestParamInfo<ChoiceCase>& info) { return info.param.name; });

// Qt's own texts and ours in French, and English again after English is
// installed over them; whether French was asked for is kept per run.
TEST(LanguageInstall, FrenchTranslatesOursAndQtsOwnTexts) {
    QCoreApplication& app = *QCoreApplication::instance();
    language::install(app, {Language::French, false, {}});
    EXPECT_EQ(QCoreApplication::translate("cli", "show this text"),
              QStringLiteral("affiche ce texte"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Annuler"));
    EXPECT_TRUE(cli::helpText(cli::CommandSyntax{"p", "p", "", {}, nullptr, "0 done"})
                    .startsWith(QStringLiteral("Usage : p\n")));
    EXPECT_FALSE(language::frenchAskedExplicitly());

    language::install(app, {Language::French, true, {}});
    EXPECT_TRUE(language::frenchAskedExplicitly());

    language::install(app, {Language::English, true, {}});
    EXPECT_EQ(QCoreApplication::translate("cli", "show this text"),
              QStringLiteral("show this text"));
    EXPECT_FALSE(language::frenchAskedExplicitly());
}

} // namespace
