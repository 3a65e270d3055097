#pragma once

#include <QFileDevice>
#include <QString>

// An error as the user sees it: a number and a description ("Error # 53 - File not found").
struct AppError {
    int number = 0;
    QString description;

    // The message most commands show: "Error # " number " - " description.
    QString message() const;
};

namespace errors {
inline constexpr int cancelled = 32755; // a dialog's Cancel: ends a command silently
inline constexpr int invalidArgument = 5;
inline constexpr int outOfMemory = 7;
inline constexpr int fileNotFound = 53;
inline constexpr int diskFull = 61;
inline constexpr int permissionDenied = 70;
inline constexpr int pathNotFound = 76;
inline constexpr int pathFileAccess = 75;
inline constexpr int invalidPicture = 481;

AppError make(int number);
// A folder named where a file is wanted.
AppError isDirectory();
// The error for a failed QFile/QSaveFile operation on the given path.
AppError fromFile(const QFileDevice& file);
} // namespace errors
