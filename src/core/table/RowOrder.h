#pragma once
// The order the table's sort gives rows, computed over a copy of the sort
// keys: a comparison then reads two keys lying side by side instead of
// chasing a row, its cell and the cell's text, which at tens of thousands of
// rows is what the time went on. The partitioning is the one the table has
// always used, so rows with equal keys end up where they always did.

#include <bit>
#include <utility>
#include <vector>

namespace lumvane {

// Reorders `keys` and `rows` (the row each key came from) together.
// `compare(a, b)` is negative, zero or positive like a three-way comparison.
template <class Key, class Compare>
class RowOrder {
 public:
  RowOrder(std::vector<Key>& keys, std::vector<int>& rows, const Compare& compare, bool ascending)
      : keys_(keys), rows_(rows), compare_(compare), ascending_(ascending) {}

  void Sort() {
    const int high = static_cast<int>(keys_.size()) - 1;
    if (high < 1) return;
    // Quicksort degrades on unlucky orders; past this depth a range is heap-sorted.
    const int depthBudget = 2 * static_cast<int>(std::bit_width(static_cast<unsigned>(high + 1)));
    QuickSort(0, high, depthBudget);
  }

 private:
  // Descending sorts reverse the comparison, not the result, so rows with
  // equal keys keep the order this partitioning gives them either way.
  bool Before(const Key& a, const Key& b) const {
    const int order = compare_(a, b);
    return ascending_ ? order < 0 : order > 0;
  }
  bool After(const Key& a, const Key& b) const {
    const int order = compare_(a, b);
    return ascending_ ? order > 0 : order < 0;
  }

  void Swap(int a, int b) {
    std::swap(keys_[static_cast<size_t>(a)], keys_[static_cast<size_t>(b)]);
    std::swap(rows_[static_cast<size_t>(a)], rows_[static_cast<size_t>(b)]);
  }

  const Key& At(int i) const { return keys_[static_cast<size_t>(i)]; }

  void QuickSort(int low, int high, int depthBudget) {
    while (low < high) {
      if (depthBudget-- == 0) {
        HeapSort(low, high);
        return;
      }
      const Key pivot = At((low + high) / 2);
      int i = low;
      int j = high;
      while (i <= j) {
        while (i < high && Before(At(i), pivot)) ++i;
        while (j > low && After(At(j), pivot)) --j;
        if (j < i) break;
        if (compare_(At(i), At(j)) != 0) Swap(i, j);
        ++i;
        --j;
      }
      // The two parts are disjoint, so the order they are sorted in does not
      // matter; recursing into the smaller one bounds the stack.
      if (j - low < high - i) {
        QuickSort(low, j, depthBudget);
        low = i;
      } else {
        QuickSort(i, high, depthBudget);
        high = j;
      }
    }
  }

  void HeapSort(int low, int high) {
    const auto siftDown = [&](int root, int count) {
      for (int child = 2 * root + 1; child < count; child = 2 * root + 1) {
        if (child + 1 < count && Before(At(low + child), At(low + child + 1))) ++child;
        if (!Before(At(low + root), At(low + child))) return;
        Swap(low + root, low + child);
        root = child;
      }
    };
    const int count = high - low + 1;
    for (int root = count / 2 - 1; root >= 0; --root) siftDown(root, count);
    for (int end = count - 1; end > 0; --end) {
      Swap(low, low + end);
      siftDown(0, end);
    }
  }

  std::vector<Key>& keys_;
  std::vector<int>& rows_;
  const Compare& compare_;
  bool ascending_;
};

}  // namespace lumvane
