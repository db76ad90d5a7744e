#include "shell/data_module.h"

TDataModule20::TDataModule20(QObject* parent) : QObject(parent)
{
    setObjectName(QStringLiteral("DataModule20"));
}
