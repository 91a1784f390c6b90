// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "interfaces/HoldAdvisor.h"
#include "interfaces/OddsEngine.h"
#include "odds/Odds.h"
#include "platform/OddsAnswers.h"

namespace quintavo::testing {

// The real engine of a magic number, prepared once for the whole test program.
inline std::shared_ptr<const odds::Analyzer> RealEngine(int magicNumber) {
    static std::map<int, std::shared_ptr<const odds::Analyzer>> made;
    auto& engine = made[magicNumber];
    if (!engine) engine = std::make_shared<const odds::Analyzer>(odds::GameDeck(), odds::GamePays(), magicNumber);
    return engine;
}

// The real engine behind a preparation the test finishes when it likes
// (Finish), in place of the worker thread. Also the hint key's advisor, so
// H and the coach share one engine as in the program.
class FakeOddsEngine final : public OddsEngine, public HoldAdvisor {
public:
    explicit FakeOddsEngine(bool prepared = false) : prepared_(prepared) {}

    bool Ready(int) const override { return prepared_; }
    std::optional<HandFigures> Figures(const HoldQuestion& hand) const override {
        if (!prepared_) return std::nullopt;
        return FiguresOf(*RealEngine(hand.magicNumber), hand);
    }
    void Prepare(int magicNumber, bool background, std::function<void()> ready) override {
        asked.push_back({magicNumber, background});
        if (ready) ready_.push_back(std::move(ready));
    }
    void Advise(const HoldQuestion& q, Answer answer) override {
        if (!prepared_) {
            waiting_.push_back([this, q, answer = std::move(answer)] { Advise(q, answer); });
            return;
        }
        answer(BestHoldOf(*RealEngine(q.magicNumber), q));
    }
    void AskRisk(const RiskAsk& ask, std::function<void(const RiskAnswer&)> answer) override {
        riskAsked.push_back(ask);
        riskAnswer_ = std::move(answer);
    }
    // The risk worker is done: the last caller hears `answer`.
    void AnswerRisk(const RiskAnswer& answer) {
        if (riskAnswer_) std::exchange(riskAnswer_, {})(answer);
    }
    std::vector<RiskAsk> riskAsked;

    // The preparation is over: every caller waiting hears of it, in order.
    void Finish() {
        prepared_ = true;
        for (auto& call : std::exchange(ready_, {})) call();
        for (auto& call : std::exchange(waiting_, {})) call();
    }
    bool Prepared() const { return prepared_; }

    struct Request {
        int magicNumber;
        bool background;
    };
    std::vector<Request> asked;

private:
    bool prepared_;
    std::vector<std::function<void()>> ready_;
    std::vector<std::function<void()>> waiting_;
    std::function<void(const RiskAnswer&)> riskAnswer_;
};

}  // namespace quintavo::testing
