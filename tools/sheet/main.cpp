// settee-sheet: tiles pictures into one labelled contact sheet.
//
//     settee-sheet OUT.png [--columns N] [--width PX] [--title TEXT] LABEL=FILE...
//
// A FILE is a PNG or an SVG drawing; each is scaled to the tile width, keeping its proportions, and
// drawn on the card colour with its label beneath. Drawings are rendered at that size, so they stay sharp.
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

struct Tile {
    QString label;
    QImage picture;
};

constexpr int margin = 24;
constexpr int gap = 16;
// The label takes the 20 pixels that start 4 below the picture, which leaves 4 under it.
constexpr int label_height = 28;
constexpr int title_height = 56;

// Gives a null image for a file that cannot be read, which main takes as the sign to stop.
QImage Load(const QString& path, int width) {
    if (QFileInfo(path).suffix().compare(u"svg", Qt::CaseInsensitive) == 0) {
        QSvgRenderer drawing(path);
        if (!drawing.isValid()) {
            return {};
        }
        // A drawing without a usable size of its own goes into a square, which also keeps a zero
        // width out of the division below.
        const QSizeF size = drawing.defaultSize().isEmpty() ? QSizeF(width, width) : QSizeF(drawing.defaultSize());
        // A 48 by 24 drawing at width 240 becomes 240 by 120. The height is at least 1, since an
        // image without height is null and would count as unreadable.
        QImage picture(width, std::max(1, qRound(width * size.height() / size.width())), QImage::Format_ARGB32);
        // A new QImage starts with undefined pixels, so it has to be cleared before anything is
        // drawn.
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        drawing.render(&painter);
        return picture;
    }
    QImage picture(path);
    return picture.isNull() ? picture : picture.scaledToWidth(width, Qt::SmoothTransformation);
}

int Usage() {
    std::fputs("usage: settee-sheet OUT.png [--columns N] [--width PX] [--title TEXT] LABEL=FILE...\n", stderr);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    // Set before the application exists, because that is when Qt picks its platform plugin; with
    // this one no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication app(argc, argv);
    QStringList arguments = QGuiApplication::arguments().mid(1);
    if (arguments.isEmpty()) {
        return Usage();
    }
    const QString out = arguments.takeFirst();
    int columns = 6;
    int width = 240;
    QString title;
    std::vector<Tile> tiles;
    while (!arguments.isEmpty()) {
        const QString argument = arguments.takeFirst();
        if (argument.startsWith(u"--")) {
            if (arguments.isEmpty()) {
                return Usage();
            }
            const QString value = arguments.takeFirst();
            if (argument == u"--columns") {
                // A value that is not a number reads as 0 and so becomes one column.
                columns = std::max(1, value.toInt());
            } else if (argument == u"--width") {
                width = std::clamp(value.toInt(), 16, 4096);
            } else if (argument == u"--title") {
                title = value;
            } else {
                return Usage();
            }
            continue;
        }
        // Splits at the first equals sign, so a path may hold more of them but a label none.
        const auto split = argument.indexOf(u'=');
        if (split < 0) {
            return Usage();
        }
        // The picture is scaled at once to the width read so far, so --width belongs before the
        // tiles.
        Tile tile{argument.left(split), Load(argument.mid(split + 1), width)};
        if (tile.picture.isNull()) {
            std::fprintf(stderr, "settee-sheet: cannot read %s\n", qPrintable(argument.mid(split + 1)));
            return 1;
        }
        tiles.push_back(std::move(tile));
    }
    if (tiles.empty()) {
        return Usage();
    }

    // Fewer tiles than columns make a narrower sheet. At least one tile exists here, so columns
    // stays above 0 for the divisions below.
    columns = std::min<int>(columns, static_cast<int>(tiles.size()));
    // Rounds up: 7 tiles in 6 columns give (7 + 5) / 6 = 2 rows.
    const int rows = (static_cast<int>(tiles.size()) + columns - 1) / columns;
    std::vector<int> row_heights(rows, 0);
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        int& height = row_heights[i / columns];
        // The tallest picture sets the height of its row, and the label's strip is added to each.
        height = std::max(height, tiles[i].picture.height() + label_height);
    }
    const int top = margin + (title.isEmpty() ? 0 : title_height);
    int height = top + margin + gap * (rows - 1);
    for (const int row : row_heights) {
        height += row;
    }
    // Six columns of 240 come to 48 + 1440 + 80 = 1568 pixels across.
    QImage sheet(2 * margin + columns * width + (columns - 1) * gap, height, QImage::Format_RGB32);
    sheet.fill(QColor(0xEA, 0xDF, 0xD4));

    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font = painter.font();
    font.setPixelSize(width < 200 ? 12 : 15);
    if (!title.isEmpty()) {
        QFont heading = font;
        heading.setPixelSize(26);
        heading.setBold(true);
        painter.setFont(heading);
        painter.setPen(QColor(0x2B, 0x1B, 0x2E));
        painter.drawText(QRect(margin, margin, sheet.width() - 2 * margin, title_height - 8),
                         Qt::AlignLeft | Qt::AlignVCenter, title);
    }
    // Set after the title, whose larger bold font would otherwise carry over to the labels.
    painter.setFont(font);
    int y = top;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const std::size_t index = row * columns + column;
            // The last row may have fewer tiles than columns.
            if (index >= tiles.size()) {
                break;
            }
            const Tile& tile = tiles[index];
            const int x = margin + column * (width + gap);
            // Lies under the picture so that its transparent parts show the card colour and not
            // the sheet's.
            painter.fillRect(QRect(x, y, width, tile.picture.height()), QColor(0xFF, 0xFD, 0xF9));
            painter.drawImage(x, y, tile.picture);
            painter.setPen(QColor(0x2B, 0x1B, 0x2E));
            // Shortened in the middle, so that both the start and the end of a long label stay
            // readable.
            const QString label = painter.fontMetrics().elidedText(tile.label, Qt::ElideMiddle, width);
            painter.drawText(QRect(x, y + tile.picture.height() + 4, width, label_height - 8),
                             Qt::AlignHCenter | Qt::AlignTop, label);
        }
        y += row_heights[row] + gap;
    }
    // The painter has to let go of the sheet before it is saved.
    painter.end();
    // Qt chooses the picture format by the extension of the output name, and an extension it
    // cannot write fails here.
    if (!sheet.save(out)) {
        std::fprintf(stderr, "settee-sheet: cannot write %s\n", qPrintable(out));
        return 1;
    }
    return 0;
}
