// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QObject>

#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <thread>
#include <vector>

#include "interfaces/HoldAdvisor.h"
#include "interfaces/OddsEngine.h"

namespace quintavo {

namespace odds {
class Analyzer;
}

// The hint key's advisor and the coach's engine, over the exact-odds engine.
// Nothing is prepared at start: the first question (or Prepare) prepares the
// engine for its magic number on a worker thread and is answered on the GUI
// thread when that is done (only the latest question waiting is kept); later
// questions are answered at once.
class OddsAdvisor final : public QObject, public HoldAdvisor, public OddsEngine {
public:
    // Makes the engine of a magic number; it gives up, with nothing, once
    // `stop` is requested. Runs on the worker thread.
    using Preparation = std::function<std::shared_ptr<const odds::Analyzer>(int magicNumber, std::stop_token stop)>;
    // The game's engine: the deck's hand categories, then the magic number's
    // tables; a stop is heard between the two.
    static std::shared_ptr<const odds::Analyzer> PrepareEngine(int magicNumber, std::stop_token stop);

    explicit OddsAdvisor(Preparation prepare = PrepareEngine);
    // A preparation still running is asked to stop and waited for, so no
    // thread outlives the advisor; what it would have brought is dropped.
    ~OddsAdvisor() override;

    void Advise(const HoldQuestion& question, Answer answer) override;

    bool Ready(int magicNumber) const override;
    std::optional<HandFigures> Figures(const HoldQuestion& hand) const override;
    void Prepare(int magicNumber, bool background, std::function<void()> ready) override;

    void AskRisk(const RiskAsk& ask, std::function<void(const RiskAnswer&)> answer) override;

    bool Ready() const { return analyzer_ != nullptr; }

private:
    void Prepared(std::shared_ptr<const odds::Analyzer> analyzer);

    Preparation prepare_;
    std::shared_ptr<const odds::Analyzer> analyzer_;
    struct Owner;  // the advisor, for as long as it lives, as the worker sees it
    std::shared_ptr<Owner> owner_;
    std::jthread worker_;
    bool preparing_ = false;
    bool preparingInBackground_ = false;
    std::optional<std::pair<HoldQuestion, Answer>> waiting_;
    std::vector<std::function<void()>> ready_;

    // The risk: its own worker, one question at a time. The player who opened
    // the coach waits for it, so it is not left to idle time as a preparation is.
    void StartRisk(const RiskAsk& ask);
    void RiskDone(std::optional<RiskAnswer> answer);
    struct RiskCache;  // the payout tables, touched by the risk worker only
    std::shared_ptr<RiskCache> riskCache_;
    std::jthread riskWorker_;
    bool riskBusy_ = false;
    std::function<void(const RiskAnswer&)> riskAnswer_;
    std::optional<std::pair<RiskAsk, std::function<void(const RiskAnswer&)>>> riskWaiting_;
};

}  // namespace quintavo
