#include "app/OddsAdvisor.h"

#include <QMetaObject>

#include "odds/Odds.h"

namespace quintavo {

OddsAdvisor::OddsAdvisor() = default;

OddsAdvisor::~OddsAdvisor() {
    if (worker_.joinable()) worker_.join();
}

void OddsAdvisor::Advise(const HoldQuestion& question, Answer answer) {
    if (analyzer_ && analyzer_->MagicNumber() == question.magicNumber) {
        const unsigned best = analyzer_->BestHold(question.cards, odds::Stake{question.bet, question.jackpot});
        std::array<bool, kSlots> keep{};
        for (int slot = 0; slot < kSlots; ++slot) keep[slot] = (best >> slot) & 1u;
        answer(keep);
        return;
    }
    waiting_.emplace(question, std::move(answer));
    if (preparing_) return;
    preparing_ = true;
    if (worker_.joinable()) worker_.join();  // a finished preparation for another number
    worker_ = std::thread([this, magic = question.magicNumber] {
        std::shared_ptr<const odds::Analyzer> analyzer;
        try {
            analyzer = std::make_shared<const odds::Analyzer>(odds::GameDeck(), odds::GamePays(), magic);
        } catch (const std::exception&) {
            // No engine, no hint: the game goes on as before.
        }
        // Back on the GUI thread; dropped if this advisor is gone by then.
        QMetaObject::invokeMethod(this, [this, analyzer] { Prepared(analyzer); }, Qt::QueuedConnection);
    });
}

void OddsAdvisor::Prepared(std::shared_ptr<const odds::Analyzer> analyzer) {
    preparing_ = false;
    if (!analyzer) {
        waiting_.reset();
        return;
    }
    analyzer_ = std::move(analyzer);
    if (!waiting_) return;
    auto [question, answer] = std::move(*waiting_);
    waiting_.reset();
    Advise(question, std::move(answer));
}

}  // namespace quintavo
