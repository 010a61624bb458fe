#pragma once

#include <QString>
#include <QStringList>

#include <ostream>

// How GoogleTest prints Qt's texts in its failure messages.
QT_BEGIN_NAMESPACE
void PrintTo(const QString &text, std::ostream *os);
void PrintTo(const QStringList &texts, std::ostream *os);
QT_END_NAMESPACE
