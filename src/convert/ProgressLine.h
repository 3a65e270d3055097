#pragma once

#include <QElapsedTimer>
#include <QString>
#include <QTextStream>

// One line on a terminal, rewritten in place: how many files are done of how many, the rate,
// and the name of the latest. Lines printed meanwhile go above it through printLine, so the two
// never mix. With `shown` false it draws nothing and printLine only prints.
class ProgressLine {
public:
    ProgressLine(QTextStream& stream, bool shown);

    void update(int done, int total, const QString& latest);
    // `text` on a line of its own, with the progress line drawn again below it.
    void printLine(const QString& text);
    // Removes the progress line, for what comes after it.
    void finish();

private:
    void erase();
    void draw();

    QTextStream& stream_;
    bool shown_;
    bool drawn_ = false;
    int done_ = 0;
    int total_ = 0;
    QString latest_;
    QElapsedTimer clock_;
    qint64 lastDraw_ = 0;
    static constexpr qint64 redrawMilliseconds = 100;
};
