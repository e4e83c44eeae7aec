#pragma once
// One fetch of the latest flight plan of a SimBrief user: one GET, ended by
// the answer, the time limit or cancel(). Nothing polls and nothing is kept.

#include "configurator/simbrief/fetchanswer.h"

#include <QObject>
#include <QString>
#include <chrono>
#include <memory>

namespace simbrief {

// The whole fetch, from the request to the last byte.
inline constexpr std::chrono::milliseconds kTimeLimit{20000};

class PlanFetch : public QObject {
    Q_OBJECT
public:
    // `pilot`: a user name, or a pilot ID (digits only).
    PlanFetch(const QString& pilot, std::chrono::milliseconds timeLimit, QObject* parent = nullptr);
    ~PlanFetch() override;

    // Sends the request; finished() follows, at once when there is none to send.
    void start();
    // Ends a fetch under way as cancelled.
    void cancel();

    bool isFinished() const { return finished_; }
    const FetchResult& result() const { return result_; }
    // "www.simbrief.com", as the messages name the server.
    const QString& server() const { return server_; }

Q_SIGNALS:
    void finished();

private:
    struct Network;
    void replyFinished();
    void finish(FetchResult result);

    QString pilot_;
    std::chrono::milliseconds timeLimit_;
    QString server_;
    std::unique_ptr<Network> network_;
    bool finished_ = false;
    bool timedOut_ = false;
    bool cancelled_ = false;
    bool tooLarge_ = false;
    FetchResult result_;
};

// The same, waited for: for the commands, which have no window to keep alive.
FetchResult fetchPlan(const QString& pilot, std::chrono::milliseconds timeLimit = kTimeLimit);

// "20 s", or "300 ms" below a second.
QString timeLimitText(std::chrono::milliseconds timeLimit);

} // namespace simbrief
