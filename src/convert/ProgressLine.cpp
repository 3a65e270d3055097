#include "convert/ProgressLine.h"

ProgressLine::ProgressLine(QTextStream& stream, bool shown) : stream_(stream), shown_(shown) {
    clock_.start();
}

void ProgressLine::update(int done, int total, const QString& latest) {
    done_ = done;
    total_ = total;
    latest_ = latest;
    // A terminal redrawn for every one of a thousand small files would cost more than them.
    if (!shown_ || (drawn_ && done < total && lastDraw_ + redrawMilliseconds > clock_.elapsed()))
        return;
    erase();
    draw();
}

void ProgressLine::printLine(const QString& text) {
    erase();
    stream_ << text << '\n';
    if (shown_)
        draw();
    stream_.flush();
}

void ProgressLine::finish() {
    erase();
    stream_.flush();
}

void ProgressLine::erase() {
    if (drawn_)
        stream_ << "\r\033[K"; // back to the line's start, and clear it
    drawn_ = false;
}

void ProgressLine::draw() {
    const double seconds = double(clock_.elapsed()) / 1000.0;
    const double rate = seconds > 0 ? done_ / seconds : 0.0;
    stream_ << done_ << '/' << total_ << "  " << QString::number(rate, 'f', 0) << " files/s  "
            << latest_;
    stream_.flush();
    drawn_ = true;
    lastDraw_ = clock_.elapsed();
}
