#pragma once
// Which language the programs speak: French where the user's locale is
// French, English otherwise; `--lang en|fr` and VOLARO_LANG override it.
// English is the language of the source texts, so an English run shows them
// exactly as written. Files, JSON and option names never change.

#include <QLocale>
#include <QString>
#include <QStringList>

class QCoreApplication;

namespace language {

enum class Language { English, French };

// Names the language when no --lang is given: "en" or "fr".
inline constexpr char kLanguageVariable[] = "VOLARO_LANG";

struct Choice {
    Language language = Language::English;
    // Asked for by --lang or VOLARO_LANG rather than taken from the locale:
    // a load sheet is printed in French only then, as airlines print theirs
    // in English.
    bool asked = false;
    QString error; // for the user: "--lang needs en or fr, not 'de'"
};

// Takes every "--lang X" and "--lang=X" out of `arguments` (the words after
// the program's name), whatever their place, so that the commands and
// windows never see it; then decides with `variable` (the environment
// variable's value) and `system` (the user's locale).
Choice takeLanguageOption(QStringList& arguments, const QString& variable, const QLocale& system);

// The same with this process's environment and locale.
Choice takeLanguageOption(QStringList& arguments);

// Installs the French of our texts and Qt's own (button boxes, file
// dialogs) on `app` when `choice` is French, and remembers the choice on it;
// replaces what an earlier call installed. Call it right after the
// application object exists: texts already shown do not change.
void install(QCoreApplication& app, const Choice& choice);

// Whether French was asked for explicitly in this run (see Choice::asked).
bool frenchAskedExplicitly();

} // namespace language
