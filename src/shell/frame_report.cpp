#include "shell/frame_report.h"

#include <ctime>
#include <stdexcept>

namespace shell {

std::unique_ptr<Frame_Report> Frame_Report::From_Environment(QQuickWindow& window,
                                                             std::function<std::string()> top_screen) {
    const QByteArray path = qgetenv(variable);
    if (path.isEmpty()) {
        return nullptr;
    }
    std::FILE* file = std::fopen(path.constData(), "w");
    if (!file) {
        throw std::runtime_error("cannot write the frame report to " + path.toStdString());
    }
    return std::make_unique<Frame_Report>(file, window, std::move(top_screen));
}

Frame_Report::Frame_Report(std::FILE* file, QQuickWindow& window, std::function<std::string()> top_screen)
    : _file(file), _top_screen(std::move(top_screen)) {
    // Straight after the swap, on the thread that drew: the software renderer draws on the main one.
    _on_frame = QObject::connect(
        &window, &QQuickWindow::frameSwapped, &window, [this] { Note_Frame(); }, Qt::DirectConnection);
}

Frame_Report::~Frame_Report() {
    QObject::disconnect(_on_frame);
    std::fclose(_file);
}

void Frame_Report::Note_Frame() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const long long nanoseconds = static_cast<long long>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
    std::fprintf(_file, "%lld %s\n", nanoseconds, _top_screen ? _top_screen().c_str() : "-");
    // A measurement reads it while the program runs, and ends the program with a signal.
    std::fflush(_file);
}

} // namespace shell
