// Work on a page that runs beside the user-interface thread, the latest request replacing the
// ones before it: a new start cancels the work in progress (it sees its flag set and may stop
// early) and drops what was waiting, and only the result of the latest work is delivered, on
// the thread that owns this object. Nothing of the work may throw into Qt: whatever it throws
// is caught on its thread and reported through the program's error report.
#pragma once

#include "platform/Error.h"

#include <QCoreApplication>
#include <QObject>
#include <QThreadPool>
#include <atomic>
#include <exception>
#include <memory>
#include <optional>

namespace bv {

class LatestJob : public QObject {
public:
    explicit LatestJob(QObject* parent = nullptr) : QObject(parent) { pool_.setMaxThreadCount(1); }
    ~LatestJob() override {
        cancel();
        pool_.waitForDone();
    }

    // Runs work(cancelled) on the worker; then done(result) here, unless a later start came.
    template <typename Work, typename Done> void start(Work work, Done done) {
        cancel();
        const quint64 generation = ++generation_;
        auto cancelled = std::make_shared<std::atomic_bool>(false);
        cancelled_ = cancelled;
        awaited_ = generation;
        pool_.start([this, generation, cancelled, work = std::move(work),
                     done = std::move(done)]() mutable {
            using Result = decltype(work(*cancelled));
            auto result = std::make_shared<std::optional<Result>>();
            QString failure;
            try {
                result->emplace(work(*cancelled));
            } catch (const Error& e) {
                failure = e.message();
            } catch (const std::exception& e) {
                failure = QString::fromUtf8(e.what());
            } catch (...) {
                failure = QCoreApplication::translate("LatestJob", "Unknown error");
            }
            // This object outlives its worker (its destructor waits), and an event posted to
            // it is dropped if it goes before the event is handled.
            QMetaObject::invokeMethod(
                this,
                [this, generation, result, failure, done = std::move(done)]() mutable {
                    if (generation != generation_) return;
                    awaited_ = 0;
                    guard([&] {
                        if (!failure.isEmpty()) throw Error(failure);
                        done(std::move(**result));
                    });
                },
                Qt::QueuedConnection);
        });
    }

    // Cancels the work in progress and drops the work waiting; nothing is delivered.
    void cancel() {
        ++generation_;
        awaited_ = 0;
        if (cancelled_) cancelled_->store(true);
        pool_.clear();
    }

    // Whether the latest work has not delivered its result yet.
    bool busy() const { return awaited_ != 0; }

private:
    QThreadPool pool_;
    std::shared_ptr<std::atomic_bool> cancelled_;
    quint64 generation_ = 0;
    quint64 awaited_ = 0; // the generation whose result is still to come; 0: none
};

} // namespace bv
