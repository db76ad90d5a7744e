#pragma once
// Windows of this folder whose content is not built yet: each is its own class with its
// caption, and says so on its face. A window that gets built moves to a file of its own.
#include "shell/window_base.h"

class TFKontrList : public TPendingWindow {
public:
    explicit TFKontrList(QWidget* parent = nullptr)
        : TPendingWindow(QStringLiteral("FKontrList"), QStringLiteral("Список контрагентов"), parent) {}
};

class TFKontrag : public TPendingWindow {
public:
    explicit TFKontrag(QWidget* parent = nullptr)
        : TPendingWindow(QStringLiteral("FKontrag"), QStringLiteral("Контрагент"), parent) {}
};

class TFDSList : public TPendingWindow {
public:
    explicit TFDSList(QWidget* parent = nullptr)
        : TPendingWindow(QStringLiteral("FDSList"), QStringLiteral("Журнал договоров страхования"), parent) {}
};

class TFObjList : public TPendingWindow {
public:
    explicit TFObjList(QWidget* parent = nullptr)
        : TPendingWindow(QStringLiteral("FObjList"), QStringLiteral("Список объектов страхования"), parent) {}
};

class TFObj : public TPendingWindow {
public:
    explicit TFObj(QWidget* parent = nullptr)
        : TPendingWindow(QStringLiteral("FObj"), QStringLiteral("Сведения о транспортном средстве"), parent) {}
};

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
