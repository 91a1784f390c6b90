// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace quintavo {

namespace detail {

struct SignalSlot {
    bool connected = true;
};

struct SignalListeners {
    std::vector<std::shared_ptr<SignalSlot>> entries;
    int emitting = 0;     // emissions under way, nested ones counted
    bool swept = true;    // no disconnected slot is left in `entries`
    bool signalGone = false;

    void Sweep() {
        if (emitting > 0 || swept) return;
        std::erase_if(entries, [](const auto& slot) { return !slot->connected; });
        swept = true;
    }
};

}  // namespace detail

// A listener's hold on a signal. Move-only; when it is destroyed (its owner
// goes) or disconnected, its listener is never called again. It may outlive
// the signal.
class Connection {
public:
    Connection() = default;
    Connection(Connection&& other) noexcept
        : listeners_(std::move(other.listeners_)), slot_(std::move(other.slot_)) {}
    Connection& operator=(Connection&& other) noexcept {
        if (this != &other) {
            Disconnect();
            listeners_ = std::move(other.listeners_);
            slot_ = std::move(other.slot_);
        }
        return *this;
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { Disconnect(); }

    void Disconnect() {
        if (const auto slot = slot_.lock()) {
            slot->connected = false;
            if (const auto listeners = listeners_.lock()) {
                listeners->swept = false;
                listeners->Sweep();
            }
        }
        listeners_.reset();
        slot_.reset();
    }
    bool Connected() const {
        const auto slot = slot_.lock();
        return slot && slot->connected;
    }

private:
    template <typename...>
    friend class Signal;
    Connection(std::weak_ptr<detail::SignalListeners> listeners, std::weak_ptr<detail::SignalSlot> slot)
        : listeners_(std::move(listeners)), slot_(std::move(slot)) {}

    std::weak_ptr<detail::SignalListeners> listeners_;
    std::weak_ptr<detail::SignalSlot> slot_;
};

// Something that happened, told to every listener connected, in the order
// they connected. For the GUI thread's plain C++: no locking.
//
// A listener may connect or disconnect anyone, itself included, while the
// signal is emitted: one disconnected is not called after that, one
// connected is first called by the next emission. A listener may even
// destroy the signal's owner: the emission then ends after that listener.
template <typename... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    ~Signal() {
        listeners_->signalGone = true;
        for (const auto& slot : listeners_->entries) slot->connected = false;
    }

    // Keep the connection for as long as the listener may be called. Const:
    // listening changes nothing of what is listened to.
    [[nodiscard]] Connection Connect(Listener listener) const {
        auto slot = std::make_shared<Slot>(std::move(listener));
        listeners_->entries.push_back(slot);
        return Connection(listeners_, slot);
    }

    void Emit(Args... args) const {
        // Held here: a listener may destroy the signal.
        const std::shared_ptr<detail::SignalListeners> listeners = listeners_;
        struct Emitting {
            detail::SignalListeners& l;
            explicit Emitting(detail::SignalListeners& on) : l(on) { ++l.emitting; }
            ~Emitting() {
                --l.emitting;
                l.Sweep();
            }
        } emitting(*listeners);
        const std::size_t count = listeners->entries.size();  // not those connected meanwhile
        for (std::size_t i = 0; i < count && !listeners->signalGone; ++i) {
            const std::shared_ptr<detail::SignalSlot> slot = listeners->entries[i];
            if (slot->connected) static_cast<const Slot&>(*slot).listener(args...);
        }
    }

    std::size_t ListenerCount() const {
        std::size_t n = 0;
        for (const auto& slot : listeners_->entries) n += slot->connected ? 1 : 0;
        return n;
    }

private:
    struct Slot final : detail::SignalSlot {
        explicit Slot(Listener l) : listener(std::move(l)) {}
        Listener listener;
    };

    std::shared_ptr<detail::SignalListeners> listeners_ = std::make_shared<detail::SignalListeners>();
};

// Handed to every listener of a request that any one of them may turn down.
// Every listener hears the request, even after another has refused it.
class Veto {
public:
    void Refuse() { refused_ = true; }
    bool Refused() const { return refused_; }

private:
    bool refused_ = false;
};

}  // namespace quintavo
