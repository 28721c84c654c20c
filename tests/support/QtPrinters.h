#pragma once

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <ostream>

// Readable Qt values in test failure messages (gtest finds these by argument lookup).
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

inline void PrintTo(const QStringList& list, std::ostream* out)
{
    *out << '{';
    for (qsizetype i = 0; i < list.size(); ++i)
        *out << (i ? ", " : "") << '"' << list[i].toStdString() << '"';
    *out << '}';
}

inline void PrintTo(const QPointF& p, std::ostream* out) { *out << "(" << p.x() << ", " << p.y() << ")"; }
inline void PrintTo(const QSizeF& s, std::ostream* out) { *out << s.width() << " x " << s.height(); }
// Screen places as the desktop tests' window list shows them: "100,60 400x267".
inline void PrintTo(const QPoint& p, std::ostream* out) { *out << p.x() << "," << p.y(); }
inline void PrintTo(const QSize& s, std::ostream* out) { *out << s.width() << "x" << s.height(); }
inline void PrintTo(const QRect& r, std::ostream* out) { *out << r.x() << "," << r.y() << " " << r.width() << "x" << r.height(); }
