// The one observer list: each observer once, told in registration order, and a change of the
// list while it is being told takes effect from the next notification on.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ui/observer_list.h"

namespace didu::testing {
namespace {

struct Listener {
    virtual ~Listener() = default;
    virtual void told(int value) {}
};

struct Recorder : Listener {
    std::string name;
    std::vector<std::string>* log;
    std::function<void()> onTold;
    Recorder(std::string n, std::vector<std::string>& l) : name(std::move(n)), log(&l) {}
    void told(int value) override {
        log->push_back(name + std::to_string(value));
        if (onTold) onTold();
    }
};

TEST(ObserverList, EachOnceInRegistrationOrder) {
    std::vector<std::string> log;
    Recorder a{"a", log}, b{"b", log};
    ObserverList<Listener> list;
    list.add(&b);
    list.add(&a);
    list.add(&b);  // already there
    list.notify(&Listener::told, 1);
    list.remove(&b);
    list.notify(&Listener::told, 2);
    EXPECT_EQ(log, (std::vector<std::string>{"b1", "a1", "a2"}));
}

TEST(ObserverList, ChangesWhileTellingCountFromTheNextNotification) {
    std::vector<std::string> log;
    Recorder a{"a", log}, b{"b", log}, c{"c", log};
    ObserverList<Listener> list;
    list.add(&a);
    list.add(&b);
    a.onTold = [&] {
        list.remove(&a);  // an observer leaving while it is told: the others still are
        list.add(&c);     // c was not registered when the call started: it waits for the next
    };
    list.notify(&Listener::told, 1);
    list.notify(&Listener::told, 2);
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "b1", "b2", "c2"}));
}

}  // namespace
}  // namespace didu::testing
