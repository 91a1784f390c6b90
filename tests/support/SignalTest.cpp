// SPDX-License-Identifier: GPL-3.0-or-later
// The one way the program's parts are wired: signals with several listeners
// and connections that end with their owners.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "interfaces/Signal.h"

namespace quintavo {
namespace {

using Heard = std::vector<std::string>;

TEST(Signal, TellsEveryListenerInTheOrderTheyConnected) {
    Signal<int, const std::string&> said;
    said.Emit(1, "nobody listens");  // nothing to do
    Heard heard;
    const Connection a = said.Connect([&](int n, const std::string& s) { heard.push_back("a" + std::to_string(n) + s); });
    const Connection b = said.Connect([&](int n, const std::string& s) { heard.push_back("b" + std::to_string(n) + s); });
    said.Emit(2, "x");
    said.Emit(3, "y");
    EXPECT_EQ(heard, (Heard{"a2x", "b2x", "a3y", "b3y"}));
    EXPECT_EQ(said.ListenerCount(), 2u);
}

TEST(Signal, AConnectionEndsItsListenerWhenItGoesOrIsDisconnected) {
    Signal<> ping;
    Heard heard;
    Connection kept = ping.Connect([&] { heard.push_back("kept"); });
    {
        const Connection brief = ping.Connect([&] { heard.push_back("brief"); });
        ping.Emit();
    }
    ping.Emit();
    EXPECT_EQ(heard, (Heard{"kept", "brief", "kept"}));
    EXPECT_EQ(ping.ListenerCount(), 1u);

    // Moved, it still holds the listener; the moved-from one holds nothing.
    Connection moved = std::move(kept);
    EXPECT_FALSE(kept.Connected());
    kept.Disconnect();
    EXPECT_TRUE(moved.Connected());
    heard.clear();
    ping.Emit();
    EXPECT_EQ(heard, Heard{"kept"});

    // Assigned another, it lets its own go.
    moved = ping.Connect([&] { heard.push_back("other"); });
    heard.clear();
    ping.Emit();
    EXPECT_EQ(heard, Heard{"other"});
    moved.Disconnect();
    moved.Disconnect();
    EXPECT_FALSE(moved.Connected());
    EXPECT_EQ(ping.ListenerCount(), 0u);
    heard.clear();
    ping.Emit();
    EXPECT_TRUE(heard.empty());
}

// What listeners do to one another while the signal is emitted.
TEST(Signal, ListenersMayConnectAndDisconnectDuringAnEmission) {
    Signal<> ping;
    Heard heard;
    std::optional<Connection> second, third, added;
    const Connection first = ping.Connect([&] {
        heard.push_back("first");
        second.reset();  // a later one, before its turn
        if (!added) added = ping.Connect([&] { heard.push_back("added"); });
    });
    second = ping.Connect([&] { heard.push_back("second"); });
    third = ping.Connect([&] {
        heard.push_back("third");
        third.reset();  // itself, while it runs
        heard.push_back("third, after its end");
    });
    ping.Emit();
    EXPECT_EQ(heard, (Heard{"first", "third", "third, after its end"})) << "one connected meanwhile waits for the next";
    heard.clear();
    ping.Emit();
    EXPECT_EQ(heard, (Heard{"first", "added"}));
    EXPECT_EQ(ping.ListenerCount(), 2u);
}

TEST(Signal, AListenerMayEmitTheSameSignalAgain) {
    Signal<int> count;
    Heard heard;
    const Connection a = count.Connect([&](int n) {
        heard.push_back("a" + std::to_string(n));
        if (n > 0) count.Emit(n - 1);
    });
    std::optional<Connection> b = count.Connect([&](int n) {
        heard.push_back("b" + std::to_string(n));
        b.reset();  // gone at the innermost emission, before the outer ones reach it
    });
    count.Emit(2);
    EXPECT_EQ(heard, (Heard{"a2", "a1", "a0", "b0"}));
    EXPECT_EQ(count.ListenerCount(), 1u);
}

TEST(Signal, AConnectionMayOutliveItsSignal) {
    Connection left;
    {
        Signal<> ping;
        left = ping.Connect([] {});
        EXPECT_TRUE(left.Connected());
    }
    EXPECT_FALSE(left.Connected());
    left.Disconnect();
}

// A listener may destroy what owns the signal: the emission ends there.
TEST(Signal, AListenerMayDestroyTheSignal) {
    auto owner = std::make_unique<Signal<>>();
    Heard heard;
    const Connection ends = owner->Connect([&] {
        heard.push_back("ends it");
        owner.reset();
    });
    const Connection after = owner->Connect([&] { heard.push_back("after"); });
    owner->Emit();
    EXPECT_EQ(owner, nullptr);
    EXPECT_EQ(heard, Heard{"ends it"});
    EXPECT_FALSE(after.Connected());
}

// A listener that throws leaves the signal as sound as before.
TEST(Signal, AThrowingListenerLeavesTheSignalWhole) {
    Signal<> ping;
    Heard heard;
    std::optional<Connection> thrower = ping.Connect([] { throw std::runtime_error("no"); });
    const Connection other = ping.Connect([&] { heard.push_back("other"); });
    EXPECT_THROW(ping.Emit(), std::runtime_error);
    thrower.reset();
    EXPECT_EQ(ping.ListenerCount(), 1u);
    ping.Emit();
    EXPECT_EQ(heard, Heard{"other"});
}

TEST(Veto, AnyListenerMayRefuseAndEveryOneIsAsked) {
    Signal<Veto&> asked;
    int askedCount = 0;
    bool refuse = false;
    const Connection first = asked.Connect([&](Veto& veto) {
        ++askedCount;
        if (refuse) veto.Refuse();
    });
    const Connection second = asked.Connect([&](Veto& veto) {
        ++askedCount;
        EXPECT_EQ(veto.Refused(), refuse) << "a later listener sees an earlier refusal";
    });

    Veto allowed;
    asked.Emit(allowed);
    EXPECT_FALSE(allowed.Refused());
    refuse = true;
    Veto refused;
    asked.Emit(refused);
    EXPECT_TRUE(refused.Refused());
    EXPECT_EQ(askedCount, 4);
}

}  // namespace
}  // namespace quintavo
