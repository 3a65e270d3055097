#include "convert/Batch.h"

#include "convert/ProgressLine.h"
#include "iconfile/MetafileHeader.h"
#include "iconfile/MetafileRenderer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <fcntl.h>
#include <mutex>
#include <new>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// What one input gave: its status and the lines it wrote, printed in input order.
struct Outcome {
    bool done = false;
    int status = 0;
    QString lines;
};

// The outcomes as the workers finish them, handed on in the order of the inputs.
class OrderedOutcomes {
public:
    explicit OrderedOutcomes(int count) : outcomes_(std::size_t(count)) {}

    void put(int index, Outcome outcome) {
        const std::lock_guard<std::mutex> guard(lock_);
        outcomes_[std::size_t(index)] = std::move(outcome);
        ++doneCount_;
        latest_ = index;
        changed_.notify_one();
    }

    struct Ready {
        std::vector<Outcome> outcomes; // the next ones in input order, maybe none
        int doneCount = 0;             // in any order
        int latest = -1;               // the index of the one finished last
    };
    // Waits until another outcome is done or `wait` has passed.
    Ready takeReady(std::chrono::milliseconds wait) {
        std::unique_lock<std::mutex> guard(lock_);
        const int seen = doneCount_;
        changed_.wait_for(guard, wait, [&] { return doneCount_ != seen || nextIsDone(); });
        Ready ready;
        while (nextIsDone())
            ready.outcomes.push_back(std::move(outcomes_[std::size_t(taken_++)]));
        ready.doneCount = doneCount_;
        ready.latest = latest_;
        return ready;
    }

private:
    bool nextIsDone() const {
        return std::size_t(taken_) < outcomes_.size() && outcomes_[std::size_t(taken_)].done;
    }

    std::mutex lock_;
    std::condition_variable changed_;
    std::vector<Outcome> outcomes_;
    int taken_ = 0;
    int doneCount_ = 0;
    int latest_ = -1;
};

// A metafile's text needs the GUI application, which only the main thread can start: before
// the workers run, the inputs that may be metafiles (by name, or by content where no other
// reader knows the name) are asked about.
bool anyMayBeMetafile(const QStringList& inputs) {
    const QList<QByteArray> readable = QImageReader::supportedImageFormats();
    return std::any_of(inputs.begin(), inputs.end(), [&readable](const QString& path) {
        const QString suffix = QFileInfo(path).suffix().toLower();
        if (suffix == QLatin1String("wmf"))
            return true;
        if (suffix == QLatin1String("ico") || suffix == QLatin1String("cur") ||
            readable.contains(suffix.toLatin1()))
            return false;
        QFile file(path);
        return file.open(QIODevice::ReadOnly) && wmf::looksLikeMetafile(file.read(64));
    });
}

// One input's conversion, its messages kept for their turn.
Outcome convertOne(const ConversionOptions& options) {
    Outcome outcome;
    QTextStream lines(&outcome.lines);
    try {
        outcome.status = convertFile(options, lines);
    } catch (const std::bad_alloc&) {
        // One picture too large for the memory left fails alone; the others go on.
        lines << "glyphsmith: " << options.input << ": "
              << errors::make(errors::outOfMemory).message() << '\n';
        outcome.status = 1;
    }
    lines.flush();
    outcome.done = true;
    return outcome;
}

// Makes every file renamed into `folder` durable with one flush of its file system.
std::optional<QString> flushFileSystemOf(const QString& folder) {
    const int fd =
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return qt_error_string(errno);
    const int synced = ::syncfs(fd);
    const int number = errno;
    ::close(fd);
    if (synced != 0)
        return qt_error_string(number);
    return std::nullopt;
}

QString shortName(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    constexpr int room = 50;
    return name.size() <= room ? name : name.left(room - 3) + QStringLiteral("...");
}

} // namespace

std::variant<QStringList, QString> batchOutputs(const QString& outputFolder,
                                                const QStringList& inputs) {
    QStringList outputs;
    QHash<QString, qsizetype> firstInput;
    for (qsizetype i = 0; i < inputs.size(); ++i) {
        const QString output =
            QDir(outputFolder)
                .filePath(QFileInfo(inputs[i]).completeBaseName() + QStringLiteral(".ico"));
        if (const auto seen = firstInput.constFind(output); seen != firstInput.cend())
            return QStringLiteral("%1 and %2 would both be written to %3")
                .arg(inputs[*seen], inputs[i], output);
        firstInput.insert(output, i);
        outputs << output;
    }
    return outputs;
}

int convertBatch(const BatchRequest& request, QTextStream& out, QTextStream& err, bool progress) {
    const auto usageError = [&err](const QString& problem) {
        err << "glyphsmith: " << problem << '\n';
        return 2;
    };
    if (!QFileInfo(request.outputFolder).isDir())
        return usageError(QStringLiteral("the output folder %1 is not an existing folder")
                              .arg(request.outputFolder));
    const auto planned = batchOutputs(request.outputFolder, request.inputs);
    if (const QString* problem = std::get_if<QString>(&planned))
        return usageError(*problem);
    const QStringList& outputs = std::get<QStringList>(planned);
    const int total = int(request.inputs.size());

    if (anyMayBeMetafile(request.inputs))
        metafileTextDrawable();

    OrderedOutcomes outcomes(total);
    std::atomic<int> next{0};
    const auto work = [&] {
        for (int i = next++; i < total; i = next++) {
            ConversionOptions options = request.conversion;
            options.input = request.inputs[i];
            options.output = outputs[i];
            options.flushEachFile = false;
            outcomes.put(i, convertOne(options));
        }
    };
    const int cores = int(std::max(1u, std::thread::hardware_concurrency()));
    const int jobs = std::clamp(request.jobs > 0 ? request.jobs : cores, 1, std::max(total, 1));
    std::vector<std::jthread> workers;
    for (int j = 0; j < jobs; ++j)
        workers.emplace_back(work);

    ProgressLine line(err, progress);
    int failed = 0;
    for (int printed = 0; printed < total;) {
        const OrderedOutcomes::Ready ready = outcomes.takeReady(std::chrono::milliseconds(100));
        for (const Outcome& outcome : ready.outcomes) {
            if (outcome.status != 0)
                ++failed;
            for (const QString& text : outcome.lines.split('\n', Qt::SkipEmptyParts))
                line.printLine(text);
        }
        printed += int(ready.outcomes.size());
        line.update(ready.doneCount, total, shortName(request.inputs.value(ready.latest)));
    }
    workers.clear();
    line.finish();

    int status = failed > 0 ? 1 : 0;
    if (failed < total)
        if (const std::optional<QString> problem = flushFileSystemOf(request.outputFolder)) {
            err << "glyphsmith: " << request.outputFolder
                << ": the icons may not be on the disk: " << *problem << '\n';
            status = 1;
        }
    out << QStringLiteral("Converted %1 of %2 pictures; %3 failed.")
               .arg(total - failed)
               .arg(total)
               .arg(failed)
        << '\n';
    return status;
}
