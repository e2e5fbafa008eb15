#pragma once
// Readable texts in the failure messages of comparisons of QString values.
#include <QString>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
