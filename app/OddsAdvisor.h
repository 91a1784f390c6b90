#pragma once
#include <QObject>

#include <memory>
#include <optional>
#include <thread>

#include "table/HoldAdvisor.h"

namespace quintavo {

namespace odds {
class Analyzer;
}

// The hint key's advisor over the exact-odds engine. Nothing is prepared at
// start: the first question prepares the engine for its magic number on a
// worker thread and is answered on the GUI thread when that is done (only
// the latest question waiting is kept); later questions are answered at once.
class OddsAdvisor final : public QObject, public HoldAdvisor {
public:
    OddsAdvisor();
    ~OddsAdvisor() override;  // waits for a preparation still running
    void Advise(const HoldQuestion& question, Answer answer) override;

    bool Ready() const { return analyzer_ != nullptr; }

private:
    void Prepared(std::shared_ptr<const odds::Analyzer> analyzer);

    std::shared_ptr<const odds::Analyzer> analyzer_;
    std::thread worker_;
    bool preparing_ = false;
    std::optional<std::pair<HoldQuestion, Answer>> waiting_;
};

}  // namespace quintavo
