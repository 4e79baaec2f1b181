// A holder's items as a list model with the one role "view". Items that stay keep their delegates.
#pragma once

#include <QAbstractListModel>

#include <memory>
#include <vector>

namespace engine {
class Bindable;
}

namespace shell {

class Bridge;

class Item_Model final : public QAbstractListModel {
public:
    using Items = std::vector<std::shared_ptr<engine::Bindable>>;

    Item_Model(Bridge& bridge, QObject* parent) : QAbstractListModel(parent), _bridge(bridge) {}

    // Removes, moves and inserts rows until the model equals the list.
    void Follow(const Items& items);

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override { return {{Qt::UserRole, "view"}}; }

private:
    void Remove_Rows_Not_In(const Items& items);

    Bridge& _bridge;
    std::vector<std::weak_ptr<engine::Bindable>> _rows;
};

} // namespace shell
