#include "upgrader/rootargument.h"

#include "common/platform/hostpath.h"

void Upgrade2CommandLine::ParseParam(std::string_view param, bool, bool) {
    std::string joined = firstArgument_ ? std::string(param) : buffer_ + ' ' + std::string(param);
    firstArgument_ = false;
    if (joined.size() > kCapacity - 1) {
        joined.resize(kCapacity - 1);
        tooLong_ = true;
    }
    buffer_ = std::move(joined);
}

void parseArguments(const QStringList& arguments, std::string_view switchMarkers,
                    Upgrade2CommandLine& line) {
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        std::string text = platform::pathText(arguments[i]);
        const bool isSwitch =
            !text.empty() && switchMarkers.find(text.front()) != std::string_view::npos;
        if (isSwitch)
            text.erase(0, 1);
        line.ParseParam(text, isSwitch, i + 1 == arguments.size());
    }
}

std::optional<RunText> rootProblemText(const QStringList& arguments, std::string_view switchMarkers,
                                       std::size_t maxRoot) {
    // Only where path text is Windows-1252 can a character be lost.
    for (const QString& argument : arguments) {
        if (platform::fromPathText(platform::pathText(argument)) != argument)
            return RunText{QT_TRANSLATE_NOOP("UpgradeRun",
                                             "The simulator folder \"%1\" contains characters "
                                             "that the upgrade cannot use in a path."),
                           {platform::pathText(arguments.join(u' '))}};
    }
    Upgrade2CommandLine line;
    parseArguments(arguments, switchMarkers, line);
    if (line.tooLong() || line.root().size() > maxRoot)
        return RunText{QT_TRANSLATE_NOOP("UpgradeRun",
                                         "The simulator folder given on the command line is too "
                                         "long: at most %1 characters can be used."),
                       {std::to_string(maxRoot)}};
    return std::nullopt;
}

std::optional<std::string> rootProblem(const QStringList& arguments, std::string_view switchMarkers,
                                       std::size_t maxRoot) {
    if (const std::optional<RunText> problem = rootProblemText(arguments, switchMarkers, maxRoot))
        return problem->english();
    return std::nullopt;
}
