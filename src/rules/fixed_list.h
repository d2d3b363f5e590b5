/*
 * Keeps up to `Capacity` items in an array, with a count of those in use. Only the items before
 * the count have a meaning: copying, searching, comparing and iterating all stop there, and
 * removal merely lowers the count.
 */
#pragma once

#include <algorithm>
#include <array>
#include <cassert>

namespace marlowin {

// A list that lives in place. The engine uses it wherever a vector would allocate.
template <class T, int Capacity>
class FixedList {
 public:
  constexpr FixedList() {}  // Not defaulted, so that `= {}` does not zero the unused room.
  constexpr FixedList(const FixedList& other) { *this = other; }
  constexpr FixedList& operator=(const FixedList& other) {
    size_ = other.size_;
    // The room behind `size_` is not copied, as it may never have been set.
    for (int i = 0; i < size_; ++i) items_[i] = other.items_[i];
    return *this;
  }

  constexpr int size() const { return size_; }
  constexpr bool empty() const { return size_ == 0; }
  constexpr bool full() const { return size_ == Capacity; }
  constexpr bool contains(const T& item) const { return std::find(begin(), end(), item) != end(); }

  constexpr T* begin() { return items_.data(); }
  constexpr T* end() { return items_.data() + size_; }
  constexpr const T* begin() const { return items_.data(); }
  constexpr const T* end() const { return items_.data() + size_; }
  constexpr T& operator[](int index) { return items_[index]; }
  constexpr const T& operator[](int index) const { return items_[index]; }
  // The list must not be empty: the index would be -1.
  constexpr T& back() { return items_[size_ - 1]; }
  constexpr const T& back() const { return items_[size_ - 1]; }

  constexpr void push_back(const T& item) {
    // Only an assertion guards the room, so the caller must make sure that there is some.
    assert(!full());
    items_[size_++] = item;
  }
  constexpr void pop_back() {
    assert(!empty());
    --size_;
  }
  // The items are not destroyed; they stay in the array until overwritten.
  constexpr void clear() { size_ = 0; }

  constexpr bool operator==(const FixedList& other) const {
    return std::equal(begin(), end(), other.begin(), other.end());
  }

 private:
  std::array<T, Capacity> items_;
  int size_ = 0;
};

}  // namespace marlowin
