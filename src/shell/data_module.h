#pragma once
// The data module: owner of the database connection and of every shared dataset.
#include <QObject>

class TDataModule20 : public QObject {
    Q_OBJECT
public:
    explicit TDataModule20(QObject* parent = nullptr);
};
