// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/OddsAdvisor.h"

#include <QMetaObject>

#include <mutex>
#include <system_error>

#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

#include "odds/Odds.h"
#include "odds/Risk.h"
#include "platform/OddsAnswers.h"

namespace quintavo {

namespace {

// A preparation nobody waits for yet runs only on time the game leaves
// unused, so the table's timers keep their pace.
void LowerThisThread() {
    const sched_param none{};
    if (pthread_setschedparam(pthread_self(), SCHED_IDLE, &none) != 0)
        setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 19);
}

// Somebody waits now. Leaving the idle class needs CAP_SYS_NICE or a nice
// limit most users lack; then the answer comes when the idle time allows.
void RaiseThread(std::jthread& worker) {
    const sched_param none{};
    pthread_setschedparam(worker.native_handle(), SCHED_OTHER, &none);
}

}  // namespace

struct OddsAdvisor::Owner {
    explicit Owner(OddsAdvisor* a) : advisor(a) {}
    std::mutex mutex;
    OddsAdvisor* advisor;
};

std::shared_ptr<const odds::Analyzer> OddsAdvisor::PrepareEngine(int magicNumber, std::stop_token stop) {
    auto categories = std::make_shared<const odds::HandCategories>(odds::GameDeck());
    if (stop.stop_requested()) return nullptr;
    return std::make_shared<const odds::Analyzer>(std::move(categories), odds::GamePays(), magicNumber);
}

struct OddsAdvisor::RiskCache {
    int magicNumber = 0;
    std::unique_ptr<odds::PayoutTables> tables;
    std::optional<Points> pool;
    std::vector<odds::HandPayouts> payouts;
};

OddsAdvisor::OddsAdvisor(Preparation prepare)
    : prepare_(std::move(prepare)), owner_(std::make_shared<Owner>(this)), riskCache_(std::make_shared<RiskCache>()) {}

OddsAdvisor::~OddsAdvisor() {
    {
        const std::lock_guard gone(owner_->mutex);
        owner_->advisor = nullptr;
    }
    if (riskWorker_.joinable()) {
        riskWorker_.request_stop();
        riskWorker_.join();
    }
    if (!worker_.joinable()) return;
    worker_.request_stop();
    // The rest of a background preparation is waited for now, at the normal
    // priority where the system allows it.
    if (preparing_ && preparingInBackground_) RaiseThread(worker_);
    worker_.join();
}

bool OddsAdvisor::Ready(int magicNumber) const { return analyzer_ && analyzer_->MagicNumber() == magicNumber; }

std::optional<HandFigures> OddsAdvisor::Figures(const HoldQuestion& hand) const {
    if (!Ready(hand.magicNumber)) return std::nullopt;
    return FiguresOf(*analyzer_, hand);
}

void OddsAdvisor::Advise(const HoldQuestion& question, Answer answer) {
    if (Ready(question.magicNumber)) {
        answer(BestHoldOf(*analyzer_, question));
        return;
    }
    waiting_.emplace(question, std::move(answer));
    Prepare(question.magicNumber, false, {});
}

void OddsAdvisor::Prepare(int magicNumber, bool background, std::function<void()> ready) {
    if (Ready(magicNumber)) return;
    if (ready) ready_.push_back(std::move(ready));
    if (preparing_) {
        if (!background && preparingInBackground_) RaiseThread(worker_);
        preparingInBackground_ = preparingInBackground_ && background;
        return;
    }
    preparing_ = true;
    preparingInBackground_ = background;
    if (worker_.joinable()) worker_.join();  // a finished preparation for another number
    try {
        worker_ = std::jthread([owner = owner_, prepare = prepare_, magicNumber, background](std::stop_token stop) {
            if (background) LowerThisThread();
            std::shared_ptr<const odds::Analyzer> analyzer;
            try {
                analyzer = prepare(magicNumber, stop);
            } catch (const std::exception&) {
                // No engine, no hint: the game goes on as before.
            }
            // Back on the GUI thread, unless the advisor is gone; a call queued
            // before it went is dropped with it.
            const std::lock_guard alive(owner->mutex);
            if (OddsAdvisor* advisor = owner->advisor)
                QMetaObject::invokeMethod(advisor, [advisor, analyzer] { advisor->Prepared(analyzer); }, Qt::QueuedConnection);
        });
    } catch (const std::system_error&) {
        // No thread to be had (a limit on memory): no engine, as when the preparation fails.
        QMetaObject::invokeMethod(this, [this] { Prepared(nullptr); }, Qt::QueuedConnection);
    }
}

