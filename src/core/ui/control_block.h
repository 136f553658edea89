#pragma once
// The controls a window makes in a loop (its sketch lines and labels), held in blocks of
// memory shared by many of them instead of one allocation each (the input windows are made
// afresh on every Open), and destroyed newest first, as a window's member controls are.
// Read like a list of pointers:
//
//   ControlBlock<LineControl> sketch_ = makeSketch();
//   LineControl& l = s.add(*this, "Sketch1", x1, y1, x2, y2);   // s: makeSketch's block
//   for (LineControl* l : sketch_) l->setVisible(true);
#include <cstddef>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace didu {

template <class T>
class ControlBlock {
public:
    ControlBlock() = default;
    ControlBlock(ControlBlock&& other) noexcept = default;  // the controls stay where they are
    ControlBlock& operator=(ControlBlock&&) = delete;
    ControlBlock(const ControlBlock&) = delete;
    ControlBlock& operator=(const ControlBlock&) = delete;
    ~ControlBlock() {
        for (std::size_t i = items_.size(); i-- > 0;) items_[i]->~T();
    }

    // Makes a control at the end.
    template <class... Args>
    T& add(Args&&... args) {
        const std::size_t k = items_.size() % kPerBlock;
        if (k == 0) {
            blocks_.push_back(std::make_unique_for_overwrite<Slot[]>(kPerBlock));
            items_.reserve(blocks_.size() * kPerBlock);  // room for the block's controls
        }
        T* t = ::new (static_cast<void*>(blocks_.back()[k].bytes)) T(std::forward<Args>(args)...);
        items_.push_back(t);
        return *t;
    }

    std::size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    T* operator[](std::size_t i) const { return items_[i]; }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    static constexpr std::size_t kPerBlock = 32;
    struct Slot {
        alignas(T) std::byte bytes[sizeof(T)];
    };
    std::vector<std::unique_ptr<Slot[]>> blocks_;
    std::vector<T*> items_;
};

}  // namespace didu
