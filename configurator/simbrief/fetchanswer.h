#pragma once
// What the SimBrief service's answer means: the plan's bytes (200), or why
// there is none, its own message (`<fetch><status>`) as it gives it.

#include <QByteArray>
#include <QString>
#include <optional>

namespace simbrief {

struct FetchResult {
    std::optional<QByteArray> plan; // the OFP's XML, as "Import OFP..." reads a file
    // Why there is none, for the user: one line that starts in lower case, no
    // full stop ("the SimBrief service answered: Unknown UserID").
    QString error;
    bool cancelled = false; // by the user
    // The service's own refusal (an unknown user, no plan yet): the user name
    // or pilot ID may be the wrong one.
    QString serviceMessage;
};

// The larger answers are no flight plan (a long plan is a few megabytes).
inline constexpr qint64 kLargestAnswer = 32 * 1024 * 1024;

// The service's message in a body such as <fetch><status>Unknown UserID
// </status></fetch> (at any depth), on one line; empty when there is none.
QString serviceMessage(const QByteArray& body);

// An HTTP answer: `status` its code, `reason` its reason phrase (may be empty).
FetchResult readAnswer(int status, const QString& reason, const QByteArray& body);

} // namespace simbrief