void OddsAdvisor::Prepared(std::shared_ptr<const odds::Analyzer> analyzer) {
    preparing_ = false;
    if (!analyzer) {
        waiting_.reset();
        ready_.clear();
        return;
    }
    analyzer_ = std::move(analyzer);
    for (auto& ready : std::exchange(ready_, {})) ready();
    if (!waiting_) return;
    auto [question, answer] = std::move(*waiting_);
    waiting_.reset();
    Advise(question, std::move(answer));
}

void OddsAdvisor::AskRisk(const RiskAsk& ask, std::function<void(const RiskAnswer&)> answer) {
    if (!Ready(ask.magicNumber)) return;
    if (riskBusy_) {
        riskWaiting_.emplace(ask, std::move(answer));
        return;
    }
    riskAnswer_ = std::move(answer);
    StartRisk(ask);
}

// Tables of one magic number and payouts of one pool are kept for the next
// question: most questions differ from the last only in credit or bet.
void OddsAdvisor::StartRisk(const RiskAsk& ask) {
    riskBusy_ = true;
    if (riskWorker_.joinable()) riskWorker_.join();  // a finished one
    riskWorker_ = std::jthread([owner = owner_, cache = riskCache_, analyzer = analyzer_, ask](std::stop_token stop) {
        std::optional<RiskAnswer> answer;
        try {
            if (!cache->tables || cache->magicNumber != ask.magicNumber) {
                cache->tables.reset();
                cache->pool.reset();
                cache->tables = std::make_unique<odds::PayoutTables>(analyzer);
                cache->magicNumber = ask.magicNumber;
            }
            if (cache->pool != ask.jackpot && !stop.stop_requested()) {
                if (auto payouts = cache->tables->ForBets(odds::kRiskBets, ask.jackpot, stop)) {
                    cache->payouts = std::move(*payouts);
                    cache->pool = ask.jackpot;
                }
            }
            if (cache->pool == ask.jackpot && !stop.stop_requested()) {
                odds::RiskQuestion q;
                q.credit = ask.credit;
                q.bet = ask.bet;
                if (const auto table = odds::RiskOfBets(cache->payouts, q, stop)) {
                    RiskAnswer a;
                    a.ask = ask;
                    a.hands = q.hands;
                    a.safest = table->safest;
                    for (const odds::BetRisk& r : table->bets)
                        a.bets.push_back({r.bet, r.endWithin.Figure(), r.endBeforeDouble.Figure()});
                    answer = std::move(a);
                }
            }
        } catch (const std::exception&) {
            // No figures: the coach leaves the line as it was.
        }
        const std::lock_guard alive(owner->mutex);
        if (OddsAdvisor* advisor = owner->advisor)
            QMetaObject::invokeMethod(advisor, [advisor, answer] { advisor->RiskDone(answer); }, Qt::QueuedConnection);
    });
}

void OddsAdvisor::RiskDone(std::optional<RiskAnswer> answer) {
    riskBusy_ = false;
    auto call = std::exchange(riskAnswer_, {});
    if (answer && call) call(*answer);
    if (!riskWaiting_) return;
    auto [ask, next] = std::move(*riskWaiting_);
    riskWaiting_.reset();
    riskAnswer_ = std::move(next);
    StartRisk(ask);
}

}  // namespace quintavo
