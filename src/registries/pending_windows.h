#pragma once
// Windows of this folder whose content is not built yet: each is its own class with its
// caption, and says so on its face. A window that gets built moves to a file of its own.
#include "shell/window_base.h"

class TFDelOb : public TPendingWindow {
public:
    explicit TFDelOb(QWidget* parent = nullptr)
        : TPendingWindow(QStringLiteral("FDelOb"), QStringLiteral("Удаление помеченных объектов"), parent) {}
};

class TFUniBD : public TPendingWindow {
public:
    explicit TFUniBD(QWidget* parent = nullptr)
        : TPendingWindow(QStringLiteral("FUniBD"), QStringLiteral("Объединение баз данных"), parent) {}
};

class TFBSO : public TPendingWindow {
public:
    explicit TFBSO(QWidget* parent = nullptr)
        : TPendingWindow(QStringLiteral("FBSO"), QStringLiteral("Справочник БСО"), parent) {}
};
