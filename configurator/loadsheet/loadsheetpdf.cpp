/*
 * Draws a composed Sheet onto one A4 portrait PDF page and saves it through QSaveFile, so the file
 * at the path is replaced only once the whole page has been written and committed. writePdf sets a
 * 72-dpi layout with zero margins, so painter coordinates are points, and calls draw while a
 * SheetLanguage lives, so every translated label on the page matches the sheet's language. draw
 * works down the page: title and header lines, the flight boxes, the sections in two independent
 * columns, the notes below the longer column, the balance chart, and an LMC box reaching to the
 * page foot. Each helper takes a y and returns the y below what it drew.
 */
#include "configurator/loadsheet/loadsheetpdf.h"
#include "common/ui/shippedfonts.h"
#include "configurator/balancechart/balancechart.h"
#include "configurator/loadsheet/loadsheet.h"

#include <QCoreApplication>
#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPen>
#include <QSaveFile>
#include <algorithm>

namespace loadsheet {

namespace {

// Page geometry in points (1/72 in) on A4 portrait (595 x 842).
constexpr int kResolution = 72;
constexpr double kLeft = 40;
constexpr double kRight = 555;
constexpr double kColumnWidth = 250;
// Left edge of the right column: 555 - 250 = 305, leaving a 15-point gap after the left column's
// 40..290.
constexpr double kRightColumn = kRight - kColumnWidth;
constexpr double kLineHeight = 13;
constexpr double kChartHeight = 225;
constexpr int kLmcLines = 4; // rows to write on

QFont sheetFont(int points, bool bold) {
    // One family on every platform, so the sheet reads the same everywhere.
    QFont font = ui::documentFont(points, bold);
    // No ligatures: "Take-off" stays six letters for a reader that copies it.
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

// The flight, in boxes of label and value; an empty value is a line to
// write on. Returns the y below it.
double drawFlightHeader(QPainter& painter, const Sheet& sheet, double y) {
    const std::size_t count = sheet.flight.size();
    // With no fields nothing is drawn and y is returned unchanged; this also keeps the width
    // division below from dividing by zero.
    if (count == 0)
        return y;
    // The boxes share the width equally: six fields give (555 - 40) / 6, about 85.8 points each.
    const double width = (kRight - kLeft) / static_cast<double>(count);
    const double height = 34;
    painter.setPen(QPen(Qt::black, 0.8));
    for (std::size_t i = 0; i < count; ++i) {
        const HeaderField& field = sheet.flight[i];
        const QRectF box(kLeft + width * static_cast<double>(i), y, width, height);
        painter.drawRect(box);
        painter.setFont(sheetFont(7, false));
        // The label sits small at the box's top and the value large at its bottom, so a blank
        // value leaves the lower part free for handwriting.
        painter.drawText(box.adjusted(4, 2, -4, 0), Qt::AlignLeft | Qt::AlignTop, field.label);
        painter.setFont(sheetFont(11, true));
        if (!field.value.isEmpty())
            painter.drawText(box.adjusted(4, 0, -4, -4), Qt::AlignLeft | Qt::AlignBottom,
                             field.value);
    }
    return y + height;
}

// One section in a column; returns the y below it.
double drawSection(QPainter& painter, const Section& section, double x, double y) {
    painter.setFont(sheetFont(10, true));
    painter.drawText(QPointF(x, y), section.heading);
    painter.setPen(QPen(Qt::black, 0.8));
    painter.drawLine(QPointF(x, y + 3), QPointF(x + kColumnWidth, y + 3));
    // The heading's baseline is at y and its rule 3 points below, so the first row starts one line
    // plus those 3 points lower.
    y += kLineHeight + 3;
    const QFont body = sheetFont(9, false);
    const QFont bold = sheetFont(9, true);
    const bool withLimits = std::any_of(section.rows.begin(), section.rows.end(),
                                        [](const Row& row) { return !row.limit.isEmpty(); });
    // With limits beside them the values stand in a narrower column.
    const double valueRight = withLimits ? x + 150 : x + kColumnWidth;
    for (const Row& row : section.rows) {
        if (row.wide) {
            painter.setFont(body);
            painter.drawText(
                QPointF(x + 4, y),
                QCoreApplication::translate("LoadSheet", "%1: %2").arg(row.label, row.value));
            y += kLineHeight;
            continue;
        }
        painter.setFont(withLimits ? bold : body);
        painter.drawText(QPointF(x + 4, y), row.label);
        painter.setFont(body);
        // y is a baseline, so this 110-point box ends at y + 3 and its bottom-aligned value lines
        // up with the label drawn at y.
        const QRectF value(valueRight - 110, y - kLineHeight + 3, 110, kLineHeight);
        painter.drawText(value, Qt::AlignRight | Qt::AlignBottom, row.value);
        if (!row.limit.isEmpty()) {
            // Limits start at x + 158, just past the value column ending at x + 150, and stop 14
            // points short of the column edge, leaving room for the L mark at x + 239.
            const QRectF limit(x + 158, y - kLineHeight + 3, kColumnWidth - 158 - 14, kLineHeight);
            painter.drawText(limit, Qt::AlignLeft | Qt::AlignBottom, row.limit);
        }
        if (row.limiting) {
            // Airline sheets mark the limit that sets the underload.
            const QRectF mark(x + kColumnWidth - 11, y - 9, 10, 10);
            painter.drawRect(mark);
            painter.setFont(sheetFont(7, true));
            painter.drawText(mark, Qt::AlignCenter, QStringLiteral("L"));
        }
        y += kLineHeight;
    }
    // 8 points of space separate this section from the next in the same column.
    return y + 8;
}

// Ruled lines for changes made after the sheet was printed.
void drawLmcBox(QPainter& painter, double y, double bottom) {
    const QRectF box(kLeft, y, kRight - kLeft, bottom - y);
    painter.setPen(QPen(Qt::black, 0.8));
    painter.drawRect(box);
    painter.setFont(sheetFont(10, true));
    painter.drawText(QPointF(kLeft + 6, y + 14), QStringLiteral("LMC"));
    painter.setFont(sheetFont(7, false));
    const double columns[] = {kLeft + 6, kLeft + 250, kLeft + 330, kLeft + 420};
    const char* titles[] = {QT_TRANSLATE_NOOP("LoadSheet", "Item"), "+ / -",
                            QT_TRANSLATE_NOOP("LoadSheet", "Weight"),
                            QT_TRANSLATE_NOOP("LoadSheet", "CG (% MAC)")};
    for (int i = 0; i < 4; ++i)
        painter.drawText(QPointF(columns[i], y + 26),
                         QCoreApplication::translate("LoadSheet", titles[i]));
    // The area below the 30-point title strip is cut into kLmcLines bands, and lines are ruled
    // only between bands: four bands give three gray lines.
    const double step = (bottom - y - 30) / kLmcLines;
    painter.setPen(QPen(Qt::gray, 0.5));
    for (int i = 1; i < kLmcLines; ++i) {
        const double line = y + 30 + step * i - 2;
        painter.drawLine(QPointF(kLeft + 6, line), QPointF(kRight - 6, line));
    }
    for (int i = 1; i < 4; ++i)
        painter.drawLine(QPointF(columns[i] - 8, y + 18), QPointF(columns[i] - 8, bottom - 4));
}

void draw(const Sheet& sheet, QPainter& painter) {
    double y = 52;
    painter.setFont(sheetFont(16, true));
    painter.drawText(QPointF(kLeft, y), sheet.title);
    painter.setFont(sheetFont(8, false));
    // The header lines stand right-aligned against the page's right edge, starting 14 points above
    // the title's baseline and 11 points apart.
    double headerY = y - 14;
    for (const QString& line : sheet.header) {
        painter.drawText(QRectF(kRight - 250, headerY - 10, 250, 12), Qt::AlignRight, line);
        headerY += 11;
    }
    y = drawFlightHeader(painter, sheet, y + 10) + 18;

    // Each column keeps its own y, so sections stack independently in their column; the notes
    // start below whichever column ended lower.
    double left = y;
    double right = y;
    for (const Section& section : sheet.sections) {
        if (section.right)
            right = drawSection(painter, section, kRightColumn, right);
        else
            left = drawSection(painter, section, kLeft, left);
    }
    y = std::max(left, right);
    painter.setFont(sheetFont(8, false));
    for (const QString& note : sheet.notes) {
        painter.drawText(QRectF(kLeft, y - 9, kRight - kLeft, 12), Qt::AlignLeft, note);
        y += 11;
    }
    y += 4;
    balancechart::drawBalanceChart(painter, QRectF(kLeft, y, kRight - kLeft, kChartHeight),
                                   sheet.chart);
    y += kChartHeight + 10;
    painter.setPen(Qt::black);
    // The LMC box ends 36 points above the A4 page foot (842), but is at least 60 points tall even
    // when that runs past the page.
    drawLmcBox(painter, y, std::max(y + 60, 842.0 - 36));
}

} // namespace

// Returns an empty string on success, otherwise a message telling why the file was not written.
QString writePdf(const Sheet& sheet, const QString& hostPath) {
    QSaveFile file(hostPath);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    {
        // This scope destroys the writer before commit, so its output has reached the temporary
        // file before commit puts it in place.
        QPdfWriter pdf(&file);
        pdf.setResolution(kResolution);
        pdf.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        pdf.setTitle(sheet.title);
        pdf.setCreator(QStringLiteral("Volaro configurator"));
        QPainter painter;
        if (!painter.begin(&pdf)) {
            // cancelWriting discards the unfinished file, so whatever was at hostPath stays as it
            // was.
            file.cancelWriting();
            return QCoreApplication::translate("LoadSheet", "the PDF could not be started");
        }
        {
            // The language is held only while drawing and released before painter.end.
            const SheetLanguage language;
            draw(sheet, painter);
        }
        painter.end(); // writes the file's end
    }
    if (!file.commit())
        return file.errorString();
    return {};
}

} // namespace loadsheet
