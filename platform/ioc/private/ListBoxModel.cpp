/*
 * Keeps texts_ and highlighted_ equally long, one entry per item, and highlightedCount_ equal to
 * the number of nonzero marks.
 */
#include "ioc/private/ListBoxModel.hpp"

namespace ioc {

const std::string& ListBoxModel::text(std::size_t index) const noexcept
{
  // Gives the reference something lasting to refer to beyond the items; a reference to a real item
  // may dangle after append or clear.
  static const std::string none;
  return index < texts_.size() ? texts_[index] : none;
}

void ListBoxModel::append(std::string text)
{
  texts_.push_back(std::move(text));
  highlighted_.push_back(0);
}

bool ListBoxModel::setText(std::size_t index, std::string text)
{
  if (index >= texts_.size()) return false;
  texts_[index] = std::move(text);
  return true;
}

void ListBoxModel::clear() noexcept
{
  texts_.clear();
  highlighted_.clear();
  highlightedCount_ = 0;
}

bool ListBoxModel::isHighlighted(std::size_t index) const noexcept
{
  return index < highlighted_.size() && highlighted_[index] != 0;
}

bool ListBoxModel::setHighlighted(std::size_t index, bool highlighted) noexcept
{
  // Returning early for an unchanged state keeps a repeated call from counting an item twice.
  if (index >= highlighted_.size() || (highlighted_[index] != 0) == highlighted) return false;
  highlighted_[index] = highlighted ? 1 : 0;
  if (highlighted) {
    ++highlightedCount_;
  } else {
    --highlightedCount_;
  }
  return true;
}

}  // namespace ioc
