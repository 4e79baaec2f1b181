// An event that any number of handlers can follow, and the handle that ends a subscription.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// Keeps a handler subscribed for as long as it lives. It may outlive the event.
class [[nodiscard]] Subscription {
public:
    struct Slot {
        bool live = true;
    };

    Subscription() = default;
    explicit Subscription(std::weak_ptr<Slot> slot) : _slot(std::move(slot)) {}
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            _slot = std::move(other._slot);
        }
        return *this;
    }
    ~Subscription() { Reset(); }

    void Reset() noexcept {
        if (const auto slot = std::exchange(_slot, {}).lock()) {
            slot->live = false;
        }
    }

private:
    std::weak_ptr<Slot> _slot;
};

// Dispatch walks a snapshot: a handler may subscribe, unsubscribe or destroy the event itself.
// Handlers added during a dispatch wait for the next one; removed ones are skipped at once.
// Subscribers belong to one object, so a copy of an event starts with none.
template <class... Args> class Event {
public:
    using Handler = std::function<void(const Args&...)>;

    Event() = default;
    Event(const Event&) {}
    Event& operator=(const Event&) { return *this; }

    Subscription Subscribe(Handler handler) {
        std::erase_if(_entries, [](const auto& entry) { return !entry->live; });
        return Subscription(_entries.emplace_back(std::make_shared<Entry>(std::move(handler))));
    }

    void Raise(const Args&... args) const {
        for (const auto snapshot = _entries; const auto& entry : snapshot) {
            if (entry->live) {
                entry->handler(args...);
            }
        }
    }

private:
    struct Entry : Subscription::Slot {
        explicit Entry(Handler follow) : handler(std::move(follow)) {}

        Handler handler;
    };

    std::vector<std::shared_ptr<Entry>> _entries;
};

} // namespace engine
