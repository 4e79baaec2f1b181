// Tells a measurement when each frame was drawn. With SETTEE_FRAME_REPORT naming a file, every frame
// that the window draws adds a line to it: the monotonic clock in nanoseconds, and the name of the
// screen on top. Without the variable nothing is made, and nothing is watched.
#pragma once

#include <QQuickWindow>

#include <cstdio>
#include <functional>
#include <memory>

namespace shell {

class Frame_Report {
public:
    static constexpr const char* variable = "SETTEE_FRAME_REPORT";

    // Null unless the variable is set. The window must outlive the report.
    [[nodiscard]] static std::unique_ptr<Frame_Report> From_Environment(QQuickWindow& window,
                                                                        std::function<std::string()> top_screen);

    Frame_Report(std::FILE* file, QQuickWindow& window, std::function<std::string()> top_screen);
    Frame_Report(const Frame_Report&) = delete;
    Frame_Report& operator=(const Frame_Report&) = delete;
    ~Frame_Report();

private:
    void Note_Frame();

    std::FILE* _file;
    std::function<std::string()> _top_screen;
    QMetaObject::Connection _on_frame;
};

} // namespace shell
