#pragma once

#include <QSize>
#include <QString>
#include <variant>

// The check behind the size dialog's OK: either the accepted size or the warning to show.
struct SizeRejection {
    QString message;
};
std::variant<QSize, SizeRejection> checkCustomSize(const QString& width, const QString& height);
