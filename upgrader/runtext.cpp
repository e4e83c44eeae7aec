#include "upgrader/runtext.h"

#include "common/platform/hostpath.h"

#include <QCoreApplication>
#include <string_view>

namespace {

// Which argument "%N" at `at` names, or -1: %1 ... %9, read in one pass so
// that an argument holding "%2" stays as it is.
int argumentAt(char16_t mark, char16_t digit, std::size_t count) {
    const int index = digit - u'1';
    return mark == u'%' && index >= 0 && index < static_cast<int>(count) ? index : -1;
}

} // namespace

std::string RunText::english() const {
    const std::string_view text(pattern);
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const int index = i + 1 < text.size() ? argumentAt(static_cast<unsigned char>(text[i]),
                                                           static_cast<unsigned char>(text[i + 1]),
                                                           arguments.size())
                                              : -1;
        if (index < 0) {
            result += text[i];
            continue;
        }
        result += arguments[static_cast<std::size_t>(index)];
        ++i;
    }
    return result;
}

QString RunText::shown() const {
    const QString text = QCoreApplication::translate("UpgradeRun", pattern);
    QString result;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int index = i + 1 < text.size() ? argumentAt(text[i].unicode(), text[i + 1].unicode(),
                                                           arguments.size())
                                              : -1;
        if (index < 0) {
            result += text[i];
            continue;
        }
        result += platform::fromPathText(arguments[static_cast<std::size_t>(index)]);
        ++i;
    }
    return result;
}

std::vector<std::string> englishLines(const std::vector<RunText>& texts) {
    std::vector<std::string> lines;
    for (const RunText& text : texts)
        lines.push_back(text.english());
    return lines;
}
