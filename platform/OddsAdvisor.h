// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QObject>

#include <functional>
#include <memory>
#include <optional>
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
    OddsAdvisor();
    // A preparation still running is left to finish on its own: the engine
    // needs nothing of the program, and an idle-priority one may wait long
    // for a busy machine, which must not keep the game from closing.
    ~OddsAdvisor() override;
    void Advise(const HoldQuestion& question, Answer answer) override;

    bool Ready(int magicNumber) const override;
    std::optional<HandFigures> Figures(const HoldQuestion& hand) const override;
    void Prepare(int magicNumber, bool background, std::function<void()> ready) override;

    bool Ready() const { return analyzer_ != nullptr; }

private:
    void Prepared(std::shared_ptr<const odds::Analyzer> analyzer);

    std::shared_ptr<const odds::Analyzer> analyzer_;
    struct Owner;  // the advisor, for as long as it lives, as the worker sees it
    std::shared_ptr<Owner> owner_;
    std::thread worker_;
    bool preparing_ = false;
    bool preparingInBackground_ = false;
    std::optional<std::pair<HoldQuestion, Answer>> waiting_;
    std::vector<std::function<void()>> ready_;
};

}  // namespace quintavo
