#include "shell/bridge/bridge.h"

#include "shell/bridge/view_proxy.h"

#include <QScopedValueRollback>

namespace shell {

Bridge::~Bridge() = default;

View_Proxy* Bridge::Proxy_Of(engine::Bindable* state) {
    if (!state) {
        return nullptr;
    }
    auto* proxy = static_cast<View_Proxy*>(state->Get_Observer());
    return proxy ? proxy : new View_Proxy(*state, *this);
}

bool Bridge::Flush() {
    if (_flushing || _changed.empty()) {
        return false;
    }
    const QScopedValueRollback flushing(_flushing, true);
    // A screen may answer a change with a report, which changes more.
    while (!_changed.empty()) {
        for (const auto& proxy : std::exchange(_changed, {})) {
            if (proxy) {
                proxy->Refresh();
            }
        }
    }
    return true;
}

// The items that showed these proxies were dropped by an earlier flush and are queued for deletion
// already. Queueing behind them means that no binding ever sees its view turn null.
void Bridge::Collect() {
    for (View_Proxy* proxy : std::exchange(_released, {})) {
        proxy->deleteLater();
    }
}

void Bridge::Note_Changed(View_Proxy& proxy) {
    _changed.emplace_back(&proxy);
    if (_changed.size() == 1) {
        emit changed();
    }
}

} // namespace shell
