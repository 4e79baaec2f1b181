// Mirrors the rules' view state to QML. Changes are gathered and handed over together, so a screen
// never sees a half-made state and never runs in the middle of a rule.
#pragma once

#include <QObject>
#include <QPointer>

#include <vector>

namespace engine {
class Bindable;
}

namespace shell {

class View_Proxy;

class Bridge final : public QObject {
    Q_OBJECT

public:
    ~Bridge() override;

    // The object that stands for the state in QML, made on first use. Null for null.
    [[nodiscard]] View_Proxy* Proxy_Of(engine::Bindable* state);

    // Hands the gathered changes to QML, and answers whether there were any.
    bool Flush();

    // Frees the proxies whose state is gone. Call it between frames.
    void Collect();

signals:
    // Something has changed since the last flush.
    void changed();

private:
    friend class View_Proxy;

    void Note_Changed(View_Proxy& proxy);
    void Note_Released(View_Proxy& proxy) { _released.push_back(&proxy); }

    std::vector<QPointer<View_Proxy>> _changed;
    std::vector<View_Proxy*> _released;
    bool _flushing = false;
};

} // namespace shell
