#pragma once
// The observers of one object (a control, a window, a drawing surface, the desktop, the
// program): each is registered once, and notify() calls the ones registered when the call
// starts, in registration order. An observer added or removed while they are being told
// takes effect from the next notification on.
//
//   ObserverList<ControlObserver> observers_;
//   observers_.notify(&ControlObserver::controlChanged, *this, p);
#include <algorithm>
#include <vector>

namespace didu {

template <class Observer>
class ObserverList {
public:
    void add(Observer* o) {
        if (std::find(list_.begin(), list_.end(), o) == list_.end()) list_.push_back(o);
    }
    void remove(Observer* o) { list_.erase(std::remove(list_.begin(), list_.end(), o), list_.end()); }
    bool empty() const { return list_.empty(); }

    // Calls method(args...) on every observer registered now.
    template <class... Params, class... Args>
    void notify(void (Observer::*method)(Params...), Args&&... args) const {
        if (list_.empty()) return;
        const std::vector<Observer*> now = list_;
        for (Observer* o : now) (o->*method)(args...);
    }

private:
    std::vector<Observer*> list_;
};

}  // namespace didu
