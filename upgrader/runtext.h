#pragma once
// A text of the upgrade as both its readers need it: the log always in
// English, the window and the terminal in the language of the run. The
// pattern is marked QT_TRANSLATE_NOOP("UpgradeRun", ...) where it is written;
// its %1, %2 ... are names and paths (path text, hostpath.h), never
// translated.

#include <QString>
#include <string>
#include <utility>
#include <vector>

struct RunText {
    RunText(const char* pattern, std::vector<std::string> arguments = {})
        : pattern(pattern)
        , arguments(std::move(arguments)) {}

    const char* pattern;
    std::vector<std::string> arguments;

    // As the log holds it.
    std::string english() const;
    // In the language of the run, for the screen.
    QString shown() const;
};

std::vector<std::string> englishLines(const std::vector<RunText>& texts);
