// Internal to the class library: the data behind a list box, its item
// texts and which items are highlighted. The list box's widget only draws
// it. Every operation costs the same however many items there are.
// User-interface thread only.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace ioc {

class ListBoxModel {
public:
  std::size_t count() const noexcept { return texts_.size(); }
  // The empty text beyond the items.
  const std::string& text(std::size_t index) const noexcept;
  void append(std::string text);
  // False beyond the items.
  bool setText(std::size_t index, std::string text);
  void clear() noexcept;

  bool isHighlighted(std::size_t index) const noexcept;
  std::size_t highlightedCount() const noexcept { return highlightedCount_; }
  // Answers whether the state changed; false beyond the items.
  bool setHighlighted(std::size_t index, bool highlighted) noexcept;

private:
  std::vector<std::string> texts_;
  std::vector<unsigned char> highlighted_;
  std::size_t highlightedCount_ = 0;
};

}  // namespace ioc
