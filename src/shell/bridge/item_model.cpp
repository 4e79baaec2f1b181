/*
 * Turns a new item list into the smallest row signals it can find cheaply: first removals, then
 * insertions and moves from front to back. Rows are weak pointers, and a view gets the item's
 * proxy from the bridge.
 */
#include "shell/bridge/item_model.h"

#include "shell/bridge/bridge.h"
#include "shell/bridge/view_proxy.h"

#include <set>

namespace shell {
namespace {

using Item_Set = std::set<std::weak_ptr<engine::Bindable>, std::owner_less<>>;

} // namespace

// Rows before the current one already equal the list. From rows A B C to items C D A: B is
// removed, C moves from row 1 to row 0, D is inserted at row 1, and A already stands at row 2.
void Item_Model::Follow(const Items& items) {
    Remove_Rows_Not_In(items);
    const Item_Set kept(_rows.begin(), _rows.end());
    for (auto item = items.begin(); item != items.end();) {
        const int row = static_cast<int>(item - items.begin());
        const auto next_kept = std::find_if(item, items.end(), [&](const auto& it) { return kept.contains(it); });
        if (next_kept != item) {
            beginInsertRows({}, row, row + static_cast<int>(next_kept - item) - 1);
            _rows.insert(_rows.begin() + row, item, next_kept);
            endInsertRows();
            item = next_kept;
            continue;
        }
        const auto found = std::find_if(_rows.begin() + row, _rows.end(), [&](auto& it) { return it.lock() == *item; });
        if (const int from = static_cast<int>(found - _rows.begin()); from != row) {
            beginMoveRows({}, from, from, {}, row);
            std::rotate(_rows.begin() + row, found, found + 1);
            endMoveRows();
        }
        ++item;
    }
}

void Item_Model::Remove_Rows_Not_In(const Items& items) {
    // Ordered by owner rather than by address, so a row whose item has died can still be looked
    // up, and is removed.
    const Item_Set wanted(items.begin(), items.end());
    // Goes from the back, so a removal shifts no row still to be checked. With A B C D and only A
    // and D wanted, B and C go as one removal of rows 1 to 2.
    for (int end = rowCount(); end > 0; --end) {
        int begin = end;
        while (begin > 0 && !wanted.contains(*(_rows.begin() + begin - 1))) {
            --begin;
        }
        if (begin < end) {
            beginRemoveRows({}, begin, end - 1);
            _rows.erase(_rows.begin() + begin, _rows.begin() + end);
            endRemoveRows();
            end = begin;
        }
    }
}

int Item_Model::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(_rows.size());
}

// An item that has died gives a null view.
QVariant Item_Model::data(const QModelIndex& index, int /*role*/) const {
    const auto item = _rows.at(static_cast<std::size_t>(index.row())).lock();
    return QVariant::fromValue<QObject*>(_bridge.Proxy_Of(item.get()));
}

} // namespace shell
