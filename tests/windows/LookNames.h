#pragma once
// The looks as test data: every test that runs in each look takes the list from here.

#include "layouts/Looks.h"

#include <QStringList>
#include <QtTest>

inline QStringList LookNames() {
  QStringList names;
  for (const TNamedLook& look : AllLooks())
    names << QString::fromUtf8(look.Name.data(), qsizetype(look.Name.size()));
  return names;
}

// A "look" column with one row per look, named after it.
inline void AddLookRows() {
  QTest::addColumn<QString>("look");
  for (const QString& look : LookNames())
    QTest::newRow(qPrintable(look)) << look;
}
