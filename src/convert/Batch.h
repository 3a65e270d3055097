#pragma once

#include "convert/Conversion.h"

#include <QString>
#include <QStringList>
#include <QTextStream>
#include <variant>

// Many pictures or icons converted to icons in one process, each by convertFile with the same
// options, on several threads.
struct BatchRequest {
    QString outputFolder;
    QStringList inputs;
    ConversionOptions conversion; // its input and output are set for each file
    int jobs = 0;                 // threads; 0: one per core
};

// Where each input is written: the output folder, the input's name without its extension, and
// ".ico". Two inputs that would be written to one file give the message that names them.
std::variant<QStringList, QString> batchOutputs(const QString& outputFolder,
                                                const QStringList& inputs);

// Converts every input, writing each output in one step (a temporary file renamed) and flushing
// the output folder's file system once at the end. Messages about an input (one line for a
// failure, naming the input) go to `err` in the order of the inputs; with `progress` a line on
// `err` shows how far it got. Then one summary line on `out`. Returns 0 when every input was
// converted, 1 when some failed (the others are written), 2 for a request that cannot start
// (nothing written).
int convertBatch(const BatchRequest& request, QTextStream& out, QTextStream& err, bool progress);
