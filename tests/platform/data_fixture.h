#pragma once
// A throw-away database for the dataset and data-aware control tests.
#include "platform/data/connection.h"

#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace vlttest {

// Creates an empty database file in dir, connects to it and runs the statements.
inline std::unique_ptr<vlt::data::Connection> makeDatabase(const QTemporaryDir& dir, const QStringList& statements)
{
    const QString path = dir.filePath(QStringLiteral("base.db"));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) // an empty file is an empty database
        return nullptr;
    f.close();
    auto c = std::make_unique<vlt::data::Connection>();
    c->setPath(path);
    c->open();
    for (const QString& sql : statements)
        c->execute(sql);
    return c;
}

} // namespace vlttest
